// The about box.
#include "app/window/AboutDialog.h"

#include "app/core/DataMain.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

// Escapes both the address and the caption before wrapping them in an anchor, so a character such
// as & or < in either shows as text instead of breaking the label's rich-text markup.
QString Link(const QString& Url, const QString& Text) {
    return QString("<a href=\"%1\">%2</a>").arg(Url.toHtmlEscaped(), Text.toHtmlEscaped());
}

} // namespace

TAboutDialog::TAboutDialog(const TProductData& Product, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("About Voralune"));
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(":/icons/voralune.svg").pixmap(64, 64));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(this);
    text->setTextFormat(Qt::RichText);
    // QLabel opens a clicked anchor in the system's browser itself, so no linkActivated handler is
    // needed.
    text->setOpenExternalLinks(true);
    text->setText(QString("<h2>Voralune %1</h2><p>%2</p><p>%3<br>%4<br>%5</p><p>© 2026 Halvmark</p>")
                      .arg(VoraluneVersion, tr("Designer of web navigation menus"),
                           Link(Product.strURLGeneral, tr("Home page")),
                           Link(Product.strURLSupport, tr("Support")),
                           Link(Product.strURLForum, tr("User forum"))));
    row->addWidget(text, 1);
    column->addLayout(row);
    // The Close button emits rejected, which closes the dialog with a rejected result, the same
    // result that Escape gives.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

} // namespace vrln::app
