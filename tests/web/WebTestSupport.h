// Helpers of the web output tests: engines with buttons of known image sizes and colours, the
// scratch folder, and Python's HTML parser as an independent reading of generated fragments.
#pragma once

#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"
#include "engine/MenuEditor.h"
#include "web/MarkupText.h"
#include "web/MenuMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vrln::test {

// Appends a button whose generated state images are w x h, each filled with one colour, with the
// caption and link given and fresh boxes of that size.
inline int32_t AddSizedButton(TMenuEditor& ME, const std::string& Caption, const std::string& Link, int32_t w,
                              int32_t h, TColor32 normal = 0xFF0000FF, TColor32 over = 0xFF00FF00,
                              TColor32 down = 0xFFFF0000) {
    TMenuEditorButton B;
    auto make = [&](TColor32 c) {
        auto b = std::make_unique<TBitmap32>(w, h);
        b->Clear(c);
        return b;
    };
    B.Caption = Caption;
    B.Link = Link;
    B.GeneratedNormalB = make(normal);
    B.GeneratedMouseOverB = make(over);
    B.GeneratedMouseDownB = make(down);
    B.ButtonElement = std::make_unique<TCSSBlockStyle>();
    B.ButtonElement->SetFixedSize(w, h);
    B.ButtonActiveElement = std::make_unique<TCSSBlockStyle>();
    B.ButtonActiveElement->SetFixedSize(w, h);
    B.Width = w;
    B.Height = h;
    ME.Buttons.push_back(std::move(B));
    return ME.ButtonCount() - 1;
}

// The signature a project made only of buttons like B has.
inline TButtonSignature SignatureOf(const TMenuEditorButton& B) {
    TButtonSignature S;
    S.Width = B.Width;
    S.Height = B.Height;
    S.Align = B.TextAlign;
    S.FontName = B.ButtonFontNameList;
    S.FontSize = B.ButtonFont.Size;
    S.Color = B.ButtonFont.Color;
    S.HotColor = B.ButtonHotFont.Color;
    S.Bold = B.ButtonFont.Bold;
    S.HotBold = B.ButtonHotFont.Bold;
    S.Italic = B.ButtonFont.Italic;
    S.HotItalic = B.ButtonHotFont.Italic;
    S.Underline = B.ButtonFont.Underline;
    S.HotUnderline = B.ButtonHotFont.Underline;
    S.TextOfsY = B.TextDrawOfsY;
    S.TextMarginLeft = B.TextMarginLeft;
    S.TextMarginRight = B.TextMarginRight;
    S.LineHeight = B.TextLineHeight;
    return S;
}

// Every start tag, end tag and text run of an HTML fragment as Python's html.parser reads it, one
// per line: "<tag name=value name=value>", "</tag>", "text:…" (characters decoded, line breaks
// shown as \n). Attribute values are printed with Python's repr so that any quote or line break in
// them is visible.
inline std::string ParseHtmlEvents(const std::string& Fragment) {
    char path[] = "/tmp/vrln_fragment_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot create a temporary file");
    {
        std::ofstream f(path, std::ios::binary);
        f << Fragment;
    }
    close(fd);
    const std::string script =
        std::string(
            "import html.parser, sys\n"
            "class P(html.parser.HTMLParser):\n"
            "    def handle_starttag(self, tag, attrs):\n"
            "        print('<' + tag + ''.join(' %s=%r' % (k, v) for k, v in attrs) + '>')\n"
            "    def handle_startendtag(self, tag, attrs):\n"
            "        print('<' + tag + ''.join(' %s=%r' % (k, v) for k, v in attrs) + ' />')\n"
            "    def handle_endtag(self, tag):\n"
            "        print('</' + tag + '>')\n"
            "    def handle_data(self, data):\n"
            "        if data.strip(): print('text:' + data.replace('\\r', '\\\\r').replace('\\n', '\\\\n'))\n"
            "    def handle_comment(self, data):\n"
            "        print('comment:' + data)\n"
            "p = P(convert_charrefs=True)\n"
            "p.feed(open('") +
        path +
        "', encoding='utf-8').read())\n"
        "p.close()\n";
    std::string out;
    try {
        out = RunPython(script);
    } catch (...) {
        std::remove(path);
        throw;
    }
    std::remove(path);
    return out;
}

