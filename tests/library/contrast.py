"""Caption contrast of a CSS template, read from the template's own text.

Every caption colour is compared with every colour that can lie behind it: the box's own
background, or, where the box is transparent, the box it sits in (the bar for buttons, the
submenu box for items) and finally the white page. A gradient counts with every point along
it, since the darkest or lightest point may lie between two stops. An inset shadow's colour
counts too. Contrast is the WCAG 2.2 ratio of relative luminances.
"""

import re

PAGE = "#FFFFFF"
AA_NORMAL_TEXT = 4.5
STEPS_PER_SEGMENT = 32


def parse_blocks(text):
    """{selector: {property: value}}; later blocks of the same selector add to earlier ones."""
    blocks = {}
    for m in re.finditer(r"([^{}]+)\{([^}]*)\}?", text):
        decls = blocks.setdefault(m.group(1).strip(), {})
        for part in re.split(r";", m.group(2)):
            if ":" in part:
                name, value = part.split(":", 1)
                decls[name.strip().lower()] = value.strip()
    return blocks


def rgb(colour):
    c = colour.strip()
    if not re.fullmatch(r"#[0-9A-Fa-f]{6}", c):
        return None  # transparent, or a form the program reads as transparent
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def luminance(c):
    def channel(v):
        s = v / 255.0
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def gradient_points(value):
    """Every sampled colour of a linear-gradient() value, or [] when there is none."""
    m = re.search(r"linear-gradient\(([^)]*)\)", value or "")
    if not m:
        return []
    stops = [rgb(p.strip().split(" ")[0]) for p in m.group(1).split(",")[1:]]
    stops = [s for s in stops if s is not None]
    points = list(stops)
    for a, b in zip(stops, stops[1:]):
        for k in range(1, STEPS_PER_SEGMENT):
            t = k / STEPS_PER_SEGMENT
            points.append(tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3)))
    return points


def own_background(decls):
    """The colours a box paints behind its caption, or [] when it paints none."""
    points = gradient_points(decls.get("background"))
    if not points:
        c = rgb(decls.get("background-color", "transparent"))
        points = [c] if c else []
    for shadow in (decls.get("box-shadow") or "").split(","):
        parts = shadow.split()
        if len(parts) >= 6 and parts[5] == "inset" and rgb(parts[4]):
            points.append(rgb(parts[4]))
    return points


def backgrounds(blocks, selector, container):
    """What lies behind the captions of `selector`: its own paint, else its container's,
    else the page."""
    for sel in (selector, container):
        points = own_background(blocks.get(sel, {}))
        if points:
            return points
    return [rgb(PAGE)]


CAPTION_BOXES = ((".button", ".button-box"), (".button-hot", ".button-box"),
                 (".menu-item", ".menu-box"), (".menu-item-hot", ".menu-box"))


def contrast_failures(text):
    """Lines naming each caption whose worst contrast is below AA, empty when all pass."""
    blocks = parse_blocks(text)
    failures = []
    for selector, container in CAPTION_BOXES:
        decls = blocks.get(selector)
        if decls is None:
            failures.append("%s: block missing" % selector)
            continue
        fg = rgb(decls.get("color", ""))
        if fg is None:
            failures.append("%s: caption colour %r is not #RRGGBB" % (selector, decls.get("color")))
            continue
        worst = min(backgrounds(blocks, selector, container), key=lambda bg: contrast(fg, bg))
        ratio = contrast(fg, worst)
        if ratio < AA_NORMAL_TEXT:
            failures.append("%s: caption #%02X%02X%02X on #%02X%02X%02X has contrast %.2f, below %.1f"
                            % (selector, *fg, *worst, ratio, AA_NORMAL_TEXT))
    return failures
