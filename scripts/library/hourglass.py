"""The picture shown in a gallery tile while its thumbnail is being drawn: a small, quiet
hourglass in the gallery's blue-grey, with sand in the lower bulb."""

import pictures as pics
from files import png_bytes

SIZE = 40
FRAME = "#7D8FA6"
GLASS = "#E6EDF5"
SAND = "#C9A25E"


def raster():
    p = pics.Raster(SIZE, SIZE)
    # The two caps.
    p.paint(pics.rounded(9, 4, 31, 8, 2), FRAME)
    p.paint(pics.rounded(9, 32, 31, 36, 2), FRAME)
    # The glass: two bulbs meeting in a narrow neck.
    bulbs = pics.polygon([(12, 8), (28, 8), (28, 11), (21.3, 19.2), (21.3, 20.8), (28, 29), (28, 32),
                          (12, 32), (12, 29), (18.7, 20.8), (18.7, 19.2), (12, 11)])
    inner = pics.polygon([(13.6, 9.4), (26.4, 9.4), (26.4, 10.6), (20, 18.6), (20, 21.4), (26.4, 29.4),
                          (26.4, 30.6), (13.6, 30.6), (13.6, 29.4), (20, 21.4), (20, 18.6), (13.6, 10.6)])
    p.paint(bulbs, FRAME)
    p.paint(inner, GLASS)
    # Sand: a heap below, a little left above, a thread through the neck.
    p.paint(pics.polygon([(14.4, 30.6), (25.6, 30.6), (25.6, 29.6), (20, 24.5), (14.4, 29.6)]), SAND)
    p.paint(pics.polygon([(16.8, 13.4), (23.2, 13.4), (20, 17.4)]), SAND)
    p.paint(pics.rect(19.6, 17.4, 20.4, 25), SAND)
    return p


def png():
    p = raster()
    rows = []
    for y in range(p.height):
        row = bytearray()
        for x in range(p.width):
            r, g, b, a = p.px[y * p.width + x]
            row += bytes((int(round(r * 255)), int(round(g * 255)), int(round(b * 255)), int(round(a * 255))))
        rows.append(bytes(row))
    return png_bytes(p.width, p.height, rows)
