// The backstage view's widgets.
#include "app/window/Backstage.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

// Marks the focused button of the column with the property "focused" that the style sheet draws a
// frame for (the column's flat buttons show no focus of their own).
class TFocusMark : public QObject {
  public:
    using QObject::QObject;

  protected:
    // A style sheet does not re-read a dynamic property when it changes, so the widget is
    // unpolished and polished again to redraw its frame. The base result, false, lets the focus
    // event still reach the button.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) {
            auto* w = static_cast<QWidget*>(Watched);
            w->setProperty("focused", Event->type() == QEvent::FocusIn);
            w->style()->unpolish(w);
            w->style()->polish(w);
            w->update();
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// Every button of one column shares a single filter: the first call creates it as a direct child
// of the column, named so that later calls find it. It is deleted together with the column.
QToolButton* NavButton(QWidget* Parent) {
    auto* mark = Parent->findChild<QObject*>("BackstageFocusMark", Qt::FindDirectChildrenOnly);
    if (!mark) {
        mark = new TFocusMark(Parent);
        mark->setObjectName("BackstageFocusMark");
    }
    auto* button = new QToolButton(Parent);
    button->installEventFilter(mark);
    button->setObjectName("BackstageNav");
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(34);
    return button;
}

} // namespace

TBackstage::TBackstage(QWidget* Parent, const QList<QAction*>& Commands, QAction* OpenTemplate)
    : QWidget(Parent) {
    setObjectName("Backstage");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* nav = new QWidget(this);
    nav->setObjectName("BackstageColumn");
    // At least 200 pixels, wider when a command's text needs it (German "Projekt speichern unter").
    nav->setMinimumWidth(200);
    nav->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* navColumn = new QVBoxLayout(nav);
    navColumn->setContentsMargins(0, 8, 0, 8);
    navColumn->setSpacing(2);
    FBack = NavButton(nav);
    FBack->setArrowType(Qt::LeftArrow);
    connect(FBack, &QToolButton::clicked, this, &TBackstage::BackClicked);
    navColumn->addWidget(FBack);
    navColumn->addSpacing(8);
    // The loop index doubles as the TBackstagePage value, so button 0 is Recent and button 1 is
    // New. The lambda captures p by value, so each button keeps its own page.
    for (int p = 0; p < 2; ++p) {
        FPageButtons[p] = NavButton(nav);
        FPageButtons[p]->setCheckable(true);
        FPageButtons[p]->setIcon(QIcon(p == bpRecent ? ":/icons/recent.svg" : ":/icons/new.svg"));
        connect(FPageButtons[p], &QToolButton::clicked, this,
                [this, p] { ShowPage(static_cast<TBackstagePage>(p)); });
        navColumn->addWidget(FPageButtons[p]);
    }
    navColumn->addSpacing(8);
    // Each command button takes its text, icon and enabled state from its action, and a click
    // triggers that action.
    for (QAction* command : Commands) {
        QToolButton* button = NavButton(nav);
        button->setDefaultAction(command);
        navColumn->addWidget(button);
    }
    navColumn->addStretch(1);
    row->addWidget(nav);

    FPages = new QStackedWidget(this);
    FPages->setObjectName("BackstagePages");
    auto* recentPage = new QWidget(FPages);
    auto* recentColumn = new QVBoxLayout(recentPage);
    recentColumn->setContentsMargins(24, 16, 24, 16);
    FRecentTitle = new QLabel(recentPage);
    FRecentTitle->setObjectName("BackstageTitle");
    recentColumn->addWidget(FRecentTitle);
    FRecent = new QListWidget(recentPage);
    FRecent->setObjectName("RecentList");
    FRecent->setIconSize(QSize(24, 24));
    // The signal carries the full path that SetRecent stored in UserRole, not the two-line text
    // the list shows.
    connect(FRecent, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit RecentChosen(item->data(Qt::UserRole).toString()); });
    recentColumn->addWidget(FRecent, 1);
    FNoRecent = new QLabel(recentPage);
    FNoRecent->setObjectName("BackstageHint");
    FNoRecent->setWordWrap(true);
    recentColumn->addWidget(FNoRecent);
    recentColumn->addStretch(0);
    FPages->addWidget(recentPage);

    auto* newPage = new QWidget(FPages);
    auto* newColumn = new QVBoxLayout(newPage);
    newColumn->setContentsMargins(24, 16, 24, 16);
    FNewTitle = new QLabel(newPage);
    FNewTitle->setObjectName("BackstageTitle");
    newColumn->addWidget(FNewTitle);
    FNewText = new QLabel(newPage);
    FNewText->setWordWrap(true);
    newColumn->addWidget(FNewText);
    // The host takes the page's remaining height. The open-template button sits at its top left,
    // and the gallery is added into it from outside through NewGalleryHost.
    FNewGalleryHost = new QWidget(newPage);
    auto* hostColumn = new QVBoxLayout(FNewGalleryHost);
    hostColumn->setContentsMargins(0, 8, 0, 0);
    FOpenTemplate = new QToolButton(FNewGalleryHost);
    FOpenTemplate->setDefaultAction(OpenTemplate);
    FOpenTemplate->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FOpenTemplate->setIconSize(QSize(48, 48));
    FOpenTemplate->setMinimumSize(140, 100);
    hostColumn->addWidget(FOpenTemplate, 0, Qt::AlignLeft | Qt::AlignTop);
    newColumn->addWidget(FNewGalleryHost, 1);
    FPages->addWidget(newPage);
    row->addWidget(FPages, 1);
    // Escape leaves the backstage wherever the focus is in it (the template page included).
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &TBackstage::BackClicked,
                  Qt::WidgetWithChildrenShortcut);
    // Retranslate runs first so the buttons and titles have their texts before the first page is
    // shown and its button is checked.
    Retranslate();
    ShowPage(bpRecent);
}

