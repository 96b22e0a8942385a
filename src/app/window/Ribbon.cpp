// The ribbon's widgets.
#include "app/window/Ribbon.h"

#include "app/core/DataMain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

// Command pictures follow the screen's resolution.
QSize IconSize(int Base) {
    TDataMain* data = DataMain();
    const int size = data ? data->ActionIconSize(Base) : Base;
    return QSize(size, size);
}

} // namespace

QString WrapRibbonCaption(const QString& Caption) {
    const int space = Caption.indexOf(' ', Caption.size() / 2 - 1);
    const int before = Caption.lastIndexOf(' ', Caption.size() / 2);
    // The break nearest the middle.
    int at = space;
    if (before > 0 && (at < 0 || Caption.size() / 2 - before < at - Caption.size() / 2)) at = before;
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

QToolButton* TRibbonGroup::AddLargeButton(QAction* Action) {
    auto* button = new QToolButton(this);
    // Large buttons show their caption on two lines (see WrapRibbonCaption).
    Action->setProperty("ribbonLarge", true);
    button->setDefaultAction(Action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(IconSize(32));
    button->setAutoRaise(true);
    button->setMinimumWidth(56);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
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
    FTabs->setExpanding(false);
    top->addWidget(FTabs);
    top->addStretch(1);
    QuickAccess = new QToolBar(this);
    QuickAccess->setObjectName("QuickAccess");
    QuickAccess->setIconSize(IconSize(16));
    top->addWidget(QuickAccess);
    column->addLayout(top);

    FPages = new QStackedWidget(this);
    FPages->setObjectName("RibbonPages");
    column->addWidget(FPages);
    connect(FTabs, &QTabBar::currentChanged, FPages, &QStackedWidget::setCurrentIndex);
}

int TRibbon::AddTab(const QString& Caption) {
    auto* page = new QWidget(FPages);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(6);
    row->addStretch(1);
    FPages->addWidget(page);
    return FTabs->addTab(Caption);
}

void TRibbon::SetTabCaption(int Index, const QString& Caption) {
    FTabs->setTabText(Index, Caption);
}

TRibbonGroup* TRibbon::AddGroup(int Tab) {
    QWidget* page = FPages->widget(Tab);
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
    if (Index >= 0 && Index < FTabs->count()) FTabs->setCurrentIndex(Index);
}

void TRibbon::SetTabGroupsVisible(bool Visible) {
    FTabs->setVisible(Visible);
    FPages->setVisible(Visible);
}

} // namespace vrln::app
