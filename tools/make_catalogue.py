#!/usr/bin/env python3
"""Writes the pen and background catalogue: its SVG sprites and its JSON data assets.

python3 tools/make_catalogue.py [assets folder]

Python standard library only and deterministic, so running it again gives identical files.
Sprites are 100 pixels per world unit. Line textures and trails are white (or self-coloured for
the rainbow) because the line material and the shop preview tint them with the pen's colour.
"""

import json
import math
import os
import random
import sys

# name, kind, texture, colour, sparkle colour, line scale, default state, purchase, value
PENS = [
    ("graphite", "pencil", "solid", "#3d405b", "#f2cc8f", 1.0, "Choosed", "UseCoin", 0),
    ("cherry", "crayon", "crayon", "#e63946", "#ffb4a2", 1.0, "UnOwned", "UseCoin", 500),
    ("lagoon", "marker", "solid", "#2a9d8f", "#a8dadc", 1.15, "UnOwned", "WatchAds", 0),
    ("sunflower", "pencil", "dotted", "#f4a261", "#ffe8a3", 1.0, "UnOwned", "UnlockByLevel", 5),
    ("lavender", "brush", "brush", "#9b5de5", "#e0c3fc", 1.25, "UnOwned", "UseCoin", 1000),
    ("mint", "chalk", "chalk", "#52b788", "#d8f3dc", 1.1, "UnOwned", "UnlockByLevel", 12),
    ("bubblegum", "marker", "solid", "#ff70a6", "#ffd6e8", 1.15, "UnOwned", "WatchAds", 0),
    ("lime", "crayon", "dashed", "#8ac926", "#f1ffc4", 1.0, "UnOwned", "UseCoin", 1500),
    ("ink", "brush", "brush", "#1d3557", "#a8c5ff", 1.25, "UnOwned", "UnlockByLevel", 20),
    ("coral", "pencil", "dashed", "#ff7f51", "#ffd3c2", 1.0, "UnOwned", "UseCoin", 2000),
    ("rainbow", "marker", "rainbow", "#ffffff", "#fff3b0", 1.2, "UnOwned", "UnlockByLevel", 30),
    ("gold", "chalk", "glitter", "#e9c46a", "#fff8dc", 1.1, "UnOwned", "UseCoin", 3000),
]

# name, look, top colour, bottom colour, BGType, effect, win effect, outline colour, state, purchase, value
BACKGROUNDS = [
    ("cream_paper", "paper", "#fff8ec", "#f3e6cf", "Paper", "effects/PaperEffect", "effects/AntEndgame", "#6b5a4a", "Choosed", "UseCoin", 0),
    ("mint_mist", "gradient", "#e9fbf3", "#bfead8", "Nothing", "", "effects/ButterflyEndgame", "#2f5d50", "UnOwned", "UseCoin", 500),
    ("night_sky", "cosmos", "#1b2845", "#3a4f7a", "Cosmos", "effects/CosmosEffect", "effects/MeteorEndgame", "#dfe6ff", "UnOwned", "WatchAds", 0),
    ("peach", "gradient", "#fff0e6", "#ffcfb3", "Nothing", "", "effects/ButterflyEndgame", "#7a4030", "UnOwned", "UnlockByLevel", 8),
    ("kraft", "paper", "#ead7b7", "#d9bf94", "PaperTwo", "effects/PaperTwoEffect", "effects/AntEndgame", "#4a3b2a", "UnOwned", "UseCoin", 1000),
    ("nebula", "cosmos", "#2b1a4a", "#5b3a8a", "CosmosTwo", "effects/CosmosTwoEffect", "effects/MeteorEndgame", "#f3e6ff", "UnOwned", "UnlockByLevel", 15),
    ("lilac", "gradient", "#f5efff", "#dccdf7", "Nothing", "", "effects/ButterflyEndgame", "#4e3f72", "UnOwned", "WatchAds", 0),
    ("aurora", "cosmos", "#0f2a35", "#1f6f6a", "CosmosThree", "effects/CosmosThreeEffect", "effects/MeteorEndgame", "#e0fff4", "UnOwned", "UseCoin", 2000),
    ("notebook", "grid", "#fbfdff", "#e8f0fa", "Paper", "effects/PaperEffect", "effects/AntEndgame", "#2f4a6b", "UnOwned", "UnlockByLevel", 25),
    ("sand", "gradient", "#fdf6e3", "#ecd9a8", "Nothing", "", "effects/ButterflyEndgame", "#6b5536", "UnOwned", "UseCoin", 1500),
    ("deep_space", "cosmos", "#05070f", "#1a1f3a", "Cosmos", "effects/CosmosEffect", "effects/MeteorEndgame", "#fff6d6", "UnOwned", "UnlockByLevel", 35),
    ("rose_paper", "paper", "#fff0f3", "#f7d3dc", "PaperTwo", "effects/PaperTwoEffect", "effects/ButterflyEndgame", "#7a3b4e", "UnOwned", "UseCoin", 2500),
]

