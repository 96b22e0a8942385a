// voralune-cli export, run as the program itself so that it finds its support files beside it: a
// sample menu written as a page or a fragment, and bad requests answered with one line and no files.
#include "base/ScratchFolder.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The sample projects are read from the source tree, whose path VRLN_SOURCE_DIR supplies at build
// time.
const fs::path Samples = fs::path(VRLN_SOURCE_DIR) / "support" / "samples";

struct TRun {
    int Code = 0;
    std::string Output; // standard output and standard error together
};

// RunProgram starts the built executable through the shell, and "2>&1" merges both streams into
// Output. The exit status comes from pclose, and if the pipe cannot be opened the result is code
// -1 with "cannot start". Args is pasted into the command line unchanged, so callers quote paths
// themselves.
TRun RunProgram(const std::string& Args) {
    TRun run;
    FILE* pipe = popen((std::string(VRLN_CLI_PATH) + " " + Args + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "cannot start"};
    char buffer[4096];
    size_t n;
    // Appending exactly n bytes from fread keeps any zero bytes in the output and does not depend
    // on line lengths.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.Output.append(buffer, n);
    run.Code = WEXITSTATUS(pclose(pipe));
    return run;
}

struct ExportCommand : ::testing::Test {
    vrln::test::TScratchFolder Scratch;
    // Dir takes its value from Scratch, which is declared just above and so is built first;
    // swapping the two members would read Scratch.Path before it is set.
    fs::path Dir = Scratch.Path;
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The horizontal sample saved as Name after Edit has changed it.
    std::string EditedSample(const std::string& Name, const std::function<void(vrln::TMenuEditor&)>& Edit) {
        // The folder is created before the save so the project file has somewhere to go.
        fs::create_directories(Dir);
        const std::string project = (Dir / Name).string();
        vrln::TMenuEditor ME;
        ME.ApplyNewProjectDefaults();
        // EXPECT rather than ASSERT keeps going and still returns the path, so a failed open or
        // save shows LastFileError here, and the later export fails on its own as well.
        EXPECT_TRUE(ME.OpenFromFile((Samples / "horizontal-styled.vrlp").string(), 1.0)) << ME.LastFileError;
        Edit(ME);
        EXPECT_TRUE(ME.SaveToFile(project)) << ME.LastFileError;
        return project;
    }
};

TEST_F(ExportCommand, WritesThePageItsSupportFilesAndTheirList) {
    const fs::path page = Dir / "site" / "index.html";
    // Single quotes keep paths containing spaces as one shell argument.
    const TRun run = RunProgram("export '" + (Samples / "horizontal-styled.vrlp").string() + "' --out '" +
                                page.string() + "' --subfolder menu_files");
    ASSERT_EQ(run.Code, 0) << run.Output;
    EXPECT_NE(run.Output.find("files written; page " + page.string()), std::string::npos) << run.Output;
    const std::string html = Read(page);
    EXPECT_EQ(html.rfind("<!DOCTYPE HTML>\r\n", 0), 0u);
    // The page refers to the script inside the folder named by --subfolder; the file names checked
    // here are the ones this sample's export produces.
    EXPECT_NE(html.find("menu_files/mbjsmbhorizontastyled_menu.js"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(Dir / "site" / "menu_files" / "mbcsmbhorizontastyled_menu.css"));
    EXPECT_TRUE(fs::is_regular_file(Dir / "site" / "menu_files" / "filelist_horizontastyled_menu.txt"));
}

TEST_F(ExportCommand, ATemplateWithExtremeValuesGivesAProjectThatDrawsExportsAndChecks) {
    // Three buttons this wide once made a canvas past the bitmap limits that render and export refused.
    fs::create_directories(Dir);
    // Padding and button spacing this large make a very wide canvas, so the four commands below
    // must cope with a project of extreme size.
    std::ofstream(Dir / "wide.cbc", std::ios::binary)
        << ".button {\r\nborder-width: 1px;\r\npadding: 3000px 9000px;\r\nfont-size: 10pt;\r\n}\r\n"
           ".button-box {\r\nbutton-spacing: 90000px;\r\n}\r\n";
    const std::string project = (Dir / "wide.vrlp").string();
    // The commands run in order on the same project: new writes the file that render, export and
    // check read, so a failure in new makes all three later checks fail too.
    for (const std::string& args :
         {"new --template '" + (Dir / "wide.cbc").string() + "' --out '" + project + "'",
          "render '" + project + "' --out '" + (Dir / "wide.png").string() + "'",
          "export '" + project + "' --out '" + (Dir / "page" / "index.html").string() + "'",
          "check '" + project + "'"}) {
        const TRun run = RunProgram(args);
        EXPECT_EQ(run.Code, 0) << args << ": " << run.Output;
    }
}

TEST_F(ExportCommand, FragmentWithAGivenShortName) {
    const fs::path page = Dir / "part.html";
    const TRun run = RunProgram("export '" + (Samples / "vertical-pictures.vrlp").string() + "' --out '" +
                                page.string() + "' --fragment --ansi --short-name side");
    ASSERT_EQ(run.Code, 0) << run.Output;
    const std::string html = Read(page);
    // A fragment starts directly with the stylesheet link and has no html element; --short-name
    // side appears in both the stylesheet name and the wrapper id.
    EXPECT_EQ(html.rfind("<link rel=\"stylesheet\" href=\"mbcsside.css\"", 0), 0u);
    EXPECT_EQ(html.find("<html>"), std::string::npos);
    EXPECT_NE(html.find("<nav id=\"sidevlul_wrapper\""), std::string::npos);
}

TEST_F(ExportCommand, AnsiPageWritesCharactersOutsideTheCodePageAsReferences) {
    const std::string project = EditedSample("intl.vrlp", [](vrln::TMenuEditor& ME) {
        ME.Buttons[0].Caption = "Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87"; // é in the code page; 中文 not
        ME.Buttons[1].Caption =
            "\xF0\x9F\x98\x80 \xE2\x82\xAC \xCE\xA9"; // astral 😀, € in the code page, Ω not
    });
    const fs::path page = Dir / "ansi" / "index.html";
    const TRun run = RunProgram("export '" + project + "' --out '" + page.string() + "' --ansi");
    ASSERT_EQ(run.Code, 0) << run.Output;
    const std::string html = Read(page);
    // In the --ansi page, characters the code page holds stay single bytes, and the others become
    // decimal references.
    EXPECT_NE(html.find("Caf\xE9 &#20013;&#25991;"), std::string::npos);
    EXPECT_NE(html.find("&#128512; \x80 &#937;"), std::string::npos); // one reference per code point
    // &#55357; would be the first UTF-16 half of the emoji; its absence, along with &#128512;
    // above, shows the reference is built from the whole code point.
    EXPECT_EQ(html.find("&#55357;"), std::string::npos);              // never a surrogate half
    EXPECT_EQ(html.find("charset"), std::string::npos);
}

TEST_F(ExportCommand, APageUsingAListedWebFontLinksIt) {
    // Lobster is in data/google_fonts.txt; Verdana, the sample's font, is not.
    const std::string project = EditedSample("webfont.vrlp", [](vrln::TMenuEditor& ME) {
        // Both the normal and the hover font lists name the listed web font, and the bold hover
        // face makes the link ask for both regular and bold.
        ME.Buttons[1].ButtonFontNameList = ME.Buttons[1].ButtonHotFontNameList = "Lobster, cursive";
        ME.Buttons[1].ButtonHotFont.Bold = true;
    });
    const fs::path page = Dir / "fonts" / "index.html";
    const TRun run = RunProgram("export '" + project + "' --out '" + page.string() + "'");
    ASSERT_EQ(run.Code, 0) << run.Output;
    const std::string html = Read(page);
    const std::string link = "<link rel=\"stylesheet\" type=\"text/css\" "
                             "href=\"https://fonts.googleapis.com/css?family=Lobster:regular,bold\">";
    const size_t at = html.find(link);
    EXPECT_NE(at, std::string::npos);
    // The font link must sit inside the head, before </head>.
    EXPECT_LT(at, html.find("</head>"));
    // A font that is not in the list gets no link at all.
    EXPECT_EQ(html.find("family=Verdana"), std::string::npos);
}

TEST_F(ExportCommand, BadRequestsGiveOneLineAndWriteNothing) {
    const std::string sample = "'" + (Samples / "horizontal-styled.vrlp").string() + "'";
    const std::string out = "'" + (Dir / "index.html").string() + "'";
    // Each case pairs a command line with a phrase that the single error line must contain.
    const std::pair<std::string, std::string> cases[] = {
        {"export " + sample, "missing option --out"},
        {"export --out " + out, "export needs exactly one project file"},
        {"export '" + (Dir / "none.vrlp").string() + "' --out " + out, "cannot open project"},
        {"export " + sample + " --out " + out + " --short-name '../x'", "cannot export"},
        {"export " + sample + " --out " + out + " --fragment --fragment", "given twice"},
    };
    for (const auto& [args, reason] : cases) {
        const TRun run = RunProgram(args);
        EXPECT_EQ(run.Code, 1) << args;
        EXPECT_EQ(run.Output.rfind("voralune-cli: ", 0), 0u) << run.Output;
        EXPECT_NE(run.Output.find(reason), std::string::npos) << run.Output;
        // Output holds both streams together, so exactly one newline means nothing else was
        // printed on either.
        EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 1) << run.Output;
        // No case is ever allowed to create index.html, so this catches any case that writes the
        // page before it fails.
        EXPECT_FALSE(fs::exists(Dir / "index.html")) << args;
    }
}

} // namespace
