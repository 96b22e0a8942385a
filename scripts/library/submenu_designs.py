"""The submenu designs (.cbs): the colours, fonts, sizes and corners of submenus, as the
small INI files the program applies to a project's submenus.

Every design keeps its item captions readable: the caption colour of each state is checked
against that state's item background (and the submenu box behind it) when the file is made.
"""

from contrast import contrast, rgb
from files import write_replacing

CRLF = "\r\n"
MIN_CONTRAST = 4.5

# name: (menu border, menu background, item background, hot item border, hot item background,
#        text, hot text, separator, font, size, corners (menu rounding, item rounding, menu radius,
#        item radius), sizes (menu border, menu padding, item border, item padding, between items),
#        hot bold)
DESIGNS = {
    "Light": {
        "Clean White": ("E3E7EC", "FFFFFF", "FFFFFF", "EEF1F4", "EEF1F4", "2D3339", "111418", "E6E9ED",
                        "'Segoe UI', Roboto, Arial, sans-serif", 9, (1, 2, 8, 5), (1, 5, 0, 6, 2), False),
        "Blue Highlight": ("C9D8EA", "FFFFFF", "FFFFFF", "1F5FA8", "1F5FA8", "1C2B39", "FFFFFF", "DCE6F1",
                           "Verdana, Geneva, sans-serif", 9, (1, 2, 6, 4), (1, 4, 0, 6, 1), False),
        "Paper": ("D8CFC4", "FFFDF9", "FFFDF9", "E9DFD1", "F4ECE0", "5A4632", "3B2C1D", "EAE1D3",
                  "Georgia, 'Times New Roman', serif", 10, (0, 0, 0, 0), (1, 4, 0, 6, 0), False),
        "Square Grey": ("BFC5CD", "F6F7F9", "F6F7F9", "8E98A5", "E4E8ED", "262C33", "0F1419", "DDE1E6",
                        "Tahoma, Verdana, sans-serif", 9, (0, 0, 0, 0), (1, 2, 1, 5, 0), False),
        "Mint Rounded": ("CFE9DC", "FFFFFF", "FFFFFF", "BFE3D1", "E3F5EC", "24473A", "0E3F2D", "DCEFE5",
                         "'Trebuchet MS', Arial, sans-serif", 9, (1, 2, 10, 6), (1, 5, 1, 6, 2), True),
    },
    "Dark": {
        "Graphite": ("1A1D22", "2F343C", "2F343C", "FF9F1C", "FF9F1C", "D5D9DF", "1A1D22", "3B4048",
                     "Tahoma, Verdana, sans-serif", 9, (0, 0, 0, 0), (1, 0, 0, 8, 0), False),
        "Midnight": ("252D45", "151C30", "151C30", "262F4D", "262F4D", "C7CEE0", "FFFFFF", "252D45",
                     "'Segoe UI', Roboto, Arial, sans-serif", 9, (1, 2, 10, 6), (1, 5, 0, 7, 2), False),
        "Slate Sky": ("334155", "1E293B", "1E293B", "38BDF8", "38BDF8", "CBD5E1", "0B1120", "334155",
                      "'Segoe UI', Roboto, Arial, sans-serif", 9, (1, 2, 8, 5), (1, 4, 0, 7, 1), True),
        "Carbon": ("2C2C2C", "1C1C1C", "1C1C1C", "3A3A3A", "333333", "D4D4D4", "FFFFFF", "2E2E2E",
                   "'Helvetica Neue', Helvetica, Arial, sans-serif", 9, (1, 2, 12, 8), (1, 6, 0, 7, 2), False),
    },
    "Colorful": {
        "Lavender": ("E4DDF7", "FFFFFF", "FFFFFF", "D8CDF5", "F1EDFB", "3A2A66", "4C2F91", "EEE9F9",
                     "'Segoe UI', Roboto, Arial, sans-serif", 9, (1, 2, 14, 14), (1, 6, 0, 7, 2), True),
        "Coral": ("F7DCD2", "FFFFFF", "FFFFFF", "F3C4B3", "FFE6DD", "4A2418", "7A2E17", "F9E4DC",
                  "'Trebuchet MS', Arial, sans-serif", 9, (1, 2, 12, 8), (1, 5, 1, 7, 2), False),
        "Teal Bar": ("0F6E78", "0F6E78", "0F6E78", "0B555D", "0B555D", "FFFFFF", "FFFFFF", "2F8A93",
                     "Verdana, Geneva, sans-serif", 9, (2, 0, 6, 0), (1, 2, 0, 8, 0), True),
    },
}


def ini_text(d):
    (menu_border, menu_bg, item_bg, hot_border, hot_bg, fg, hot_fg, sep, font, size, corners, sizes,
     hot_bold) = d
    sections = [
        ("Colors", [("MenuBorder", menu_border), ("MenuBackground", menu_bg), ("ItemBorder", item_bg),
                    ("ItemBackground", item_bg), ("ItemBorderHot", hot_border), ("ItemBackgroundHot", hot_bg),
                    ("SeparatorColor1", sep), ("SeparatorHasShadow", 0)]),
        ("Fonts", [("Name", font), ("Size", size), ("Color", fg), ("ColorHot", hot_fg), ("Bold", 0),
                   ("Italic", 0), ("Underline", 0), ("BoldHot", int(hot_bold)), ("ItalicHot", 0),
                   ("UnderlineHot", 0)]),
        ("Sizes", list(zip(("MenuBorder", "MenuSpacing", "ItemBorder", "ItemSpacing", "SpacingBetweenItems"),
                           sizes))),
        ("Corners", list(zip(("MenuRounding", "ItemRounding", "MenuRadius", "ItemRadius"), corners))),
    ]
    lines = []
    for name, values in sections:
        lines.append("[%s]" % name)
        lines.extend("%s=%s" % kv for kv in values)
        lines.append("")
    return CRLF.join(lines) + CRLF


def caption_contrast(d):
    _, menu_bg, item_bg, _, hot_bg, fg, hot_fg = d[:7]
    return min(contrast(rgb("#" + fg), rgb("#" + item_bg)), contrast(rgb("#" + fg), rgb("#" + menu_bg)),
               contrast(rgb("#" + hot_fg), rgb("#" + hot_bg)))


def make(folder, check, cli):
    written = set()
    for category, designs in DESIGNS.items():
        for name, d in designs.items():
            if caption_contrast(d) < MIN_CONTRAST:
                raise SystemExit("make-library: submenu design %s/%s: captions below %.1f contrast"
                                 % (category, name, MIN_CONTRAST))
            path = folder / category / (name + ".cbs")
            write_replacing(path, ini_text(d).encode("ascii"))
            check(cli, path)
            written.add(path)
    for path in folder.rglob("*.cbs"):
        if path not in written:
            path.unlink()
    return len(written)
