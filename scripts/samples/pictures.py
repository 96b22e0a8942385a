"""Small pictures for the sample projects: 16 x 16 icons and button faces.

Shapes are tested at 4 x 4 points per pixel, which gives smooth edges without any
imaging library. A picture is a Raster of straight (not premultiplied) RGBA floats;
`encode` turns it into the project file's image text.
"""

import base64
import math
import struct

SUB = 4  # samples per pixel side


class Raster:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (width * height)

    def paint(self, inside, colour, alpha=1.0):
        """Composites colour over every pixel by the share of its samples that lie inside.
        colour is "#RRGGBB" or a function (x, y) -> "#RRGGBB" of the pixel centre."""
        for y in range(self.height):
            for x in range(self.width):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                if hits:
                    c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                    self._over(x, y, rgb(c), alpha * hits / (SUB * SUB))

    def _over(self, x, y, c, a):
        i = y * self.width + x
        r, g, b, da = self.px[i]
        oa = a + da * (1 - a)
        mix = [(c[k] * a + old * da * (1 - a)) / oa for k, old in enumerate((r, g, b))]
        self.px[i] = (mix[0], mix[1], mix[2], oa)


def rgb(hex_colour):
    v = int(hex_colour[1:], 16)
    return ((v >> 16) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0)


def blend(c1, c2, t):
    a, b = rgb(c1), rgb(c2)
    return "#%02X%02X%02X" % tuple(int(round(255 * (a[k] + (b[k] - a[k]) * t))) for k in range(3))


def encode(raster):
    """Width and height as little-endian 32-bit numbers, then every pixel as a
    little-endian ARGB word (blue, green, red, alpha), in Base32 without padding."""
    out = bytearray(struct.pack("<ii", raster.width, raster.height))
    for r, g, b, a in raster.px:
        out += bytes((int(round(b * 255)), int(round(g * 255)), int(round(r * 255)), int(round(a * 255))))
    return base64.b32encode(bytes(out)).decode("ascii").rstrip("=")


# ---------------------------------------------------------------- shapes

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def stroke(x0, y0, x1, y1, width):
    """A line of the given width between two points, with round ends."""
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = turn + k * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def vertical(top, bottom, y0, y1):
    return lambda x, y: blend(top, bottom, min(1.0, max(0.0, (y - y0) / (y1 - y0))))


# ---------------------------------------------------------------- icons

def _home(p):
    p.paint(rect(11, 2, 13, 7), "#8C3B2E")
    p.paint(polygon([(8, 1), (15.5, 8), (13.5, 8), (13.5, 15), (2.5, 15), (2.5, 8), (0.5, 8)]), "#C0503C")
    p.paint(rect(3.5, 8, 12.5, 14), "#F4E9D8")
    p.paint(rect(6.5, 9.5, 9.5, 15), "#6E4A2E")
    p.paint(polygon([(8, 2.6), (13.8, 8), (2.2, 8)]), vertical("#E0684F", "#B5402E", 2.6, 8))


def _camera(p):
    p.paint(rounded(5, 2.5, 10.5, 6, 1), "#3A3F46")
    p.paint(rounded(0.5, 4, 15.5, 14, 2), vertical("#5A626C", "#30353B", 4, 14))
    p.paint(ellipse(8, 9, 4.3), "#E8ECF0")
    p.paint(ellipse(8, 9, 3.2), "#1F4F7A")
    p.paint(ellipse(7, 8, 1.1), "#A9D2F5")
    p.paint(rect(12, 5.5, 14, 7), "#F5C542")


def _lens(p):
    p.paint(ellipse(8, 8, 7.5), vertical("#6B737C", "#2F343A", 0.5, 15.5))
    p.paint(ellipse(8, 8, 5.8), "#1B1E22")
    p.paint(ellipse(8, 8, 4.2), vertical("#4C9BE0", "#173F66", 4, 12))
    p.paint(ellipse(6.4, 6.3, 1.4), "#D8ECFF")


def _bag(p):
    p.paint(minus(ellipse(8, 5, 4, 3.6), ellipse(8, 5, 2.6, 2.3)), "#7A4B24")
    p.paint(rounded(1.5, 5, 14.5, 15, 2), vertical("#C98A4B", "#9A6330", 5, 15))
    p.paint(rect(1.5, 8, 14.5, 9), "#8A5526")
    p.paint(rect(7, 7.5, 9, 9.5), "#F2D27A")


def _star(p):
    p.paint(star(8, 8.6, 7.6, 3.2), vertical("#FFD54A", "#F29A12", 1, 15))


def _tag(p):
    p.paint(polygon([(1, 1), (8.5, 1), (15, 7.5), (7.5, 15), (1, 8.5)]), vertical("#F06A5C", "#C83A2E", 1, 15))
    p.paint(ellipse(4.7, 4.7, 1.6), "#FFFFFF")


def _gear(p):
    teeth = []
    for k in range(16):
        r = 7.6 if k % 2 == 0 else 5.6
        for d in (-0.17, 0.17):
            a = k * math.pi / 8 + d
            teeth.append((8 + r * math.cos(a), 8 + r * math.sin(a)))
    p.paint(minus(polygon(teeth), ellipse(8, 8, 2.4)), vertical("#8A96A3", "#4E5A66", 0, 16))


