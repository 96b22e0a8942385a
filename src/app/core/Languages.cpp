// Finding, naming and switching the interface languages.
#include "app/core/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace vrln::app {

namespace {

const QString FilePrefix = "voralune_";

// The locale code of a translation file name ("voralune_de.qm" → "de").
QString CodeOf(const QString& FileName) {
    // The prefix and the three characters of ".qm" are removed: "voralune_pt_BR.qm" gives "pt_BR".
    return FileName.mid(FilePrefix.size(), FileName.size() - FilePrefix.size() - 3);
}

QString EnglishName(const QString& Code) {
    // Files for two regions of one language give the same English name; Available lists that name
    // once, and FileOf takes the first such file in name order.
    return QLocale::languageToString(QLocale(Code).language());
}

} // namespace

TLanguages::TLanguages(std::filesystem::path LangFolder) : FLangFolder(std::move(LangFolder)) {}

TLanguages::~TLanguages() {
    // The translators are unregistered before the unique pointers delete them, because
    // QCoreApplication keeps only raw pointers.
    if (FTranslator) QCoreApplication::removeTranslator(FTranslator.get());
    if (FQtTranslator) QCoreApplication::removeTranslator(FQtTranslator.get());
}

QStringList TLanguages::Available() const {
    QStringList names{"English"};
    const QDir dir(QString::fromStdString(FLangFolder.string()));
    for (const QString& file : dir.entryList({FilePrefix + "*.qm"}, QDir::Files, QDir::Name)) {
        const QString name = EnglishName(CodeOf(file));
        if (!names.contains(name)) names.append(name);
    }
    return names;
}

QString TLanguages::NativeName(const QString& Name) {
    // Every QLocale language is walked to find the one whose English name equals Name.
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = static_cast<QLocale::Language>(l);
        if (QLocale::languageToString(language) == Name) {
            const QString native = QLocale(language).nativeLanguageName();
            if (native.isEmpty()) return Name;
            // Only the first letter is raised: "français" becomes "Français".
            return native.left(1).toUpper() + native.mid(1);
        }
    }
    // A name that matches no language is returned as given.
    return Name;
}

QString TLanguages::FileOf(const QString& Name) const {
    const QDir dir(QString::fromStdString(FLangFolder.string()));
    for (const QString& file : dir.entryList({FilePrefix + "*.qm"}, QDir::Files, QDir::Name))
        if (EnglishName(CodeOf(file)) == Name) return dir.filePath(file);
    return {};
}

bool TLanguages::SwitchTo(const QString& Name) {
    if (Name == "English") {
        if (FTranslator) QCoreApplication::removeTranslator(FTranslator.get());
        if (FQtTranslator) QCoreApplication::removeTranslator(FQtTranslator.get());
        FTranslator.reset();
        FQtTranslator.reset();
        FCurrent = Name;
        emit LanguageChanged();
        return true;
    }
    const QString file = FileOf(Name);
    auto translator = std::make_unique<QTranslator>();
    // A missing or unloadable file returns before anything is removed, so the language in force
    // stays.
    if (file.isEmpty() || !translator->load(file)) return false;
    // The old translators are removed before the assignments below delete them.
    if (FTranslator) QCoreApplication::removeTranslator(FTranslator.get());
    if (FQtTranslator) QCoreApplication::removeTranslator(FQtTranslator.get());
    FTranslator = std::move(translator);
    QCoreApplication::installTranslator(FTranslator.get());
    // Qt's own texts (standard dialog buttons) in the same language, when Qt ships them.
    auto qtTranslator = std::make_unique<QTranslator>();
    // This looks for Qt's "qtbase_" translation for the same locale code in Qt's own translations
    // folder.
    if (qtTranslator->load(QLocale(CodeOf(QFileInfo(file).fileName())), "qtbase", "_",
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        FQtTranslator = std::move(qtTranslator);
        QCoreApplication::installTranslator(FQtTranslator.get());
    } else {
        // The old Qt translator, already removed, is deleted here instead of being kept.
        FQtTranslator.reset();
    }
    FCurrent = Name;
    // The signal comes only after the new translators are installed, so listeners that re-label
    // read the new texts.
    emit LanguageChanged();
    return true;
}

} // namespace vrln::app
