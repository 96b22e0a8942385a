// voralune: the designer window. Start-up order: the application with its title, the settings
// module (product data, language, messages), then the main window; `voralune FILE` opens a project
// (or a CSS template as a new project).
#include "app/core/DataMain.h"
#include "app/core/VoraluneApplication.h"
#include "app/window/MainWindow.h"
#include "base/SupportFolder.h"

#include <QFileInfo>
#include <QMessageBox>

int main(int argc, char** argv) {
    vrln::app::TVoraluneApplication app(argc, argv);
    std::filesystem::path support;
    try {
        support = vrln::FindSupportFolder();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Voralune", QString::fromStdString(e.what()));
        return 1;
    }
    vrln::app::TDataMain data(support);
    vrln::app::TButtonMenuMain window(data);
    window.show();
    // Unsaved work of a run that crashed comes first; a file named on the command line follows it
    // (after the save prompt when work was restored).
    window.OfferRecovery();
    const QStringList args = app.arguments();
    if (args.size() > 1) {
        const QString file = args.at(1);
        if (!window.CheckSaveChanges()) {
            // The restored work stays; the named file is not opened.
        } else if (QFileInfo(file).suffix().compare("vrlp", Qt::CaseInsensitive) == 0) {
            if (window.OpenProjectFile(file)) window.ShowBackstage(false);
        } else if (window.OpenTemplateFile(file)) {
            window.ShowBackstage(false);
        }
    }
    return app.exec();
}
