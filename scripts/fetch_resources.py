#!/usr/bin/env python3
"""Takes the interface's fonts and icons from their npm packages into resources/.

    scripts/fetch_resources.py [scratch folder]

The packages are installed with npm into a scratch folder (a new temporary one by default, removed
afterwards), and only the files the interface uses are copied, each set with its licence:

- resources/Fonts/Common/Fonts/: Montserrat Regular, Light, Thin, Medium and Bold (SIL Open Font
  Licence) and Font Awesome 5 Free Solid and Regular (fonts under the SIL Open Font Licence).
- resources/Icons/Common/Images/Icons/: outline icons of Tabler Icons (MIT) under the names the
  interface asks the "icons" image provider for. Their strokes are set to "#fff", which the provider
  replaces by the colour asked for; the signal-strength icons wifi1 to wifi4 light one to four of the
  arcs and keep the others grey.
- resources/cryptoIcons/Images/crypto/: the white currency logos of cryptocurrency-icons (CC0) under the
  lower-case tickers the interface asks the "cryptoIcons" provider for, their fill set to "#fff" for
  the provider's recolouring, and the set's generic coin as generic.svg, which the provider draws for
  a currency without a logo of its own (a user-added network). The logos of the tickers the set has
  none for and token_only.svg, the token mask, are our own (scripts/draw_images.py).

Running it again gives the same files.
"""

import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent

PACKAGES = [
    "@expo-google-fonts/montserrat@0.4.2",
    "@fortawesome/fontawesome-free@5.15.4",
    "@tabler/icons@3.57.0",
    "cryptocurrency-icons@0.18.1",
]

FONTS = {
    "Montserrat-Regular.ttf": "@expo-google-fonts/montserrat/400Regular/Montserrat_400Regular.ttf",
    "Montserrat-Light.ttf": "@expo-google-fonts/montserrat/300Light/Montserrat_300Light.ttf",
    "Montserrat-Thin.ttf": "@expo-google-fonts/montserrat/100Thin/Montserrat_100Thin.ttf",
    "Montserrat-Medium.ttf": "@expo-google-fonts/montserrat/500Medium/Montserrat_500Medium.ttf",
    "Montserrat-Bold.ttf": "@expo-google-fonts/montserrat/700Bold/Montserrat_700Bold.ttf",
    "Montserrat-OFL.txt": "@expo-google-fonts/montserrat/LICENSE_FONT",
    "fa-solid.ttf": "@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf",
    "fa-regular.ttf": "@fortawesome/fontawesome-free/webfonts/fa-regular-400.ttf",
    "FontAwesome-LICENSE.txt": "@fortawesome/fontawesome-free/LICENSE.txt",
}

# The interface's icon name and the Tabler outline icon drawn for it.
ICONS = {
    "arrangehorizontal": "arrows-exchange",
    "arrow": "chevron-left",
    "arrowdown": "arrow-down",
    "backedup": "shield-check",
    "buycrypto": "shopping-cart",
    "byronfix": "alert-triangle",
    "cardadd": "wallet",
    "cardreceive": "credit-card-refund",
    "cardsend": "credit-card-pay",
    "category": "category",
    "copy": "copy",
    # Named for what the screens show with them (a rise, an ascending sort; an open list): "down"
    # draws the upward chevron and "up" the downward one.
    "down": "chevron-up",
    "dreps": "users",
    "export": "device-mobile-share",
    "finger": "fingerprint",
    "gallery": "photo",
    "help": "help-circle",
    "hidden": "eye-off",
    "info": "info-circle",
    "logout": "logout",
    "notbackedup": "shield-x",
    "paste": "clipboard",
    "pikice": "dots",
    "play": "player-play",
    "reward": "gift",
    "right": "chevron-right",
    "search": "search",
    "secured": "shield-lock",
    "sellcrypto": "cards",
    "setting2": "settings",
    "staking": "coins",
    "star": "star",
    "unlock": "lock-open",
    "up": "chevron-down",
    "uparrow": "arrow-up",
    "viewonly": "eye-check",
    "visible": "eye",
    "walletconnect": "plug-connected",
    "x": "x",
    "approve": "circle-check",
    "createaccount": "user-plus",
    "delegate": "arrow-forward-up",
    "failed": "circle-x",
    "network": "network",
    "raketa": "rocket",
    "register": "id",
    "transferout": "transfer-out",
    "unknown": "question-mark",
    "unregister": "id-off",
    "candle2": "adjustments",
    "coin": "coin",
    "arrowrotateright": "rotate-clockwise",
    "warning2": "alert-circle",
    "kybernetwork": "topology-star-3",
    "celo": "circles",
    "brush2": "brush",
    "arrowcircleup": "circle-arrow-up",
    "passwordcheck": "lock-check",
    "emercoin": "database-export",
    "arrowrotateleft": "restore",
    "removebackup": "database-x",
    "simcard": "device-sd-card",
    "import": "file-import",
    "clipboardtick": "clipboard-check",
    "clipboardtext": "clipboard-text",
    "wallets": "wallet",
    "file": "file",
    "yes": "check",
    "no": "x",
}

