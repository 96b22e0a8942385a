// voralune-cli check: reads a project, CSS template, design set, submenu design, data file, image or
// icon file and reports what it holds, or one line on why it cannot be read.
#include "cli/Cli.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "cli/OpenedProject.h"
#include "cli/ProjectSummary.h"

#include "base/FileIO.h"
#include "engine/DesignFiles.h"
#include "engine/MenuEditor.h"
#include "images/BmpFile.h"
#include "images/EditableImage.h"
#include "images/IconFile.h"
#include "images/ImageFiles.h"
#include "images/JpegFile.h"
#include "persist/DataFile.h"
#include "persist/ZlibText.h"
#include "render/PngFile.h"
#include "web/AccessibilityReport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

namespace vrln::cli {

namespace {

// Enough of the file's start to tell the kinds apart.
constexpr uint64_t SniffBytes = 64;

// Lower-casing lets ".PNG" and ".Cbc" match the comparisons in CheckCommand.
std::string LowerExtension(const std::filesystem::path& Path) {
    std::string Ext = Path.extension().string();
    std::transform(Ext.begin(), Ext.end(), Ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return Ext;
}

// The first bytes of the file (fewer for a short one).
std::string ReadStart(const std::filesystem::path& Path) {
    std::error_code ec;
    // A folder or missing path is refused here, before any kind is sniffed.
    if (!std::filesystem::is_regular_file(Path, ec))
        throw ECliError("cannot read '" + Path.string() + "': no such file");
    std::ifstream In(Path, std::ios::binary);
    std::string Bytes(SniffBytes, '\0');
    In.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (In.bad()) throw ECliError("cannot read '" + Path.string() + "'");
    // gcount trims the buffer to what was read, so a 10-byte file yields 10 bytes, not 64.
    Bytes.resize(static_cast<size_t>(In.gcount()));
    return Bytes;
}

// Opened and drawn as render does, so that check refuses whatever render would.
std::string CheckProject(const std::filesystem::path& Path, bool Compressed) {
    // Held by pointer so that opening and drawing can fail separately, each with its own message
    // prefix.
    std::unique_ptr<TOpenedProject> Project;
    try {
        Project = std::make_unique<TOpenedProject>(Path.string());
    } catch (const ECliError& e) {
        throw ECliError(std::string("not a readable project: ") + e.what());
    }
    try {
        Project->DrawWholeMenu();
    } catch (const std::exception& e) {
        throw ECliError(std::string("project cannot be drawn: ") + e.what());
    }
    // Each finding is added as an indented line of its own under the one-line summary.
    std::string Report = DescribeProject(Project->ME) + (Compressed ? ", compressed" : ", plain text");
    // What to look at before publishing: content that could run script, and what the published
    // menu would fail WCAG 2.2 AA with.
    for (const TMenuFinding& F : FindScriptContent(Project->ME))
        Report += "\n  script: " + F.Where + ": " + F.Problem;
    for (const TMenuFinding& F : CheckMenuAccessibility(Project->ME))
        Report += "\n  accessibility: " + F.Where + ": " + F.Problem;
    return Report;
}

std::string CheckTemplate(const std::filesystem::path& Path, bool Compressed) {
    TMenuEditor ME;
    // Defaults come first, so settings the template leaves out show the new-project values.
    ME.ApplyNewProjectDefaults();
    try {
        ME.ImportCSSTemplate(Path.string(), false, 1.0);
    } catch (const std::exception& e) {
        throw ECliError(std::string("not a readable CSS template: ") + e.what());
    }
    return "CSS template" + std::string(Compressed ? " (compressed)" : " (plain text)") + ": button font '" +
           ME.CSSButtonFont.Name + "' " + std::to_string(ME.CSSButtonFont.Size) + " pt, item font '" +
           ME.ItemFont.Name + "' " + std::to_string(ME.ItemFont.Size) + " pt, button spacing " +
           std::to_string(ME.ButtonSeparateWidth) + ", item spacing " +
           std::to_string(ME.SubmenuItemSeparateHeight) + ", button corner radius " +
           std::to_string(ME.ButtonCornerRadius) + ", menu corner radius " +
           std::to_string(ME.MenuCornerRadius);
}

std::string CheckButtonDesignSet(const std::filesystem::path& Path) {
    const TButtonDesignSet Set = ReadButtonDesignSet(ReadFileBytes(Path, MaxButtonDesignSetSize));
    // Set.Format indexes this table directly.
    static const char* const Formats[] = {"unknown", "CoolStuff", "Coo2Stuff", "Coo3Stuff", "Coo4Stuff"};
    // An unknown signature is refused before the design count or error is looked at.
    if (Set.Format == bdfUnknown) throw ECliError("not a button design set: unknown signature");
    const std::string Read =
        std::to_string(Set.Designs.size()) + " design" + (Set.Designs.size() == 1 ? "" : "s");
    if (!Set.Error.empty()) throw ECliError("damaged " + Set.Error); // the error names the designs read
    // A face that will not load as a BMP does not fail the check. It is only counted, matching the
    // report that such faces are shown transparent.
    int32_t Unreadable = 0;
    for (const TButtonDesign& D : Set.Designs)
        for (const TButtonDesignState& S : D.States)
            try {
                LoadBmpFromMemory(S.Face);
            } catch (const std::exception&) {
                ++Unreadable;
            }
    std::string Report = std::string("button design set (") + Formats[Set.Format] + "): " + Read;
    if (Unreadable > 0) Report += ", " + std::to_string(Unreadable) + " unreadable faces shown transparent";
    return Report;
}

std::string CheckSubmenuDesign(const std::filesystem::path& Path) {
    TMenuEditor ME;
    ME.ApplyNewProjectDefaults();
    ApplySubmenuDesignFile(ME, Path, TSubmenuDesignDefaults{});
    return "submenu design: item font '" + ME.ItemFont.Name + "' " + std::to_string(ME.ItemFont.Size) +
           " pt, border " + std::to_string(ME.SubmenuBorder) + ", padding " +
           std::to_string(ME.SubmenuPadding) + ", item border " + std::to_string(ME.SubmenuItemBorder) +
           ", item padding " + std::to_string(ME.SubmenuItemPadding) + ", background #" +
           ColorToHexRRGGBB(WinColor(ME.SubmenuBGCol));
}

// A data file is text: a start holding control characters other than tabs, line and page breaks
// is of no kind check knows.
std::string CheckDataFile(const std::filesystem::path& Path, const std::string& Start) {
    // Only the first 64 sniffed bytes are tested, so binary content later in the file is not seen
    // here.
    const bool Binary = std::any_of(Start.begin(), Start.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || u == 0x7F;
    });
    if (Binary) throw ECliError("not a project, CSS template, design, data file or image");
    const TMemDataFile Data(Path);
    const auto Sections = Data.ReadSections();
    size_t Lines = 0;
    for (const std::string& Section : Sections)
        Lines += Data.ReadSectionValues(Section).size();
    return "data file: " + std::to_string(Sections.size()) + " section" + (Sections.size() == 1 ? "" : "s") +
           ", " + std::to_string(Lines) + " line" + (Lines == 1 ? "" : "s");
}

// A "BM" start counts as a BMP only with one of the known header sizes after it, so that a data file
// whose first line begins with those letters is not taken for an image.
TImageFormat SniffImage(const std::string& Start) {
    const TImageFormat Format = ImageFormatFromSignature(Start);
    if (Format != ifBmp) return Format;
    // Bytes 14..17 hold the header size, so a start shorter than 18 bytes cannot be confirmed.
    if (Start.size() < 18) return ifUnknown;
    // Little-endian: the bytes 28 00 00 00 give 40. A text line "BM..." has letters there, which
    // give a value that matches no known size.
    const uint32_t InfoSize = uint32_t(uint8_t(Start[14])) | uint32_t(uint8_t(Start[15])) << 8 |
                              uint32_t(uint8_t(Start[16])) << 16 | uint32_t(uint8_t(Start[17])) << 24;
    for (uint32_t Known : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (InfoSize == Known) return ifBmp;
    return ifUnknown;
}

std::string Plural(size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Size, and whether any pixel is less than opaque.
std::string DescribeStill(const TBitmap32& B) {
    // The multiplication is done in size_t, so large images do not overflow int32_t.
    const size_t n = size_t(B.Width()) * size_t(B.Height());
    const bool Transparent =
        std::any_of(B.Bits(), B.Bits() + n, [](TColor32 c) { return AlphaComponent(c) < 255; });
    return std::to_string(B.Width()) + "x" + std::to_string(B.Height()) + ", 1 frame" +
           (Transparent ? ", with transparency" : ", opaque");
}

std::string DescribeGif(const std::filesystem::path& Path) {
    TEditableImage Img;
    Img.LoadFromFile(Path);
    std::string Report = std::to_string(Img.ScreenWidth) + "x" + std::to_string(Img.ScreenHeight) + ", " +
                         Plural(size_t(Img.Count), "frame");
    if (Img.Count > 0) {
        // Long animations list their first delays only.
        constexpr int32_t ListedDelays = 16;
        Report += ", delays";
        // A 20-frame GIF lists the first 16 delays, then ", ...".
        for (int32_t j = 0; j < Img.Count && j < ListedDelays; ++j)
            Report += (j ? ", " : " ") + std::to_string(Img.Frames[j].AnimateInterval);
        if (Img.Count > ListedDelays) Report += ", ...";
        Report += " ms";
    }
    // Looping off with a repeat count of 1 reads as "plays once". Otherwise a count of 0 is
    // endless and any other count is shown as it is.
    if (!Img.Looping && Img.RepeatCount == 1)
        Report += ", plays once";
    else
        Report +=
            Img.RepeatCount == 0 ? ", loops endlessly" : ", loop count " + std::to_string(Img.RepeatCount);
    if (Img.MultiPalettes) Report += ", local colour tables";
    if (!Img.Comment.empty()) {
        std::string Comment = Img.Comment; // one report line, whatever the comment holds
        // Control characters such as line breaks become spaces.
        std::replace_if(
            Comment.begin(), Comment.end(), [](unsigned char c) { return c < 0x20; }, ' ');
        Report += ", comment '" + Comment + "'";
    }
    return Report;
}

std::string CheckImage(const std::filesystem::path& Path, TImageFormat Format) {
    // The name is taken before the try, so the catch can name the format.
    const std::string Name = ImageFormatName(Format);
    try {
        switch (Format) {
        case ifGif:
            return "GIF image: " + DescribeGif(Path);
        case ifPng:
            return "PNG image: " + DescribeStill(LoadPng(Path));
        case ifJpeg:
            return "JPEG image: " + DescribeStill(LoadJpeg(Path));
        case ifBmp:
            return "BMP image: " + DescribeStill(LoadBmpFromMemory(ReadFileBytes(Path, MaxImageFileSize)));
        case ifUnknown:
            break;
        }
    } catch (const std::exception& e) {
        throw ECliError("not a readable " + Name + " image: " + e.what());
    }
    throw ECliError("not an image in a known format");
}

// Every image of an icon file: "icon file: 2 images: 16x16 32-bit, 256x256 32-bit PNG".
std::string CheckIcon(const std::filesystem::path& Path) {
    TIconFile Icon;
    try {
        Icon.LoadFromFile(Path);
    } catch (const std::exception& e) {
        std::string Why = e.what();
        // A message already beginning "icon file: " loses those 11 characters, so the prefix is
        // not doubled.
        if (Why.rfind("icon file: ", 0) == 0) Why.erase(0, 11);
        throw ECliError("not a readable icon file: " + Why);
    }
    std::string Report =
        "icon file: " + std::to_string(Icon.IconCount()) + (Icon.IconCount() == 1 ? " image" : " images");
    for (int32_t i = 0; i < Icon.IconCount(); ++i) {
        Report += (i == 0 ? ": " : ", ") + std::to_string(Icon.Width(i)) + "x" +
                  std::to_string(Icon.Height(i)) + " " + std::to_string(Icon.BitsPerPixel(i)) + "-bit";
        if (Icon.Image(i).Png) Report += " PNG";
    }
    return Report;
}

std::string CheckOtherFile(const std::filesystem::path& Path, const std::string& Ext,
                           const std::string& Start) {
    // A start of "Coo" marks a design set even under another extension.
    if (Ext == ".cbn" || Start.rfind("Coo", 0) == 0) return CheckButtonDesignSet(Path);
    if (Ext == ".cbs") return CheckSubmenuDesign(Path);
    return CheckDataFile(Path, Start);
}

} // namespace

void CheckCommand(const std::vector<std::string>& args, std::ostream& out) {
    const TCliArgs a(args, {});
    if (a.Positionals().size() != 1) throw ECliError("check needs exactly one file");
    const std::filesystem::path Path = a.Positionals().front();
    const std::string Start = ReadStart(Path);
    const std::string Ext = LowerExtension(Path);
    const bool Compressed = HasCompressedMarker(Start);

    std::string Report;
    // .cbc is decided by extension alone. The order then makes a signature win over the extension:
    // a PNG named ".gif" is checked as PNG, and the extension is only used when no signature
    // matches.
    if (Ext == ".cbc")
        Report = CheckTemplate(Path, Compressed);
    else if (Ext == ".vrlp" || Start.find("<XMLProject") != std::string::npos)
        Report = CheckProject(Path, Compressed);
    else if (Ext == ".ico" || HasIconSignature(Start))
        Report = CheckIcon(Path);
    else if (const TImageFormat Image = SniffImage(Start); Image != ifUnknown)
        Report = CheckImage(Path, Image);
    else if (const TImageFormat Named = ImageFormatFromExtension(Ext); Named != ifUnknown)
        Report = CheckImage(Path, Named);
    else
        Report = CheckOtherFile(Path, Ext, Start);
    // Only the file name is printed, not the path as typed.
    out << Path.filename().string() << ": " << Report << "\n";
}

} // namespace vrln::cli
