// The application object.
#include "app/core/VoraluneApplication.h"

#include "app/core/AppStyle.h"

#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>

#include <unistd.h>

namespace vrln::app {

namespace {

// What the embedded browser needs settled before the application object exists.
int& PrepareEmbeddedBrowser(int& argc) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The preview is one small page: drawn without the graphics card it shows on every display,
    // virtual ones and machines without working drivers included (there it would stay blank).
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // The browser's sandbox cannot run for the root user; it refuses to start unless told.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return argc;
}

} // namespace

TVoraluneApplication::TVoraluneApplication(int& argc, char** argv)
    : QApplication(PrepareEmbeddedBrowser(argc), argv) {
    setApplicationName("Voralune");
    setApplicationDisplayName("Voralune");
    setOrganizationName("Halvmark");
    setDesktopFileName("com.halvmark.Voralune");
    ApplyAppStyle(*this);
    setWindowIcon(QIcon(":/icons/voralune.svg"));
}

namespace {

// The window an unexpected error is shown over: the modal dialog open now, else the active window,
// else the main window, so that the message never opens behind it.
QWidget* ErrorOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

} // namespace

bool TVoraluneApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        QMessageBox::critical(ErrorOwner(), applicationDisplayName(), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(ErrorOwner(), applicationDisplayName(), tr("An unexpected error occurred."));
    }
    return false;
}

} // namespace vrln::app
