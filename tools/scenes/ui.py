"""Small builders for scene documents: objects, rectangles, shapes, labels and buttons."""
import json

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


class Ids:
    """Hands out ids unique within one document."""

    def __init__(self):
        self.used = set()

    def make(self, name):
        base = name[0].lower() + name[1:]
        candidate, n = base, 2
        while candidate in self.used:
            candidate, n = "%s%d" % (base, n), n + 1
        self.used.add(candidate)
        return candidate


IDS = Ids()


def reset_ids():
    global IDS
    IDS = Ids()


def obj(name, components=(), children=(), id=None, active=True, **keys):
    node = {"id": id or IDS.make(name), "name": name}
    if id:
        IDS.used.add(id)
    if not active:
        node["active"] = False
    node.update(keys)
    node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def ref(id, component=None):
    r = {"ref": id}
    if component:
        r["component"] = component
    return r


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, full=False):
    if full:
        c = {"type": "RectTransform"}
        c.update(FULL)
        return c
    c = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        c["pivot"] = list(pivot)
    return c


def shape(color, radius=0, ellipse=False, outline=None, outline_width=0, raycast=True):
    c = {"type": "Image", "color": color}
    if ellipse:
        c["shape"] = "Ellipse"
    else:
        c["shape"] = "Rectangle"
        if radius:
            c["cornerRadius"] = radius
    if outline:
        c["outlineColor"] = outline
        c["outlineWidth"] = outline_width or 4
    if not raycast:
        c["raycastTarget"] = False
    return c


def picture(sprite="", color="#FFFFFF", raycast=False, **extra):
    c = {"type": "Image", "color": color, "preserveAspect": True}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def label(text="", size=32, color="#3E2723", align="MiddleCenter", key=None, wrap=True):
    comps = [{"type": "Label", "text": text, "fontSize": size, "color": color,
              "alignment": align, "wrap": wrap, "raycastTarget": False}]
    if key:
        comps.append({"type": "LocalizedTextComponent", "key": key})
    return comps


def box(name, pos, size, color, radius=0, anchor=(0.5, 0.5), ellipse=False, children=(),
        outline=None, raycast=False, **keys):
    return obj(name, [rect(pos, size, anchor), shape(color, radius, ellipse, outline,
                                                     raycast=raycast)], children, **keys)


def text(name, pos, size, txt="", font=32, color="#3E2723", key=None, anchor=(0.5, 0.5),
         align="MiddleCenter", **keys):
    return obj(name, [rect(pos, size, anchor)] + label(txt, font, color, align, key), **keys)


def button(name, pos, size, color, behaviour, children=(), anchor=(0.5, 0.5), radius=None,
           ellipse=False, id=None, active=True):
    """A tappable rounded shape with a light rim; `behaviour` is the click component."""
    r = min(size) * 0.3 if radius is None else radius
    comps = [rect(pos, size, anchor), shape(color, r, ellipse, "#FFFFFFCC", 5), behaviour]
    return obj(name, comps, children, id=id, active=active)


def preset(value):
    return {"type": "UIButtonPreset", "uiButtonPreset": value}


def canvas_components(order=0):
    return [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}]


def write(path, comment, document):
    with open(path, "w", encoding="utf-8") as f:
        for line in comment.strip().splitlines():
            f.write("// " + line + "\n")
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")
