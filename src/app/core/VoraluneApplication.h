// TVoraluneApplication: the Qt application with the program's name and a last-resort handler that
// shows an unexpected error in a message box instead of ending the program.
#pragma once

#include <QApplication>

namespace vrln::app {

class TVoraluneApplication : public QApplication {
    Q_OBJECT
  public:
    TVoraluneApplication(int& argc, char** argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};

} // namespace vrln::app
