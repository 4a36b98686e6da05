"""The daily reward screen: seven day cards, each with one shown reward control
(plain coins, a coin chest, an item chest or a room chest), the countdown and
the wallet the won coins fly to."""

import math

from ui import call, coin, fill, image, node, rect, text

ROOT = "DailyRewards"
KINDS = ["coins", "coins", "item", "coins", "room", "coins", "coinChest"]
COIN_QUANTITIES = [5, 7, 1, 10, 1, 15, 30]
CONTROLS = {"coins": "Coins", "coinChest": "CoinChest", "item": "ItemChest", "room": "RoomChest"}
HANDLERS = {"coins": "ButtonFuncCoins", "coinChest": "OpenChestCoins", "item": "OpenChestItem", "room": "OpenChestRoom"}
CHEST_COLOURS = {"coinChest": ("#9A5322", "#7A3E16", "#FFC928"), "item": ("#3A6FD8", "#2A52A8", "#E8EEF8"),
                 "room": ("#7B3FC4", "#5A2A94", "#FFC928")}
HINTS = {"item": "NEW ITEM", "room": "9 CHESTS"}
WALLET_ICON = (250, 880)
HEADLINE_REST = [0, 720, 0]
HEADLINE_START = [0, 1150, 0]
CARD = (300, 380)
WIDE_CARD = (980, 280)