TEXTURES = ["solid", "crayon", "dotted", "brush", "chalk", "dashed", "rainbow", "glitter"]
RAINBOW = ["#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93"]


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def svg(width, height, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        width, height, width, height)
    if defs:
        head += "<defs>\n%s</defs>\n" % defs
    return head + body + "</svg>\n"


# Every pen's point lies on this pixel of its 128 px square (x right, y down); the game puts the
# pen sprite's pivot there, so the point rides the stroke's end.
PEN_TIP = (11.76, 116.24)
# How far each kind's point reaches past its drawing origin along the pen.
PEN_REACH = {"pencil": 4, "crayon": 2, "marker": 6, "brush": 6, "chalk": 0}


def pen_svg(kind, colour):
    """A pen lying at 45 degrees in a 128 px square with its point on PEN_TIP, in the lower-left corner."""
    dark, light = shade(colour, 0.7), shade(colour, 1.35)
    parts = []
    if kind == "pencil":
        parts.append('<rect x="-9" y="18" width="18" height="78" rx="3" fill="%s"/>' % colour)
        parts.append('<rect x="-3" y="18" width="6" height="78" fill="%s"/>' % light)
        parts.append('<rect x="-9" y="96" width="18" height="8" fill="#c9c9c9"/>')
        parts.append('<rect x="-9" y="104" width="18" height="10" rx="4" fill="#f4978e"/>')
        parts.append('<path d="M-9 18 L0 -4 L9 18 Z" fill="#f1d3a5"/>')
        parts.append('<path d="M-3.5 9.5 L0 -4 L3.5 9.5 Z" fill="%s"/>' % dark)
    elif kind == "crayon":
        parts.append('<rect x="-10" y="14" width="20" height="96" rx="4" fill="%s"/>' % colour)
        parts.append('<rect x="-10" y="34" width="20" height="56" fill="#ffffff" opacity="0.85"/>')
        parts.append('<rect x="-10" y="40" width="20" height="4" fill="%s"/>' % colour)
        parts.append('<rect x="-10" y="80" width="20" height="4" fill="%s"/>' % colour)
        parts.append('<path d="M-10 14 L-4 -2 L4 -2 L10 14 Z" fill="%s"/>' % dark)
    elif kind == "marker":
        parts.append('<rect x="-11" y="20" width="22" height="90" rx="8" fill="#f7f7f7" stroke="%s" stroke-width="3"/>' % dark)
        parts.append('<rect x="-11" y="70" width="22" height="40" rx="8" fill="%s"/>' % colour)
        parts.append('<path d="M-7 20 L-4 2 L4 2 L7 20 Z" fill="#d0d0d0"/>')
        parts.append('<path d="M-4 2 L0 -6 L4 2 Z" fill="%s"/>' % colour)
    elif kind == "brush":
        parts.append('<rect x="-5" y="34" width="10" height="80" rx="5" fill="%s"/>' % dark)
        parts.append('<rect x="-7" y="24" width="14" height="14" rx="2" fill="#c0c0c8"/>')
        parts.append('<path d="M-7 24 C-9 10 -3 2 0 -6 C3 2 9 10 7 24 Z" fill="%s"/>' % colour)
    else:  # chalk
        parts.append('<rect x="-11" y="0" width="22" height="100" rx="9" fill="%s"/>' % colour)
        parts.append('<rect x="-5" y="6" width="5" height="88" rx="2.5" fill="%s" opacity="0.6"/>' % light)
    reach = PEN_REACH[kind] * math.sqrt(0.5)
    body = '<g transform="translate(%.2f %.2f) rotate(-135)">\n  %s\n</g>\n' % (
        PEN_TIP[0] + reach, PEN_TIP[1] - reach, "\n  ".join(parts))
    return svg(128, 128, body)


def background_svg(look, top, bottom, seed):
    width, height = 1080, 1920
    rng = random.Random(seed)
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n') % (top, bottom)
    body = ['<rect width="%d" height="%d" fill="url(#g)"/>' % (width, height)]
    if look == "paper":
        for _ in range(140):
            x, y = rng.uniform(0, width), rng.uniform(0, height)
            body.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="%.2f"/>' % (
                x, y, rng.uniform(20, 90), rng.uniform(4, 14), shade(bottom, 0.9), rng.uniform(0.05, 0.15)))
    elif look == "grid":
        for x in range(0, width + 1, 60):
            body.append('<line x1="%d" y1="0" x2="%d" y2="%d" stroke="#b9cde6" stroke-width="2" opacity="0.5"/>' % (x, x, height))
        for y in range(0, height + 1, 60):
            body.append('<line x1="0" y1="%d" x2="%d" y2="%d" stroke="#b9cde6" stroke-width="2" opacity="0.5"/>' % (y, width, y))
        body.append('<line x1="150" y1="0" x2="150" y2="%d" stroke="#f4a3a8" stroke-width="4" opacity="0.7"/>' % height)
    elif look == "cosmos":
        for _ in range(220):
            x, y = rng.uniform(0, width), rng.uniform(0, height)
            body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" opacity="%.2f"/>' % (
                x, y, rng.choice([1.5, 2, 2.5, 3.5]), rng.uniform(0.35, 0.95)))
        for _ in range(3):
            x, y = rng.uniform(100, width - 100), rng.uniform(200, height - 200)
            body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.18"/>' % (
                x, y, rng.uniform(160, 320), shade(bottom, 1.4)))
    else:
        for i in range(3):
            body.append('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.25"/>' % (
                [180, 920, 540][i], [260, 900, 1700][i], [220, 300, 260][i]))
    return svg(width, height, "\n".join(body) + "\n", defs)


