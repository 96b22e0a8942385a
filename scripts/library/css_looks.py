"""The CSS templates of the library: (category, name, blocks) for every look.

Each look is a complete menu style: the bar, the buttons at rest and under the mouse, the
submenu box, its items in both states and the separator. Caption colours are chosen so
that every caption stands out from whatever lies behind it (checked by the library test).
"""

from css_writer import (GROTESK, HUMANIST, SANS, SERIF, TAHOMA, TREBUCHET, edges, grad, look)


def text(colour, family=SANS, size=10, weight=None):
    d = {"color": colour, "font-size": "%dpt" % size, "font-family": family}
    if weight:
        d["font-weight"] = weight
    return d


def pad(v, h):
    return "%dpx %dpx %dpx %dpx" % (v, h, v, h)


def shadow(x, y, blur, spread, colour, inset=False):
    lengths = " ".join("%dpx" % n if n else "0" for n in (x, y, blur, spread))
    return "%s %s%s" % (lengths, colour, " inset" if inset else "")


def white_menu(border="#E3E7EC", radius="8px", pad_px="6px", drop="#C5CCD6"):
    return {"border-width": "1px", "border-color": border, "border-radius": radius,
            "background-color": "#FFFFFF", "padding": pad_px, "box-shadow": shadow(0, 6, 16, -4, drop)}


LOOKS = []


def add(category, name, blocks):
    LOOKS.append((category, name, blocks))


# ------------------------------------------------------------------------------- Empty

add("Empty", "Blank", look(
    bar={"padding": "2px"},
    button={"padding": pad(8, 14), **text("#1F2937")},
    hot={"background-color": "#F1F3F5", "border-radius": "4px", "color": "#111827"},
    menu={"border-width": "1px", "border-color": "#D9DEE4", "background-color": "#FFFFFF", "padding": "4px"},
    item={"padding": pad(6, 12), **text("#1F2937", size=9)},
    item_hot={"background-color": "#F1F3F5", "color": "#111827"},
    separator="#E5E7EB", spacing=2))

# ------------------------------------------------------------------------------- Light

add("Light", "Paper", look(
    bar={"padding": "4px"},
    button={"border-width": "1px", "border-color": "#D6DAE0", "border-radius": "8px",
            "background-color": "#FFFFFF", "padding": pad(6, 16),
            "box-shadow": shadow(0, 1, 2, 0, "#D5DAE1"), **text("#2D3339", TREBUCHET)},
    hot={"border-color": "#B7BEC8", "background-color": "#F4F6F8",
         "box-shadow": shadow(0, 2, 6, 0, "#C3CAD3"), "color": "#111418"},
    menu=white_menu(), item={"border-radius": "5px", "padding": pad(6, 12), **text("#2D3339", TREBUCHET, 9)},
    item_hot={"background-color": "#EEF1F4", "color": "#111418"},
    separator="#E6E9ED", spacing=6, item_spacing=2, item_rounding="fit"))

add("Light", "Linen", look(
    bar={"border-width": edges(bottom="1px"), "border-color": "transparent transparent #E4DACB transparent",
         "background-color": "#FAF6F0", "padding": "4px 8px 4px 8px"},
    button={"border-radius": "4px", "padding": pad(8, 14), **text("#5A4632", SERIF)},
    hot={"background-color": "#EFE5D6", "color": "#3B2C1D"},
    menu={"border-width": "1px", "border-color": "#E4DACB", "border-radius": "4px",
          "background-color": "#FFFDF9", "padding": "6px", "box-shadow": shadow(0, 4, 12, -2, "#D9CDBB")},
    item={"padding": pad(6, 14), **text("#5A4632", SERIF, 9)},
    item_hot={"background-color": "#F4ECE0", "color": "#3B2C1D"},
    separator="#EAE1D3", spacing=2))

add("Light", "Cloud", look(
    bar={"border-radius": "10px", "background-color": "#F1F3F6", "padding": "4px"},
    button={"border-radius": "7px", "padding": pad(7, 16), **text("#3C4450", SANS)},
    hot={"background-color": "#FFFFFF", "box-shadow": shadow(0, 1, 3, 0, "#C9CFD8"), "color": "#1A1F26"},
    menu=white_menu(radius="10px"),
    item={"border-radius": "6px", "padding": pad(7, 12), **text("#3C4450", SANS, 9)},
    item_hot={"background-color": "#F1F3F6", "color": "#1A1F26"},
    separator="#EBEEF2", spacing=2, item_spacing=1, button_rounding="fit", item_rounding="fit"))

add("Light", "Mint", look(
    bar={"background-color": "#EAF7F1", "padding": "4px 6px 4px 6px"},
    button={"border-radius": "6px", "padding": pad(8, 14), **text("#1D5C45", SANS, weight="bold")},
    hot={"background-color": "#C9EEDD", "color": "#0E3F2D"},
    menu=white_menu(border="#CFE9DC", drop="#BFD9CC"),
    item={"border-radius": "5px", "padding": pad(6, 12), **text("#24473A", SANS, 9)},
    item_hot={"background-color": "#E3F5EC", "color": "#0E3F2D"},
    separator="#DCEFE5", spacing=2, item_rounding="fit"))

