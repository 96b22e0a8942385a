// The submenu's "Menu Style" page.
#include "app/panels/MenuStylePanel.h"

#include "app/panels/BoxGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vrln::app {

TMenuStylePanel::TMenuStylePanel(TDocumentController& Document, QWidget* Page) : QObject(Page) {
    auto* column = new QVBoxLayout(Page);
    auto* grid = new QGridLayout;
    // Three boxes, in the order of the captions Retranslate gives them; grColors with "Menu" for
    // the object names.
    Boxes =
        new TBoxGrid(Document, Page, grid, {pbMenu, pbMenuItem, pbMenuItemHot}, TBoxGrid::grColors, "Menu");
    column->addLayout(grid);
    column->addSpacing(10);
    lbHint = new QLabel(Page);
    lbHint->setWordWrap(true);
    lbHint->setStyleSheet("color: #5f6b77;");
    column->addWidget(lbHint);
    column->addStretch(1);
    Retranslate();
}

// Loading the page is loading its grid; the hint is static text.
void TMenuStylePanel::Load() {
    Boxes->Load();
}

void TMenuStylePanel::Retranslate() {
    Boxes->Retranslate({tr("Menu Box"), tr("Item"), tr("Mouse Over")});
    lbHint->setText(tr("Border widths, paddings, fonts and separators are on the \"Style\" page."));
}

} // namespace vrln::app
