// The property region: group captions and page visibility.
#include "app/window/PropertyPanel.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vrln::app {

namespace {

struct TPageRule {
    TPropertyGroup Group;
    int Mode;    // 0 both modes, 1 bitmap-design only, 2 styled-box only
    int Subject; // 0 none, 1 a selected button, 2 a selected item
};

constexpr std::array<TPageRule, PropertyPageCount> PageRules{{
    {pgTopMenu, 0, 1},
    {pgTopMenu, 1, 1},
    {pgTopMenu, 2, 0},
    {pgTopMenu, 2, 0},
    {pgTopMenu, 2, 1},
    {pgSubmenu, 0, 2},
    {pgSubmenu, 0, 0},
    {pgSubmenu, 0, 0}, // submenu corners: the submenus of both modes are drawn as styled boxes
    {pgSubmenu, 0, 0},
    {pgGeneral, 0, 0},
    {pgGeneral, 2, 0},
}};

} // namespace

TPropertyPanel::TPropertyPanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName("PropertyPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* captions = new QWidget(this);
    captions->setObjectName("PropertyGroupCaptions");
    auto* row = new QHBoxLayout(captions);
    row->setContentsMargins(6, 4, 6, 4);
    for (int g = 0; g < 3; ++g) {
        auto* caption = new QToolButton(captions);
        caption->setObjectName("PropertyGroupCaption");
        caption->setAutoRaise(true);
        caption->setCursor(Qt::PointingHandCursor);
        connect(caption, &QToolButton::clicked, this,
                [this, g] { emit GroupClicked(static_cast<TPropertyGroup>(g)); });
        row->addWidget(caption);
        FCaptions[g] = caption;
    }
    row->addStretch(1);
    column->addWidget(captions);
    FTabs = new QTabWidget(this);
    FTabs->setObjectName("PropertyPages");
    FTabs->setUsesScrollButtons(true);
    for (int p = 0; p < PropertyPageCount; ++p) {
        // Each page scrolls on its own, so long pages fit a small window.
        auto* scroll = new QScrollArea(FTabs);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // Pages fit the panel's width; one narrower than its controls scrolls sideways rather than
        // cutting them off.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* page = new QWidget(scroll);
        page->setObjectName(QString("PropertyPage%1").arg(p));
        scroll->setWidget(page);
        FTabs->addTab(scroll, QString());
        FPages[p] = page;
    }
    column->addWidget(FTabs, 1);
    Retranslate();
    ShowGroup(pgGeneral, false, false, false);
}

int TPropertyPanel::PagesWidth() const {
    int widest = 0;
    for (const QWidget* page : FPages)
        widest = std::max(widest, page->minimumSizeHint().width());
    // The page's scroll bar and the page control's frame around it.
    return widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
           4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
}

void TPropertyPanel::Retranslate() {
    FCaptions[pgTopMenu]->setText(tr("Top Menu"));
    FCaptions[pgSubmenu]->setText(tr("Submenu"));
    FCaptions[pgGeneral]->setText(tr("General"));
    const std::array<QString, PropertyPageCount> titles{
        tr("Button"), tr("Button Style"), tr(" Style"),     tr("Corners"), tr("Other"),    tr("Submenu Item"),
        tr("Style"),  tr("Corners"),      tr("Menu Style"), tr("Misc"),    tr("Hamburger")};
    for (int p = 0; p < PropertyPageCount; ++p)
        FTabs->setTabText(p, titles[p]);
}

void TPropertyPanel::ShowGroup(TPropertyGroup Group, bool UseCSS, bool HasButton, bool HasItem) {
    FGroup = Group;
    const int active = FTabs->currentIndex();
    for (int g = 0; g < 3; ++g) {
        // The active caption is white, the others grey.
        FCaptions[g]->setProperty("active", g == Group);
        FCaptions[g]->setStyleSheet(g == Group ? "color: white; font-weight: bold;" : "color: #9aa3ad;");
    }
    std::array<bool, PropertyPageCount> shown{};
    for (int p = 0; p < PropertyPageCount; ++p) {
        const TPageRule& rule = PageRules[p];
        const bool modeFits = rule.Mode == 0 || (rule.Mode == 2) == UseCSS;
        const bool subjectFits = rule.Subject == 0 || (rule.Subject == 1 ? HasButton : HasItem);
        shown[size_t(p)] = rule.Group == Group && modeFits && subjectFits;
    }
    // The page to show is made current before any other tab is hidden: hiding the current tab makes
    // the tab bar choose another one on its own, and its highlight could then part from the page
    // shown.
    int target = active >= 0 && shown[size_t(active)] ? active : -1;
    for (int p = 0; p < PropertyPageCount && target < 0; ++p)
        if (shown[size_t(p)]) target = p;
    if (target >= 0) {
        FTabs->setTabVisible(target, true);
        FTabs->setCurrentIndex(target);
    }
    for (int p = 0; p < PropertyPageCount; ++p)
        FTabs->setTabVisible(p, shown[size_t(p)]);
}

bool TPropertyPanel::IsPageShown(TPropertyPage P) const {
    return FTabs->isTabVisible(P);
}

void TPropertyPanel::ActivatePage(TPropertyPage P) {
    if (FTabs->isTabVisible(P)) FTabs->setCurrentIndex(P);
}

TPropertyPage TPropertyPanel::ActivePage() const {
    return static_cast<TPropertyPage>(FTabs->currentIndex());
}

} // namespace vrln::app
