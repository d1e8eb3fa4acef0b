#!/usr/bin/env python3
"""Writes content/levels.json: the 60 levels of the career in four series of 15. Run by hand;
the JSON is the content the game reads."""
import argparse
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "levels.json")
SERIES = ["Rookie", "Junior", "Senior", "Master"]
TRACKS = ["ovalo", "rectangulo", "ele", "horquilla", "rapida", "revirada", "ocho", "salto"]
# The later layouts. The Junior, Senior and Master series each take fifteen of all sixteen in
# turn, so no two of their levels in a row share a circuit.
MORE_TRACKS = ["recta", "chicanes", "eses", "puentes", "saltocurva", "campo", "callejera",
               "anillo"]
# The autopilot's average speed on its best lap with the starting car (derrape-laps: the racing
# line's length over the lap time), world units per second.
PACE = {"ovalo": 6.16, "rectangulo": 6.10, "ele": 5.82, "horquilla": 6.15, "rapida": 5.81,
        "revirada": 6.34, "ocho": 5.98, "salto": 6.12, "recta": 6.11, "chicanes": 5.21,
        "eses": 5.75, "puentes": 6.22, "saltocurva": 6.40, "campo": 5.80, "callejera": 5.89,
        "anillo": 5.25}
PACE_FACTOR = [0.9, 0.96, 0.98, 1.0]
ALL_TRACKS = [t for pair in zip(TRACKS, MORE_TRACKS) for t in pair]
# The Rookie series races fourteen layouts: the first eight through level 8 (but revirada, the
# twistiest, waits for level 14), then six of the later ones from the plainest to the
# twistiest, and the figure of eight again to end on a bridge. Level 5 (destruction) on rapida
# and level 13 (drift) on anillo have laps too long for their time: lost on the clock unless the
# player rams or drifts. Two wait for the Junior series: the street circuit's barrels, and
# puentes, where a pack of opponents either drops back far or holds the player up for good, so
# no speed gives it a close race this early.
ROOKIE_TRACKS = ["ovalo", "rectangulo", "ele", "horquilla", "rapida", "recta", "ocho", "salto",
                 "campo", "saltocurva", "eses", "chicanes", "anillo", "revirada", "ocho"]
# Within a series: mostly races, with a timed, a destruction and a drift level in each third.
KINDS = ["race", "race", "timed", "race", "destruction",
         "race", "drift", "race", "timed", "race",
         "destruction", "race", "drift", "timed", "race"]


def tuned_speeds(path):
    """The speeds of the table there is, by scene, with what they were tuned for: the row's track,
    kind, laps and number of opponents."""
    try:
        rows = json.load(open(path))["levels"]
    except (OSError, ValueError, KeyError):
        return {}
    return {r["scene"]: ((r["track"], r["kind"], r["TotalVueltas"], len(r["opponents"])),
                         r["opponents"]) for r in rows}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fresh", action="store_true",
                        help="first-guess speeds for every row, not only the changed ones")
    args = parser.parse_args()
    # A row whose track, kind, laps and field are what they were keeps the speeds tune_levels.py
    # set for it; only the changed rows get a first guess (tune them with tune_levels.py SCENE...).
    kept = {} if args.fresh else tuned_speeds(OUT)
    rows = []
    for n in range(1, 61):
        s = (n - 1) // 15
        k = (n - 1) % 15
        kind = KINDS[k]
        # Level 21 stays on rapida, the longest race of the Junior series.
        track = ROOKIE_TRACKS[k] if s == 0 else ALL_TRACKS[(n - 13) % len(ALL_TRACKS)]
        laps = 1 if n == 1 else 2 + (k % 3 == 2) + s // 2
        opponents = min(1 + s + k // 6, 4)  # The position line names five places.
        # The opponents' speed limits (world units per second): a first guess from the
        # autopilot's pace on the track with the starting car, a pack a little slower than it
        # in the Rookie series and about level with it in the Master one. tune_levels.py then
        # sets each row's speeds from races, for the margin the level is meant to be won or lost by.
        base = round(PACE[track] * PACE_FACTOR[s] + 0.01 * k, 2)
        step = 0.12
        row = {"scene": "Pista%d" % n, "series": SERIES[s], "track": track, "kind": kind,
               "TotalVueltas": laps}
        if kind != "race":
            # Seconds for the laps, shorter in later series; each lap may add time back.
            seconds = int(laps * (40 - 4 * s))
            row["tiempoAtras"] = seconds * 100
            row["segundosCheckpoint"] = 10 - 2 * s if kind == "timed" else 0
        row["Mensaje1"] = "LEVEL %d COMPLETED!" % n
        row["Mensaje2"] = ("%s series %d/15" % (SERIES[s], k + 1)) if k < 14 else \
            ("%s series completed!" % SERIES[s])
        row["opponents"] = [{"slot": i + 1, "speed": round(base + step * i, 2)}
                            for i in range(opponents)]
        was = kept.get(row["scene"])
        if was and was[0] == (track, kind, laps, opponents):
            row["opponents"] = was[1]
        else:
            print("%s: %s, first-guess speeds" % (row["scene"], track))
        rows.append(row)
    with open(OUT, "w") as f:
        f.write("{\n  \"levels\": [\n")
        f.write(",\n".join("    " + json.dumps(r) for r in rows))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
