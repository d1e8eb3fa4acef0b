#!/usr/bin/env python3
"""Writes the track layouts of content/tracks/ from their shapes (run by hand; the JSON files
are the content the game reads). Each shape is a closed centre line in driving order, point 0
on the start line, counter-clockwise unless the shape says otherwise."""
import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "tracks")


def arc(cx, cy, r, a0, a1, step=3.0):
    """Points on an arc from angle a0 to a1 (degrees), about `step` units apart, a1 excluded."""
    length = abs(math.radians(a1 - a0)) * r
    n = max(2, int(round(length / step)))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n)]


def line(x0, y0, x1, y1, step=5.0):
    n = max(1, int(round(math.hypot(x1 - x0, y1 - y0) / step)))
    return [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]


def rounded_polygon(corners, radius, step=5.0, radii=None):
    """A closed line through the rounded corners of a polygon given counter-clockwise (or
    clockwise: inner corners turn the other way). Starts in the middle of the first side."""
    pts = []
    n = len(corners)
    radii = radii or [radius] * n
    arcs = []
    for i in range(n):
        p0, p1, p2 = corners[i - 1], corners[i], corners[(i + 1) % n]
        d0 = norm((p1[0] - p0[0], p1[1] - p0[1]))
        d1 = norm((p2[0] - p1[0], p2[1] - p1[1]))
        r = radii[i]
        turn = math.atan2(d0[0] * d1[1] - d0[1] * d1[0], d0[0] * d1[0] + d0[1] * d1[1])
        t = r * math.tan(abs(turn) / 2)
        a = (p1[0] - d0[0] * t, p1[1] - d0[1] * t)
        b = (p1[0] + d1[0] * t, p1[1] + d1[1] * t)
        side = 1 if turn > 0 else -1
        c = (a[0] - d0[1] * r * side, a[1] + d0[0] * r * side)
        a0 = math.degrees(math.atan2(a[1] - c[1], a[0] - c[0]))
        arcs.append((a, b, c, a0, a0 + math.degrees(turn), r))
    for i in range(n):
        a, b, c, a0, a1, r = arcs[i]
        nxt = arcs[(i + 1) % n][0]
        if i == 0:
            pass
        pts += arc(c[0], c[1], r, a0, a1, 3.0)
        pts += line(b[0], b[1], nxt[0], nxt[1], step)
    # Start in the middle of the side after the last corner.
    mid = len(pts) - len(line(arcs[-1][1][0], arcs[-1][1][1], arcs[0][0][0], arcs[0][0][1], step)) // 2
    return pts[mid:] + pts[:mid]


def norm(v):
    l = math.hypot(v[0], v[1])
    return (v[0] / l, v[1] / l)


def starting_near(pts, x, y):
    """The same closed line, starting from its point nearest (x, y): the start line and the
    grid behind it then sit on a straight."""
    best = min(range(len(pts)), key=lambda i: math.hypot(pts[i][0] - x, pts[i][1] - y))
    return pts[best:] + pts[:best]


def rounded(pts):
    return [[round(x, 2), round(y, 2)] for x, y in pts]


def outside_zones(pts, width, offset, kind, every=1, min_turn=6.0, length=3.0):
    """Friction zones on the run-off outside the bends."""
    zones = []
    n = len(pts)
    for i in range(0, n, every):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        d0 = norm((p1[0] - p0[0], p1[1] - p0[1]))
        d1 = norm((p2[0] - p1[0], p2[1] - p1[1]))
        turn = math.degrees(math.atan2(d0[0] * d1[1] - d0[1] * d1[0], d0[0] * d1[0] + d0[1] * d1[1]))
        if abs(turn) < min_turn:
            continue
        d = norm((d0[0] + d1[0], d0[1] + d1[1]))
        left = (-d[1], d[0])
        s = -1 if turn > 0 else 1
        dist = width / 2 + offset / 2 + 0.05
        zones.append({"kind": kind,
                      "center": [round(p1[0] + left[0] * s * dist, 2), round(p1[1] + left[1] * s * dist, 2)],
                      "size": [length, round(offset * 0.8, 2)],
                      "rotation": round(math.degrees(math.atan2(d[1], d[0])), 1),
                      "friccion": 2.5})
    return zones


def _dir(pts, i):
    n = len(pts)
    a, b = pts[(i - 1) % n], pts[(i + 1) % n]
    return norm((b[0] - a[0], b[1] - a[1]))