def card_place(day):
    if day == 6:
        return (0, -540), WIDE_CARD
    return (-340 + 340 * (day % 3), 250 - 410 * (day // 3)), CARD


def chest(kind, shown):
    body, lid, band = CHEST_COLOURS.get(kind, CHEST_COLOURS["coinChest"])
    trim = [node("Band", rect((0, 0), (34, 110)), image(band, 4)),
            node("Lock", rect((0, 38), (40, 44)), image(band, 10))] if shown else []
    lid_trim = [node("Band", rect((0, 0), (34, 50)), image(band, 4))] if shown else []
    return node("Unit", rect((0, -10), (170, 110)), image(body, 16), children=trim + [
        node("LidHolder", rect((0, 62), (184, 50)), children=[
            node("Lid", rect((0, 0), (184, 50)), image(lid, 18), children=lid_trim)])])


def control(day, kind, shown):
    path = f"{ROOT}/Days/Day{day + 1}/{CONTROLS[kind]}"
    wide = card_place(day)[1] == WIDE_CARD
    top = card_place(day)[1][1] / 2
    title_at = (-330, 0) if wide else (0, top - 40)
    # A hidden control keeps only what the screen's code reaches.
    content = [node("Title", rect(title_at, (260, 70)), text(f"DAY {day + 1}", 56 if wide else 46, "#1F2D5C"))] if shown else []
    if kind == "coins" and shown:
        content.append(node("Pile", rect((0, 10), (200, 160)), children=[
            coin("Left", 96, (-46, -18)), coin("Right", 96, (46, -18)), coin("Top", 96, (0, 30))]))
    elif kind != "coins":
        if shown:
            content.append(node("Glow", rect((0, 0), (210, 210)), image("#FFFFFF8C", 105)))
        content.append(chest(kind, shown))
        if kind == "item":
            content.append(node("Reward", rect((0, 20), (170, 170)), image("#FFFFFF", sprite="ui/Clear.png")))
        if shown and kind in HINTS:
            content.append(node("Hint", rect((0, 45 - top), (260, 60)), text(HINTS[kind], 40, "#3A4570")))
        content.append(node("Caption", rect((0, 45 - top if kind == "item" else 0), (280, 90)),
                            text("", 64 if kind != "item" else 40, "#FFB000", "#5A3A00", 6, fit=24)))
    face = node("Face", rect((0, 8), (0, -8), (0, 0), (1, 1)), image("#FFFFFF", 40), children=content)
    button = {"type": "Button", "interactable": False, "targetGraphic": f"{path}/Face",
              "onClick": [call(ROOT, "DailyRewardsManager", HANDLERS[kind], path),
                          call(ROOT, "DailyRewardsManager", "BackgroundToDeffault", f"{path}/Face")]}
    return node(CONTROLS[kind], fill(), image("#0B1638", 40, True), button, active=shown, children=[face])


def day_card(day):
    pos, size = card_place(day)
    kind = KINDS[day]
    controls = [control(day, k, k == kind) for k in ["coins", "coinChest", "item", "room"]]
    amount = node("Amount", rect((330, 0) if size == WIDE_CARD else (0, 45 - size[1] / 2), (260, 80)), text("0", 60, "#FF9F1C", "#7A3E00", 5),
                  active=kind in ("coins", "coinChest"))
    claimed = node("Claimed", fill(), image("#0B163873", 40), active=False, children=[
        node("Pill", rect((0, 0), (230, 76)), image("#2ECC71", 38), transform={"rotation": [0, 0, 12]}, children=[
            node("Label", fill(), text("CLAIMED", 44, "#FFFFFF", "#1E8449", 5))])])
    return node(f"Day{day + 1}", rect(pos, size), children=controls + [amount, claimed])


def per_day(suffix):
    return [f"{ROOT}/Days/Day{d + 1}/{suffix}" for d in range(7)]


def manager():
    def controls(kind):
        return per_day(CONTROLS[kind])

    def faces(kind):
        return [p + "/Face" for p in controls(kind)]

    def parts(kind, part):
        return [p + "/Face/" + part for p in controls(kind)]

    appear = []
    for k in range(40):
        angle = math.radians(k * 137.5)
        radius = 14 + 3.2 * k
        appear.append([round(radius * math.cos(angle), 1), round(radius * math.sin(angle), 1), 0])
    return {
        "type": "DailyRewardsManager",
        "textCoins": f"{ROOT}/Wallet/Coins",
        "textDaysRewards": per_day("Amount"),
        "blackEffectCanvas": None,
        "headline": f"{ROOT}/Headline",
        "headlinePos": HEADLINE_REST,
        "headlineDeffaultPos": HEADLINE_START,
        "allDailyButtons": controls("coins"), "backgroundOnlyCoins": faces("coins"),
        "allCoinsChests": controls("coinChest"), "backgroundCoins": faces("coinChest"),
        "allItemsChests": controls("item"), "backgroundItems": faces("item"),
        "allRoomsChests": controls("room"), "backgroundRooms": faces("room"),
        "chestCoinsTops": parts("coinChest", "Unit/LidHolder/Lid"),
        "chestsItemsTops": parts("item", "Unit/LidHolder/Lid"),
        "chestsRoomsTops": parts("room", "Unit/LidHolder/Lid"),
        "chestCoinsUnit": parts("coinChest", "Unit"), "chestsItemsUnit": parts("item", "Unit"),
        "chestsRoomsUnit": parts("room", "Unit"),
        "textCoinsReward": parts("coinChest", "Caption"), "textReward": parts("item", "Caption"),
        "textRoomReward": parts("room", "Caption"),
        "rewardImages": parts("item", "Reward"),
        "timeTxt": f"{ROOT}/Countdown/Time",
        "deffaultChestTop": [0, 0, 0],
        "emptySprite": "ui/Clear.png",
        "coinExample": f"{ROOT}/CoinTemplate",
        "coinContainer": f"{ROOT}/FlyingCoins",
        "coinsQuanity": COIN_QUANTITIES,
        "coinsAppearPos": appear,
        "finalCoinsPos": [WALLET_ICON[0], WALLET_ICON[1], 0],
        "roomsCanvas": [],
        "currentRoom": ROOT,
        "claimedMarks": per_day("Claimed"),
    }


def screen():
    return node(ROOT, {"type": "Canvas", "minimumSize": [1080, 1920], "sortOrder": 30}, {"type": "LayoutRect"}, manager(), {"type": "MenuScreen"},
                active=False, children=[
        node("Backdrop", fill(), image("#0E1A40", catches=True)),
        node("Headline", rect(HEADLINE_REST[:2], (760, 170)), image("#FF8A3D", 85), children=[
            node("Label", fill(), text("DAILY REWARDS", 84, "#FFFFFF", "#9C3A00", 8, shadow=(0, -6), fit=40, pad=(50, 10)))]),
        node("Wallet", rect((350, 880), (300, 100)), image("#1F2D5C", 50), children=[
            coin("Icon", 80, (-100, 0)),
            node("Coins", rect((40, 0), (200, 90)), text("0", 60, "#FFE066", "#5A3A00", 5))]),
        node("Countdown", rect((0, 540), (640, 170)), image("#1F2D5C", 50), children=[
            node("Label", rect((0, 42), (600, 60)), text("NEXT REWARD IN", 40, "#9FB3E8")),
            node("Time", rect((0, -28), (600, 100)), text("00:00:00", 88, "#FFFFFF", "#0B1638", 6))]),
        node("Days", fill(), children=[day_card(d) for d in range(7)]),
        node("Close", rect((0, -840), (420, 130)), image("#7A1F24", 65, True),
             {"type": "Button", "targetGraphic": f"{ROOT}/Close/Face", "onClick": [call(ROOT, "MenuScreen", "Close")]},
             children=[
                 node("Face", rect((0, 7), (420, 116)), image("#FF5A5F", 58), children=[
                     node("Label", fill(), text("CLOSE", 64, "#FFFFFF", "#7A1F24", 6, shadow=(0, -5)))])]),
        coin("CoinTemplate", 70, active=False),
        node("FlyingCoins", fill()),
    ])