// An empty list hides the list and shows the hint label instead. Each item has two lines: the name
// without its last suffix, then the folder. For example, "C:/Work/nav.v2.prj" becomes "nav.v2"
// over "C:\Work" on Windows. The tooltip shows the whole path.
void TBackstage::SetRecent(const QStringList& Paths) {
    FRecent->clear();
    FRecent->setVisible(!Paths.isEmpty());
    FNoRecent->setVisible(Paths.isEmpty());
    for (const QString& path : Paths) {
        const QFileInfo info(path);
        auto* item = new QListWidgetItem(
            info.completeBaseName() + "\n" + QDir::toNativeSeparators(info.absolutePath()), FRecent);
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
    }
}

// This has to be read before the page changes. A click on New while the focus is on Recent's
// button (index 1 - 1 = 0) moves the focus to New's button. FocusCurrentPage reads the page index
// from FPages, which is why it is called only after setCurrentIndex.
void TBackstage::ShowPage(TBackstagePage Page) {
    // The focus follows from one page's button to the other's.
    const bool focusFollows = window()->focusWidget() == FPageButtons[1 - Page];
    FPages->setCurrentIndex(Page);
    if (focusFollows) FocusCurrentPage();
    // Clicking the checked button first unchecks it (its toggle runs before clicked). This loop
    // checks it again, so the two buttons behave like a radio pair.
    for (int p = 0; p < 2; ++p)
        FPageButtons[p]->setChecked(p == Page);
}

void TBackstage::FocusCurrentPage() {
    FPageButtons[CurrentPage()]->setFocus(Qt::OtherFocusReason);
}

TBackstagePage TBackstage::CurrentPage() const {
    // The page indices follow the order the pages were added in, Recent first and New second,
    // which matches the enum.
    return static_cast<TBackstagePage>(FPages->currentIndex());
}

// This can run again after the language changes. The list's accessible name is copied from the
// title, so the title's text must be set before it.
void TBackstage::Retranslate() {
    FBack->setText(tr("Back"));
    FPageButtons[bpRecent]->setText(tr("Recent"));
    FPageButtons[bpNew]->setText(tr("New"));
    FRecentTitle->setText(tr("Recent Projects"));
    FRecent->setAccessibleName(FRecentTitle->text());
    FNoRecent->setText(tr("The projects you open and save are listed here. Open a project, or choose New to "
                          "start from a template."));
    FNewTitle->setText(tr("New"));
    FNewText->setText(tr("Select a template to start with. You will be able to customize it further."));
}

} // namespace vrln::app