// The inputs of a markup pass into Out with the short name "mbmcp"; in styled-box mode the
// signature is that of the first button.
inline TMarkupInputs MarkupInputsFor(const TMenuEditor& ME, const TScratchFolder& Out,
                                     const std::string& UrlPrefix, bool EditMode) {
    TMarkupInputs In;
    In.ShortName = "mbmcp";
    In.OutputFolder = Out.Folder();
    In.UrlPrefix = UrlPrefix;
    In.EditMode = EditMode;
    if (ME.UseCSS && ME.ButtonCount() > 0) In.Signature = SignatureOf(ME.Buttons[0]);
    return In;
}

// Whether the engine lists the file as generated.
inline bool IsListed(const TMenuEditor& ME, const std::filesystem::path& p) {
    return std::find(ME.GeneratedFiles.begin(), ME.GeneratedFiles.end(), p.string()) !=
           ME.GeneratedFiles.end();
}

// Compares the events Python's html.parser reads from Fragment with Expected, a JSON list of
// ["<tag>", [[name, value], …]] for start tags (attributes in order), ["</tag>"] for end tags and
// ["text", "…"] for text runs that are not only white space. Returns "OK", or what differs.
inline std::string CheckHtmlStructure(const std::string& Fragment, const std::string& Expected) {
    char fragmentPath[] = "/tmp/vrln_fragment_XXXXXX";
    char expectedPath[] = "/tmp/vrln_expected_XXXXXX";
    const int fd1 = mkstemp(fragmentPath), fd2 = mkstemp(expectedPath);
    if (fd1 < 0 || fd2 < 0) throw std::runtime_error("cannot create a temporary file");
    close(fd1);
    close(fd2);
    std::ofstream(fragmentPath, std::ios::binary) << Fragment;
    std::ofstream(expectedPath, std::ios::binary) << Expected;
    const std::string script =
        std::string("import html.parser, json\n"
                    "events = []\n"
                    "class P(html.parser.HTMLParser):\n"
                    "    def handle_starttag(self, tag, attrs):\n"
                    "        events.append(['<' + tag + '>', [[k, v] for k, v in attrs]])\n"
                    "    def handle_endtag(self, tag):\n"
                    "        events.append(['</' + tag + '>'])\n"
                    "    def handle_data(self, data):\n"
                    "        if data.strip(): events.append(['text', data])\n"
                    "    def handle_comment(self, data):\n"
                    "        events.append(['comment', data])\n"
                    "p = P(convert_charrefs=True)\n"
                    "p.feed(open('") +
        fragmentPath +
        "', encoding='utf-8', newline='').read())\n"
        "p.close()\n"
        "want = json.load(open('" +
        expectedPath +
        "', encoding='utf-8'))\n"
        "if events == want:\n"
        "    print('OK', end='')\n"
        "else:\n"
        "    for k in range(max(len(events), len(want))):\n"
        "        g = events[k] if k < len(events) else None\n"
        "        w = want[k] if k < len(want) else None\n"
        "        if g != w:\n"
        "            print('event %d: got %r, want %r' % (k, g, w), end='')\n"
        "            break\n";
    std::string out;
    try {
        out = RunPython(script);
    } catch (...) {
        std::remove(fragmentPath);
        std::remove(expectedPath);
        throw;
    }
    std::remove(fragmentPath);
    std::remove(expectedPath);
    return out;
}

// Builds the expected event list of CheckHtmlStructure.
class THtmlEvents {
  public:
    THtmlEvents& Start(const std::string& Tag,
                       const std::vector<std::pair<std::string, std::string>>& Attrs = {}) {
        std::string a;
        for (const auto& [name, value] : Attrs)
            a += (a.empty() ? "" : ",") + std::string("[") + Json(name) + "," + Json(value) + "]";
        return Add("[" + Json("<" + Tag + ">") + ",[" + a + "]]");
    }
    THtmlEvents& End(const std::string& Tag) { return Add("[" + Json("</" + Tag + ">") + "]"); }
    THtmlEvents& Text(const std::string& Text) { return Add("[\"text\"," + Json(Text) + "]"); }
    std::string ToJson() const { return "[" + FEvents + "]"; }

  private:
    static std::string Json(const std::string& s) { return "\"" + ScriptString(s) + "\""; }
    THtmlEvents& Add(const std::string& e) {
        FEvents += (FEvents.empty() ? "" : ",") + e;
        return *this;
    }
    std::string FEvents;
};

} // namespace vrln::test
