// The code view's HTML colouring. A block state carries an open comment or tag into the next line,
// so a tag spread over several lines keeps its colours.
#include "app/publish/HtmlHighlighter.h"

namespace vrln::app {

namespace {

// These values are stored as the block state. QSyntaxHighlighter reports -1 for a block with no
// state yet, and highlightBlock treats that as stText.
enum TState { stText = 0, stComment = 1, stTag = 2 };

bool IsNameChar(QChar c) {
    // These are the characters allowed in tag and attribute names; ':' and '.' let namespaced and
    // dotted names colour as one name.
    return c.isLetterOrNumber() || c == '-' || c == '_' || c == ':' || c == '.';
}

} // namespace

THtmlHighlighter::THtmlHighlighter(QTextDocument* Document) : QSyntaxHighlighter(Document) {
    FTag.setForeground(QColor(0x80, 0x00, 0x80));
    FTag.setFontWeight(QFont::Bold);
    FAttribute.setForeground(QColor(0xA0, 0x30, 0x00));
    FValue.setForeground(QColor(0x00, 0x00, 0xC0));
    FComment.setForeground(QColor(0x00, 0x80, 0x00));
    FComment.setFontItalic(true);
    FEntity.setForeground(QColor(0x80, 0x80, 0x00));
}

void THtmlHighlighter::highlightBlock(const QString& Text) {
    // The first line, or a line after one that was never highlighted, starts in plain text.
    int state = previousBlockState() < 0 ? stText : previousBlockState();
    const int n = static_cast<int>(Text.size());
    int i = 0;
    while (i < n) {
        if (state == stComment) {
            // Inside a comment, everything up to and including "-->" is coloured as comment. If
            // the line has no "-->", the rest of the line is coloured and the state stays
            // stComment for the next line.
            const int end = Text.indexOf("-->", i);
            const int stop = end < 0 ? n : end + 3;
            setFormat(i, stop - i, FComment);
            i = stop;
            if (end >= 0) state = stText;
            continue;
        }
        if (state == stTag) {
            const QChar c = Text[i];
            if (c == '>') {
                setFormat(i, 1, FTag);
                ++i;
                state = stText;
            } else if (c == '"' || c == '\'') {
                // A quoted value runs to the matching quote of the same kind; an unclosed quote
                // colours the rest of the line.
                const int end = Text.indexOf(c, i + 1);
                const int stop = end < 0 ? n : end + 1;
                setFormat(i, stop - i, FValue);
                i = stop;
            } else if (IsNameChar(c)) {
                int j = i;
                while (j < n && IsNameChar(Text[j]))
                    ++j;
                setFormat(i, j - i, FAttribute);
                i = j;
            } else {
                // Inside a tag, other characters such as spaces and '=' stay uncoloured, except
                // the '/' of a self-closing tag.
                if (c == '/') setFormat(i, 1, FTag);
                ++i;
            }
            continue;
        }
        // Text: a comment, a tag or an entity may start here.
        if (Text.mid(i, 4) == "<!--") {
            state = stComment;
            setFormat(i, 4, FComment);
            i += 4;
        } else if (Text[i] == '<' && i + 1 < n &&
                   (Text[i + 1].isLetter() || Text[i + 1] == '/' || Text[i + 1] == '!')) {
            int j = i + 1;
            // The '/' or '!' belongs to the tag's colour, so "</div" is coloured as five tag
            // characters.
            if (Text[j] == '/' || Text[j] == '!') ++j;
            while (j < n && IsNameChar(Text[j]))
                ++j;
            setFormat(i, j - i, FTag);
            i = j;
            state = stTag;
        } else if (Text[i] == '&') {
            int j = i + 1;
            // An entity is '&' followed by up to 11 letters, digits or '#', and it is coloured
            // only when a ';' follows. "&amp;" gets five coloured characters, while "&foo bar"
            // stays plain and scanning resumes at the space.
            while (j < n && j - i < 12 && (Text[j].isLetterOrNumber() || Text[j] == '#'))
                ++j;
            if (j < n && Text[j] == ';') setFormat(i, j + 1 - i, FEntity);
            i = j;
        } else {
            ++i;
        }
    }
    // The state at the end of the line is handed to the next line; QSyntaxHighlighter highlights
    // the following block again when this value changes.
    setCurrentBlockState(state);
}

} // namespace vrln::app
