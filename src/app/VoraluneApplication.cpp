// The application object.
#include "app/VoraluneApplication.h"

#include "app/AppStyle.h"

#include <QIcon>
#include <QMessageBox>

namespace vrln::app {

TVoraluneApplication::TVoraluneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Voralune");
    setApplicationDisplayName("Voralune");
    setOrganizationName("Halvmark");
    setDesktopFileName("com.halvmark.Voralune");
    // The style and icon are set on the application object itself, so windows made later share
    // them.
    ApplyAppStyle(*this);
    setWindowIcon(QIcon(":/icons/voralune.svg"));
}

// An exception thrown while an event is handled is caught here and does not leave the event loop:
// its text, or a general message for non-standard exceptions, is shown over the active window and
// the event counts as unhandled.
bool TVoraluneApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), tr("An unexpected error occurred."));
    }
    return false;
}

} // namespace vrln::app
