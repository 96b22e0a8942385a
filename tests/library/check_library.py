#!/usr/bin/env python3
"""Checks the content library that ships in support/ with the program itself.

Usage: check_library.py PATH-TO-voralune-cli SUPPORT-FOLDER

- every CSS template passes `check`, becomes a sample project (`new --template`) that
  renders and exports, and keeps every caption at WCAG AA contrast (contrast.py);
- every project template passes `check`, renders and exports;
- every button design set passes `check` and, read here on its own, holds designs of three
  distinct faces whose stretched middle columns are all alike, so the faces stretch cleanly;
- every submenu design passes `check` and keeps its captions readable;
- the gallery pictures (hourglass, styled-box badge, pictures beside templates) are readable
  images of the expected sizes;
- the library has the size the galleries are laid out for.
Prints one line per fault and exits 1 when there is any.
"""

import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from contrast import AA_NORMAL_TEXT, contrast, contrast_failures, rgb  # noqa: E402
from design_sets import read_button_set  # noqa: E402

MINIMUM = {"css": 40, "css categories": 8, "projects": 12, "button sets": 12, "submenu designs": 10,
           "submenu categories": 3}


class Checker:
    def __init__(self, cli, work):
        self.cli, self.work, self.faults = cli, work, []

    def fault(self, path, what):
        self.faults.append("%s: %s" % (path, what))

    def run(self, path, *args):
        r = subprocess.run([self.cli, *map(str, args)], capture_output=True, text=True)
        if r.returncode != 0:
            self.fault(path, "voralune-cli %s failed: %s" % (args[0], (r.stderr or r.stdout).strip()))
        return r.returncode == 0

    def project(self, path, stem):
        """A project opens, renders and exports a page."""
        png, page = self.work / (stem + ".png"), self.work / stem / "menu.html"
        page.parent.mkdir()
        if self.run(path, "render", path, "--out", png) and self.run(path, "export", path, "--out", page):
            if not page.is_file() or page.stat().st_size == 0:
                self.fault(path, "export wrote no page")

    def css_template(self, path, stem):
        for line in contrast_failures(path.read_text(encoding="latin-1")):
            self.fault(path, line)
        project = self.work / (stem + ".vrlp")
        if self.run(path, "check", path) and self.run(path, "new", "--template", path, "--out", project):
            self.project(project, stem + "-project")

    def project_template(self, path, stem):
        if self.run(path, "check", path):
            self.project(path, stem)

    def button_set(self, path, stem):
        if not self.run(path, "check", path):
            return
        try:
            designs = read_button_set(path.read_bytes())
        except (ValueError, struct.error) as e:
            self.fault(path, "unreadable here: %s" % e)
            return
        if not designs:
            self.fault(path, "holds no designs")
        for d, states in enumerate(designs):
            faces = [s["pixels"] for s in states]
            if len(set(faces)) != 3:
                self.fault(path, "design %d: normal, mouse-over and pushed faces are not all different" % d)
            for name, s in zip(("normal", "mouse-over", "pushed"), states):
                w, h = s["width"], s["height"]
                if s["ex1"] + s["ex2"] >= w or s["ey1"] + s["ey2"] >= h or min(s["ex1"], s["ey1"]) < 1:
                    self.fault(path, "design %d %s: edges %s leave no middle in %dx%d"
                               % (d, name, (s["ex1"], s["ex2"], s["ey1"], s["ey2"]), w, h))
                    continue
                columns = {column(s, x) for x in range(s["ex1"], w - s["ex2"])}
                if len(columns) != 1:
                    self.fault(path, "design %d %s: the stretched middle columns differ" % (d, name))

    def submenu_design(self, path, stem):
        if not self.run(path, "check", path):
            return
        v = read_ini(path)
        pairs = ((("fonts", "color"), ("colors", "itembackground")), (("fonts", "color"), ("colors", "menubackground")),
                 (("fonts", "colorhot"), ("colors", "itembackgroundhot")))
        for fg_key, bg_key in pairs:
            fg, bg = rgb("#" + v.get(fg_key, "")), rgb("#" + v.get(bg_key, ""))
            if fg is None or bg is None:
                self.fault(path, "%s or %s is not a colour" % (fg_key[1], bg_key[1]))
            elif contrast(fg, bg) < AA_NORMAL_TEXT:
                self.fault(path, "%s on %s has contrast %.2f" % (fg_key[1], bg_key[1], contrast(fg, bg)))

    def picture(self, path, sizes):
        if not self.run(path, "check", path):
            return
        data = path.read_bytes()
        w, h = struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else (0, 0)
        if sizes and not (sizes[0] <= w <= sizes[1] and sizes[0] <= h <= sizes[1]):
            self.fault(path, "%dx%d, expected between %d and %d pixels a side" % (w, h, *sizes))


def column(face, x):
    w = face["width"]
    return b"".join(face["pixels"][(y * w + x) * 4:(y * w + x) * 4 + 4] for y in range(face["height"]))


def read_ini(path):
    values, section = {}, ""
    for line in path.read_text(encoding="latin-1").splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1].lower()
        elif "=" in line:
            k, val = line.split("=", 1)
            values[(section, k.strip().lower())] = val.strip()
    return values


def shape_faults(support):
    templates, designs = support / "templates", support / "designs"
    css = list(templates.glob("*/*.cbc"))
    counts = {
        "css": len(css), "css categories": len({p.parent.name for p in css}),
        "projects": len(list(templates.glob("*/*.vrlp"))),
        "button sets": len(list((designs / "buttons").glob("*.cbn"))),
        "submenu designs": len(list((designs / "submenus").glob("*/*.cbs"))),
        "submenu categories": len({p.parent.name for p in (designs / "submenus").glob("*/*.cbs")}),
    }
    faults = ["the library has %d %s, fewer than %d" % (counts[k], k, n) for k, n in MINIMUM.items()
              if counts[k] < n]
    if not (templates / "Empty").is_dir():
        faults.append("the library has no \"Empty\" category")
    return faults


def main(argv):
    if len(argv) != 3:
        raise SystemExit("usage: check_library.py PATH-TO-voralune-cli SUPPORT-FOLDER")
    cli, support = argv[1], Path(argv[2])
    with tempfile.TemporaryDirectory(prefix="vrln-library-check-") as tmp:
        c = Checker(cli, Path(tmp))
        jobs = []
        for kind, pattern, method in (("templates", "*/*.cbc", c.css_template),
                                      ("templates", "*/*.vrlp", c.project_template),
                                      ("designs/buttons", "*.cbn", c.button_set),
                                      ("designs/submenus", "*/*.cbs", c.submenu_design)):
            jobs += [(method, p) for p in sorted((support / kind).glob(pattern))]
        with ThreadPoolExecutor(max_workers=2) as pool:
            for done in [pool.submit(method, path, "f%d" % n) for n, (method, path) in enumerate(jobs)]:
                done.result()  # a fault in the checker itself fails the test
        c.picture(support / "data" / "hourglass.png", (32, 48))
        c.picture(support / "data" / "css.png", (32, 32))
        for beside in sorted((support / "templates").glob("*/*.png")):
            c.picture(beside, None)
        faults = shape_faults(support) + c.faults
    for line in faults:
        print(line)
    print("%d library files checked, %d faults" % (len(jobs), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
