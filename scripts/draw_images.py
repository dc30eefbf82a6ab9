#!/usr/bin/env python3
"""Draws the interface's own pictures into resources/Images/ (run again after changing them).

    scripts/draw_images.py

Each picture is written as SVG and rendered with rsvg-convert (librsvg2-bin):

- Common/Images/logoZida.png and logoZida_inverted.png: the logo with the word mark, light for dark
  backgrounds and dark for light ones.
- Common/Images/text-logo.png: the logo in black ink for white paper, 7.8228 times as wide as it is
  high (the printed QR backup pages' header).
- Common/Images/dorvik.png, quelby.png, zimble-space.png: the three slides of the locked screen, the
  mascots Dorvik, Quelby and Zimble.
- Common/Images/Zimble2.png: Zimble again, waving.
- Common/Images/micro-sd.png and qrcode.png: the shapes of the restore page's two sources, a microSD
  card and a QR code (only their opacity counts: the page paints them in a theme colour).
- Common/Images/astro.png: the currency details screen's placeholder, an astronaut looking out of a
  purple and orange swirl, on a transparent background.
- Common/Images/WalletConnect.png: the WalletConnect logo of the dialogs, the icon set's `walletconnect`
  drawing and the word beside it in the link blue (#3B98FC), which reads on dark and light popups
  alike (the word in DejaVu Sans Bold, fonts-dejavu-core).
- resources/cryptoIcons/Images/crypto/token_only.svg: the mask of token icons (the "cryptoIcons"
  provider keeps a token's drawing where the mask is opaque): the round logo with a notch at its lower
  right, so a token reads apart from its network's coin.
- resources/cryptoIcons/Images/crypto/bbank.svg, cro.svg, crorg.svg, cxo.svg, ftm.svg, trac.svg and
  vlx.svg: the logos of the currencies the icon set has none for, a disc with the ticker's first
  letter cut out, in "#fff" for the provider's recolouring as the set's own logos.
"""

import pathlib
import re
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "resources/Images"

# The word mark's letters as strokes in a 10 x 14 box.
LETTERS = {
    "K": "M0 0V14M10 0L0 8.5M3.6 5.9L10 14",
    "E": "M10 0H0V14H10M0 7H8",
    "T": "M0 0H10M5 0V14",
    "A": "M0 14L5 0L10 14M1.9 8.7H8.1",
    "R": "M0 14V0H5.6Q10 0 10 4Q10 8 5.6 8H0M5.2 8L10 14",
}


# The round disc of the icon set's logos in their 32 x 32 box, as the start of a path.
LOGO_DISC = "M16 0A16 16 0 1 0 16 32A16 16 0 1 0 16 0Z"
# Block letters cut out of a currency's disc in the 32 x 32 logo box (x 10 to 22, y 8 to 24), each
# one closed outline, a letter's counters within it, so that the even-odd rule makes it a hole.
LOGO_LETTERS = {
    "B": "M11 8H18Q21.6 8 21.6 11.8Q21.6 14.4 19.6 15.4Q22.4 16.4 22.4 19.6Q22.4 24 18 24H11Z"
         "M14.3 11H17.4Q18.4 11 18.4 12.5Q18.4 14 17.4 14H14.3Z"
         "M14.3 17H17.9Q19.1 17 19.1 18.9Q19.1 20.9 17.9 20.9H14.3Z",
    "C": "M22.16 10.34A8 8 0 1 0 22.16 21.66L19.89 19.39A4.8 4.8 0 1 1 19.89 12.61Z",
    "F": "M11 8H22V11.2H14.4V14.6H20.5V17.8H14.4V24H11Z",
    "T": "M10 8H22V11.2H17.6V24H14.4V11.2H10Z",
    "V": "M9.5 8H12.9L16 19.6L19.1 8H22.5L17.8 24H14.2Z",
}
# The tickers the icon set has no logo for, and the letter each one shows.
OWN_LOGOS = {"bbank": "B", "cro": "C", "crorg": "C", "cxo": "C", "ftm": "F", "trac": "T", "vlx": "V"}


