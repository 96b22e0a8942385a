"""Turns a compact description of a menu look into the blocks of a CSS template.

A look names only what differs from a plain box: `box()` fills in the properties every
block carries, in the order the program writes them, and the hot state of a button or
item starts as a copy of its normal state. `template_text()` gives the file's text.
"""

CRLF = "\r\n"

BOX_ORDER = ("border-width", "border-color", "border-radius", "background-color", "background",
             "padding", "box-shadow", "color", "font-size", "font-family", "font-weight",
             "font-style", "text-decoration")

SANS = "'Segoe UI', Roboto, 'Helvetica Neue', Arial, sans-serif"
HUMANIST = "Verdana, Geneva, sans-serif"
GROTESK = "'Helvetica Neue', Helvetica, Arial, sans-serif"
TREBUCHET = "'Trebuchet MS', Arial, sans-serif"
SERIF = "Georgia, 'Times New Roman', serif"
TAHOMA = "Tahoma, Verdana, sans-serif"


def grad(top, bottom, *middle):
    """A vertical gradient; middle stops are (colour, percent) pairs."""
    stops = ["%s 0%%" % top] + ["%s %d%%" % m for m in middle] + ["%s 100%%" % bottom]
    return "linear-gradient(top, %s)" % ", ".join(stops)


def edges(top="0", right="0", bottom="0", left="0"):
    return " ".join((top, right, bottom, left))


def box(props, with_font):
    """One block's declarations in writing order, with the plain defaults filled in."""
    p = {"border-width": "0", "border-color": "transparent", "border-radius": "0",
         "background-color": "transparent", "padding": "0"}
    p.update(props)
    if not with_font:
        for k in ("color", "font-size", "font-family", "font-weight", "font-style", "text-decoration"):
            p.pop(k, None)
    unknown = set(p) - set(BOX_ORDER)
    if unknown:
        raise ValueError("unknown properties: %s" % sorted(unknown))
    return [(k, p[k]) for k in BOX_ORDER if k in p and p[k] is not None]


def look(bar, button, hot, menu, item, item_hot, separator, spacing=0, item_spacing=0,
         flat_join=False, button_rounding=None, item_rounding=None):
    """The seven blocks of a template. `hot` and `item_hot` hold only what changes from the
    normal state; `separator` is one colour or a pair (line, shadow line)."""
    hot = dict(button, **hot)
    item_hot = dict(item, **item_hot)
    bar_block = box(bar, False) + [("button-spacing", "%dpx" % spacing)]
    if button_rounding:
        bar_block.append(("button-corner-rounding", button_rounding))
    if flat_join:
        bar_block.append(("button-flat-join-with-submenu", "1"))
    menu_block = box(menu, False) + [("item-spacing", "%dpx" % item_spacing)]
    if item_rounding:
        menu_block.append(("item-corner-rounding", item_rounding))
    sep = [separator] if isinstance(separator, str) else list(separator)
    sep_block = [("color", sep[0])] + ([("color-2", sep[1])] if len(sep) > 1 else [])
    return [
        (".button-box", bar_block),
        (".button", box(button, True)),
        (".button-hot", box(hot, True)),
        (".menu-box", menu_block),
        (".menu-item", box(item, True)),
        (".menu-item-hot", box(item_hot, True)),
        (".menu-item-separator", sep_block),
    ]


def template_text(blocks):
    """The template as the program writes it: one line per selector and declaration,
    CR LF after every line, the last included."""
    lines = []
    for selector, declarations in blocks:
        lines.append(selector + " {")
        lines.extend("%s: %s;" % (k, v) for k, v in declarations)
        lines.append("}")
    return CRLF.join(lines) + CRLF
