// The clipboard and the badge for the engine.
#include "app/core/EngineAdapters.h"

#include "app/window/CanvasView.h"
#include "render/PngFile.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vrln::app {

// The text is read once here and afterwards only on dataChanged. Without a system clipboard FText
// stays empty and nothing is watched.
TQtClipboard::TQtClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    FText = clipboard->text().toStdString();
    // The lambda captures this, so the destructor has to disconnect it before the object goes.
    FWatch = QObject::connect(clipboard, &QClipboard::dataChanged,
                              [this, clipboard] { FText = clipboard->text().toStdString(); });
}

TQtClipboard::~TQtClipboard() {
    QObject::disconnect(FWatch);
}

void TQtClipboard::SetText(const std::string& Text) {
    // FText is set at once, so GetText returns the new text even before dataChanged arrives or
    // when there is no clipboard.
    FText = Text;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(Text));
}

// The bitmap starts at 0 × 0, so when LoadPng throws, the badge stays empty and IsEmpty answers
// true.
TBadgeImage::TBadgeImage(const std::filesystem::path& FileName) : FBitmap(0, 0) {
    try {
        FBitmap = LoadPng(FileName);
    } catch (const std::exception&) {
        // Without a badge the canvas simply shows none.
    }
}

void TQtTemplateLoaderHost::PostToUserInterfaceThread(std::function<void()> Step) {
    // The queued functor is posted to the event loop of the thread that FContext belongs to, which
    // is the thread that created the host.
    QMetaObject::invokeMethod(FContext.get(), std::move(Step), Qt::QueuedConnection);
}

TBitmap32& TCanvasGalleryView::GalleryBitmap() {
    // The loader paints straight into the view's own bitmap and then calls GalleryChanged to have
    // it repainted.
    return FView.Bitmap;
}

int32_t TCanvasGalleryView::GalleryViewportWidth() const {
    return FView.GetViewportSize().X;
}

void TCanvasGalleryView::GalleryChanged() {
    FView.Invalidate();
}

} // namespace vrln::app
