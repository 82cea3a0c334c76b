#!/usr/bin/env python3
"""Renders poses of a skeleton from art/skeletons/ by composing its part pictures, for reviewing the art the way the
game moves it. For looking only: the game poses skeletons itself.

    tools/art/pose_sheet.py [-s 1x|2x|4x] [-o DIR] [-n FRAMES] [-u ATLAS/SPRITE] SKELETON [ANIMATION ...]

SKELETON is a file name below art/skeletons/ without .json. Each animation (all of them when none is named) gets a
row of FRAMES poses (default 6) spread over its duration, on the board's grass colour, labelled with the animation
and the time. The sheet lands in DIR (default build/contact) as pose_<skeleton>_<set>.png. Needs rsvg-convert and
montage (Debian: librsvg2-bin, imagemagick).
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

UNITS = 160.0  # SVG units to one world unit
SCALES = {"1x": 0.5, "2x": 1.0, "4x": 2.0}
REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def evaluate(keys, t):
    """A keyed value at time t: held before the first key and after the last, linear, step or smooth between."""
    if not keys:
        return None
    keys = sorted(keys, key=lambda k: k[0])
    if t <= keys[0][0]:
        return keys[0][1]
    if t >= keys[-1][0]:
        return keys[-1][1]
    for a, b in zip(keys, keys[1:]):
        if a[0] <= t < b[0]:
            mode = a[2] if len(a) > 2 else "linear"
            if mode == "step" or b[0] <= a[0]:
                return a[1]
            u = (t - a[0]) / (b[0] - a[0])
            if mode == "smooth":
                u = u * u * (3 - 2 * u)
            return a[1] + (b[1] - a[1]) * u
    return keys[-1][1]


def mul(m, n):
    a, b, c, d, e, f = m
    g, h, i, j, k, l = n
    return (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f)


def trs(x, y, degrees, sx, sy):
    r = math.radians(degrees)
    cos, sin = math.cos(r), math.sin(r)
    return (cos * sx, sin * sx, -sin * sy, cos * sy, x, y)


class Sprites:
    """The SVG source, size and pivot of each "atlas/name" sprite."""

    def __init__(self):
        self.meta = {}

    def pivot(self, atlas, name):
        if atlas not in self.meta:
            path = os.path.join(REPO, "art", atlas, "sprites.json")
            self.meta[atlas] = json.load(open(path)) if os.path.exists(path) else {}
        return self.meta[atlas].get(name, {}).get("pivot", [0.5, 0.5])

    def load(self, ref, serial):
        atlas, name = ref.split("/", 1)
        path = os.path.join(REPO, "art", atlas, name + ".svg")
        text = open(path).read()
        m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"', text)
        vx, vy, w, h = (float(v) for v in m.groups())
        # ids are made unique per placed picture, so gradients of different parts never collide
        prefix = f"p{serial}_"
        text = re.sub(r'id="([^"]+)"', lambda g: f'id="{prefix}{g.group(1)}"', text)
        text = re.sub(r"url\(#([^)]+)\)", lambda g: f"url(#{prefix}{g.group(1)})", text)
        text = re.sub(r"<\?xml[^>]*\?>", "", text)
        return text, (vx, vy, w, h), self.pivot(atlas, name)


def pose(skeleton, animation, t, sprites):
    """The SVG elements of the skeleton posed at time t, in world units scaled to SVG units, y down."""
    bones = skeleton["bones"]
    anim = skeleton.get("animations", {}).get(animation, {}) if animation else {}
    world = {}
    for b in bones:
        tl = anim.get("bones", {}).get(b["name"], {})
        x = b.get("x", 0) + (evaluate(tl.get("x"), t) or 0)
        y = b.get("y", 0) + (evaluate(tl.get("y"), t) or 0)
        rot = b.get("rotation", 0) + (evaluate(tl.get("rotate"), t) or 0)
        sx = b.get("scaleX", 1) * (evaluate(tl.get("scaleX"), t) if tl.get("scaleX") else 1)
        sy = b.get("scaleY", 1) * (evaluate(tl.get("scaleY"), t) if tl.get("scaleY") else 1)
        local = trs(x, y, rot, sx, sy)
        world[b["name"]] = mul(world[b["parent"]], local) if "parent" in b else local
    out = []
    for i, s in enumerate(skeleton.get("slots", [])):
        tl = anim.get("slots", {}).get(s["name"], {})
        alpha = evaluate(tl.get("alpha"), t) if tl.get("alpha") else s.get("alpha", 1)
        ref = s.get("sprite", "")
        for at, sprite in tl.get("sprite", []):
            if at <= t:
                ref = sprite
        if not ref or alpha <= 0.001:
            continue
        text, (vx, vy, w, h), (px, py) = sprites.load(ref, f"{i}_{int(t * 1000)}")
        scale = s.get("scale", 1)
        slot = mul(world[s["bone"]], trs(s.get("x", 0), s.get("y", 0), s.get("rotation", 0), scale, scale))
        # picture units to the slot: its pivot at the origin, y turned up, 160 units to one (a nested picture
        # starts at its own top-left corner, whatever its view box)
        pic = (1 / UNITS, 0, 0, -1 / UNITS, -(px * w) / UNITS, ((1 - py) * h) / UNITS)
        to_svg = (UNITS, 0, 0, -UNITS, 0, 0)
        m = mul(to_svg, mul(slot, pic))
        out.append(f'<g transform="matrix({" ".join(f"{v:.5f}" for v in m)})" opacity="{alpha:.3f}">{text}</g>')
    return "".join(out)


def under_of(ref):
    """A one-slot skeleton that shows a single sprite at the origin."""
    return {"bones": [{"name": "root"}], "slots": [{"name": "picture", "bone": "root", "sprite": ref}]}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("-s", "--set", default="2x", choices=sorted(SCALES))
    ap.add_argument("-o", "--out", default=os.path.join(REPO, "build", "contact"))
    ap.add_argument("-n", "--frames", type=int, default=6)
    ap.add_argument("-b", "--box", type=float, default=1.6, help="half width of each frame, in world units")
    ap.add_argument("-u", "--under", action="append", default=[],
                    help="an atlas/name sprite drawn under the skeleton at its origin, such as the picture it dresses")
    ap.add_argument("skeleton")
    ap.add_argument("animations", nargs="*")
    args = ap.parse_args()
    for tool in ("rsvg-convert", "montage"):
        if not shutil.which(tool):
            sys.exit(f"pose_sheet: {tool} is missing (Debian: librsvg2-bin, imagemagick)")
    skeleton = json.load(open(os.path.join(REPO, "art", "skeletons", args.skeleton + ".json")))
    names = args.animations or list(skeleton.get("animations", {})) or [""]
    sprites = Sprites()
    half = args.box * UNITS
    scale = SCALES[args.set]
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        cells = []
        for name in names:
            duration = skeleton.get("animations", {}).get(name, {}).get("duration", 0)
            for k in range(args.frames):
                t = duration * k / args.frames
                svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * half}" height="{2 * half}" '
                       f'viewBox="{-half} {-1.5 * half} {2 * half} {2 * half}">'
                       f'<path d="M{-half} 0H{half}" stroke="#6fb043" stroke-width="2"/>'
                       + "".join(pose(under_of(ref), "", 0, sprites) for ref in args.under)
                       + pose(skeleton, name, t, sprites) + "</svg>")
                src = os.path.join(work, f"{len(cells)}.svg")
                png = src[:-4] + ".png"
                open(src, "w").write(svg)
                subprocess.run(["rsvg-convert", "-z", str(scale), src, "-o", png], check=True)
                cells += ["-label", f"{name or 'set-up'} {t:.2f}s", png]
        sheet = os.path.join(args.out, f"pose_{args.skeleton}_{args.set}.png")
        subprocess.run(["montage", "-background", "#8fce5a", "-fill", "#2d3a12", "-pointsize", "11",
                        "-geometry", "+6+6", "-tile", f"{args.frames}x"] + cells + [sheet], check=True)
        print(sheet)


if __name__ == "__main__":
    main()
