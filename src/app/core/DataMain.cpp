// The settings module: product data, language and the translatable messages.
#include "app/core/DataMain.h"

#include "app/core/AppSettings.h"
#include "app/core/DpiUtils.h"
#include "persist/DataFile.h"

#include <QCoreApplication>

namespace vrln::app {

namespace {

// The running settings module. The constructor sets it, and the destructor clears it only while it
// still points at that object.
TDataMain* Instance = nullptr;

} // namespace

void ReadProductData(const std::filesystem::path& FileName, TProductData& Data) {
    std::error_code ec;
    // A missing path, or one that is not a regular file, returns without touching Data. The
    // error_code overload keeps this check from throwing.
    if (!std::filesystem::is_regular_file(FileName, ec)) return;
    try {
        const TMemDataFile file(FileName);
        // Each key's current value is passed as the default, so a key missing from section "URL"
        // keeps the address already in Data.
        auto read = [&](const char* Key, QString& Value) {
            Value = QString::fromStdString(file.ReadString("URL", Key, Value.toStdString()));
        };
        read("strURLGeneral", Data.strURLGeneral);
        read("strURLSupport", Data.strURLSupport);
        read("strURLForum", Data.strURLForum);
        read("strURLHelp", Data.strURLHelp);
        read("strURLCheckSite", Data.strURLCheckSite);
        read("strURLClipartLicense", Data.strURLClipartLicense);
    } catch (const std::exception&) {
        // An unreadable product file leaves the built-in addresses.
    }
}

TDataMain::TDataMain(std::filesystem::path SupportFolder, QObject* Parent)
    : QObject(Parent), FSupportFolder(std::move(SupportFolder)), FLanguages(FSupportFolder / "lang") {
    // Instance is set before anything else in the constructor runs.
    Instance = this;
    // The picture lists in the sizes the window may ask for (the digits are the size).
    for (const char* name : {"LabelImages16", "LabelImages24", "LabelImages32", "ActionImages16",
                             "ActionImages24", "ActionImages32", "ActionImages48", "ActionImages64"})
        new TImageList(name, this);
    ReadProductData(FSupportFolder / "data" / "product.dat", Product);
    QString language = "English";
    TAppSettings settings;
    // The saved language is read only when the program's group exists, and an empty saved value
    // also leaves English.
    if (settings.ProgramKeyExists()) {
        const QString saved = settings.ReadString("InterfaceLanguage", "");
        if (!saved.isEmpty()) language = saved;
    }
    // The built-in English needs no file; any other name (even "english") is looked up.
    if (language != "English") FLanguages.SwitchTo(language);
    // Messages are filled once now and then again on each language change.
    UpdateStrings();
    connect(&FLanguages, &TLanguages::LanguageChanged, this, &TDataMain::UpdateStrings);
}

void TDataMain::UpdateStrings() {
    TMessages& m = Messages;
    // The third argument of translate is the disambiguation, here the field's own name, so that
    // messages with equal text can be told apart.
    m.strSaveChanges = QCoreApplication::translate(
        "Messages", "Do you want to save the changes to current project?", "strSaveChanges");
    m.strSelectExistingWebPage = QCoreApplication::translate(
        "Messages", "Please specify your existing Web page file name.", "strSelectExistingWebPage");
    m.strNoSuchWebPageFile = QCoreApplication::translate(
        "Messages", "The specified Web page file does not exist. Please specify an existing file.",
        "strNoSuchWebPageFile");
    m.strCouldNotLoadWebPage =
        QCoreApplication::translate("Messages",
                                    "Could not read specified Web page file. Please make sure that the file "
                                    "is not in use by other programs.",
                                    "strCouldNotLoadWebPage");
    m.strSelectNewWebPage = QCoreApplication::translate(
        "Messages", "Please specify a filename for your new Web page file.", "strSelectNewWebPage");
    m.strSpecifySubfolder = QCoreApplication::translate(
        "Messages", "Please specify the subfolder name where you want to place the menu files.",
        "strSpecifySubfolder");
    m.strInvalidSymbols = QCoreApplication::translate(
        "Messages", "Please do not use special symbols for subfolder name. Use only alphanumeric characters.",
        "strInvalidSymbols");
    m.strSelectFileFolder = QCoreApplication::translate(
        "Messages", "Please select the destination folder for the menu files.", "strSelectFileFolder");
    m.strUntitled = QCoreApplication::translate("Messages", "Untitled", "strUntitled");
    // "%s" appears twice; ActSaveButtonAsImageExecute replaces both with the chosen format.
    m.strNoAnimationFormat = QCoreApplication::translate(
        "Messages",
        "You have chosen to save button images in %s format, but for animation effect to work, the images "
        "must be saved in GIF format.\r\n\r\nDo you want to continue saving images in %s format anyway?",
        "strNoAnimationFormat");
    m.strFinish = QCoreApplication::translate("Messages", "&Finish", "strFinish");
    m.strNext = QCoreApplication::translate("Messages", "&Next >", "strNext");
}

// With Base 24, the list looked up is ActionImages24. When no such list exists (Base 20, say) or
// the screen is not high-DPI, the result is Base itself; otherwise it is the size of the list
// ImageListForDPI picks.
int TDataMain::ActionIconSize(int Base) {
    auto* list = findChild<TImageList*>(QString("ActionImages%1").arg(Base), Qt::FindDirectChildrenOnly);
    if (!list || !IsHighDPI()) return Base;
    return ImageListForDPI(list, this)->ImageSize();
}

TDataMain::~TDataMain() {
    if (Instance == this) Instance = nullptr;
}

TDataMain* DataMain() {
    return Instance;
}

} // namespace vrln::app
