"""The button design sets (.cbn): ready-made faces for picture buttons.

Every face is drawn by the program: a one-button project in styled-box mode whose button
box is the face, saved with `voralune-cli button-image` (normal and mouse-over from one
project, pushed from a second one whose resting box is the pushed look). The faces then go
into a "Coo4Stuff" set: 32-bit BMP images with alpha, the edges that keep corners and
borders unstretched, and a one-pixel text drop for the pushed state.
"""

import struct
import subprocess

from files import write_replacing
from menus import item

WIDTH, HEIGHT = 64, 34
CAPTION = " "  # the faces carry no caption; the button's own caption is drawn over them


def grad(top, bottom):
    return "linear-gradient(top, %s 0%%, %s 100%%)" % (top, bottom)


def face(bg, border=None, radius=6, width=1, top=None, bottom=None, inset=None):
    """A face box: a fill (flat or a vertical gradient), an optional border and an optional
    inset glow (colour, blur) for depth."""
    d = {"border-width": "%dpx" % width if border else "0", "border-color": border or "transparent",
         "border-radius": "%dpx" % radius if radius else "0", "background-color": bg, "padding": "0"}
    if top and bottom:
        d["background"] = grad(top, bottom)
    if inset:
        colour, blur, y = inset
        d["box-shadow"] = "0 %s %dpx 0 %s inset" % ("%dpx" % y if y else "0", blur, colour)
    return d


SETS = []  # (category, name, radius, border width, [(normal, over, pushed), ...])


def add(category, name, radius, border_width, designs):
    SETS.append((category, name, radius, border_width, designs))


PALETTE = {  # name: (base, lighter, darker, deepest)
    "blue": ("#2563EB", "#3B82F6", "#1D4ED8", "#1E40AF"),
    "green": ("#059669", "#10B981", "#047857", "#065F46"),
    "red": ("#DC2626", "#EF4444", "#B91C1C", "#991B1B"),
    "slate": ("#475569", "#64748B", "#334155", "#1E293B"),
    "violet": ("#7C3AED", "#8B5CF6", "#6D28D9", "#5B21B6"),
    "orange": ("#EA580C", "#F97316", "#C2410C", "#9A3412"),
}


def flat(radius, colours):
    out = []
    for c in colours:
        base, light, dark, deep = PALETTE[c]
        out.append((face(base, radius=radius), face(light, radius=radius),
                    face(dark, radius=radius, inset=(deep, 6, 2))))
    return out


def soft_gradient(radius, colours):
    out = []
    for c in colours:
        base, light, dark, deep = PALETTE[c]
        out.append((face(base, dark, radius, top=light, bottom=base),
                     face(light, dark, radius, top=light, bottom=light, inset=("#FFFFFF", 4, 0)),
                     face(dark, deep, radius, top=dark, bottom=base, inset=(deep, 5, 2))))
    return out


def outline(radius, colours):
    out = []
    for c in colours:
        base, light, dark, deep = PALETTE[c]
        out.append((face("#FFFFFF", base, radius, 2), face("#F4F7FB", dark, radius, 2),
                    face("#E8EEF6", deep, radius, 2, inset=("#C9D3E0", 5, 2))))
    return out


def dark(radius, accents, border_width=1):
    out = []
    for c in accents:
        base, light, dark_, deep = PALETTE[c]
        out.append((face("#1F2329", "#343A42", radius, border_width, top="#2A2F36", bottom="#1B1F24"),
                     face("#262B32", light, radius, border_width, top="#30363E", bottom="#22272D"),
                     face("#16191D", base, radius, border_width, inset=("#000000", 6, 2))))
    return out


add("Flat", "Flat Rounded", 6, 0, flat(6, ("blue", "green", "red", "slate")))
add("Flat", "Flat Square", 0, 0, flat(0, ("violet", "orange", "blue", "slate")))
add("Flat", "Flat Pill", 17, 0, flat(17, ("blue", "violet", "green", "orange")))
add("Gradient", "Soft Gradient", 6, 1, soft_gradient(6, ("blue", "green", "red", "slate")))
add("Gradient", "Gradient Pill", 17, 1, soft_gradient(17, ("violet", "orange", "blue", "green")))
add("Gradient", "Gradient Square", 2, 1, soft_gradient(2, ("slate", "blue", "orange", "red")))
add("Outline", "Outline Rounded", 6, 2, outline(6, ("blue", "green", "red", "slate")))
add("Outline", "Outline Pill", 17, 2, outline(17, ("violet", "orange", "blue", "slate")))
add("Outline", "Ghost", 4, 1, [
    (face("#FFFFFF", "#FFFFFF", 4), face("#F1F5F9", "#CBD5E1", 4), face("#E2E8F0", "#94A3B8", 4, inset=("#CBD5E1", 5, 2))),
    (face("#F8FAFC", "#F8FAFC", 4), face("#EEF2FF", "#A5B4FC", 4), face("#E0E7FF", "#6366F1", 4, inset=("#C7D2FE", 5, 2))),
    (face("#FFFFFF", "#E5E7EB", 4), face("#FFFFFF", "#9CA3AF", 4, inset=("#F3F4F6", 6, 0)),
     face("#F3F4F6", "#6B7280", 4, inset=("#D1D5DB", 5, 2))),
    (face("#FFFBEB", "#FDE68A", 4), face("#FEF3C7", "#F59E0B", 4), face("#FDE68A", "#D97706", 4, inset=("#FCD34D", 5, 2))),
])
add("Dark", "Dark Rounded", 6, 1, dark(6, ("blue", "green", "orange", "violet")))
add("Dark", "Dark Pill", 17, 1, dark(17, ("blue", "red", "green", "slate")))
add("Dark", "Neon Edge", 4, 2, [
    (face("#0B0D12", c, 4, 2), face("#111827", light, 4, 2, inset=(c, 8, 0)),
     face("#05070A", dark_, 4, 2, inset=(dark_, 6, 2)))
    for c, light, dark_ in (("#06B6D4", "#22D3EE", "#0891B2"), ("#D946EF", "#E879F9", "#C026D3"),
                            ("#84CC16", "#A3E635", "#65A30D"), ("#F59E0B", "#FBBF24", "#D97706"))])


