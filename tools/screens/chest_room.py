"""The chest room: the best prize shown in advance behind a spinning glow, nine
closed chests, three keys, the key refill and the way out."""

from ui import call, coin, fill, image, node, rect, text

ROOT = "ChestRoom"
HEADLINE_REST = [0, 740, 0]
HEADLINE_START = [0, 1150, 0]
LID_CLOSED = [0, 55, 0]
LID_OPEN = [0, 120, 0]


def chest_place(i):
    return (-340 + 340 * (i % 3), 120 - 260 * (i // 3))


def chest(i):
    path = f"{ROOT}/Chests/Chest{i + 1}"
    press = [call(ROOT, "ChestRoomFunc", "ChestOpenFunc", f"{path}/Closed/Lid"),
             call(ROOT, "ChestRoomFunc", "DisableButton", path),
             call(ROOT, "ChestRoomFunc", "PasteImageReward", f"{path}/Reward"),
             call(ROOT, "ChestRoomFunc", "KeyRemove"),
             call(ROOT, "ChestRoomFunc", "PrepareTextToRenew", f"{path}/Caption")]
    return node(f"Chest{i + 1}", rect(chest_place(i), (300, 240)), image("#FFFFFF1A", 34, True),
                {"type": "Button", "onClick": press}, children=[
        node("Reward", rect((0, 24), (130, 130)), image("#FFFFFF", sprite="ui/Clear.png")),
        node("Caption", rect((0, -80), (280, 70)), text("+0", 60, "#FFE066", "#5A3A00", 6), active=False),
        node("Closed", rect((0, -10), (220, 180)), children=[
            node("Body", rect((0, -25), (220, 130)), image("#9A5322", 18), children=[
                node("Band", rect((0, 0), (40, 130)), image("#FFC928", 4)),
                node("Lock", rect((0, 30), (48, 52)), image("#FFC928", 12), children=[
                    node("Hole", rect((0, -4), (14, 22)), image("#5A2E0E", 7))])]),
            node("Lid", rect(LID_CLOSED[:2], (236, 62)), image("#7A3E16", 20), children=[
                node("Band", rect((0, 0), (40, 62)), image("#FFC928", 4))])]),
    ])


def key(i):
    return node(f"Slot{i + 1}", rect((-150 + 150 * i, 0), (130, 130)), image("#FFFFFF1F", 65), children=[
        node("Key", rect((0, 0), (130, 130)), image("#FFFFFF00"), children=[
            node("Ring", rect((0, 28), (64, 64)), image("#FFC928", 32), children=[
                node("Hole", rect((0, 0), (26, 26)), image("#3B1D6E", 13))]),
            node("Shaft", rect((0, -18), (18, 64)), image("#FFC928", 6)),
            node("Tooth1", rect((16, -30), (22, 12)), image("#FFC928", 4)),
            node("Tooth2", rect((16, -46), (22, 12)), image("#FFC928", 4))])])


def pill_button(name, pos, size, base, face, label, clicks):
    return node(name, rect(pos, size), image(base, size[1] / 2, True),
                {"type": "Button", "targetGraphic": f"{ROOT}/{name}/Face", "onClick": clicks}, children=[
        node("Face", rect((0, 7), (size[0], size[1] - 14)), image(face, (size[1] - 14) / 2), children=[
            node("Label", fill(), text(label, 56, "#FFFFFF", base, 6, shadow=(0, -5), fit=30))])])


def manager():
    chests = [f"{ROOT}/Chests/Chest{i + 1}" for i in range(9)]
    return {
        "type": "ChestRoomFunc",
        "moneyCount": f"{ROOT}/Wallet/Coins",
        "allChestsGO": [c + "/Closed" for c in chests],
        "chestTopOpenPos": LID_OPEN,
        "openTime": 0.8,
        "keys": [f"{ROOT}/Keys/Slot{i + 1}/Key" for i in range(3)],
        "noThanksButton": f"{ROOT}/NoThanks",
        "headline": f"{ROOT}/Headline",
        "headlinePos": HEADLINE_REST,
        "headlineDeffaultPos": HEADLINE_START,
        "deffaultTopChestPos": LID_CLOSED,
        "topChest": [c + "/Closed/Lid" for c in chests],
        "allChests": chests,
        "refillKeysButton": f"{ROOT}/MoreKeys",
        "bestRewardEffects": f"{ROOT}/BestPrize/Glow",
        "bestReward": f"{ROOT}/BestPrize/Picture",
        "coinSprite": "ui/Coin.png",
        "allAddedCoinsText": [c + "/Caption" for c in chests],
        "coinExample": f"{ROOT}/CoinTemplate",
        "coinContainer": f"{ROOT}/FlyingCoins",
        "finalCointPoint": f"{ROOT}/Wallet/Icon",
        "textToRenew": False,
    }


def rays():
    return [node(f"Ray{k}", rect((0, 0), (460, 64)), image("#FFE0664D", 32),
                 transform={"rotation": [0, 0, 45 * k]}) for k in range(4)]


def screen():
    return node(ROOT, {"type": "Canvas", "minimumSize": [1080, 1920], "sortOrder": 30}, {"type": "LayoutRect"}, manager(), {"type": "MenuScreen"},
                active=False, children=[
        node("Backdrop", fill(), image("#2A1458", catches=True)),
        node("Headline", rect(HEADLINE_REST[:2], (760, 170)), image("#FF8A3D", 85), children=[
            node("Label", fill(), text("CHEST ROOM", 84, "#FFFFFF", "#9C3A00", 8, shadow=(0, -6), fit=40, pad=(50, 10)))]),
        node("Wallet", rect((350, 890), (300, 100)), image("#1F2D5C", 50), children=[
            coin("Icon", 80, (-100, 0)),
            node("Coins", rect((40, 0), (200, 90)), text("0", 60, "#FFE066", "#5A3A00", 5))]),
        node("BestPrize", rect((0, 470), (460, 460)), children=[
            node("Glow", rect((0, 0), (460, 460)), children=rays()),
            node("Halo", rect((0, 0), (280, 280)), image("#FFF3B080", 140)),
            node("Picture", rect((0, 0), (240, 240)), image("#FFFFFF", sprite="ui/Clear.png")),
            node("Label", rect((0, -175), (420, 70)), image("#FF5A5F", 35), children=[
                node("Text", fill(), text("BEST PRIZE", 46, "#FFFFFF", "#7A1F24", 5))])]),
        node("Chests", fill(), children=[chest(i) for i in range(9)]),
        node("Keys", rect((0, -600), (460, 130)), children=[key(i) for i in range(3)]),
        pill_button("MoreKeys", (-230, -790), (400, 130), "#1E8449", "#2ECC71", "+3 KEYS",
                    [call(ROOT, "ChestRoomFunc", "RefillKeys")]),
        pill_button("NoThanks", (230, -790), (400, 130), "#4A4F6B", "#7D84A8", "NO THANKS",
                    [call(ROOT, "MenuScreen", "Close")]),
        node("Close", rect((-450, 880), (110, 110)), image("#7A1F24", 55, True),
             {"type": "Button", "targetGraphic": f"{ROOT}/Close/Face", "onClick": [call(ROOT, "MenuScreen", "Close")]},
             children=[
                 node("Face", rect((0, 5), (110, 100)), image("#FF5A5F", 50), children=[
                     node("Label", fill(), text("X", 60, "#FFFFFF", "#7A1F24", 5))])]),
        coin("CoinTemplate", 64, active=False),
        node("FlyingCoins", fill()),
    ])
