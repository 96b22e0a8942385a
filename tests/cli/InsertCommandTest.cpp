// voralune-cli insert, run as the program itself: the menu lands after the body tag or at a given
// character, the page keeps its encoding and everything around the menu, the previous page is kept
// as a backup, and when the export or the final rename fails the page is exactly as it was.
#include "base/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Source = VRLN_SOURCE_DIR;
const std::string Project = (Source / "support" / "samples" / "horizontal-styled.vrlp").string();

struct TRun {
    int Code = 0;
    std::string Output;
};

// Prefix runs the program as another user (see AsUnprivileged).
TRun RunProgram(const std::string& Args, const std::string& Prefix = "") {
    TRun run;
    FILE* pipe = popen((Prefix + std::string(VRLN_CLI_PATH) + " " + Args + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "cannot start"};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.Output.append(buffer, n);
    run.Code = WEXITSTATUS(pclose(pipe));
    return run;
}

std::string Quote(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Root may write anywhere, so folder permissions only bite on another user: as root the program
// runs as "nobody" (setpriv, util-linux).
bool IsRoot() {
    return ::geteuid() == 0;
}
std::string AsUnprivileged() {
    return IsRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

struct InsertCommand : ::testing::Test {
    vrln::test::TScratchFolder Scratch;
    fs::path Site = Scratch.Path / "site";
    fs::path Page = Site / "index.html";
    std::string Original = Read(Source / "tests" / "browser" / "fixtures" / "site" / "index.html");

    void SetUp() override {
        Write(Page, Original);
        // The folders on the way must be open to the unprivileged user.
        fs::permissions(Scratch.Path, fs::perms::all);
        fs::permissions(Site, fs::perms::all);
    }
};

TEST_F(InsertCommand, PutsTheMenuAfterTheBodyTagAndKeepsTheRest) {
    Write(Page.string() + ".bak", "an older backup");
    const TRun run = RunProgram("insert " + Quote(Page) + " " + Quote(Project));
    ASSERT_EQ(run.Code, 0) << run.Output;
    const std::string now = Read(Page);
    const std::string bodyTag = "<body class=\"home\">";
    const size_t at = Original.find(bodyTag) + bodyTag.size();
    ASSERT_GT(now.size(), Original.size());
    // Byte for byte the page's own text before and after the menu.
    EXPECT_EQ(now.substr(0, at), Original.substr(0, at));
    EXPECT_EQ(now.substr(now.size() - (Original.size() - at)), Original.substr(at));
    EXPECT_NE(now.find("<link rel=\"stylesheet\" href=\"mbcs"), std::string::npos);
    EXPECT_EQ(Read(Page.string() + ".bak"), Original);
    EXPECT_FALSE(fs::exists(Page.string() + ".prev.htm"));
    bool script = false;
    for (const auto& e : fs::directory_iterator(Site))
        script =
            script || (e.path().filename().string().starts_with("mbjs") && e.path().extension() == ".js");
    EXPECT_TRUE(script);
}

TEST_F(InsertCommand, ASecondMenuGetsItsOwnShortName) {
    ASSERT_EQ(RunProgram("insert " + Quote(Page) + " " + Quote(Project)).Code, 0);
    const TRun run = RunProgram("insert " + Quote(Page) + " " + Quote(Project) + " --at 0");
    ASSERT_EQ(run.Code, 0) << run.Output;
    EXPECT_NE(run.Output.find("mbinsmenu0"), std::string::npos) << run.Output;
    EXPECT_TRUE(Read(Page).starts_with("<link rel=\"stylesheet\" href=\"mbcsmbinsmenu0.css\""));
}

TEST_F(InsertCommand, AtACharacterWithASubfolder) {
    // Character 10 of the text, counted in characters: the page is UTF-8 with non-ASCII text.
    const TRun run =
        RunProgram("insert " + Quote(Page) + " " + Quote(Project) + " --at 10 --subfolder 'menu files/'");
    ASSERT_EQ(run.Code, 0) << run.Output;
    const std::string now = Read(Page);
    EXPECT_EQ(now.substr(0, 10), Original.substr(0, 10));
    EXPECT_NE(now.find("href=\"menu_files/mbcs"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Site / "menu_files"));
}

TEST_F(InsertCommand, BadRequestsChangeNothing) {
    const std::string base = "insert " + Quote(Page) + " " + Quote(Project);
    for (const std::string& extra : {std::string(" --at 999999"), std::string(" --at -1"),
                                     std::string(" --at 3 --at-body"), std::string(" --subfolder //etc")}) {
        const TRun run = RunProgram(base + extra);
        EXPECT_EQ(run.Code, 1) << extra;
        EXPECT_TRUE(run.Output.starts_with("voralune-cli: ")) << run.Output;
    }
    EXPECT_EQ(RunProgram("insert " + Quote(Site / "missing.html") + " " + Quote(Project)).Code, 1);
    EXPECT_EQ(Read(Page), Original);
    EXPECT_EQ(std::distance(fs::directory_iterator(Site), {}), 1); // only the page
}

TEST_F(InsertCommand, AnUnwritableSupportFolderLeavesThePageAsItWas) {
    Write(Page.string() + ".bak", "an older backup");
    fs::create_directories(Site / "menu");
    fs::permissions(Site / "menu", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    const TRun run =
        RunProgram("insert " + Quote(Page) + " " + Quote(Project) + " --subfolder menu", AsUnprivileged());
    EXPECT_EQ(run.Code, 1) << run.Output;
    EXPECT_NE(run.Output.find("the page is unchanged"), std::string::npos) << run.Output;
    EXPECT_EQ(Read(Page), Original);
    EXPECT_EQ(Read(Page.string() + ".bak"), "an older backup");
    EXPECT_FALSE(fs::exists(Page.string() + ".prev.htm"));
}

TEST_F(InsertCommand, AFailedFinalRenameLeavesThePageAsItWas) {
    if (!IsRoot()) GTEST_SKIP() << "needs a page owned by another user than the one inserting";
    // A shared folder with the sticky bit: the other user may add files but not replace root's page.
    fs::permissions(Site, fs::perms::all | fs::perms::sticky_bit);
    const TRun run = RunProgram("insert " + Quote(Page) + " " + Quote(Project), AsUnprivileged());
    EXPECT_EQ(run.Code, 1) << run.Output;
    EXPECT_NE(run.Output.find("cannot replace"), std::string::npos) << run.Output;
    EXPECT_EQ(Read(Page), Original);
    EXPECT_EQ(Read(Page.string() + ".bak"), Original); // the backup is written before the page is touched
    EXPECT_FALSE(fs::exists(Page.string() + ".prev.htm"));
    for (const auto& e : fs::directory_iterator(Site)) // the support files written for it are gone
        EXPECT_FALSE(e.path().filename().string().starts_with("mbjs")) << e.path();
}

TEST_F(InsertCommand, AUtf16PageStaysUtf16) {
    // Python writes the page as UTF-16 with its byte order mark and reads the result back.
    const fs::path utf16 = Site / "wide.htm";
    const std::string py =
        "/usr/bin/python3 -c \"import sys; "
        "open(sys.argv[1],'wb').write('<html><body>\\u4e2d\\u00e9</body></html>'.encode('utf-16'))\" " +
        Quote(utf16);
    ASSERT_EQ(std::system(py.c_str()), 0);
    ASSERT_EQ(RunProgram("insert " + Quote(utf16) + " " + Quote(Project)).Code, 0);
    const std::string check = "/usr/bin/python3 -c \"import sys; b=open(sys.argv[1],'rb').read(); assert "
                              "b[:2]==b'\\xff\\xfe', b[:4]; "
                              "t=b.decode('utf-16'); assert t.startswith('<html><body><link '), t[:40]; "
                              "assert t.endswith('\\u4e2d\\u00e9</body></html>'), t[-40:]\" " +
                              Quote(utf16);
    EXPECT_EQ(std::system(check.c_str()), 0);
}

} // namespace
