// The ribbon's widgets.
#include "app/window/Ribbon.h"

#include "app/core/DataMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vrln::app {

namespace {

// Command pictures follow the screen's resolution.
QSize IconSize(int Base) {
    // Without a data module (null) the base size is used as is; otherwise ActionIconSize scales
    // it, so the 32 and 16 passed by the buttons are base values, not final pixels.
    TDataMain* data = DataMain();
    const int size = data ? data->ActionIconSize(Base) : Base;
    return QSize(size, size);
}

// The ribbon's pages in a strip that scrolls sideways when the window is narrower than a page (a
// large scale or long translated captions), so no caption is ever cut short. Its height follows
// the pages, plus the scroll bar while one is needed.
class TRibbonStrip : public QScrollArea {
  public:
    explicit TRibbonStrip(QWidget* Parent) : QScrollArea(Parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Only the buttons inside take the focus.
        setFocusPolicy(Qt::NoFocus);
        // The range changes when the pages start or stop overflowing, which adds or removes the
        // bar's height in StripHeight, so the layout is told to ask for the size hint again.
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
        // A button the keyboard moves to is scrolled into view.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
            // Only focus landing inside the pages scrolls the strip; the margins are 8 pixels
            // sideways and 0 up and down, as the strip never scrolls vertically.
            if (Now && widget() && widget()->isAncestorOf(Now)) ensureWidgetVisible(Now, 8, 0);
        });
    }
    QSize sizeHint() const override { return QSize(QScrollArea::sizeHint().width(), StripHeight()); }
    // A zero minimum width lets the window shrink below a page's width; the strip then scrolls
    // instead of forcing the window wider.
    QSize minimumSizeHint() const override { return QSize(0, StripHeight()); }

  private:
    int StripHeight() const {
        const int content = widget() ? widget()->sizeHint().height() : 0;
        const QScrollBar* bar = horizontalScrollBar();
        // A positive maximum means the content is wider than the viewport: a page 900 wide in a
        // 700 wide viewport gives maximum 200, so the bar's own height is added below the pages.
        return content + (bar->maximum() > 0 ? bar->sizeHint().height() : 0);
    }
};

} // namespace

QString WrapRibbonCaption(const QString& Caption) {
    // The search for a space after the middle starts one character before it, so a space at the
    // middle or just left of it is found here; for a one-word caption both searches give -1.
    const int space = Caption.indexOf(' ', Caption.size() / 2 - 1);
    const int before = Caption.lastIndexOf(' ', Caption.size() / 2);
    // The break nearest the middle.
    int at = space;
    // The earlier space wins only when strictly nearer, and never at position 0. Example: "Open
    // Recent File" has 16 characters, middle 8; the spaces sit at 11 (3 away) and 4 (4 away), so
    // it becomes "Open Recent" over "File".
    if (before > 0 && (at < 0 || Caption.size() / 2 - before < at - Caption.size() / 2)) at = before;
    // No usable space: the caption stays on one line.
    if (at <= 0) return Caption;
    return Caption.left(at) + "\n" + Caption.mid(at + 1);
}

TRibbonGroup::TRibbonGroup(QWidget* Parent) : QFrame(Parent) {
    setObjectName("RibbonGroup");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    FButtons = new QHBoxLayout;
    FButtons->setSpacing(2);
    column->addLayout(FButtons, 1);
    FCaption = new QLabel(this);
    FCaption->setAlignment(Qt::AlignCenter);
    FCaption->setObjectName("RibbonGroupCaption");
    column->addWidget(FCaption);
}

void TRibbonGroup::SetCaption(const QString& Caption) {
    FCaption->setText(Caption);
}

namespace {

// A large ribbon button: at least 56 pixels wide, and never narrower than its caption needs (the
// strip scrolls instead).
class TLargeRibbonButton : public QToolButton {
  public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override {
        const QSize hint = QToolButton::sizeHint();
        return QSize(std::max(hint.width(), 56), hint.height());
    }
    // Reporting the hint as the minimum stops the layout from squeezing the button below its
    // caption's width; the strip scrolls instead.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QToolButton* TRibbonGroup::AddLargeButton(QAction* Action) {
    auto* button = new TLargeRibbonButton(this);
    // Large buttons show their caption on two lines (see WrapRibbonCaption).
    Action->setProperty("ribbonLarge", true);
    button->setDefaultAction(Action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(IconSize(32));
    button->setAutoRaise(true);
    // A Minimum width lets the button grow but never shrink below its hint; an Expanding height
    // lets it fill the group's row.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    FButtons->addWidget(button);
    return button;
}

void TRibbonGroup::AddSmallButtons(const QList<QAction*>& Actions) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (QAction* action : Actions) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(IconSize(16));
        button->setAutoRaise(true);
        // Expanding width makes the column's buttons take one common width, so their icons line
        // up.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        column->addWidget(button);
    }
    column->addStretch(1);
    FButtons->addLayout(column);
}

void TRibbonGroup::AddLabelledWidget(QLabel* Label, QWidget* Widget) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(Label);
    column->addWidget(Widget);
    column->addStretch(1);
    FButtons->addLayout(column);
}

