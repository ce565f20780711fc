"""The reward stickers of the home theme: a round badge with a simple friendly picture."""
import math

from kit.png import write_png


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def inside_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_rect(x, y, cx, cy, w, h):
    return abs(x - cx) <= w / 2 and abs(y - cy) <= h / 2


def inside_star(x, y, cx, cy, r_out, r_in, points=5):
    angle = math.atan2(y - cy, x - cx) - math.pi / 2
    dist = math.hypot(x - cx, y - cy)
    sector = (2 * math.pi) / points
    a = (angle % sector) / sector  # 0..1 across one point
    edge = r_in + (r_out - r_in) * (1 - abs(a * 2 - 1))
    return dist <= edge


def inside_triangle(x, y, pts):
    (x1, y1), (x2, y2), (x3, y3) = pts
    d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2)
    d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3)
    d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


# Each picture is a list of (test, colour) drawn in order over the badge.
def picture(kind, main, accent):
    m, a, ink = hex_rgb(main), hex_rgb(accent), hex_rgb("#2B2B3A")
    if kind == "ball":
        return [(lambda x, y: inside_circle(x, y, .5, .5, .28), m),
                (lambda x, y: inside_rect(x, y, .5, .5, .56, .08) and inside_circle(x, y, .5, .5, .28), a)]
    if kind == "drum":
        return [(lambda x, y: inside_rect(x, y, .5, .45, .5, .3), m),
                (lambda x, y: inside_rect(x, y, .5, .62, .5, .06), a),
                (lambda x, y: inside_rect(x, y, .5, .28, .5, .06), a)]
    if kind == "teddy":
        return [(lambda x, y: inside_circle(x, y, .33, .7, .09) or inside_circle(x, y, .67, .7, .09), m),
                (lambda x, y: inside_circle(x, y, .5, .52, .22), m),
                (lambda x, y: inside_circle(x, y, .42, .57, .03) or inside_circle(x, y, .58, .57, .03), ink),
                (lambda x, y: inside_circle(x, y, .5, .45, .06), a)]
    if kind == "remote":
        return [(lambda x, y: inside_rect(x, y, .5, .5, .22, .56), m),
                (lambda x, y: inside_circle(x, y, .5, .66, .05), a),
                (lambda x, y: inside_circle(x, y, .5, .5, .04) or inside_circle(x, y, .5, .38, .04), hex_rgb("#FFFFFF"))]
    if kind == "star":
        return [(lambda x, y: inside_star(x, y, .5, .5, .32, .14), m)]
    if kind == "popcorn":
        return [(lambda x, y: inside_triangle(x, y, ((.3, .62), (.7, .62), (.5, .22))), a),
                (lambda x, y: any(inside_circle(x, y, cx, .68, .09) for cx in (.36, .5, .64)), m)]
    if kind == "sock":
        return [(lambda x, y: inside_rect(x, y, .45, .55, .18, .36), m),
                (lambda x, y: inside_rect(x, y, .55, .32, .38, .14), m),
                (lambda x, y: inside_rect(x, y, .45, .7, .18, .06), a)]
    if kind == "shirt":
        return [(lambda x, y: inside_rect(x, y, .5, .45, .34, .36), m),
                (lambda x, y: inside_rect(x, y, .5, .6, .62, .12), m),
                (lambda x, y: inside_circle(x, y, .5, .64, .06), a)]
    if kind == "hat":
        return [(lambda x, y: inside_triangle(x, y, ((.28, .3), (.72, .3), (.5, .74))), m),
                (lambda x, y: inside_circle(x, y, .5, .76, .06), a),
                (lambda x, y: inside_rect(x, y, .5, .3, .5, .07), a)]
    raise ValueError(kind)


def write_sticker(path, kind, main, accent, size=96):
    layers = picture(kind, main, accent)
    badge, rim = hex_rgb("#FFF6E0"), hex_rgb("#E0A040")

    def pixel(x, y):
        if not inside_circle(x, y, .5, .5, .48):
            return (0, 0, 0, 0)
        colour = rim if not inside_circle(x, y, .5, .5, .44) else badge
        for test, c in layers:
            if test(x, y):
                colour = c
        return (*colour, 255)

    write_png(path, size, size, pixel)
