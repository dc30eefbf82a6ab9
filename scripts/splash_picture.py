#!/usr/bin/env python3
"""Draws the start-up picture and the program's icons from the brand mark of the in-program logo
(scripts/draw_images.py), in the program's colours, the word mark set in Montserrat Bold:

- resources/splash/Images/plsholdon.png: the mark and the word on the classic background, 920 x 300,
  the lower third left free for the tagline (the splash shows it at half size).
- resources/linux/kettara.svg: the installed icon, the mark on a rounded square.
- resources/linux/icons/<N>x<N>/kettara.png for N = 16, 24, 32, 48, 64, 128, 256 and 512: the sizes the
  desktop's icon theme looks for.
- resources/Images/Desktop/Images/Kettara.png: the same icon at 256 x 256 for the window and the tray.

Run again after changing the mark (needs rsvg-convert from librsvg2-bin; the word is set with the
committed Montserrat face through a font configuration of its own, whatever fonts the system has).
"""

import os
import pathlib
import subprocess
import tempfile

from draw_images import mark

ROOT = pathlib.Path(__file__).resolve().parent.parent
FONTS = ROOT / "resources/Fonts/Common/Fonts"

# The classic theme's background and accent (resources/Themes/Common/Themes/classic.json).
BACKGROUND = "#14161F"
ACCENT = "#DE6F00"
INK = "#FFFFFF"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def render(svg: str, target: pathlib.Path, width: int, height: int) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        source = pathlib.Path(work) / "picture.svg"
        source.write_text(svg)
        config = pathlib.Path(work) / "fonts.conf"
        config.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>{FONTS}</dir><cachedir>{work}/cache</cachedir></fontconfig>
""")
        environment = dict(os.environ, FONTCONFIG_FILE=str(config))
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(target), str(source)],
                       check=True, env=environment)


def splash() -> str:
    # The mark 1.5 times its size at the left, the word beside it on the mark's middle line.
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="920" height="300" viewBox="0 0 920 300">
  <rect width="920" height="300" rx="48" fill="{BACKGROUND}"/>
  <g transform="translate(122 14) scale(1.5)">{mark(INK, ACCENT)}</g>
  <text x="290" y="136" font-family="Montserrat" font-weight="bold" font-size="96" letter-spacing="6"
        fill="{INK}">KETTARA</text>
</svg>
"""


def icon() -> str:
    # The mark's 96 x 112 box scaled by 1.75 and centred on a 256 x 256 rounded square.
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="48" fill="{BACKGROUND}"/>
  <g transform="translate(44 30) scale(1.75)">{mark(INK, ACCENT)}</g>
</svg>
"""


def main() -> None:
    render(splash(), ROOT / "resources/splash/Images/plsholdon.png", 920, 300)
    svg = icon()
    (ROOT / "resources/linux/kettara.svg").write_text(svg)
    for size in ICON_SIZES:
        render(svg, ROOT / f"resources/linux/icons/{size}x{size}/kettara.png", size, size)
    render(svg, ROOT / "resources/Images/Desktop/Images/Kettara.png", 256, 256)


if __name__ == "__main__":
    main()
