#!/usr/bin/env python3
"""Writes the menu, the shop and the switching fade prefabs:
assets/prefabs/MainMenu.json, Shop.json and SwitchingFade.json.

The JSON files are the shipped assets (--check-assets validates them); this
script keeps their many widgets consistent. The shop's products and prices are
the table below, cheapest first (the catalogue in Game.json lists the same
items in the same order). Layout units are the canvases' reference
resolution, 1080 x 1920. Run from anywhere: python3 tools/screens/make_screens.py"""

import json
import os

from settings_screen import settings_button

PRODUCTS = [  # (item asset, price in coins)
    ("RedCap", 100), ("PartyCone", 150), ("StarShades", 200), ("SkiGoggles", 250),
    ("SharkFin", 300), ("TopHat", 400), ("SnorkelMask", 450), ("VikingHelmet", 500),
    ("DragonWings", 600), ("AngelWings", 700), ("JetPack", 850), ("Crown", 1000),
]

NAVY, NAVY_DARK, INK = "#1F2D5C", "#0E1838", "#14204A"
GOLD, GOLD_DARK, GOLD_TEXT, GOLD_OUTLINE = "#FFD43B", "#E89B00", "#FFE066", "#5A3A00"
GREEN, GREEN_DARK = "#2ECC71", "#1E8449"
BLUE, BLUE_DARK = "#4C8DFF", "#2F5FC4"
ORANGE, ORANGE_DARK = "#FF8A3D", "#C65A12"
PINK, PINK_DARK = "#FF8FB1", "#E0608A"
RED, RED_DARK = "#FF5A5F", "#A8242A"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    r = {"type": "LayoutRect"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        return r
    r.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)})
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(color, radius=0, catches=False, **extra):
    i = {"type": "Image", "color": color, "cornerRadius": radius, "catchesPointer": catches}
    i.update(extra)
    return i


def text(value, size, color="#FFFFFF", outline=None, width=0, align="MiddleCenter", **extra):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if outline:
        t.update({"outlineColor": outline, "outlineWidth": width})
    t.update(extra)
    return t


