// Font lists.
#include "app/FontLists.h"

#include <QFile>
#include <QFontDatabase>

namespace vrln::app {

std::vector<std::string> ReadFontList(const std::filesystem::path& FileName) {
    std::vector<std::string> names;
    QFile file(QString::fromStdString(FileName.string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return names;
    // A list is short; a huge or binary file is read no further than a sane length.
    while (!file.atEnd() && names.size() < 10000) {
        const QString line = QString::fromUtf8(file.readLine(1024)).trimmed();
        if (!line.isEmpty()) names.push_back(line.toStdString());
    }
    return names;
}

QStringList FontFamiliesToOffer(const std::filesystem::path& SupportFolder) {
    QStringList names;
    for (const std::string& name : ReadFontList(SupportFolder / "data" / "common_fonts.txt"))
        names.append(QString::fromStdString(name));
    for (const QString& family : QFontDatabase::families())
        if (!names.contains(family, Qt::CaseInsensitive)) names.append(family);
    return names;
}

} // namespace vrln::app
