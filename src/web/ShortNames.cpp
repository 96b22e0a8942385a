// Safe file-name parts and project short names.
#include "web/ShortNames.h"

#include "base/FileNames.h"
#include "engine/MenuEditor.h"

namespace vrln {

// Relies entirely on MakeIdentifier for the character mapping and the cut to MaxLength.
std::string SafeFileNamePart(std::string_view Text, int MaxLength) {
    return MakeIdentifier(Text, MaxLength);
}

std::string DeriveProjectShortName(const std::string& ProjectName) {
    const std::string part = SafeFileNamePart(ProjectName, 20);
    // A part of 0 to 2 characters gets the longer prefix, so an empty project name still yields
    // "mbmcp".
    return (part.size() < 3 ? "mbmcp" : "mb") + part;
}

bool IsValidShortName(std::string_view Name) {
    // Accepts lengths from 1 to MaxShortNameLength; the first character must be an ASCII letter.
    if (Name.empty() || Name.size() > MaxShortNameLength) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(Name.front())) return false;
    for (char c : Name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '-') return false;
    return true;
}

std::string ResolveProjectShortName(const TMenuEditor& ME, const std::string& Given) {
    // A derived name is returned without passing through IsValidShortName. Only a name the caller
    // gives is checked, and it is returned unchanged.
    if (Given.empty()) return DeriveProjectShortName(ME.ProjectName);
    if (!IsValidShortName(Given))
        throw EInvalidShortName(
            "the short name must be a letter followed by letters, digits, \"_\" or \"-\" (at most " +
            std::to_string(MaxShortNameLength) + " characters)");
    return Given;
}

} // namespace vrln