def obj(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def bind(target, component, handler, argument=None):
    b = {"target": target, "component": component, "handler": handler}
    if argument is not None:
        b["argument"] = argument
    return b


def coin(name, pos, diameter, anchor=(0.5, 0.5)):
    """A gold coin: a darker rim, a lighter face."""
    face = round(diameter * 0.78)
    return obj(name, [rect(anchor, pos, (diameter, diameter)), image(GOLD_DARK, diameter / 2)], [
        obj("Face", [rect(pos=(0, diameter * 0.04), size=(face, face)), image(GOLD, face / 2)])])


def chunky_button(name, path, pos, size, colors, label, label_size, on_click, extra_children=(), anchor=(0.5, 0.5),
                  active=True, label_outline=None):
    """A raised button: a darker base and its face 8 units up, the label (if any) on the face."""
    dark, light = colors
    radius = min(size) / 2 if min(size) < 120 else 40
    children = list(extra_children)
    if label:
        children.append(obj("Label", [rect(stretch=True), text(label, label_size, "#FFFFFF", label_outline or dark, 6,
                                                               shadowOffset=[0, -4])]))
    face = obj("Face", [rect(pos=(0, 8), size=(size[0], size[1] - 12)), image(light, radius)], children)
    return obj(name, [rect(anchor, pos, size), image(dark, radius, True),
                      {"type": "Button", "targetGraphic": path + "/Face", "onClick": on_click}], [face], active)


# ---------------------------------------------------------------- menu

def menu_button(name, pos, colors, label, handler, icon, active):
    path = "Menu/Menu Canvas/" + name
    return chunky_button(name, path, pos, (210, 230), colors, None, 0, [bind("Menu", "UIManager", handler)],
                         extra_children=icon + [obj("Caption", [rect((0.5, 0), (0, 40), (210, 60)),
                                                                text(label, 46, "#FFFFFF", colors[0], 6)])],
                         anchor=(0.5, 0.5), active=active)


def menu():
    wallet = obj("Wallet", [rect((0, 1), (36, -36), (330, 110), (0, 1)), image(NAVY, 55)], [
        coin("Coin", (62, 0), 84, anchor=(0, 0.5)),
        obj("Amount", [rect((0.5, 0.5), (45, 0), (230, 100)), text("0", 64, GOLD_TEXT, GOLD_OUTLINE, 5)]),
    ])
    piggy = obj("Piggy Bank", [rect((1, 1), (-36, -36), (420, 130), (1, 1)), image(NAVY, 55),
                               {"type": "PiggyBankDisplay", "fill": "Menu/Menu Canvas/Piggy Bank/Bar/Fill",
                                "label": "Menu/Menu Canvas/Piggy Bank/Amount"}], [
        obj("Pig", [rect((0, 0.5), (72, -2), (104, 92)), image(PINK, 46)], [
            obj("Ear", [rect((0.5, 0.5), (-26, 40), (30, 30)), image(PINK_DARK, 12)]),
            obj("Snout", [rect((0.5, 0.5), (30, -10), (44, 32)), image(PINK_DARK, 16)]),
            obj("Eye", [rect((0.5, 0.5), (6, 16), (14, 14)), image(NAVY_DARK, 7)]),
            obj("Slot", [rect((0.5, 0.5), (-4, 42), (36, 8)), image(NAVY_DARK, 4)]),
        ]),
        obj("Bar", [rect((0, 0.5), (273, 18), (250, 36)), image(NAVY_DARK, 18)], [
            obj("Fill", [rect(stretch=True), image(PINK, 18, fillMethod="Horizontal", fillAmount=0)])]),
        obj("Amount", [rect((0, 0.5), (273, -26), (250, 48)), text("0/0", 38, "#FFFFFF")]),
    ])
    shop_icon = [obj("Icon", [rect((0.5, 0.5), (0, 28), (150, 150)),
                              image("#FFFFFF", 0, sprite="portrait:meshes/items/Crown.json")])]

    def placeholder_icon(color, label):
        return [obj("Icon", [rect((0.5, 0.5), (0, 30), (120, 120)), image(color, 60)], [
            obj("Glyph", [rect(stretch=True), text(label, 70, "#FFFFFF", NAVY_DARK, 5)])])]

    shop = menu_button("Shop Button", (390, 80), (ORANGE_DARK, ORANGE), "SHOP", "OpenShop", shop_icon, True)
    shop["components"].append({"type": "ButtonScaler", "MaxScale": [1.08, 1.08, 1], "Easing": "InOutSine", "time": 0.6})
    # Places for the screens still to come; each is switched on by the change that brings its screen.
    daily = menu_button("Daily Button", (-390, 80), (BLUE_DARK, BLUE), "DAILY", "OpenDaily",
                        placeholder_icon(BLUE_DARK, "7"), True)
    # A mark while a day's reward is due.
    daily["components"].append({"type": "DailyBadge", "badge": "Menu/Menu Canvas/Daily Button/Badge"})
    daily["children"].append(obj("Badge", [rect((1, 1), (-14, -14), (84, 84)), image(RED_DARK, 42)], [
        obj("Inner", [rect(size=(70, 70)), image(RED, 35)]),
        obj("Mark", [rect(stretch=True), text("!", 52, "#FFFFFF", RED_DARK, 4)])], active=False))

    def counted(button, counts):
        """The spins or chests left, on a red badge at the control's corner; the control is off at 0."""
        path = "Menu/Menu Canvas/" + button["name"]
        button["components"].append({"type": "DropCountBadge", "counts": counts, "label": path + "/Badge/Count",
                                     "control": path})
        button["children"].append(obj("Badge", [rect((1, 1), (-14, -14), (84, 84)), image(RED_DARK, 42)], [
            obj("Inner", [rect(size=(70, 70)), image(RED, 35)]),
            obj("Count", [rect(stretch=True), text("0", 48, "#FFFFFF", RED_DARK, 4)])]))
        return button

    wheel_icon = [obj("Icon", [rect((0.5, 0.5), (0, 30), (130, 130)), image("#FFFFFF", 0, sprite="wedge-360")], [
        obj("Slice A", [rect(size=(130, 130)), image(RED, 0, sprite="wedge-90")]),
        obj("Slice B", [rect(size=(130, 130)), image(GOLD, 0, sprite="wedge-90"), ]),
        obj("Hub", [rect(size=(34, 34)), image(NAVY_DARK, 17)])])]
    wheel_icon[0]["children"][1]["transform"] = {"rotation": [0, 0, 180]}
    wheel = counted(menu_button("Wheel Button", (390, -200), (GREEN_DARK, GREEN), "WHEEL", "OpenFortune",
                                wheel_icon, True), "WheelSpins")
    chest_icon = [obj("Icon", [rect((0.5, 0.5), (0, 26), (130, 100)), image("#8B4A1C", 16)], [
        obj("Lid", [rect((0.5, 1), (0, -8), (140, 40)), image("#6B3410", 14)]),
        obj("Band", [rect(size=(22, 100)), image(GOLD, 4)]),
        obj("Lock", [rect((0.5, 0.5), (0, 10), (30, 34)), image(GOLD_TEXT, 6)])])]
    chest = counted(menu_button("Chest Button", (-390, -200), (ORANGE_DARK, GOLD_DARK), "CHEST", "OpenChestRandom",
                                chest_icon, True), "ChestsToOpen")
    canvas = obj("Menu Canvas", [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "sortOrder": 20}, {"type": "LayoutRect"},
        {"type": "ActivationBindings", "onEnabled": [
            bind("Menu", "UIManager", "RenewMoneyCount"),
            bind("Menu/Menu Canvas/Shop Button", "ButtonScaler", "StartScaling")]}],
        [wallet, piggy, settings_button(), shop, daily, wheel, chest])

    level = obj("Level", [rect((0.5, 1), (0, -40), (320, 100), (0.5, 1)), image(NAVY, 50)], [
        obj("Label", [rect(stretch=True), text("Level 1", 58, "#FFFFFF", NAVY_DARK, 4, padding=[34, 8], bestFit=True,
                                               minSize=30, maxSize=58)])])
    coins = obj("Coins", [rect((1, 1), (-36, -40), (250, 100), (1, 1)), image(NAVY, 50)], [
        coin("Coin", (56, 0), 72, anchor=(0, 0.5)),
        obj("Amount", [rect((0.5, 0.5), (36, 0), (160, 90)), text("0", 58, GOLD_TEXT, GOLD_OUTLINE, 5)]),
    ])
    top_bar = obj("Top Bar", [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "sortOrder": 5}, {"type": "LayoutRect"},
        {"type": "UILevelCounter", "lvlText": "Menu/Top Bar/Level/Label"},
        {"type": "LevelCoinCounter", "label": "Menu/Top Bar/Coins/Amount"},
        {"type": "ActivationBindings", "onEnabled": [bind("Menu/Top Bar", "UILevelCounter", "RenewLvlTextInf")]}],
        [level, coins], active=False)

    root = obj("Menu", [
        {"type": "UIManager", "moneyCount": "Menu/Menu Canvas/Wallet/Amount", "canvasMenu": "Menu/Menu Canvas",
         "topBar": "Menu/Top Bar", "canvasShop": None, "canvasFortune": None, "chestRandom": None,
         "canvasDaily": None},
        {"type": "FPSDisplay"}], [canvas, top_bar])
    return root