# ------------------------------------------------------------------------------- Blue

add("Blue", "Ocean", look(
    bar={"border-width": "1px", "border-color": "#1A4F8B", "border-radius": "8px",
         "background-color": "#1F5FA8", "background": grad("#2A6FBE", "#1C5597"), "padding": "4px"},
    button={"border-radius": "6px", "padding": pad(7, 15), **text("#FFFFFF", HUMANIST)},
    hot={"background-color": "#FFFFFF", "box-shadow": shadow(0, 1, 3, 0, "#123A66"), "color": "#17477E"},
    menu=white_menu(border="#C9D8EA", radius="6px", pad_px="4px", drop="#9FB4CC"),
    item={"border-radius": "4px", "padding": pad(6, 12), **text("#1C2B39", HUMANIST, 9)},
    item_hot={"background-color": "#1F5FA8", "color": "#FFFFFF"},
    separator=("#DCE6F1", "#FFFFFF"), spacing=3, item_rounding="fit"))

add("Blue", "Sky", look(
    bar={"border-width": edges(bottom="1px"), "border-color": "transparent transparent #DCE6F2 transparent",
         "background-color": "#FFFFFF", "padding": "6px"},
    button={"border-radius": "18px", "padding": pad(7, 16), **text("#2B3A4A", SANS)},
    hot={"background-color": "#DDEBFD", "color": "#1346A0"},
    menu=white_menu(border="#DCE6F2", radius="12px"),
    item={"border-radius": "8px", "padding": pad(7, 12), **text("#2B3A4A", SANS, 9)},
    item_hot={"background-color": "#EAF2FE", "color": "#1346A0"},
    separator="#E6EEF8", spacing=4, item_rounding="fit"))

add("Blue", "Navy", look(
    bar={"background-color": "#0F2A4A", "padding": "0"},
    button={"border-width": edges(bottom="3px"), "border-color": "transparent transparent #0F2A4A transparent",
            "background-color": "#0F2A4A", "padding": "12px 18px 9px 18px", **text("#D8E4F2", GROTESK)},
    hot={"border-color": "transparent transparent #5AA9F5 transparent", "background-color": "#17385F",
         "color": "#FFFFFF"},
    menu={"background-color": "#17385F", "padding": "4px 0 4px 0", "box-shadow": shadow(0, 8, 16, -6, "#0A1B30")},
    item={"padding": pad(8, 18), **text("#D8E4F2", GROTESK, 9)},
    item_hot={"background-color": "#224A7A", "color": "#FFFFFF"},
    separator="#2A4E78", flat_join=True))

add("Blue", "Azure", look(
    bar={"border-radius": "6px", "background-color": "#0B63CE", "padding": "3px"},
    button={"border-radius": "4px", "padding": pad(8, 15), **text("#FFFFFF", SANS, weight="bold")},
    hot={"background-color": "#0A4FA6"},
    menu={"border-width": edges(top="3px"), "border-color": "#0B63CE transparent transparent transparent",
          "border-radius": "0 0 6px 6px", "background-color": "#FFFFFF", "padding": "4px 0 4px 0",
          "box-shadow": shadow(0, 6, 14, -4, "#9DB3CC")},
    item={"padding": pad(7, 16), **text("#243444", SANS, 9)},
    item_hot={"background-color": "#E8F1FC", "color": "#0A4FA6"},
    separator="#E3EAF3", spacing=2))

# ------------------------------------------------------------------------------- Dark

add("Dark", "Graphite", look(
    bar={"background-color": "#23272E"},
    button={"border-width": edges(bottom="3px"), "border-color": "transparent transparent #23272E transparent",
            "background-color": "#23272E", "padding": "11px 18px 8px 18px", **text("#D5D9DF", TAHOMA)},
    hot={"border-color": "transparent transparent #FF9F1C transparent", "background-color": "#2F343C",
         "color": "#FFFFFF"},
    menu={"border-width": "1px", "border-color": "#1A1D22", "background-color": "#2F343C",
          "box-shadow": shadow(0, 6, 14, -4, "#0B0C0E")},
    item={"padding": pad(8, 16), **text("#D5D9DF", TAHOMA, 9)},
    item_hot={"background-color": "#FF9F1C", "color": "#1A1D22"},
    separator=("#3B4048", "#262A30"), flat_join=True))

add("Dark", "Midnight", look(
    bar={"border-radius": "12px", "background-color": "#0E1424", "padding": "5px"},
    button={"border-radius": "8px", "padding": pad(7, 15), **text("#C7CEE0", SANS)},
    hot={"background-color": "#4F46E5", "color": "#FFFFFF"},
    menu={"border-width": "1px", "border-color": "#252D45", "border-radius": "10px",
          "background-color": "#151C30", "padding": "6px", "box-shadow": shadow(0, 10, 24, -8, "#05070D")},
    item={"border-radius": "6px", "padding": pad(7, 12), **text("#C7CEE0", SANS, 9)},
    item_hot={"background-color": "#262F4D", "color": "#FFFFFF"},
    separator="#252D45", spacing=2, item_rounding="fit"))