def letter_logo(letter: str) -> str:
    """A currency logo: the round disc of the icon set's logos with a letter cut out of it."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
            f'<path fill="#fff" fill-rule="evenodd" d="{LOGO_DISC}{LOGO_LETTERS[letter]}"/></svg>\n')


def render(svg: str, target: pathlib.Path, width: int, height: int) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as source:
        source.write(svg)
        source.flush()
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(target), source.name],
                       check=True)


def mark(ink: str, accent: str) -> str:
    """The brand mark in a 96 x 112 box: a hexagon in the accent colour around a keyhole in ink."""
    return f"""<g fill="none" stroke-linejoin="round" stroke-linecap="round">
    <path d="M48 6L88 28V84L48 106L8 84V28Z" stroke="{accent}" stroke-width="9"/>
    <circle cx="48" cy="46" r="12" stroke="{ink}" stroke-width="8"/>
    <path d="M48 58V80M48 70H58" stroke="{ink}" stroke-width="8"/>
  </g>"""


def logo(ink: str, accent: str) -> str:
    word = "KETTARA"
    strokes = []
    for index, letter in enumerate(word):
        x = 118 + index * 64
        strokes.append(f'<path transform="translate({x} 21) scale(5)" d="{LETTERS[letter]}"/>')
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="580" height="112" viewBox="0 0 580 112">
  {mark(ink, accent)}
  <g fill="none" stroke-linejoin="round" stroke-linecap="round" stroke="{ink}" stroke-width="1.8">{''.join(strokes)}</g>
</svg>"""


def text_logo() -> str:
    """The mark and the word in black on transparent paper, 876 x 112 (the pages' header ratio)."""
    strokes = []
    for index, letter in enumerate("KETTARA"):
        x = 126 + index * 116
        strokes.append(f'<path transform="translate({x} 21) scale(5)" d="{LETTERS[letter]}"/>')
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="876" height="112" viewBox="0 0 876 112">
  {mark("#000000", "#000000")}
  <g fill="none" stroke-linejoin="round" stroke-linecap="round" stroke="#000000" stroke-width="2.2">{''.join(strokes)}</g>
</svg>"""


def mascot(body: str, belly: str, extra: str, eyes: str = "open", arm: str = "") -> str:
    eye_shape = {
        "open": '<circle cx="-40" cy="-40" r="22" fill="#fff"/><circle cx="40" cy="-40" r="22" fill="#fff"/>'
                '<circle cx="-34" cy="-36" r="10" fill="#1b1e2e"/><circle cx="46" cy="-36" r="10" fill="#1b1e2e"/>',
        "chill": '<path d="M-62 -40H-18M18 -40H62" stroke="#1b1e2e" stroke-width="10" stroke-linecap="round"/>'
                 '<path d="M-66 -48H66" stroke="#1b1e2e" stroke-width="6"/>'
                 '<rect x="-66" y="-50" width="50" height="22" rx="8" fill="#1b1e2e"/>'
                 '<rect x="16" y="-50" width="50" height="22" rx="8" fill="#1b1e2e"/>',
    }[eyes]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="640" height="640" viewBox="-320 -320 640 640">
  {extra}
  <ellipse cx="0" cy="40" rx="170" ry="190" fill="{body}"/>
  <ellipse cx="0" cy="100" rx="105" ry="110" fill="{belly}"/>
  <ellipse cx="-70" cy="225" rx="55" ry="26" fill="{body}"/>
  <ellipse cx="70" cy="225" rx="55" ry="26" fill="{body}"/>
  {arm}
  {eye_shape}
  <path d="M-34 10Q0 40 34 10" fill="none" stroke="#1b1e2e" stroke-width="9" stroke-linecap="round"/>
</svg>"""


