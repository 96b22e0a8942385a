#!/usr/bin/env python3
"""The caption contrast rule on small templates whose answer is known: the WCAG reference
ratios, a transparent button taking the bar behind it, a gradient whose worst point lies
between its stops, and an inset shadow behind a caption."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from contrast import contrast, contrast_failures, rgb  # noqa: E402

READABLE = {".button": "color: #FFFFFF; background-color: #1F2937;",
            ".button-hot": "color: #FFFFFF; background-color: #1F2937;",
            ".menu-item": "color: #111111; background-color: #FFFFFF;",
            ".menu-item-hot": "color: #111111; background-color: #FFFFFF;"}


def template(**blocks):
    """A template with readable captions everywhere except where blocks say otherwise."""
    parts = dict(READABLE)
    parts.update({"." + k.replace("_", "-"): v for k, v in blocks.items()})
    return "\r\n".join("%s {\r\n%s\r\n}" % kv for kv in parts.items())


class ContrastRule(unittest.TestCase):
    def test_reference_ratios(self):
        for fg, bg, ratio in (("#000000", "#FFFFFF", 21.0), ("#FFFFFF", "#FFFFFF", 1.0),
                              ("#767676", "#FFFFFF", 4.54), ("#777777", "#FFFFFF", 4.48)):
            with self.subTest(fg=fg, bg=bg):
                self.assertAlmostEqual(contrast(rgb(fg), rgb(bg)), ratio, places=2)

    def test_cases(self):
        cases = [
            ("readable everywhere", template(), []),
            ("grey caption on white just fails", template(menu_item="color: #777777; background-color: #FFFFFF;"),
             [".menu-item"]),
            ("transparent button shows the bar",
             template(button_box="background-color: #FFFFFF;",
                      button="color: #FFFFFF; background-color: transparent;"), [".button"]),
            ("transparent button on a dark bar passes",
             template(button_box="background-color: #1F2937;",
                      button="color: #FFFFFF; background-color: transparent;"), []),
            ("transparent everywhere shows the white page",
             template(menu_item_hot="color: #FFFFFF; background-color: transparent;"), [".menu-item-hot"]),
            # Red to green passes at both ends against black, but the middle is too dark.
            ("worst point between gradient stops",
             template(button_hot="color: #000000; background-color: #FF0000; "
                                 "background: linear-gradient(top, #FF0000 0%, #00FF00 100%);"),
             [".button-hot"]),
            ("inset shadow behind the caption",
             template(menu_item="color: #111111; background-color: #FFFFFF; "
                                "box-shadow: 0 0 6px 0 #333333 inset;"), [".menu-item"]),
            ("caption colour the program reads as black", template(button="color: white; background-color: #000000;"),
             [".button"]),
        ]
        for name, text, failing in cases:
            with self.subTest(name):
                found = [line.split(":")[0] for line in contrast_failures(text)]
                self.assertEqual(found, failing)


if __name__ == "__main__":
    unittest.main()