TRibbon::TRibbon(QWidget* Parent) : QFrame(Parent) {
    setObjectName("Ribbon");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 4, 0);
    top->setSpacing(0);
    FileButton = new QToolButton(this);
    FileButton->setObjectName("RibbonFileButton");
    FileButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(FileButton, &QToolButton::clicked, this, &TRibbon::FileClicked);
    top->addWidget(FileButton);
    FTabs = new QTabBar(this);
    FTabs->setObjectName("RibbonTabs");
    FTabs->setDrawBase(false);
    // Non-expanding tabs keep their natural width; the stretch after them pushes the quick-access
    // toolbar to the right edge.
    FTabs->setExpanding(false);
    top->addWidget(FTabs);
    top->addStretch(1);
    QuickAccess = new QToolBar(this);
    QuickAccess->setObjectName("QuickAccess");
    QuickAccess->setIconSize(IconSize(16));
    top->addWidget(QuickAccess);
    column->addLayout(top);

    auto* strip = new TRibbonStrip(this);
    FStrip = strip;
    FPages = new QStackedWidget(strip);
    FPages->setObjectName("RibbonPages");
    strip->setWidget(FPages);
    column->addWidget(FStrip);
    // Tab and page indexes match because AddTab appends one of each together.
    connect(FTabs, &QTabBar::currentChanged, FPages, &QStackedWidget::setCurrentIndex);

    // F10 anywhere in the window; a tab's mnemonic also moves the focus to the tabs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this, this, &TRibbon::EnterFromKeyboard);
    f10->setContext(Qt::WindowShortcut);
    FTabs->installEventFilter(this);
}

void TRibbon::RememberFocus() {
    QWidget* focus = QApplication::focusWidget();
    // Focus already inside the ribbon is not stored, so pressing F10 again keeps the place the
    // user came from; the QPointer turns null if that widget is destroyed.
    if (focus && !isAncestorOf(focus)) FFocusBefore = focus;
}

void TRibbon::EnterFromKeyboard() {
    RememberFocus();
    if (FTabs->isVisible())
        FTabs->setFocus(Qt::ShortcutFocusReason);
    else
        FileButton->setFocus(Qt::ShortcutFocusReason);
}

QList<QWidget*> TRibbon::PageButtons() const {
    QList<QWidget*> buttons;
    QWidget* page = FPages->currentWidget();
    if (!page) return buttons;
    // The walk follows the focus chain from the page until it comes back round to the page itself.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        // Widgets before the page's first button are skipped; once buttons were collected, the
        // first widget outside the page ends the walk, so only one contiguous run is taken.
        if (!page->isAncestorOf(w)) {
            // The chain left the page: the rest of the window follows.
            if (buttons.isEmpty()) continue;
            break;
        }
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled()) buttons << w;
    }
    return buttons;
}

void TRibbon::EnableArrowKeys() {
    // Only buttons existing at this call get the filter; a button added later does not respond to
    // the arrows.
    for (QAbstractButton* button : FPages->findChildren<QAbstractButton*>())
        button->installEventFilter(this);
}

bool TRibbon::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FTabs) {
        // The tab's mnemonic chose it: the keyboard carries on from the tabs.
        if (Event->type() == QEvent::Shortcut) {
            RememberFocus();
            FTabs->setFocus(Qt::ShortcutFocusReason);
        }
        // The event is passed on, not consumed, so the tab bar still switches to the chosen tab.
        return QFrame::eventFilter(Watched, Event);
    }
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const QList<QWidget*> buttons = PageButtons();
            const qsizetype at = buttons.indexOf(static_cast<QWidget*>(Watched));
            if (at >= 0) {
                // Right moves forward in left-to-right layouts and backward in right-to-left ones;
                // Left does the opposite.
                const qsizetype step = (key == Qt::Key_Right) != isRightToLeft() ? 1 : -1;
                // The index wraps: with 5 buttons, Left on the first gives (0 - 1 + 5) % 5 = 4,
                // the last button.
                buttons[(at + step + buttons.size()) % buttons.size()]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QFrame::eventFilter(Watched, Event);
}

void TRibbon::keyPressEvent(QKeyEvent* Event) {
    // Keys the focused part of the ribbon left unhandled arrive here.
    const QWidget* focus = QApplication::focusWidget();
    switch (Event->key()) {
    case Qt::Key_Escape:
        // Escape is consumed and only reported; moving the focus out is left to the signal's
        // receiver.
        emit LeaveRequested();
        return;
    case Qt::Key_Down:
        if (focus == FTabs) {
            const QList<QWidget*> buttons = PageButtons();
            // Down from the tabs goes to the page's first button; the key is consumed even when
            // the page has none.
            if (!buttons.isEmpty()) buttons.first()->setFocus(Qt::TabFocusReason);
            return;
        }
        break;
    case Qt::Key_Up:
        if (focus && FPages->isAncestorOf(focus)) {
            FTabs->setFocus(Qt::TabFocusReason);
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(Event);
}

int TRibbon::AddTab(const QString& Caption) {
    auto* page = new QWidget(FPages);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    // Narrow gaps: the groups' own margins and lines part them, and German captions need the room.
    row->setSpacing(2);
    row->addStretch(1);
    FPages->addWidget(page);
    return FTabs->addTab(Caption);
}

void TRibbon::SetTabCaption(int Index, const QString& Caption) {
    FTabs->setTabText(Index, Caption);
}

TRibbonGroup* TRibbon::AddGroup(int Tab) {
    QWidget* page = FPages->widget(Tab);
    // The cast relies on AddTab having given every page a QHBoxLayout; Tab must be a valid index,
    // since widget() gives null otherwise.
    auto* row = static_cast<QHBoxLayout*>(page->layout());
    auto* group = new TRibbonGroup(page);
    // Groups stack from the left; the stretch stays last.
    row->insertWidget(row->count() - 1, group);
    return group;
}

int TRibbon::CurrentTab() const {
    return FTabs->currentIndex();
}

void TRibbon::SetCurrentTab(int Index) {
    // Out-of-range indexes are ignored; a valid one also switches the page through the
    // currentChanged connection.
    if (Index >= 0 && Index < FTabs->count()) FTabs->setCurrentIndex(Index);
}

void TRibbon::SetTabGroupsVisible(bool Visible) {
    FTabs->setVisible(Visible);
    FStrip->setVisible(Visible);
}

} // namespace vrln::app