def micro_sd() -> str:
    """A microSD card: the notched outline, the label area cut out and the contact strips."""
    contacts = "".join(f'<rect x="{x}" y="14" width="9" height="26" rx="2"/>' for x in range(30, 94, 14))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <path fill="#fff" fill-rule="evenodd" d="M22 4H102Q110 4 110 12V58L104 64L110 70V116Q110 124 102 124H26
    Q18 124 18 116V12Q18 4 26 4ZM30 56V110Q30 114 34 114H94Q98 114 98 110V56Z"/>
  <g fill="#fff">{contacts}</g>
</svg>"""


def qr_code() -> str:
    """A small QR code: three finder squares and a fixed scatter of modules."""
    modules = []
    pattern = ["0010110", "1101001", "0110110", "1011011", "0100101", "1110010", "0101101"]
    for row, bits in enumerate(pattern):
        for column, bit in enumerate(bits):
            if bit == "1":
                modules.append(f'<rect x="{58 + column * 9}" y="{58 + row * 9}" width="9" height="9"/>')
    finders = "".join(f'<path fill-rule="evenodd" d="M{x} {y}h44v44h-{44}ZM{x + 8} {y + 8}v28h28v-28Z"/>'
                      f'<rect x="{x + 14}" y="{y + 14}" width="16" height="16"/>'
                      for x, y in ((6, 6), (78, 6), (6, 78)))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <g fill="#fff">{finders}{''.join(modules[:30])}</g>
</svg>"""


def restore_sources() -> None:
    render(micro_sd(), OUT / "Common/Images/micro-sd.png", 256, 256)
    render(qr_code(), OUT / "Common/Images/qrcode.png", 256, 256)


def astronaut() -> str:
    # The swirl: arcs of shrinking radius turning about the centre, purple outside, orange inside.
    arcs = []
    for i in range(9):
        r = 200 - i * 20
        colour = ("#6D28D9", "#8B5CF6", "#A78BFA", "#C084FC", "#F97316", "#FB923C", "#FDBA74", "#F59E0B",
                  "#FCD34D")[i]
        turn = i * 38
        arcs.append(f'<path d="M{-r} 0A{r} {r} 0 1 1 {r * 0.7:.1f} {r * 0.714:.1f}" fill="none" stroke="{colour}" '
                    f'stroke-width="16" stroke-linecap="round" stroke-opacity="0.85" transform="rotate({turn})"/>')
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.8"/>'
                    for x, y, r in ((-170, -230, 4), (150, -250, 3), (185, 210, 4), (-190, 235, 3), (20, -262, 2)))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="426" height="559" viewBox="-213 -280 426 559">
  {stars}
  <g transform="translate(0 -10)">{''.join(arcs)}</g>
  <g transform="translate(0 20)">
    <rect x="-62" y="40" width="124" height="150" rx="46" fill="#E5E7EB"/>
    <rect x="-36" y="80" width="72" height="44" rx="10" fill="#9CA3AF"/>
    <circle cx="-18" cy="102" r="7" fill="#F97316"/><circle cx="4" cy="102" r="7" fill="#8B5CF6"/>
    <rect x="-98" y="60" width="40" height="110" rx="20" fill="#D1D5DB" transform="rotate(18 -78 60)"/>
    <rect x="58" y="60" width="40" height="110" rx="20" fill="#D1D5DB" transform="rotate(-18 78 60)"/>
    <circle cx="0" cy="-30" r="86" fill="#F3F4F6"/>
    <ellipse cx="0" cy="-26" rx="62" ry="50" fill="#1F1B3A"/>
    <ellipse cx="-22" cy="-44" rx="18" ry="9" fill="#FFFFFF" fill-opacity="0.55" transform="rotate(-25 -22 -44)"/>
    <path d="M-30 -8Q0 12 30 -8" stroke="#FB923C" stroke-width="5" fill="none" stroke-linecap="round"/>
  </g>
