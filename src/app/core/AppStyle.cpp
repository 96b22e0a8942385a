// The window's style sheet.
#include "app/core/AppStyle.h"

#include <QApplication>

// Resources compiled into a static library must be registered by name from the global namespace.
static void RegisterIcons() {
    // The name given to Q_INIT_RESOURCE must match the resource file compiled into the library.
    // ApplyAppStyle registers the icons before setting the style.
    Q_INIT_RESOURCE(icons);
}

namespace vrln::app {

namespace {

// Rules select widgets by object name, such as #Ribbon, so they affect only widgets given those
// names. The [focused="true"] rule matches a dynamic property, which Qt re-evaluates only when the
// widget's style is polished again.
const char* const StyleSheet = R"(
#Ribbon { background: #f3f5f8; border-bottom: 1px solid #c9d1db; }
#RibbonFileButton { background: #2f6fd6; color: white; font-weight: bold; border: none; padding: 5px 18px; }
#RibbonFileButton:hover, #RibbonFileButton:focus { background: #245bb3; }
#RibbonTabs::tab { background: transparent; border: none; padding: 5px 14px; color: #2b3440; }
#RibbonTabs::tab:selected { background: #ffffff; border: 1px solid #c9d1db; border-bottom: none; }
#RibbonTabs::tab:hover:!selected { color: #2f6fd6; }
#RibbonPages { background: #ffffff; border-top: 1px solid #c9d1db; }
#RibbonGroup { border-right: 1px solid #dde3ea; }
#RibbonGroupCaption { color: #6b7684; font-size: 8pt; }
#QuickAccess { border: none; background: transparent; }
#PropertyGroupCaptions { background: #3b4652; }
#PropertyGroupCaption { font-size: 10pt; padding: 2px 6px; border: none; }
#Backstage, #BackstagePages, #BackstagePages > QWidget { background: #ffffff; }
#BackstageHint { color: #6b7684; font-size: 10pt; }
#BackstageColumn { background: #2f6fd6; }
#BackstageColumn QToolButton { color: white; background: transparent; border: 2px solid transparent; text-align: left; padding: 4px 14px; font-size: 10pt; }
#BackstageColumn QToolButton:hover, #BackstageColumn QToolButton:checked { background: #245bb3; }
#BackstageColumn QToolButton:disabled { color: #9dbbec; }
#BackstageColumn QToolButton[focused="true"] { border: 2px solid white; }
#BackstageTitle { font-size: 18pt; color: #2b3440; padding-bottom: 8px; }
#RecentList { border: none; font-size: 10pt; }
#RecentList::item { padding: 6px 4px; border-bottom: 1px solid #eef1f5; }
#RecentList::item:hover { background: #eaf1fc; }
#GalleryCategories { border: none; border-right: 1px solid #dde3ea; background: #f7f9fb; }
)";

} // namespace

// The sheet is set on the application, so it applies to every widget, dialogs included. The Fusion
// style is chosen before the sheet is set.
void ApplyAppStyle(QApplication& App) {
    RegisterIcons();
    App.setStyle("Fusion");
    App.setStyleSheet(StyleSheet);
}

} // namespace vrln::app