add("Dark", "Carbon", look(
    bar={"background-color": "#121212", "padding": "6px"},
    button={"border-radius": "20px", "padding": pad(7, 16), **text("#E6E6E6", GROTESK)},
    hot={"background-color": "#2C2C2C", "color": "#FFFFFF"},
    menu={"border-width": "1px", "border-color": "#2C2C2C", "border-radius": "12px",
          "background-color": "#1C1C1C", "padding": "6px", "box-shadow": shadow(0, 8, 20, -6, "#000000")},
    item={"border-radius": "8px", "padding": pad(7, 12), **text("#D4D4D4", GROTESK, 9)},
    item_hot={"background-color": "#333333", "color": "#FFFFFF"},
    separator="#2E2E2E", spacing=4, item_rounding="fit"))

add("Dark", "Slate", look(
    bar={"border-width": "1px", "border-color": "#334155", "border-radius": "8px",
         "background-color": "#1E293B", "padding": "4px"},
    button={"border-radius": "6px", "padding": pad(7, 14), **text("#CBD5E1", SANS)},
    hot={"background-color": "#334155", "color": "#F8FAFC"},
    menu={"border-width": "1px", "border-color": "#334155", "border-radius": "8px",
          "background-color": "#1E293B", "padding": "4px", "box-shadow": shadow(0, 8, 18, -6, "#0B1120")},
    item={"border-radius": "5px", "padding": pad(7, 12), **text("#CBD5E1", SANS, 9)},
    item_hot={"background-color": "#38BDF8", "color": "#0B1120"},
    separator="#334155", spacing=2, item_rounding="fit"))

add("Dark", "Neon", look(
    bar={"border-width": edges(bottom="1px"), "border-color": "transparent transparent #22D3EE transparent",
         "background-color": "#0B0D12", "padding": "6px"},
    button={"border-width": "1px", "border-color": "#0B0D12", "border-radius": "4px",
            "padding": pad(6, 14), **text("#A5F3FC", GROTESK)},
    hot={"border-color": "#22D3EE", "background-color": "#0B0D12",
         "box-shadow": shadow(0, 0, 8, 0, "#0E7490"), "color": "#E0FDFF"},
    menu={"border-width": "1px", "border-color": "#22D3EE", "border-radius": "4px",
          "background-color": "#0B0D12", "padding": "4px", "box-shadow": shadow(0, 0, 12, 0, "#0E4F5C")},
    item={"padding": pad(6, 12), **text("#A5F3FC", GROTESK, 9)},
    item_hot={"background-color": "#22D3EE", "color": "#04161A"},
    separator="#164E58", spacing=4))

# ------------------------------------------------------------------------------- Flat

def flat(name, bar_bg, hot_bg, fg, menu_hot_bg, menu_hot_fg, item_fg="#222831", family=SANS, weight=None):
    add("Flat", name, look(
        bar={"background-color": bar_bg},
        button={"padding": pad(11, 18), "background-color": bar_bg, **text(fg, family, weight=weight)},
        hot={"background-color": hot_bg},
        menu={"background-color": "#FFFFFF", "padding": "0", "box-shadow": shadow(0, 4, 10, -2, "#B9BEC6")},
        item={"padding": pad(9, 18), **text(item_fg, family, 9)},
        item_hot={"background-color": menu_hot_bg, "color": menu_hot_fg},
        separator="#ECEEF1", flat_join=True))


flat("Tomato", "#C63D2F", "#A3291D", "#FFFFFF", "#FCE9E6", "#8F2317")
flat("Emerald", "#0F7B5F", "#0A5E48", "#FFFFFF", "#E3F4EE", "#0A5E48")
flat("Indigo", "#4338CA", "#3730A3", "#FFFFFF", "#EEF0FF", "#3730A3", weight="bold")
flat("Sunflower", "#FACC15", "#EAB308", "#1F1A05", "#FEF6D0", "#3D2E00", family=GROTESK, weight="bold")
flat("Teal", "#0F6E78", "#0B555D", "#FFFFFF", "#E1F2F4", "#0B555D", family=HUMANIST)

# ------------------------------------------------------------------------------- Pills

add("Pills", "Lavender", look(
    bar={"padding": "6px"},
    button={"border-radius": "999px", "background-color": "#F1EDFB", "padding": pad(7, 18),
            **text("#4C2F91", SANS)},
    hot={"background-color": "#6D4BD1", "color": "#FFFFFF"},
    menu=white_menu(border="#E4DDF7", radius="14px", drop="#CFC6E6"),
    item={"border-radius": "999px", "padding": pad(7, 14), **text("#3A2A66", SANS, 9)},
    item_hot={"background-color": "#F1EDFB", "color": "#4C2F91"},
    separator="#EEE9F9", spacing=6, item_spacing=2, item_rounding="fit"))