# The interface's currency tickers and the logo of the set drawn for each.
CURRENCY_LOGOS = {ticker: ticker for ticker in (
    "ada", "avax", "bch", "bnb", "btc", "cnd", "dash", "doge", "dot", "eos", "eth", "grs", "ht", "ksm", "ltc",
    "omg", "poly", "salt", "sol", "trx", "vib", "xlm", "xrp", "zrx")}
CURRENCY_LOGOS.update({"bsc": "bnb", "pol": "matic", "generic": "generic"})

# Unlit arcs of the signal-strength icons keep this colour whatever the icon's colour.
UNLIT = "#808080"


def recoloured(svg: str) -> str:
    """The icon with its drawing colour as "#fff", the colour the provider replaces."""
    svg = svg.replace('stroke="currentColor"', 'stroke="#fff"').replace('fill="currentColor"', 'fill="#fff"')
    # The class names the icon set; the program has no use for it.
    svg = re.sub(r'\s+class="[^"]*"', "", svg)
    return svg


def signal_icon(wifi_svg: str, lit: int) -> str:
    """wifi<lit>: the dot and the arcs from the inside out, the first `lit` of them lit."""
    parts = re.findall(r'<path d="([^"]*)" />', wifi_svg)
    if len(parts) != 4:
        raise SystemExit("the signal icon does not have a dot and three arcs any more")
    head = recoloured(wifi_svg.split("<path", 1)[0]).replace('stroke="#fff"', 'stroke="none"')
    lines = [head.rstrip() + "\n"]
    for index, d in enumerate(parts):
        colour = "#fff" if index < lit else UNLIT
        lines.append(f'  <path d="{d}" stroke="{colour}" />\n')
    lines.append("</svg>\n")
    return "".join(lines)


def main() -> None:
    scratch_arg = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else None
    scratch = scratch_arg or pathlib.Path(tempfile.mkdtemp(prefix="kettara-resources-"))
    try:
        scratch.mkdir(parents=True, exist_ok=True)
        (scratch / "package.json").write_text(json.dumps({"name": "scratch", "private": True}))
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--ignore-scripts", *PACKAGES],
                       cwd=scratch, check=True)
        modules = scratch / "node_modules"

        fonts = ROOT / "resources/Fonts/Common/Fonts"
        fonts.mkdir(parents=True, exist_ok=True)
        for name, source in FONTS.items():
            shutil.copyfile(modules / source, fonts / name)

        icons = ROOT / "resources/Icons/Common/Images/Icons"
        icons.mkdir(parents=True, exist_ok=True)
        outline = modules / "@tabler/icons/icons/outline"
        for name, source in sorted(ICONS.items()):
            (icons / f"{name}.svg").write_text(recoloured((outline / f"{source}.svg").read_text()))
        wifi = (outline / "wifi.svg").read_text()
        for lit in range(1, 5):
            (icons / f"wifi{lit}.svg").write_text(signal_icon(wifi, lit))
        shutil.copyfile(modules / "@tabler/icons/LICENSE", icons / "LICENSE-tabler-icons.txt")

        logos = ROOT / "resources/cryptoIcons/Images/crypto"
        logos.mkdir(parents=True, exist_ok=True)
        white = modules / "cryptocurrency-icons/svg/white"
        for ticker, source in sorted(CURRENCY_LOGOS.items()):
            svg = (white / f"{source}.svg").read_text().replace('fill="#FFF"', 'fill="#fff"')
            (logos / f"{ticker}.svg").write_text(svg)
        shutil.copyfile(modules / "cryptocurrency-icons/LICENSE.md", logos / "LICENSE-cryptocurrency-icons.md")
    finally:
        if scratch_arg is None:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