def on_road(pts, i, lateral=0.0):
    """Centre point i moved `lateral` units to the left of the way the cars go (oil, cones)."""
    d = _dir(pts, i)
    p = pts[i % len(pts)]
    return [round(p[0] - d[1] * lateral, 2), round(p[1] + d[0] * lateral, 2)]


def crowd(pts, i, side, count, dist, gap=0.5):
    """`count` spectators in a row beside centre point i, `dist` from the centre line on the left
    (side 1) or the right (side -1), each facing the road (its picture's top towards it)."""
    d = _dir(pts, i)
    p = pts[i % len(pts)]
    left = (-d[1] * side, d[0] * side)
    face = round(math.degrees(math.atan2(-left[1], -left[0])) - 90, 1)
    out = []
    for k in range(count):
        s = (k - (count - 1) / 2) * gap
        out.append({"at": [round(p[0] + d[0] * s + left[0] * dist, 2),
                           round(p[1] + d[1] * s + left[1] * dist, 2)], "rotation": face})
    return out


def around(cx, cy, r, a0, a1, count):
    """Spectators on an arc about (cx, cy), facing its centre (the inside of a bend)."""
    out = []
    for k in range(count):
        a = math.radians(a0 + (a1 - a0) * k / max(1, count - 1))
        out.append({"at": [round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)],
                    "rotation": round(math.degrees(a) + 90, 1)})
    return out


# People walking beside the road, each with a crossing where they wait on both sides of it.
PEDESTRIANS = {
    "rectangulo": [{"points": [[6, -21], [10, -21], [10, -15], [14, -15]], "waits": [{"node": 1, "time": 4}, {"node": 2, "time": 5}]}, {"points": [[-15, 21], [-5, 21]], "speed": 0.9, "waits": [{"node": 0, "time": 2}]}],
    "ele": [{"points": [[1, -22.7], [5, -22.7], [5, -17.3], [9, -17.3]], "waits": [{"node": 1, "time": 4}, {"node": 2, "time": 5}]}, {"points": [[-20, 26.7], [-12, 26.7]], "speed": 0.9}],
    "horquilla": [{"points": [[16, -14.5], [20, -14.5], [20, -9.5], [24, -9.5]], "waits": [{"node": 1, "time": 4}, {"node": 2, "time": 5}]}, {"points": [[-10, 32.5], [5, 32.5]], "speed": 1.0, "waits": [{"node": 1, "time": 3}]}],
    "salto": [{"points": [[-2, -16.5], [2, -16.5], [2, -11.5], [6, -11.5]], "waits": [{"node": 1, "time": 4}, {"node": 2, "time": 5}]}, {"points": [[30.5, -4], [30.5, 4]], "speed": 0.8}],
}


def write(name, doc):
    if name in PEDESTRIANS:
        doc["pedestrians"] = PEDESTRIANS[name]
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(json.dumps(doc, indent=None, separators=(", ", ": ")).replace("{\"name\"", "{\n  \"name\"") + "\n")


