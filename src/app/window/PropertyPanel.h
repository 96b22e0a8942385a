// TPropertyPanel: the right-hand region. Three group captions ("Top Menu", "Submenu", "General")
// choose which pages of the property page control are shown; a page is shown only in its group,
// in its styling mode and while its subject (a selected button or item) exists.
#pragma once

#include <QWidget>

#include <array>

class QTabWidget;
class QToolButton;

namespace vrln::app {

enum TPropertyGroup { pgTopMenu, pgSubmenu, pgGeneral };

enum TPropertyPage {
    ppButton,
    ppButtonStyle,
    ppCSSStyle,
    ppCorners,
    ppOther, // Top Menu
    ppSubmenuItem,
    ppSubmenuStyle,
    ppSubmenuCorners,
    ppMenuStyle, // Submenu
    ppMisc,
    ppHamburger, // General
    PropertyPageCount
};

class TPropertyPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TPropertyPanel(QWidget* Parent);

    // The page widgets, for the panels that fill them.
    QWidget* Page(TPropertyPage P) const { return FPages[P]; }
    // Shows the pages of Group that apply; when the active page is hidden the first shown page
    // becomes active.
    void ShowGroup(TPropertyGroup Group, bool UseCSS, bool HasButton, bool HasItem);
    TPropertyGroup ShownGroup() const { return FGroup; }
    bool IsPageShown(TPropertyPage P) const;
    void ActivatePage(TPropertyPage P);
    TPropertyPage ActivePage() const;
    // The page that holds the button size (width, height, "Auto Size") in the current mode.
    static TPropertyPage ButtonSizePage(bool UseCSS) { return UseCSS ? ppOther : ppButtonStyle; }
    void Retranslate();
    // The width that shows the widest page's controls whole.
    int PagesWidth() const;

  signals:
    // The user clicked a group caption.
    void GroupClicked(TPropertyGroup Group);

  private:
    std::array<QToolButton*, 3> FCaptions{};
    std::array<QWidget*, PropertyPageCount> FPages{};
    QTabWidget* FTabs;
    TPropertyGroup FGroup = pgGeneral;
};

} // namespace vrln::app