def texture_svg(texture, width, height, seed):
    """A horizontally tileable strip (the line textures) or a longer one (the shop trails)."""
    rng = random.Random(seed)
    mid = height / 2
    defs = ""
    body = []
    # A line texture repeats along the line, so only the trails get round ends.
    radius = height * 0.4 if width > 64 else 0
    if texture == "solid":
        body.append('<rect y="%.1f" width="%d" height="%.1f" rx="%.1f" fill="#ffffff"/>' % (height * 0.1, width, height * 0.8, radius))
    elif texture == "dotted":
        step = height
        for x in range(0, width, step):
            body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>' % (x + step / 2, mid, height * 0.38))
    elif texture == "dashed":
        step = height * 2
        for x in range(0, width, step):
            body.append('<rect x="%d" y="%.1f" width="%d" height="%.1f" rx="%.1f" fill="#ffffff"/>' % (
                x + step // 8, height * 0.15, step * 3 // 4, height * 0.7, height * 0.35))
    elif texture == "rainbow":
        band = height * 0.8 / len(RAINBOW)
        for i, colour in enumerate(RAINBOW):
            body.append('<rect y="%.2f" width="%d" height="%.2f" fill="%s"/>' % (height * 0.1 + i * band, width, band + 0.2, colour))
    else:
        body.append('<rect y="%.1f" width="%d" height="%.1f" rx="%.1f" fill="#ffffff" opacity="%s"/>' % (
            height * 0.12, width, height * 0.76, radius, {"brush": "0.9", "crayon": "0.85", "chalk": "0.75", "glitter": "0.8"}[texture]))
        specks = {"brush": 0, "crayon": 60, "chalk": 90, "glitter": 40}[texture] * width // 64
        for _ in range(specks):
            x, y = rng.uniform(0, width), rng.uniform(height * 0.12, height * 0.88)
            if texture == "glitter":
                body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>' % (x, y, rng.uniform(0.6, 1.4)))
            else:
                body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#000000" opacity="%.2f"/>' % (
                    x, y, rng.uniform(0.4, 1.0), rng.uniform(0.15, 0.4)))
        if texture == "brush":
            for k in range(3):
                y = height * (0.3 + 0.2 * k)
                body.append('<line x1="0" y1="%.1f" x2="%d" y2="%.1f" stroke="#000000" stroke-width="0.6" opacity="0.15"/>' % (y, width, y))
    return svg(width, height, "\n".join(body) + "\n", defs)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def dump(value):
    return json.dumps(value, indent=1) + "\n"


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    sprites = os.path.join(assets, "sprites")
    for i, texture in enumerate(TEXTURES):
        write(os.path.join(sprites, "lines", texture + ".svg"), texture_svg(texture, 64, 16, 100 + i))
        write(os.path.join(sprites, "trails", texture + ".svg"), texture_svg(texture, 256, 32, 200 + i))
    pens = []
    for name, kind, texture, colour, dot, scale, state, purchase, value in PENS:
        write(os.path.join(sprites, "pens", name + ".svg"), pen_svg(kind, colour))
        pens.append({
            "defaultState": state, "typePurchase": purchase, "sprite": "sprites/pens/" + name,
            "material": {"name": "Pen_" + name, "texture": "sprites/lines/" + texture, "color": colour},
            "line": "sprites/trails/" + texture, "color": colour, "dotColor": dot, "lineScale": scale, "value": value,
        })
    bgs = []
    for i, (name, look, top, bottom, kind, effect, win, outline, state, purchase, value) in enumerate(BACKGROUNDS):
        write(os.path.join(sprites, "backgrounds", name + ".svg"), background_svg(look, top, bottom, 300 + i))
        bgs.append({
            "defaultState": state, "typePurchase": purchase, "sprite": "sprites/backgrounds/" + name,
            "bgTypeEffect": kind, "bgEffect": effect, "specialEndgame": win, "color": outline, "value": value,
        })
    data = os.path.join(assets, "data")
    write(os.path.join(data, "ItemShopData.json"), dump({"format": 1, "pensInShop": pens, "bgsInShop": bgs}))
    for file_name, items in (("ReachPencil.json", PENS), ("ReachBackground.json", BACKGROUNDS)):
        steps = [{"unlockInLevel": 0, "skinIndex": 0}]
        steps += sorted(({"unlockInLevel": item[-1], "skinIndex": i} for i, item in enumerate(items)
                         if item[-2] == "UnlockByLevel"), key=lambda s: s["unlockInLevel"])
        write(os.path.join(data, file_name), dump({"format": 1, "data": steps}))


if __name__ == "__main__":
    main()