add("Pills", "Coral", look(
    bar={"border-radius": "999px", "background-color": "#FFF1EC", "padding": "5px"},
    button={"border-radius": "999px", "padding": pad(7, 18), **text("#7A2E17", TREBUCHET)},
    hot={"background-color": "#C2410C", "color": "#FFFFFF",
         "box-shadow": shadow(0, 2, 6, -1, "#E9A58F")},
    menu=white_menu(border="#F7DCD2", radius="14px", drop="#E8C4B6"),
    item={"border-radius": "8px", "padding": pad(7, 14), **text("#4A2418", TREBUCHET, 9)},
    item_hot={"background-color": "#FFE6DD", "color": "#7A2E17"},
    separator="#F9E4DC", spacing=4, item_rounding="fit"))

add("Pills", "Outline", look(
    bar={"padding": "6px"},
    button={"border-width": "1px", "border-color": "#C6CCD4", "border-radius": "999px",
            "background-color": "#FFFFFF", "padding": pad(6, 18), **text("#2E3440", SANS)},
    hot={"border-color": "#1F2937", "background-color": "#1F2937", "color": "#FFFFFF"},
    menu=white_menu(border="#D5DAE1", radius="12px"),
    item={"border-radius": "6px", "padding": pad(7, 12), **text("#2E3440", SANS, 9)},
    item_hot={"background-color": "#F1F3F5", "color": "#111827"},
    separator="#ECEEF1", spacing=8, item_rounding="fit"))

add("Pills", "Night", look(
    bar={"border-radius": "999px", "background-color": "#1B1F2A", "padding": "5px"},
    button={"border-radius": "999px", "padding": pad(7, 18), **text("#C9D1E0", SANS)},
    hot={"background-color": "#F5F7FB", "color": "#1B1F2A"},
    menu={"border-width": "1px", "border-color": "#2C3342", "border-radius": "14px",
          "background-color": "#1B1F2A", "padding": "6px", "box-shadow": shadow(0, 10, 24, -8, "#05070A")},
    item={"border-radius": "999px", "padding": pad(7, 14), **text("#C9D1E0", SANS, 9)},
    item_hot={"background-color": "#2C3342", "color": "#FFFFFF"},
    separator="#2C3342", spacing=4, item_rounding="fit"))

add("Pills", "Segmented", look(
    bar={"border-width": "1px", "border-color": "#D9DDE3", "border-radius": "10px",
         "background-color": "#EEF0F3", "padding": "3px"},
    button={"border-radius": "8px", "padding": pad(6, 18), **text("#3B4350", GROTESK)},
    hot={"background-color": "#FFFFFF", "box-shadow": shadow(0, 1, 3, 0, "#BFC5CE"), "color": "#111418"},
    menu=white_menu(radius="10px"),
    item={"border-radius": "6px", "padding": pad(6, 12), **text("#3B4350", GROTESK, 9)},
    item_hot={"background-color": "#2F6FEB", "color": "#FFFFFF"},
    separator="#ECEEF1", spacing=2, item_rounding="fit"))

# ------------------------------------------------------------------------------- Underline

def underline(name, bar, bg, fg, hot_fg, accent, family=SANS, weight=None, thickness=2, item_accent=None,
              rule="#E3E6EA"):
    t = "%dpx" % thickness
    add("Underline", name, look(
        bar={"border-width": edges(bottom="1px"), "border-color": "transparent transparent %s transparent" % rule,
             "background-color": bar, "padding": "0 8px 0 8px"},
        button={"border-width": edges(bottom=t), "border-color": "transparent transparent %s transparent" % bg,
                "background-color": bg, "padding": "12px 14px %dpx 14px" % (12 - thickness),
                **text(fg, family, weight=weight)},
        hot={"border-color": "transparent transparent %s transparent" % accent, "color": hot_fg},
        menu={"border-width": "1px", "border-color": rule, "background-color": "#FFFFFF", "padding": "6px 0 6px 0",
              "box-shadow": shadow(0, 6, 14, -6, "#BCC3CC")},
        item={"border-width": edges(left="3px"), "border-color": "transparent transparent transparent #FFFFFF",
              "padding": "7px 16px 7px 13px", **text("#2A2F36", family, 9)},
        item_hot={"border-color": "transparent transparent transparent %s" % (item_accent or accent),
                  "background-color": "#F5F6F8", "color": hot_fg},
        separator="#ECEEF1", spacing=4))


underline("Classic", "#FFFFFF", "#FFFFFF", "#4A525C", "#0F1419", "#2563EB")
underline("Accent", "#FFFFFF", "#FFFFFF", "#3D4450", "#B4235A", "#E11D74", weight="bold", thickness=3)
underline("Editorial", "#FCFBF8", "#FCFBF8", "#3C3A36", "#111111", "#111111", family=SERIF, rule="#DEDAD2")
underline("Emerald Rule", "#F7FAF9", "#F7FAF9", "#3A4A44", "#0B5E45", "#10B981", thickness=3,
          item_accent="#0F7B5F", rule="#DCE7E2")