# ------------------------------------------------------------------------------- drawing and writing

def face_css(box):
    return [(".button-box", [("padding", "0"), ("button-spacing", "0px")]),
            (".button", [(k, v) for k, v in box.items()] + [
                ("color", "#000000"), ("font-size", "9pt"), ("font-family", "Arial")]),
            (".button-hot", [(k, v) for k, v in box.items()] + [
                ("color", "#000000"), ("font-size", "9pt"), ("font-family", "Arial")]),
            (".menu-box", [("padding", "0"), ("item-spacing", "0px")]),
            (".menu-item", [("color", "#000000"), ("font-size", "9pt"), ("font-family", "Arial")]),
            (".menu-item-hot", [("color", "#000000"), ("font-size", "9pt"), ("font-family", "Arial")]),
            (".menu-item-separator", [("color", "#CCCCCC")])]


def draw_faces(cli, samples, work, normal, over, pushed):
    """The three faces as (width, height, BGRA bytes top-down), drawn by button-image."""
    from project_templates import layout
    faces = []
    for box_normal, box_hot, state in ((normal, over, "normal"), (normal, over, "over"), (pushed, pushed, "normal")):
        blocks = face_css(box_normal)
        blocks[2] = (".button-hot", face_css(box_hot)[2][1])
        # The skeleton comes from the same template, so that the corner fields the project
        # stores agree with the boxes (opening a project applies them after the template).
        template = work / "face.cbc"
        template.write_text(samples.css_text(blocks), encoding="ascii", newline="")
        project = {"template": str(template), "css": blocks, "project": layout("face", "face"),
                   "buttons": [item(CAPTION)],
                   "button_fields": {"FixedSize": True, "FixedWidth": WIDTH, "FixedHeight": HEIGHT}}
        path = work / "face.vrlp"
        samples.write_replacing(path, samples.build(cli, project, str(work)))
        png = work / "face.png"
        subprocess.run([cli, "button-image", str(path), "--button", "0", "--state", state, "--out", str(png)],
                       check=True, stdout=subprocess.DEVNULL)
        size = subprocess.run(["identify", "-format", "%w %h", str(png)], check=True,
                              capture_output=True, text=True).stdout.split()
        bgra = subprocess.run(["convert", str(png), "-depth", "8", "bgra:-"], check=True,
                              capture_output=True).stdout
        faces.append((int(size[0]), int(size[1]), bgra))
    return faces


def uniform_margin(face):
    """How far in from either side the columns of a face differ from its middle column."""
    width, height, bgra = face

    def column(x):
        return b"".join(bgra[(y * width + x) * 4:(y * width + x) * 4 + 4] for y in range(height))
    middle = column(width // 2)
    left = next(x for x in range(width) if column(x) == middle)
    right = next(x for x in range(width - 1, -1, -1) if column(x) == middle)
    return max(left, width - 1 - right)


def bmp32(width, height, bgra_top_down):
    """A 32-bit uncompressed BMP with a 54-byte header, rows bottom-up, alpha kept."""
    row = width * 4
    rows = [bgra_top_down[r * row:(r + 1) * row] for r in range(height)]
    pixels = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(pixels), 3780, 3780, 0, 0)
    return header + info + pixels


def set_bytes(designs):
    out = bytearray(b"Coo4Stuff\x00")
    out += struct.pack("<i", len(designs))
    for faces, edge_x, edge_y in designs:
        for state, (w, h, bgra) in enumerate(faces):
            image = bmp32(w, h, bgra)
            text_dy = 1 if state == 2 else 0
            out += struct.pack("<i", len(image)) + image
            out += struct.pack("<iiiiii", edge_x, edge_x, edge_y, edge_y, 0, text_dy)
    return bytes(out)


def make(cli, folder, work, check):
    from project_templates import _make_samples
    samples = _make_samples()
    written = set()
    for category, name, radius, border_width, designs in SETS:
        # Corners, borders and inset glows stay whole; only the middle stretches. Across, the
        # edges end where the faces' columns become all alike (measured on what was drawn);
        # down, they cover the corner radius and its antialiased rim.
        edge_y = min(max(8, radius + border_width + 3), HEIGHT // 2 - 1)
        drawn = []
        for d in designs:
            faces = draw_faces(cli, samples, work, *d)
            drawn.append((faces, max(4, max(uniform_margin(f) for f in faces)), edge_y))
        # The gallery lists one entry per set file directly in the folder.
        path = folder / (name + ".cbn")
        write_replacing(path, set_bytes(drawn))
        check(cli, path)
        written.add(path)
    for path in folder.rglob("*.cbn"):
        if path not in written:
            path.unlink()
    return len(written)
