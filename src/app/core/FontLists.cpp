// Font lists.
#include "app/core/FontLists.h"

#include "base/FileIO.h"
#include "persist/FontList.h"

#include <QFontDatabase>

namespace vrln::app {

QStringList FontFamiliesToOffer(const std::filesystem::path& SupportFolder) {
    QStringList names;
    try {
        // The file's names come first and in the file's order.
        for (const std::string& name : ReadFontList(SupportFolder / "data" / "common_fonts.txt"))
            names.append(QString::fromStdString(name));
    } catch (const EFileError&) {
        // the installed families below are still offered
    }
    for (const QString& family : QFontDatabase::families())
        if (!names.contains(family, Qt::CaseInsensitive)) names.append(family);
    return names;
}

} // namespace vrln::app