add("Underline", "Overline", look(
    bar={"background-color": "#FFFFFF", "padding": "0 8px 0 8px"},
    button={"border-width": edges(top="3px"), "border-color": "#FFFFFF transparent transparent transparent",
            "background-color": "#FFFFFF", "padding": "9px 14px 12px 14px", **text("#4A525C", GROTESK)},
    hot={"border-color": "#7C3AED transparent transparent transparent", "color": "#4C1D95"},
    menu=white_menu(radius="0", pad_px="4px 0 4px 0"),
    item={"padding": pad(7, 16), **text("#2A2F36", GROTESK, 9)},
    item_hot={"background-color": "#F3EEFE", "color": "#4C1D95"},
    separator="#ECEEF1", spacing=2))

# ------------------------------------------------------------------------------- Glass

add("Glass", "Frost", look(
    bar={"border-width": "1px", "border-color": "#FFFFFF", "border-radius": "14px",
         "background-color": "#EEF3F9", "background": grad("#F8FBFE", "#E4ECF5"), "padding": "5px",
         "box-shadow": shadow(0, 6, 18, -6, "#AFBDCF")},
    button={"border-radius": "10px", "padding": pad(7, 16), **text("#253447", SANS)},
    hot={"border-width": "1px", "border-color": "#FFFFFF", "background-color": "#FFFFFF",
         "padding": pad(6, 15), "box-shadow": shadow(0, 1, 4, 0, "#C4D0DE"), "color": "#0F1C2D"},
    menu={"border-width": "1px", "border-color": "#FFFFFF", "border-radius": "12px",
          "background-color": "#F5F8FC", "background": grad("#FBFDFF", "#EDF2F8"), "padding": "6px",
          "box-shadow": shadow(0, 10, 24, -8, "#A8B7CA")},
    item={"border-radius": "8px", "padding": pad(7, 12), **text("#253447", SANS, 9)},
    item_hot={"background-color": "#FFFFFF", "color": "#0F1C2D"},
    separator=("#DCE4EE", "#FFFFFF"), spacing=3, item_rounding="fit"))

add("Glass", "Aurora", look(
    bar={"border-width": "1px", "border-color": "#5B49C9", "border-radius": "14px",
         "background-color": "#4A3BB0", "background": grad("#5A45C4", "#2F3F9E"), "padding": "5px"},
    button={"border-radius": "10px", "padding": pad(7, 16), **text("#FFFFFF", SANS)},
    hot={"border-width": "1px", "border-color": "#8E84E0", "background-color": "#6B5CD6",
         "background": grad("#6F5FDA", "#4F52C0"), "padding": pad(6, 15), "color": "#FFFFFF"},
    menu={"border-width": "1px", "border-color": "#DAD5F6", "border-radius": "12px",
          "background-color": "#FFFFFF", "padding": "6px", "box-shadow": shadow(0, 10, 24, -8, "#6F66A8")},
    item={"border-radius": "8px", "padding": pad(7, 12), **text("#2D2560", SANS, 9)},
    item_hot={"background-color": "#EFEDFC", "color": "#3B2BA0"},
    separator="#ECE9FA", spacing=3, item_rounding="fit"))

add("Glass", "Ice", look(
    bar={"border-width": "1px", "border-color": "#CFE3EE", "border-radius": "8px",
         "background-color": "#EAF5FA", "background": grad("#F6FBFD", "#DDEEF6"), "padding": "4px"},
    button={"border-radius": "6px", "padding": pad(7, 15), **text("#1D4557", HUMANIST)},
    hot={"border-width": "1px", "border-color": "#9FC9DC", "background-color": "#FFFFFF",
         "background": grad("#FFFFFF", "#E8F4FA"), "padding": pad(6, 14), "color": "#0C3344"},
    menu={"border-width": "1px", "border-color": "#CFE3EE", "border-radius": "8px",
          "background-color": "#F7FBFD", "padding": "4px", "box-shadow": shadow(0, 6, 16, -6, "#9DBBCB")},
    item={"border-radius": "5px", "padding": pad(6, 12), **text("#1D4557", HUMANIST, 9)},
    item_hot={"background-color": "#DDEFF7", "color": "#0C3344"},
    separator=("#DCEBF2", "#FFFFFF"), spacing=2, item_rounding="fit"))

