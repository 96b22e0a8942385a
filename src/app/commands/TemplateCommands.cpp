// The window's side of the template galleries: what a click on a template or a design does.
#include "app/core/EngineAdapters.h"
#include "app/window/Backstage.h"
#include "app/window/MainWindow.h"
#include "app/window/TemplateGalleries.h"

namespace vrln::app {

void TButtonMenuMain::CreateTemplateGalleries() {
    TTemplateGalleries::TSetup setup;
    setup.Panel = FGalleries;
    setup.NewPageHost = FBackstage->NewGalleryHost();
    setup.SupportFolder = SupportFolder();
    setup.PageFolder = FTempDir.path();
    setup.Arrows = &FArrowGlyphs;
    setup.CSSBadge = CSSBadge->IsEmpty() ? nullptr : &CSSBadge->GetBadgeBitmap();
    // The previews show the designs on the project's background, with the project's submenu
    // fonts and sizes where a design leaves them out.
    setup.SubmenuDesignSettings = [this] {
        TSubmenuDesignBrowserSettings settings;
        settings.BackgroundColor = ME.BackgroundColor | 0xFF000000u;
        TSubmenuDesignDefaults& d = settings.Defaults;
        d.FontName = ME.ItemFont.Name;
        d.Bold = ME.ItemFont.Bold;
        d.Italic = ME.ItemFont.Italic;
        d.Underline = ME.ItemFont.Underline;
        d.HotBold = ME.ItemHotFont.Bold;
        d.HotItalic = ME.ItemHotFont.Italic;
        d.HotUnderline = ME.ItemHotFont.Underline;
        d.MenuBorder = ME.SubmenuBorder;
        d.MenuSpacing = ME.SubmenuPadding;
        d.ItemBorder = ME.SubmenuItemBorder;
        d.ItemSpacing = ME.SubmenuItemPadding;
        return settings;
    };
    FTemplateGalleries = std::make_unique<TTemplateGalleries>(nullptr, setup);
    connect(FTemplateGalleries.get(), &TTemplateGalleries::TemplateChosen, this,
            &TButtonMenuMain::OpenTemplateFromNewPage);
    connect(FTemplateGalleries.get(), &TTemplateGalleries::CSSTemplateClicked, this,
            &TButtonMenuMain::ApplyCSSTemplateFromGallery);
    connect(FTemplateGalleries.get(), &TTemplateGalleries::SubmenuDesignClicked, this,
            &TButtonMenuMain::ApplySubmenuDesignFromGallery);
}

void TButtonMenuMain::OpenTemplateFromNewPage(const QString& FileName) {
    if (!CheckSaveChanges()) return;
    ShowBackstage(false);
    OpenTemplateFile(FileName);
}

void TButtonMenuMain::ApplyCSSTemplateFromGallery(const QString& FileName) {
    RunCommand([this, FileName] {
        // A template that cannot be read throws; the command then puts the project back.
        ME.CreateUndoSnapshot();
        ME.ImportCSSTemplate(FileName.toStdString(), false, 1);
        ME.FixCSSBackgrounds();
        ME.MenuShadowEffect = bceNone;
        ME.CSSResetButtonFont();
        ME.Modified = true;
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        InstallDefaultArrows();
        ReloadAllPanels();
    });
}

void TButtonMenuMain::ApplySubmenuDesignFromGallery(const TMenuEditor& Design) {
    RunCommand([this, &Design] {
        ME.CreateUndoSnapshot();
        ApplySubmenuDesign(ME, Design);
        ReloadAllPanels();
    });
}

} // namespace vrln::app