</svg>"""


def walletconnect_logo() -> str:
    """The icon set's walletconnect drawing in a 47 x 47 box and the word beside it, 275 x 47."""
    icon = (ROOT / "resources/Icons/Common/Images/Icons/walletconnect.svg").read_text()
    paths = "".join(re.findall(r"<path [^>]*/>", icon))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="275" height="47" viewBox="0 0 275 47">
  <g transform="translate(2 2) scale(1.79)" fill="none" stroke="#3B98FC" stroke-width="2"
     stroke-linecap="round" stroke-linejoin="round">{paths}</g>
  <text x="56" y="33" font-family="DejaVu Sans" font-weight="bold" font-size="27" fill="#3B98FC"
        textLength="214" lengthAdjust="spacingAndGlyphs">WalletConnect</text>
</svg>"""


def main() -> None:
    render(logo("#FFFFFF", "#DE6F00"), OUT / "Common/Images/logoZida.png", 580, 112)
    render(logo("#14161F", "#DE6F00"), OUT / "Common/Images/logoZida_inverted.png", 580, 112)
    render(text_logo(), OUT / "Common/Images/text-logo.png", 876, 112)

    arm_left = '<ellipse cx="-175" cy="60" rx="30" ry="70" fill="{0}" transform="rotate(20 -175 60)"/>'
    arm_right = '<ellipse cx="175" cy="60" rx="30" ry="70" fill="{0}" transform="rotate(-20 175 60)"/>'
    wave = '<ellipse cx="190" cy="-60" rx="30" ry="75" fill="{0}" transform="rotate(35 190 -60)"/>'

    # Dorvik: calm, in sunglasses, on a warm circle.
    render(mascot("#F7931A", "#FFD9A8", '<circle r="300" fill="#FFFFFF" fill-opacity="0.12"/>', "chill",
                  arm_left.format("#F7931A") + arm_right.format("#F7931A")),
           OUT / "Common/Images/dorvik.png", 640, 640)
    # Quelby: under a rocket's trail, on the way up.
    trail = ('<path d="M-260 260L180 -180" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="40" '
             'stroke-linecap="round"/><circle cx="220" cy="-220" r="46" fill="#FFE066"/>')
    render(mascot("#8B5CF6", "#D9C9FF", trail, "open",
                  arm_left.format("#8B5CF6") + wave.format("#8B5CF6")),
           OUT / "Common/Images/quelby.png", 640, 640)
    # Zimble: in space among stars, keeping a framed picture.
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>'
                    for x, y, r in ((-250, -240, 6), (-120, -280, 4), (200, -250, 7), (260, -90, 4),
                                    (-270, 60, 5), (240, 190, 6), (-200, 250, 4), (90, -290, 3)))
    frame = ('<rect x="-70" y="40" width="140" height="110" rx="10" fill="#1b1e2e"/>'
             '<path d="M-55 135L-15 85L15 115L30 100L55 135Z" fill="#2EB67D"/>'
             '<circle cx="30" cy="70" r="12" fill="#FFE066"/>')
    render(mascot("#2EB67D", "#B8F0D4", stars, "open",
                  arm_left.format("#2EB67D") + arm_right.format("#2EB67D")).replace("</svg>", frame + "</svg>"),
           OUT / "Common/Images/zimble-space.png", 640, 640)
    render(mascot("#2EB67D", "#B8F0D4", "", "open", arm_left.format("#2EB67D") + wave.format("#2EB67D")),
           OUT / "Common/Images/Zimble2.png", 320, 320)

    mask = ROOT / "resources/cryptoIcons/Images/crypto/token_only.svg"
    mask.parent.mkdir(parents=True, exist_ok=True)
    mask.write_text('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">'
                    f'<path fill="#fff" fill-rule="evenodd" d="{LOGO_DISC}'
                    'M26 19A7 7 0 1 0 26 33A7 7 0 1 0 26 19Z"/></svg>\n')
    for ticker, letter in OWN_LOGOS.items():
        (mask.parent / f"{ticker}.svg").write_text(letter_logo(letter))

    restore_sources()
    render(astronaut(), OUT / "Common/Images/astro.png", 426, 559)
    render(walletconnect_logo(), OUT / "Common/Images/WalletConnect.png", 275, 47)



if __name__ == "__main__":
    main()
