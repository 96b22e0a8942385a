"""Reading the button design sets the library ships (.cbn, 32-bit faces), for the library test and
the contact sheet."""

import struct


def read_button_set(data):
    """The designs of a Coo4Stuff or Coo3Stuff set with 32-bit faces (what the library ships)."""
    sig = data[:9]
    if sig not in (b"Coo4Stuff", b"Coo3Stuff"):
        raise ValueError("signature %r" % sig)
    pos = 10 if sig == b"Coo4Stuff" else 9
    (n,) = struct.unpack_from("<i", data, pos)
    pos += 4
    designs = []
    for _ in range(n):
        states = []
        for _ in range(3):
            (length,) = struct.unpack_from("<i", data, pos)
            bmp = data[pos + 4:pos + 4 + length]
            pos += 4 + length
            ex1, ex2, ey1, ey2, _, _ = struct.unpack_from("<6i", data, pos)
            pos += 24
            if bmp[:2] != b"BM" or struct.unpack_from("<HH", bmp, 26) != (1, 32):
                raise ValueError("a face that is not a 32-bit BMP")
            w, h = struct.unpack_from("<ii", bmp, 18)
            if w <= 0 or h == 0 or len(bmp) < 54 + w * abs(h) * 4:
                raise ValueError("a face of %dx%d cut short" % (w, h))
            rows = [bmp[54 + r * w * 4:54 + (r + 1) * w * 4] for r in range(abs(h))]
            if h > 0:
                rows.reverse()  # BMP rows run bottom-up unless the height is negative
            states.append({"width": w, "height": abs(h), "pixels": b"".join(rows),
                           "ex1": ex1, "ex2": ex2, "ey1": ey1, "ey2": ey2})
        designs.append(states)
    if pos != len(data):
        raise ValueError("%d bytes after the last design" % (len(data) - pos))
    return designs
