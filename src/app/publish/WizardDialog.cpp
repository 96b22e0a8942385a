// The notebook dialog both publishing wizards are made of.
#include "app/publish/WizardDialog.h"

#include "app/core/DataMain.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vrln::app {

// Subclasses fill the stack with AddPage. The buttons drive GoNext and GoBack, which ask the
// subclass overrides for the path and the checks.
TWizardDialog::TWizardDialog(QWidget* Parent, const TMessages& Messages)
    : QDialog(Parent), FMessages(Messages) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The header: the page's title on a light band, as desktop wizards show it.
    auto* band = new QFrame(this);
    band->setObjectName("WizardHeader");
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    // Using the palette's Base colour as the band's background makes the header follow the theme's
    // colour for text fields.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    band->setPalette(palette);
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(16, 12, 16, 12);
    FHeader = new QLabel(band);
    QFont font = FHeader->font();
    font.setBold(true);
    // For example, a 9 point font becomes 11.25 points.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    FHeader->setFont(font);
    bandLayout->addWidget(FHeader);
    layout->addWidget(band);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    FPages = new QStackedWidget(this);
    FPages->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(FPages, 1);

    auto* rule2 = new QFrame(this);
    rule2->setFrameShape(QFrame::HLine);
    rule2->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule2);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 10, 16, 12);
    buttons->addStretch(1);
    btnBack = new QPushButton(tr("< &Back"), this);
    // RefreshButtons later switches this text between strNext and strFinish.
    btnNext = new QPushButton(FMessages.strNext, this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnBack->setObjectName("btnBack");
    btnNext->setObjectName("btnNext");
    btnCancel->setObjectName("btnCancel");
    // As the default button, Enter presses Next or Finish.
    btnNext->setDefault(true);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addSpacing(12);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnNext, &QPushButton::clicked, this, &TWizardDialog::GoNext);
    connect(btnBack, &QPushButton::clicked, this, &TWizardDialog::GoBack);
    // Connecting to the virtual QDialog::reject calls a subclass's override, such as the Insert
    // wizard's.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TWizardDialog::CurrentPage() const {
    return FPages->currentIndex();
}

QString TWizardDialog::HeaderText() const {
    return FHeader->text();
}

int TWizardDialog::AddPage(QWidget* Page, const QString& Title) {
    // Titles are appended in the same order as the pages, so a title's index matches its page's
    // index in the stack.
    FTitles << Title;
    const int index = FPages->addWidget(Page);
    // Only the first page is shown at once. ShowPage calls the virtual NextPageOf, which from a
    // subclass constructor already resolves to the subclass's version.
    if (index == 0) ShowPage(0);
    return index;
}

void TWizardDialog::SetPageTitle(int Page, const QString& Title) {
    // Page must be an index that AddPage returned.
    FTitles[Page] = Title;
    if (Page == CurrentPage()) FHeader->setText(Title);
}

void TWizardDialog::ShowPage(int Page) {
    FPages->setCurrentIndex(Page);
    // value() gives an empty header for an index without a title.
    FHeader->setText(FTitles.value(Page));
    RefreshButtons();
}

void TWizardDialog::RefreshButtons() {
    const int page = CurrentPage();
    // A negative index means there is no such page. Back is disabled on the first page, and Next
    // reads Finish where no page follows.
    btnBack->setEnabled(PreviousPageOf(page) >= 0);
    btnNext->setText(NextPageOf(page) < 0 ? FMessages.strFinish : FMessages.strNext);
}

void TWizardDialog::GoNext() {
    const int page = CurrentPage();
    // A false result vetoes the move and leaves the current page shown.
    if (!LeavePageForward(page)) return;
    // The path may have changed on leaving (a choice on the page decides it).
    const int next = NextPageOf(page);
    if (next >= 0) {
        ShowPage(next);
        return;
    }
    // If Finish fails, the dialog stays open on the last page.
    if (Finish()) accept();
}

void TWizardDialog::GoBack() {
    const int page = CurrentPage();
    const int previous = PreviousPageOf(page);
    if (previous < 0) return;
    // LeavePageBackward cannot veto the move. It runs before the switch, so the page can undo its
    // work while it is still current.
    LeavePageBackward(page);
    ShowPage(previous);
}

} // namespace vrln::app