add("Glass", "Smoke", look(
    bar={"border-width": "1px", "border-color": "#3A3F47", "border-radius": "12px",
         "background-color": "#262A30", "background": grad("#30353C", "#1D2025"), "padding": "5px",
         "box-shadow": shadow(0, 8, 20, -8, "#0A0B0D")},
    button={"border-radius": "8px", "padding": pad(7, 15), **text("#E4E7EB", SANS)},
    hot={"border-width": "1px", "border-color": "#565C66", "background-color": "#3A4048",
         "background": grad("#444A53", "#343940"), "padding": pad(6, 14), "color": "#FFFFFF"},
    menu={"border-width": "1px", "border-color": "#3A3F47", "border-radius": "10px",
          "background-color": "#24282E", "padding": "5px", "box-shadow": shadow(0, 10, 24, -8, "#050607")},
    item={"border-radius": "6px", "padding": pad(7, 12), **text("#D9DDE2", SANS, 9)},
    item_hot={"background-color": "#3A4048", "color": "#FFFFFF"},
    separator="#363B42", spacing=3, item_rounding="fit"))

# ------------------------------------------------------------------------------- Soft Shadow

add("Soft Shadow", "Cards", look(
    bar={"background-color": "#F4F5F7", "padding": "8px"},
    button={"border-radius": "10px", "background-color": "#FFFFFF", "padding": pad(8, 18),
            "box-shadow": shadow(0, 2, 6, -1, "#CDD2D9"), **text("#2F3640", SANS)},
    hot={"box-shadow": shadow(0, 6, 14, -3, "#AEB6C1"), "color": "#0E6BA8"},
    menu={"border-radius": "12px", "background-color": "#FFFFFF", "padding": "8px",
          "box-shadow": shadow(0, 10, 24, -6, "#B6BEC9")},
    item={"border-radius": "8px", "padding": pad(7, 12), **text("#2F3640", SANS, 9)},
    item_hot={"background-color": "#EEF6FC", "color": "#0B5A8E"},
    separator="#EEF0F3", spacing=8, item_spacing=2, item_rounding="fit"))

add("Soft Shadow", "Floating", look(
    bar={"border-radius": "16px", "background-color": "#FFFFFF", "padding": "6px",
         "box-shadow": shadow(0, 8, 24, -6, "#B4BCC8")},
    button={"border-radius": "10px", "padding": pad(8, 16), **text("#3A4250", SANS)},
    hot={"background-color": "#F0F5FF", "color": "#1D4ED8"},
    menu={"border-radius": "14px", "background-color": "#FFFFFF", "padding": "8px",
          "box-shadow": shadow(0, 12, 28, -8, "#A9B2BF")},
    item={"border-radius": "8px", "padding": pad(7, 12), **text("#3A4250", SANS, 9)},
    item_hot={"background-color": "#F0F5FF", "color": "#1D4ED8"},
    separator="#EEF1F5", spacing=2, item_rounding="fit"))

add("Soft Shadow", "Neumorphic", look(
    bar={"border-radius": "16px", "background-color": "#E6EAF0", "padding": "8px",
         "box-shadow": shadow(0, 6, 14, -4, "#B8C0CC")},
    button={"border-radius": "12px", "background-color": "#E6EAF0", "padding": pad(8, 16),
            "box-shadow": shadow(0, 2, 5, 0, "#C3CAD5"), **text("#364152", SANS, weight="bold")},
    hot={"box-shadow": shadow(0, 2, 6, 0, "#BCC4D0", inset=True), "color": "#1E3A8A"},
    menu={"border-radius": "14px", "background-color": "#E6EAF0", "padding": "8px",
          "box-shadow": shadow(0, 8, 18, -4, "#AEB7C4")},
    item={"border-radius": "10px", "padding": pad(7, 12), **text("#364152", SANS, 9)},
    item_hot={"background-color": "#F4F6F9", "color": "#1E3A8A"},
    separator=("#D3D9E2", "#F4F6F9"), spacing=8, item_spacing=2, item_rounding="fit"))

add("Soft Shadow", "Lifted", look(
    bar={"border-width": "1px", "border-color": "#E6E8EC", "background-color": "#FFFFFF", "padding": "6px",
         "box-shadow": shadow(0, 2, 8, -2, "#C8CDD5")},
    button={"border-radius": "6px", "padding": pad(8, 16), **text("#3A3F47", TREBUCHET)},
    hot={"background-color": "#FFFFFF", "box-shadow": shadow(0, 4, 10, -2, "#B9C0CA"), "color": "#B3410E"},
    menu={"border-width": "1px", "border-color": "#E6E8EC", "border-radius": "6px",
          "background-color": "#FFFFFF", "padding": "4px", "box-shadow": shadow(0, 8, 18, -6, "#B9C0CA")},
    item={"border-radius": "4px", "padding": pad(7, 12), **text("#3A3F47", TREBUCHET, 9)},
    item_hot={"background-color": "#FFF3EC", "color": "#A63A0B"},
    separator="#EEF0F3", spacing=4, item_rounding="fit"))

# ------------------------------------------------------------------------------- High Contrast