# ---------------------------------------------------------------- shop

TILE = (240, 420)
COLUMNS = [-390, -130, 130, 390]
ROWS = [386, -60, -506]


def tile(index, item, price):
    path = "Shop/Grid/Tile %d" % index
    x, y = COLUMNS[index % 4], ROWS[index // 4]
    buy = chunky_button("Buy", path + "/Buy", (0, -92), (210, 84), (GREEN_DARK, GREEN), None, 0, [
        bind("Shop", "ShopFunc", "GetPay", price),
        bind("Shop", "ShopFunc", "GetItem", item),
        bind("Shop", "ShopFunc", "DeactivateButton", path + "/Buy"),
        bind("Shop", "ShopFunc", "RenewMoneyCount")])
    buy["children"][0]["children"] = [
        obj("Price Tag", [rect(stretch=True)], [
            coin("Coin", (36, 0), 44, anchor=(0, 0.5)),
            obj("Price", [{"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [28, 0],
                           "sizeDelta": [-72, -10]},
                          text(str(price), 48, "#FFFFFF", GREEN_DARK, 5, bestFit=True, minSize=24, maxSize=48)])]),
        obj("Owned", [rect(stretch=True), text("OWNED", 40, "#FFFFFF", GREEN_DARK, 5)], active=False)]
    # Once owned the button is off: its face greys and "OWNED" replaces the price.
    next(c for c in buy["components"] if c["type"] == "Button")["disabledColor"] = [0.62, 0.68, 0.72, 1]
    wear = chunky_button("Wear", path + "/Wear", (0, -170), (190, 64), (BLUE_DARK, BLUE), "WEAR", 40,
                         [bind(path, "ProductTile", "Wear")], active=False)
    worn = obj("Worn", [rect((0.5, 0.5), (0, -170), (190, 64)), image(ORANGE, 32)], [
        obj("Label", [rect(stretch=True), text("WORN", 40, "#FFFFFF", ORANGE_DARK, 5)])], active=False)
    return obj("Tile %d" % index, [
        rect((0.5, 0.5), (x, y), TILE), image("#F4F7FF", 36),
        {"type": "ProductTile", "item": item, "picture": path + "/Picture", "title": path + "/Name",
         "buyButton": path + "/Buy", "priceLabel": path + "/Buy/Face/Price Tag/Price",
         "priceTag": path + "/Buy/Face/Price Tag", "ownedLabel": path + "/Buy/Face/Owned",
         "wearButton": path + "/Wear", "wornBadge": path + "/Worn"}], [
        obj("Halo", [rect((0.5, 0.5), (0, 98), (196, 196)), image("#DDE6FF", 98)]),
        obj("Picture", [rect((0.5, 0.5), (0, 98), (190, 190)), image("#FFFFFF", 0)]),
        obj("Name", [rect((0.5, 0.5), (0, -24), (226, 56)),
                     text(item, 38, NAVY, bestFit=True, minSize=24, maxSize=38)]),
        buy, wear, worn])


def shop():
    wallet = obj("Wallet", [rect((0, 1), (36, -40), (330, 110), (0, 1)), image(NAVY, 55)], [
        coin("Coin", (62, 0), 84, anchor=(0, 0.5)),
        obj("Amount", [rect((0.5, 0.5), (45, 0), (230, 100)), text("0", 64, GOLD_TEXT, GOLD_OUTLINE, 5)]),
    ])
    close = chunky_button("Close", "Shop/Close", (-100, -95), (130, 130), (RED_DARK, RED), "X", 72,
                          [bind("Shop", "MenuScreen", "Close")], anchor=(1, 1))
    title = obj("Title", [rect((0.5, 1), (0, -210), (700, 130)), text("SHOP", 110, "#FFFFFF", ORANGE_DARK, 9,
                                                                      shadowOffset=[0, -7])])
    hint = obj("Hint", [rect((0.5, 0), (0, 120), (1000, 80)),
                        text("Buy with the coins you win, then WEAR it", 42, "#C9D6FF")])
    grid = obj("Grid", [rect(stretch=True)], [tile(i, item, price) for i, (item, price) in enumerate(PRODUCTS)])
    return obj("Shop", [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "minimumSize": [1080, 1760], "sortOrder": 30},
        {"type": "LayoutRect"},
        {"type": "ShopFunc", "moneyCount": "Shop/Wallet/Amount", "allProducts": [item for item, _ in PRODUCTS],
         "buyButtons": ["Shop/Grid/Tile %d/Buy" % i for i in range(len(PRODUCTS))]},
        {"type": "MenuScreen"}], [
        obj("Backdrop", [rect(stretch=True), image(INK, 0, True)]),
        title, wallet, close, grid, hint], active=False)


def switching_fade():
    return obj("Switching Fade", [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "sortOrder": 100}, {"type": "LayoutRect"},
        {"type": "CanvasEffectManager", "blackEffect": "Switching Fade/Black"}], [
        obj("Black", [rect(stretch=True), image([0, 0, 0, 0], 0, False)])])


def write(name, root):
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "assets", "prefabs", name + ".json")
    with open(path, "w") as out:
        out.write('{\n "type": "Prefab",\n "objects": [\n')
        out.write(dump(root, 2))
        out.write('\n ]\n}\n')


def dump(o, indent):
    """One object per line, children indented: readable diffs."""
    pad = " " * indent
    children = o.get("children")
    head = {k: v for k, v in o.items() if k != "children"}
    line = json.dumps(head, separators=(", ", ": "))
    if not children:
        return pad + line
    inner = ",\n".join(dump(c, indent + 2) for c in children)
    return pad + line[:-1] + ', "children": [\n' + inner + "\n" + pad + "]}"


if __name__ == "__main__":
    write("MainMenu", menu())
    write("Shop", shop())
    write("SwitchingFade", switching_fade())