def _wrench(p):
    p.paint(stroke(4, 12, 10.5, 5.5, 3.2), "#6C7A88")
    p.paint(minus(ellipse(11.5, 4.5, 4), union(rect(10.3, 0, 12.7, 5), ellipse(11.5, 4.5, 1.2))), "#6C7A88")
    p.paint(ellipse(3.6, 12.4, 1.0), "#DDE3E8")


def _envelope(p):
    p.paint(rounded(0.5, 3, 15.5, 13.5, 1.2), "#5C7FA3")
    p.paint(rounded(1.5, 4, 14.5, 12.5, 0.6), "#F7F9FB")
    p.paint(polygon([(1.5, 4), (8, 9.2), (14.5, 4), (14.5, 5.3), (8, 10.6), (1.5, 5.3)]), "#5C7FA3")


def _info(p):
    p.paint(ellipse(8, 8, 7.5), vertical("#4E9BE6", "#1F62AE", 0.5, 15.5))
    p.paint(ellipse(8, 4.6, 1.3), "#FFFFFF")
    p.paint(rounded(6.9, 6.8, 9.1, 12.8, 0.6), "#FFFFFF")


def _document(p):
    p.paint(polygon([(2.5, 0.5), (10, 0.5), (13.5, 4), (13.5, 15.5), (2.5, 15.5)]), "#7D8B99")
    p.paint(polygon([(3.5, 1.5), (9.5, 1.5), (12.5, 4.5), (12.5, 14.5), (3.5, 14.5)]), "#FFFFFF")
    p.paint(polygon([(9.5, 1.5), (12.5, 4.5), (9.5, 4.5)]), "#C9D2DB")
    for y in (6, 8, 10, 12):
        p.paint(rect(5, y, 11, y + 1), "#8FA3B8")


def _download(p):
    p.paint(polygon([(6.3, 1), (9.7, 1), (9.7, 6.5), (13, 6.5), (8, 11.5), (3, 6.5), (6.3, 6.5)]),
            vertical("#4FBF6A", "#23884A", 1, 11.5))
    p.paint(rounded(1.5, 12.5, 14.5, 15.5, 1), "#55636F")


def _person(p):
    p.paint(ellipse(8, 5, 3.3), "#E9A86F")
    p.paint(minus(ellipse(8, 16, 7, 7), rect(0, 16, 16, 24)), vertical("#3F86C8", "#255C91", 9, 16))


def _chat(p):
    p.paint(union(rounded(0.5, 1.5, 15.5, 11.5, 2.5), polygon([(3.5, 10), (7.5, 10), (3, 15)])),
            vertical("#58B86B", "#2F8A45", 1.5, 15))
    for x in (4.5, 8, 11.5):
        p.paint(ellipse(x, 6.5, 1.1), "#FFFFFF")


def _pin(p):
    p.paint(union(ellipse(8, 6, 5.5), polygon([(3.2, 8.6), (12.8, 8.6), (8, 15.6)])),
            vertical("#F0604C", "#B83222", 0.5, 15.6))
    p.paint(ellipse(8, 6, 2.1), "#FFFFFF")


def _printer(p):
    p.paint(rect(4, 1, 12, 6), "#FFFFFF")
    p.paint(minus(rect(3.5, 0.5, 12.5, 6), rect(4.5, 1.5, 11.5, 6)), "#7D8B99")
    p.paint(rounded(0.5, 5, 15.5, 12, 1.5), vertical("#6C7A88", "#404B55", 5, 12))
    p.paint(rect(3.5, 9.5, 12.5, 15.5), "#7D8B99")
    p.paint(rect(4.5, 10.5, 11.5, 14.5), "#FFFFFF")
    p.paint(ellipse(12.8, 7.5, 0.8), "#7CFC9A")


def _calendar(p):
    p.paint(rounded(0.5, 2, 15.5, 15.5, 1.5), "#FFFFFF")
    p.paint(minus(rounded(0.5, 2, 15.5, 15.5, 1.5), rect(1.5, 6, 14.5, 14.5)), "#D9534F")
    for x in (4, 11):
        p.paint(rounded(x - 0.8, 0.5, x + 0.8, 4, 0.8), "#55636F")
    for row in (7.5, 10.5):
        for x in (3, 6.5, 10):
            p.paint(rect(x, row, x + 2.2, row + 2), "#9AA8B6")


ICONS = {
    "home": _home, "camera": _camera, "lens": _lens, "bag": _bag, "star": _star, "tag": _tag,
    "gear": _gear, "wrench": _wrench, "envelope": _envelope, "info": _info, "document": _document,
    "download": _download, "person": _person, "chat": _chat, "pin": _pin, "printer": _printer,
    "calendar": _calendar,
}


def icon(name):
    p = Raster(16, 16)
    ICONS[name](p)
    return p


# ---------------------------------------------------------------- button faces

def button_face(width, height, radius, border, top, bottom, highlight=None):
    """A rounded bar with a one-pixel border, a vertical gradient inside and an optional
    lighter line along the inner top edge; the corners fit inside the 8-pixel edges the
    samples use, so the middle stretches without bending them."""
    p = Raster(width, height)
    p.paint(rounded(0, 0, width, height, radius), border)
    p.paint(rounded(1, 1, width - 1, height - 1, radius - 1), vertical(top, bottom, 1, height - 1))
    if highlight:
        p.paint(minus(rounded(1, 1, width - 1, height - 1, radius - 1),
                      rounded(1, 2, width - 1, height - 1, radius - 1)), highlight, 0.55)
    return p
