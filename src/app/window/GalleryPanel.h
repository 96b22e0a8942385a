// TGalleryPanel: the left-hand notebook of galleries chosen by a tab control: "Complete Templates
// (CSS)", "Menu Templates" and "Button Templates". Each page has a category list beside its view;
// the button-design view is the canvas of the gallery engine.
#pragma once

#include <QWidget>

class QListWidget;
class QStackedWidget;
class QTabBar;

namespace vrln::app {

class TCanvasView;

enum TGalleryTab { gtCSSTemplates, gtMenuTemplates, gtButtonTemplates };

class TGalleryPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TGalleryPanel(QWidget* Parent);

    QListWidget* Categories(TGalleryTab Tab) const;
    // Where the template galleries put their views.
    QWidget* ViewHost(TGalleryTab Tab) const;
    TCanvasView* ButtonDesignView() const { return FButtonView; }
    TGalleryTab CurrentTab() const;
    void SetCurrentTab(TGalleryTab Tab);
    void Retranslate();
    // Widens the category lists to their longest name (in the interface language), from the width
    // they start with.
    void FitCategoryWidths();
    // Wide enough for the tab captions and a template tile beside the category list.
    QSize sizeHint() const override;

  signals:
    void TabChanged(TGalleryTab Tab);

  private:
    QTabBar* FTabs;
    QStackedWidget* FPages;
    QListWidget* FCategories[3]{};
    QWidget* FHosts[3]{};
    TCanvasView* FButtonView;
};

} // namespace vrln::app
