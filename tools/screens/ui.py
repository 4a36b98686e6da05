"""Small builders for UI prefab objects: a LayoutRect plus whatever the element
draws, addressed by paths from the prefab's root."""

import json


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "LayoutRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def fill():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color, radius=0, catches=False, sprite=None):
    i = {"type": "Image", "color": color, "catchesPointer": catches}
    if radius:
        i["cornerRadius"] = radius
    if sprite is not None:
        i["sprite"] = sprite
    return i


def text(value, size, color="#FFFFFF", outline=None, width=0, align="MiddleCenter", shadow=None, fit=None, pad=None):
    """A label; `pad` keeps it that far inside each edge of its box (a title on a pill)."""
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outlineColor"] = outline
        t["outlineWidth"] = width
    if shadow:
        t["shadowOffset"] = list(shadow)
    if fit:
        t["bestFit"] = True
        t["minSize"] = fit
        t["maxSize"] = size
    if pad:
        t["padding"] = list(pad)
    return t


def node(name, *components, children=(), active=True, transform=None):
    o = {"name": name, "components": list(components)}
    if not active:
        o["active"] = False
    if transform:
        o["transform"] = transform
    if children:
        o["children"] = list(children)
    return o


def call(target, component, handler, argument=None):
    c = {"target": target, "component": component, "handler": handler}
    if argument is not None:
        c["argument"] = argument
    return c


def coin(name, size, pos=(0, 0), active=True):
    """A gold coin: rim, face and a shine."""
    return node(name, rect(pos, (size, size)), image("#E89B00", size / 2), active=active, children=[
        node("Face", rect((0, size * 0.04), (size * 0.8, size * 0.8)), image("#FFD43B", size * 0.4)),
        node("Shine", rect((-size * 0.14, size * 0.18), (size * 0.22, size * 0.22)), image("#FFF6C8", size * 0.11)),
    ])


def _lines(o, depth, out):
    """One object per line, its children indented below it."""
    pad = " " * depth
    head = {k: v for k, v in o.items() if k != "children"}
    body = json.dumps(head)
    if "children" not in o:
        out.append(pad + body)
        return
    out.append(pad + body[:-1] + ', "children": [')
    for i, child in enumerate(o["children"]):
        _lines(child, depth + 1, out)
        if i + 1 < len(o["children"]):
            out[-1] += ","
    out.append(pad + "]}")


def write_prefab(path, root):
    lines = []
    _lines(root, 2, lines)
    with open(path, "w") as out:
        out.write('{\n "type": "Prefab",\n "objects": [\n' + "\n".join(lines) + "\n ]\n}\n")
