#!/usr/bin/env python3
"""Sets the opponents' speeds in content/levels.json so that the autopilot with the starting car
finishes every level about its target margin ahead of (or behind) the opponent furthest along.

Run by hand after make_levels.py (which writes the rows with first-guess speeds from the
autopilot's pace) and after any change to the tracks, the cars or the autopilot:
    tools/trackgen/tune_levels.py [--jobs N] [--rounds N] [LEVEL_SCENE...]
With level scenes named, only those are raced and tuned; the other rows keep their speeds (what
make_levels.py leaves after a change to some rows' tracks).
Each round races every level with scripts/check-levels on a copy of the content that differs
only in its levels.json, reads each level's margin, and moves the field's speed of each level
that is off its target: between the two nearest speeds tried that bracket the target, or else by
the share of the race the margin is off (a car 2 s short over a 100 s race is 2 % too slow). The
speed tried that came closest to the target is kept. Only the opponents' speeds change: a row's
opponents run as a pack, each one STEP faster than the one before it.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = os.path.join(ROOT, "content", "levels.json")
# The target margin (seconds; positive: the autopilot ahead) of a series' first and last level;
# the levels between run evenly from one to the other. The Rookie series is won throughout, a
# little closer each level; each later series starts closer and ends further behind, so the
# autopilot wins fewer levels of each than of the one before, and the Master series only at its
# start.
RAMP = {"Rookie": (4.0, 2.0), "Junior": (2.5, -1.5), "Senior": (1.5, -2.5), "Master": (0.5, -3.5)}
STEP = 0.12  # Each further opponent of a row this much faster, world units per second.
TOLERANCE = 0.25  # Seconds off the target that count as on it.
# Time of a run that is not racing: the countdown before and the fade after.
NOT_RACING = 8.0
LOWEST, HIGHEST = 2.5, 9.0  # Speeds the search keeps to.


def target(row, n):
    first, last = RAMP[row["series"]]
    k = (n - 1) % 15
    return first + (last - first) * k / 14


def set_field(row, base):
    row["opponents"] = [{"slot": o["slot"], "speed": round(base + STEP * i, 2)}
                        for i, o in enumerate(row["opponents"])]


def write(rows, path):
    with open(path, "w") as f:
        f.write("{\n  \"levels\": [\n")
        f.write(",\n".join("    " + json.dumps(r) for r in rows))
        f.write("\n  ]\n}\n")


def race(rows, content, jobs, only):
    """Races every level, or those named in only; scene -> (result, margin or None, seconds of
    the run)."""
    write(rows, os.path.join(content, "levels.json"))
    out = os.path.join(content, "margins.tsv")
    subprocess.run([os.path.join(ROOT, "scripts", "check-levels"), "--jobs", str(jobs),
                    "--content", content, "--margins", out] + only, check=False,
                   stdout=subprocess.DEVNULL)
    found = {}
    for line in open(out):
        scene, result, margin, seconds = line.rstrip("\n").split("\t")
        found[scene] = (result, None if margin == "n/a" else float(margin), float(seconds))
    return found


def next_speed(tried, goal, base, margin, seconds):
    above = [(b, m) for b, m in tried if m > goal]  # Too slow a field.
    below = [(b, m) for b, m in tried if m <= goal]  # Too fast.
    if above and below:
        b1, m1 = max(above)  # The fastest field still too slow...
        b2, m2 = min(below)  # ...and the slowest one too fast.
        if b2 > b1 and m1 != m2:
            return b1 + (b2 - b1) * (m1 - goal) / (m1 - m2)
        return (b1 + b2) / 2
    share = (margin - goal) / max(seconds - NOT_RACING, 10.0)
    return base * (1 + max(-0.15, min(0.15, share)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("levels", nargs="*", metavar="LEVEL_SCENE",
                        help="tune only these levels (default: all)")
    args = parser.parse_args()
    rows = json.load(open(LEVELS))["levels"]
    unknown = set(args.levels) - {r["scene"] for r in rows}
    if unknown:
        parser.error("no such level: " + ", ".join(sorted(unknown)))
    for row in rows:
        if row["opponents"] and (not args.levels or row["scene"] in args.levels):
            set_field(row, row["opponents"][0]["speed"])
    with tempfile.TemporaryDirectory(prefix="tune-levels-") as content:
        for entry in os.listdir(os.path.join(ROOT, "content")):
            if entry != "levels.json":
                os.symlink(os.path.join(ROOT, "content", entry), os.path.join(content, entry))
        tried = {r["scene"]: [] for r in rows}
        for round_ in range(args.rounds):
            found = race(rows, content, args.jobs, args.levels)
            off = 0
            for n, row in enumerate(rows, 1):
                result, margin, seconds = found.get(row["scene"], ("", None, 0))
                if margin is None or not row["opponents"]:
                    continue
                base = row["opponents"][0]["speed"]
                tried[row["scene"]].append((base, margin))
                goal = target(row, n)
                if abs(margin - goal) <= TOLERANCE:
                    continue
                off += 1
                new = next_speed(tried[row["scene"]], goal, base, margin, seconds)
                new = round(min(HIGHEST, max(LOWEST, new)), 2)
                if any(abs(b - new) < 0.005 for b, _ in tried[row["scene"]]):
                    continue  # Nothing new to try at this precision.
                set_field(row, new)
            print(f"round {round_ + 1}: {off} levels off their target", file=sys.stderr)
            if off == 0:
                break
        for n, row in enumerate(rows, 1):
            if tried[row["scene"]]:
                goal = target(row, n)
                base, margin = min(tried[row["scene"]], key=lambda t: abs(t[1] - goal))
                set_field(row, base)
                print(f"{row['scene']:<8} {row['track']:<11} target {goal:+5.2f} s  "
                      f"margin {margin:+6.2f} s  field {base:.2f}")
    write(rows, LEVELS)


if __name__ == "__main__":
    main()