def main():
    # 1. The oval: two straights and two half circles.
    oval = line(0, -14, 20, -14) + arc(20, 0, 14, -90, 90) + line(20, 14, -20, 14) + \
        arc(-20, 0, 14, 90, 270) + line(-20, -14, 0, -14)
    pts = rounded(oval)
    write("ovalo", {"name": "ovalo", "width": 4.5, "points": pts,
                    "walls": {"offset": 1.0},
                    "oil": [on_road(pts, 21, 0.8)],
                    "cones": [on_road(pts, 11, 1.7), on_road(pts, 12, 1.8), on_road(pts, 13, 1.7)],
                    "spectators": crowd(pts, 0, -1, 9, 3.9, 0.6) + crowd(pts, 0, -1, 8, 4.5, 0.6) +
                    crowd(pts, 1, 1, 7, 3.9, 0.6) +
                    crowd(pts, 24, -1, 6, 3.9, 0.7) + around(-20, 0, 10.0, 150, 210, 5),
                    # Hard barrels near the edges of the back straight: the middle stays clear.
                    "barrels": [[6, 15.8], [-6, 12.2]]})

    # 2. Rounded rectangle, wide run-off with dirt outside the corners.
    rect = rounded_polygon([(-32, -18), (32, -18), (32, 18), (-32, 18)], 9)
    pts = rounded(rect)
    write("rectangulo", {"name": "rectangulo", "width": 4, "points": pts,
                         "walls": {"offset": 2.0},
                         "friction": outside_zones(rect, 4, 2.0, "tierra", every=2),
                         "oil": [on_road(pts, 3, -0.9), on_road(pts, 30, 0.7)],
                         "cones": [[20, -17.2], [22, -18.8], on_road(pts, 24, 1.5),
                                   on_road(pts, 25, -1.5)],
                         "spectators": crowd(pts, 0, -1, 7, 5.0, 0.6) +
                         crowd(pts, 11, -1, 6, 5.0, 0.6) + crowd(pts, 34, -1, 6, 5.0, 0.6),
                         "barrels": [[-10, -16.4], [-4, -19.6]]})

    # 3. L-shape: one inner corner that turns the other way.
    ele = rounded_polygon([(-30, -20), (30, -20), (30, 0), (0, 0), (0, 24), (-30, 24)], 7,
                          radii=[8, 8, 7, 7, 8, 8])
    pts = rounded(ele)
    write("ele", {"name": "ele", "width": 4, "points": pts, "walls": {"offset": 1.5},
                  "friction": outside_zones(ele, 4, 1.5, "cesped", every=3),
                  "oil": [on_road(pts, 9, 0.8), on_road(pts, 27, -0.8)],
                  "cones": [on_road(pts, 18, 1.5), on_road(pts, 19, 1.5), on_road(pts, 38, -1.5)],
                  "spectators": crowd(pts, 0, -1, 7, 4.4, 0.6) + crowd(pts, 22, 1, 6, 4.4, 0.6) +
                  crowd(pts, 33, -1, 5, 4.4, 0.6)})

    # 4. Hairpins: a long back and forth with tight turns at both ends.
    hair = line(-10, -12, 30, -12) + arc(30, -4, 8, -90, 90) + line(30, 4, 0, 4) + \
        arc(0, 9, 5, -90, -270, 2.0) + line(0, 14, 34, 14) + arc(34, 22, 8, -90, 90) + \
        line(34, 30, -18, 30) + arc(-18, 9, 21, 90, 270) + line(-18, -12, -10, -12)
    pts = rounded(hair)
    doc = {"name": "horquilla", "width": 4, "points": pts, "walls": {"offset": 1.0},
           "oil": [[17, 14.6], [12, 29.3]],
           "cones": [[-3.4, 9.0], [-3.2, 10.4], [-3.2, 7.6], [36.5, -4.0], [35.6, -0.8]],
           "spectators": around(-18, 9, 24.6, 150, 210, 9) + around(0, 9, 8.8, 120, 240, 5) +
           crowd(pts, 0, -1, 6, 3.6, 0.6),
           "barrels": [[10, 31.6], [0, 28.4]]}
    write("horquilla", doc)

    # 5. The long fast track: wide sweeping bends.
    fast = []
    n = 64
    for i in range(n):
        t = 2 * math.pi * i / n
        r = 70 + 14 * math.sin(2 * t) + 8 * math.cos(3 * t)
        fast.append((r * math.cos(t) * 1.3, r * math.sin(t) * 0.8))
    pts = rounded(fast)
    write("rapida", {"name": "rapida", "width": 5, "points": pts, "subdivide": 2,
                     "walls": {"offset": 1.5}, "kerbTurn": 2.0,
                     "friction": outside_zones(fast, 5, 1.5, "cesped", every=4, min_turn=4.0),
                     "oil": [on_road(pts, 6, 1.0), on_road(pts, 19, -1.2), on_road(pts, 35, 0.9),
                             on_road(pts, 50, -1.0)],
                     "cones": [on_road(pts, 27, 2.0), on_road(pts, 28, 2.0), on_road(pts, 43, -2.0)],
                     "spectators": crowd(pts, 0, -1, 10, 4.6, 0.6) +
                     crowd(pts, 16, 1, 8, 4.6, 0.6) + crowd(pts, 40, -1, 8, 4.6, 0.6)})

    # 6. The twisty one: a wavy ring.
    twist = []
    n = 90
    for i in range(n):
        t = 2 * math.pi * i / n
        r = 34 + 6 * math.sin(6 * t)
        twist.append((r * math.cos(t), r * math.sin(t)))
    write("revirada", {"name": "revirada", "width": 4, "points": rounded(twist),
                       "walls": {"offset": 1.0}, "kerbTurn": 3.0,
                       "oil": [{"at": [rounded(twist)[30][0], rounded(twist)[30][1]]},
                               on_road(rounded(twist), 62, 0.9)],
                       "cones": [on_road(rounded(twist), 15, 1.5), on_road(rounded(twist), 45, -1.5),
                                 on_road(rounded(twist), 76, 1.5)],
                       "spectators": crowd(rounded(twist), 0, -1, 7, 3.8, 0.6) +
                       crowd(rounded(twist), 38, -1, 5, 3.8, 0.6) +
                       crowd(rounded(twist), 53, 1, 5, 3.8, 0.6)})

    # 7. Figure of eight: the second pass over the crossing is a bridge.
    eight = []
    n = 72
    for i in range(n):
        t = 2 * math.pi * i / n + 0.9
        eight.append((34 * math.sin(t), 24 * math.sin(t) * math.cos(t)))
    # Points near t = pi are the second pass over the crossing.
    deck = [i for i in range(n) if abs(((2 * math.pi * i / n + 0.9) - math.pi)) < 0.45]
    write("ocho", {"name": "ocho", "width": 4, "points": rounded(eight), "walls": {"offset": 1.0},
                   "bridges": [{"from": deck[0], "to": deck[-1]}],
                   "oil": [on_road(rounded(eight), 45, 0.8)],
                   "cones": [on_road(rounded(eight), 9, 1.5), on_road(rounded(eight), 55, -1.5)],
                   "spectators": [{"at": [-0.6, 5.6], "rotation": 180}, {"at": [0.6, 5.6], "rotation": 180},
                                  {"at": [-0.6, -5.6], "rotation": 0}, {"at": [0.6, -5.6], "rotation": 0}] +
                   around(24, 0, 5.0, 120, 240, 5) + around(-24, 0, 5.0, -60, 60, 5)})

    # 8. The jump: a rounded rectangle with a ramp on the back straight.
    jump = rounded_polygon([(-28, -14), (28, -14), (28, 14), (-28, 14)], 8)
    pts = [list(p) for p in rounded(jump)]
    best = min(range(len(pts)), key=lambda i: math.hypot(pts[i][0] - 0, pts[i][1] - 14))
    points = [p if i != best else {"at": p, "salto": True} for i, p in enumerate(pts)]
    write("salto", {"name": "salto", "width": 4, "points": points, "walls": {"offset": 1.0},
                    "oil": [[-12, -14.5], on_road(pts, 2, -0.8)],
                    "cones": [[12, -13.2], [14, -14.8], on_road(pts, 1, 1.2)],
                    "spectators": crowd(pts, best, -1, 7, 4.1, 0.6) + crowd(pts, best, 1, 5, 4.1, 0.6) +
                    crowd(pts, 0, -1, 6, 3.9, 0.6)})
    # 9. A long straight into a hairpin: flat out for ninety units, then nearly a full stop.
    recta = rounded_polygon([(-40, -20), (44, -20), (44, -7), (-10, -7), (-10, 10), (-40, 10)], 6,
                            radii=[8, 6, 6, 6, 8, 8])
    pts = rounded(recta)
    write("recta", {"name": "recta", "width": 4, "points": pts, "walls": {"offset": 1.0},
                    "oil": [on_road(pts, 12, 0.9)],
                    "cones": [on_road(pts, 17, 1.4), on_road(pts, 18, -1.4)],
                    "spectators": crowd(pts, 0, -1, 8, 4.0, 0.6) +
                    around(38, -13.5, 10.4, -60, 60, 7)})

    # 10. Chicanes: a rounded rectangle whose two long sides flick left and right twice.
    def flicks(x0, x1, y, side):
        out = []
        for k in range(int(abs(x1 - x0) / 2.5)):
            x = x0 + k * 2.5 * (1 if x1 > x0 else -1)
            u = abs(x - x0) / abs(x1 - x0)
            out.append((x, y + side * 3.0 * math.sin(4 * math.pi * u) ** 3))
        return out
    chic = flicks(-30, 30, -18, 1) + arc(30, -8, 10, -90, 90) + flicks(30, -30, 2, 1) + \
        arc(-30, -8, 10, 90, 270)
    pts = starting_near(rounded(chic), 0, 2)
    write("chicanes", {"name": "chicanes", "width": 4, "points": pts, "subdivide": 2,
                       "walls": {"offset": 1.0},
                       "cones": [on_road(pts, 30, 1.5)],
                       "spectators": crowd(pts, 0, -1, 7, 4.2, 0.6)})

    # 11. The S-bends: the bottom of the loop snakes through four bends in a row.
    ese = [(x, -16 + 4.0 * math.sin(x / 30 * 2 * math.pi)) for x in
           [-30 + 2.5 * k for k in range(24)]] + arc(30, -4, 12, -90 + 0.0, 90) + \
        line(30, 8, -30, 8) + arc(-30, -4, 12, 90, 270)
    pts = starting_near(rounded(ese), 0, 8)
    write("eses", {"name": "eses", "width": 4, "points": pts, "subdivide": 2,
                   "walls": {"offset": 1.0},
                   "oil": [on_road(pts, 40, 0.8)],
                   "spectators": crowd(pts, 30, 1, 6, 4.0, 0.6)})

    # 12. Two bridges: a pretzel whose two crossings each carry one pass on a deck.
    pretzel = []
    n = 96
    for i in range(n):
        t = 2 * math.pi * i / n + 0.2
        pretzel.append((44 * math.sin(t), 18 * math.cos(3 * t)))
    def span(centre):
        idx = [i for i in range(n) if abs(((2 * math.pi * i / n + 0.2) - centre)) < 0.3]
        return {"from": idx[0], "to": idx[-1]}
    write("puentes", {"name": "puentes", "width": 4, "points": rounded(pretzel),
                      "walls": {"offset": 1.0},
                      "bridges": [span(5 * math.pi / 6), span(11 * math.pi / 6)],
                      "spectators": around(0, 0, 3.2, 60, 120, 3)})

    # 13. The jump that lands in a bend: the ramp sits just before a corner.
    land = rounded_polygon([(-26, -12), (26, -12), (26, 12), (-26, 12)], 9)
    pts = [list(p) for p in rounded(land)]
    best = min(range(len(pts)), key=lambda i: math.hypot(pts[i][0] - 17, pts[i][1] - 12))
    points = [p if i != best else {"at": p, "salto": True} for i, p in enumerate(pts)]
    write("saltocurva", {"name": "saltocurva", "width": 4, "points": points,
                         "walls": {"offset": 1.5},
                         "friction": outside_zones(land, 4, 1.5, "cesped", every=3),
                         "spectators": crowd(pts, best, -1, 5, 4.4, 0.6)})

    # 14. The dirt section: a long stretch runs between dirt run-offs on both sides.
    campo = rounded_polygon([(-34, -16), (34, -16), (34, 16), (-34, 16)], 10)
    pts = rounded(campo)
    zones = []
    for x in range(-18, 19, 6):
        zones.append({"kind": "tierra", "center": [x, 19.6], "size": [5.0, 2.4], "friccion": 2.5})
        zones.append({"kind": "tierra", "center": [x, 12.4], "size": [5.0, 2.4], "friccion": 2.5})
    write("campo", {"name": "campo", "width": 4, "points": pts, "walls": {"offset": 3.0},
                    "friction": zones,
                    "oil": [on_road(pts, 5, 0.8)],
                    "spectators": crowd(pts, 0, -1, 7, 6.0, 0.6)})

    # 15. The street circuit: right-angle corners round city blocks, barrels at the kerbs.
    calle = rounded_polygon([(-24, -16), (24, -16), (24, 0), (8, 0), (8, 16), (-24, 16)], 4,
                            radii=[4, 4, 4, 4, 4, 4])
    pts = rounded(calle)
    write("callejera", {"name": "callejera", "width": 4, "points": pts, "walls": {"offset": 0.6},
                        "barrels": [on_road(pts, 4, 1.4), on_road(pts, 9, -1.4),
                                    on_road(pts, 20, 1.4), on_road(pts, 27, -1.4),
                                    on_road(pts, 33, 1.4)],
                        "cones": [on_road(pts, 14, 1.5)],
                        "spectators": crowd(pts, 0, -1, 6, 3.4, 0.6)})

    # 16. The wide fast ring: one long constant bend.
    ring = arc(0, 0, 56, -90, 270, 5.0)
    pts = rounded(ring)
    write("anillo", {"name": "anillo", "width": 6, "points": pts, "walls": {"offset": 1.5},
                     "kerbTurn": 3.0,
                     "oil": [on_road(pts, 20, 1.5)],
                     "spectators": crowd(pts, 0, -1, 9, 5.0, 0.6)})
    return 0


if __name__ == "__main__":
    sys.exit(main())