add("High Contrast", "Ink", look(
    bar={"border-width": "2px", "border-color": "#000000", "background-color": "#FFFFFF", "padding": "0"},
    button={"border-width": edges(right="2px"), "border-color": "transparent #000000 transparent transparent",
            "background-color": "#FFFFFF", "padding": pad(10, 16), **text("#000000", HUMANIST, weight="bold")},
    hot={"background-color": "#000000", "color": "#FFFFFF"},
    menu={"border-width": "2px", "border-color": "#000000", "background-color": "#FFFFFF"},
    item={"padding": pad(8, 14), **text("#000000", HUMANIST, 10, "bold")},
    item_hot={"background-color": "#000000", "color": "#FFFFFF"},
    separator="#000000"))

add("High Contrast", "Signal", look(
    bar={"background-color": "#000000", "padding": "4px"},
    button={"border-width": "2px", "border-color": "#000000", "padding": pad(8, 14),
            **text("#FFE500", HUMANIST, weight="bold")},
    hot={"border-color": "#FFE500", "background-color": "#FFE500", "color": "#000000"},
    menu={"border-width": "2px", "border-color": "#FFE500", "background-color": "#000000", "padding": "2px"},
    item={"border-width": "2px", "border-color": "#000000", "padding": pad(7, 12),
          **text("#FFE500", HUMANIST, 10, "bold")},
    item_hot={"border-color": "#FFE500", "background-color": "#FFE500", "color": "#000000"},
    separator="#FFE500", spacing=4, item_spacing=2))

add("High Contrast", "Harbour", look(
    bar={"background-color": "#002B5C", "padding": "0"},
    button={"border-width": edges(bottom="4px"), "border-color": "transparent transparent #002B5C transparent",
            "background-color": "#002B5C", "padding": "12px 16px 8px 16px", **text("#FFFFFF", GROTESK, 11, "bold")},
    hot={"border-color": "transparent transparent #FFD43B transparent", "color": "#FFD43B"},
    menu={"border-width": "2px", "border-color": "#002B5C", "background-color": "#FFFFFF"},
    item={"padding": pad(9, 16), **text("#002B5C", GROTESK, 10, "bold")},
    item_hot={"background-color": "#002B5C", "color": "#FFFFFF", "text-decoration": "underline"},
    separator="#002B5C", flat_join=True))

add("High Contrast", "Focus", look(
    bar={"background-color": "#FFFFFF", "padding": "6px"},
    button={"border-width": "3px", "border-color": "#FFFFFF", "border-radius": "6px",
            "background-color": "#FFFFFF", "padding": pad(6, 14), **text("#1A1A1A", SANS, 11, "bold")},
    hot={"border-color": "#0B57D0", "color": "#0B57D0", "text-decoration": "underline"},
    menu={"border-width": "2px", "border-color": "#1A1A1A", "border-radius": "6px",
          "background-color": "#FFFFFF", "padding": "4px"},
    item={"border-width": "2px", "border-color": "#FFFFFF", "border-radius": "4px",
          "padding": pad(7, 12), **text("#1A1A1A", SANS, 10, "bold")},
    item_hot={"border-color": "#0B57D0", "color": "#0B57D0", "text-decoration": "underline"},
    separator="#1A1A1A", spacing=4, item_spacing=2))

# ------------------------------------------------------------------------------- Corporate

add("Corporate", "Boardroom", look(
    bar={"border-width": edges(bottom="3px"), "border-color": "transparent transparent #B08D57 transparent",
         "background-color": "#1C2B3A"},
    button={"padding": pad(12, 18), "background-color": "#1C2B3A", **text("#E8EDF2", GROTESK)},
    hot={"background-color": "#2A3F55", "color": "#FFFFFF"},
    menu={"border-width": edges(top="3px"), "border-color": "#B08D57 transparent transparent transparent",
          "background-color": "#FFFFFF", "padding": "4px 0 4px 0", "box-shadow": shadow(0, 6, 14, -4, "#9AA5B1")},
    item={"padding": pad(8, 18), **text("#1C2B3A", GROTESK, 9)},
    item_hot={"background-color": "#F3EFE7", "color": "#1C2B3A"},
    separator="#E6E2DA"))

add("Corporate", "Consulting", look(
    bar={"border-width": edges(top="1px", bottom="1px"),
         "border-color": "#DADFE5 transparent #DADFE5 transparent", "background-color": "#FFFFFF"},
    button={"padding": pad(12, 18), **text("#33414E", SANS)},
    hot={"background-color": "#005EB8", "color": "#FFFFFF"},
    menu={"background-color": "#005EB8", "padding": "4px 0 4px 0", "box-shadow": shadow(0, 6, 14, -4, "#8FA5BC")},
    item={"padding": pad(8, 18), **text("#FFFFFF", SANS, 9)},
    item_hot={"background-color": "#004A91", "color": "#FFFFFF"},
    separator="#2F7ACB", flat_join=True))

add("Corporate", "Finance", look(
    bar={"background-color": "#0D3B2E", "padding": "0 6px 0 6px"},
    button={"padding": pad(11, 16), "background-color": "#0D3B2E", **text("#E6F0EC", HUMANIST)},
    hot={"background-color": "#E6F0EC", "color": "#0D3B2E"},
    menu={"border-width": "1px", "border-color": "#C9D9D2", "background-color": "#FFFFFF", "padding": "4px 0 4px 0",
          "box-shadow": shadow(0, 6, 14, -4, "#97AAA2")},
    item={"padding": pad(7, 16), **text("#1F2D28", HUMANIST, 9)},
    item_hot={"background-color": "#E6F0EC", "color": "#0D3B2E"},
    separator="#E1EAE6", flat_join=True))

add("Corporate", "Chambers", look(
    bar={"border-width": edges(bottom="1px"), "border-color": "transparent transparent #D8CFC4 transparent",
         "background-color": "#FFFFFF", "padding": "0 6px 0 6px"},
    button={"padding": pad(12, 16), **text("#6B1E2E", SERIF, 11)},
    hot={"background-color": "#6B1E2E", "color": "#FFFFFF"},
    menu={"border-width": "1px", "border-color": "#D8CFC4", "background-color": "#FFFFFF", "padding": "4px 0 4px 0",
          "box-shadow": shadow(0, 6, 14, -4, "#B9AEA2")},
    item={"padding": pad(8, 16), **text("#3A2A2E", SERIF, 10)},
    item_hot={"background-color": "#F6EFEA", "color": "#6B1E2E"},
    separator="#EEE7E0", flat_join=True))

add("Corporate", "Platform", look(
    bar={"border-radius": "6px", "background-color": "#F3F4F6", "padding": "4px"},
    button={"border-radius": "4px", "padding": pad(8, 14), **text("#374151", SANS)},
    hot={"background-color": "#FFFFFF", "box-shadow": shadow(0, 1, 2, 0, "#C9CED6"), "color": "#1D4ED8"},
    menu=white_menu(border="#E5E7EB", radius="6px", pad_px="4px"),
    item={"border-radius": "4px", "padding": pad(7, 12), **text("#374151", SANS, 9)},
    item_hot={"background-color": "#EFF4FF", "color": "#1D4ED8"},
    separator="#E5E7EB", spacing=2, item_rounding="fit"))

# ------------------------------------------------------------------------------- Vivid

add("Vivid", "Sunset", look(
    bar={"border-radius": "10px", "background-color": "#C2410C", "background": grad("#C2410C", "#9F1239"),
         "padding": "4px"},
    button={"border-radius": "7px", "padding": pad(8, 16), **text("#FFFFFF", SANS, weight="bold")},
    hot={"background-color": "#FFFFFF", "color": "#9F1239"},
    menu=white_menu(border="#F3D3CB", radius="10px", drop="#D9A9A0"),
    item={"border-radius": "6px", "padding": pad(7, 12), **text("#3F1D1A", SANS, 9)},
    item_hot={"background-color": "#FFE9E3", "color": "#9F1239"},
    separator="#F8E3DD", spacing=2, item_rounding="fit"))

add("Vivid", "Lagoon", look(
    bar={"background-color": "#036672", "background": grad("#047481", "#0B4F6C")},
    button={"padding": pad(11, 16), **text("#FFFFFF", TREBUCHET)},
    hot={"background-color": "#FDE68A", "color": "#0B3B4A"},
    menu={"background-color": "#FFFFFF", "padding": "4px 0 4px 0", "box-shadow": shadow(0, 6, 14, -4, "#8AA9B3")},
    item={"padding": pad(8, 16), **text("#0B3B4A", TREBUCHET, 9)},
    item_hot={"background-color": "#047481", "color": "#FFFFFF"},
    separator="#E1EEF1", flat_join=True))

add("Vivid", "Berry", look(
    bar={"background-color": "#86198F", "padding": "5px"},
    button={"border-radius": "999px", "padding": pad(7, 16), **text("#FFFFFF", SANS)},
    hot={"background-color": "#F5D0FE", "color": "#581C87"},
    menu=white_menu(border="#EBD5F0", radius="12px", drop="#C9A6CF"),
    item={"border-radius": "999px", "padding": pad(7, 14), **text("#3B0F42", SANS, 9)},
    item_hot={"background-color": "#86198F", "color": "#FFFFFF"},
    separator="#F2E4F5", spacing=4, item_rounding="fit"))

add("Vivid", "Citrus", look(
    bar={"border-radius": "8px", "background-color": "#3F6212", "padding": "4px"},
    button={"border-radius": "6px", "padding": pad(8, 15), **text("#F7FEE7", GROTESK, weight="bold")},
    hot={"background-color": "#BEF264", "color": "#1A2E05"},
    menu=white_menu(border="#D9E8C2", radius="8px", drop="#B5C79A"),
    item={"border-radius": "5px", "padding": pad(7, 12), **text("#1A2E05", GROTESK, 9)},
    item_hot={"background-color": "#ECFCCB", "color": "#365314"},
    separator="#E8F2D8", spacing=2, item_rounding="fit"))
