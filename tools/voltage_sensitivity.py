#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the lifetime and the emission of a filament follow its heating voltage, by the model.

Designs a grid of filaments with dravelin-calc, runs each at 85 to 115 % of its voltage
(--operating voltage) and prints, for the whole grid and for parts of it, the range of:
  - the lifetime at 95 % and at 85 % of the voltage, as a multiple of the lifetime at 100 %;
  - the lifetime exponent n of lifetime ~ U^n, the least-squares slope of ln(lifetime) against
    ln(U) over the seven points;
  - the emission at 95 % as a share of the emission at 100 %, and the emission exponent alike.
doc/model.md shows the table this prints; with --check it says whether the page still does.

    tools/voltage_sensitivity.py build/bin/dravelin-calc [--check doc/model.md]
"""

import csv
import io
import itertools
import math
import subprocess
import sys

EMISSIONS = [1, 10, 100, 1000]  # mA
LIFETIMES = [100, 300, 1000, 3000, 10000, 20000]  # h
VOLTAGES = [1.7, 2.5, 4, 6.3, 12.6, 30]  # V
MODELS = ["levels", "any"]
# Lifetimes are whole hours: a design whose shortest lifetime in the table is below this would
# have its slope set by the rounding.
SHORTEST_LIFETIME = 5


def run(calc, *args):
    result = subprocess.run([calc, "--format", "csv", *map(str, args)], capture_output=True,
                            text=True, check=False)
    return list(csv.DictReader(io.StringIO(result.stdout)))


def slope(points):
    xs = [math.log(x) for x, _ in points]
    ys = [math.log(y) for _, y in points]
    mx = sum(xs) / len(xs)
    my = sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def designs(calc):
    for model, ie, t, u in itertools.product(MODELS, EMISSIONS, LIFETIMES, VOLTAGES):
        design = run(calc, "--temperature", model, ie, t, u)
        if not design or design[0]["error"]:
            continue
        rows = run(calc, "--operating", "voltage", "--temperature", model, ie, t, u)
        if len(rows) != 7 or any(row["error"] for row in rows):
            continue  # a point the model refuses (outside 2250-2900 K)
        at = {round(float(row["ratio"]), 2): row for row in rows}
        life = {r: float(row["Tteor"]) for r, row in at.items()}
        emission = {r: float(row["Ier"]) for r, row in at.items()}
        if min(life.values()) < SHORTEST_LIFETIME or min(emission.values()) <= 0:
            continue
        yield {
            "model": model,
            "U": u,
            "Temp": int(design[0]["Temp"]),
            "life at 95 %": life[0.95] / life[1.0],
            "life at 85 %": life[0.85] / life[1.0],
            "life exponent": slope(sorted(life.items())),
            "emission at 95 %": emission[0.95] / emission[1.0],
            "emission exponent": slope(sorted(emission.items())),
        }


# The rows of the table on the model's page: which designs, and how to pick them.
PARTS = [
    ("all, levels", lambda d: d["model"] == "levels"),
    ("all, any temperature", lambda d: d["model"] == "any"),
    ("kept at 2700 K", lambda d: d["Temp"] == 2700),
    ("from 2.5 V", lambda d: d["U"] >= 2.5),
    ("from 4 V", lambda d: d["U"] >= 4),
    ("at 1.7 V", lambda d: d["U"] == 1.7),
]
BEGIN = "<!-- voltage sensitivity: written by tools/voltage_sensitivity.py -->\n"
END = "<!-- end of voltage sensitivity -->"


def figures(part, key, form):
    low = min(d[key] for d in part)
    high = max(d[key] for d in part)
    if key.endswith("exponent") and low < 0:
        low, high = high, low  # the least sensitive first: -10.37 to -12.72
    return form(low, high)


def table(grid):
    def times(low, high):
        return f"×{low:.2f}–{high:.2f}"

    def exponent(low, high):
        def signed(value):
            return f"{value:+.2f}".replace("-", "−")
        return f"{signed(low)} to {signed(high)}"

    lines = [
        "| designs | lifetime at −5 % | at −15 % | lifetime exponent | emission at −5 % "
        "| emission exponent |",
        "|---|---:|---:|---:|---:|---:|",
    ]
    for name, chosen in PARTS:
        part = [d for d in grid if chosen(d)]
        cells = [
            figures(part, "life at 95 %", times),
            figures(part, "life at 85 %", times),
            figures(part, "life exponent", exponent),
            figures(part, "emission at 95 %", times),
            figures(part, "emission exponent", exponent),
        ]
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    return "\n".join(lines) + "\n"


def main():
    arguments = sys.argv[1:]
    page = None
    if len(arguments) == 3 and arguments[1] == "--check":
        page = arguments[2]
    elif len(arguments) != 1:
        sys.exit(__doc__)
    grid = list(designs(arguments[0]))
    written = table(grid)
    if page is None:
        print(f"{len(grid)} of {len(MODELS) * len(EMISSIONS) * len(LIFETIMES) * len(VOLTAGES)} "
              "designs count")
        print(written, end="")
        return
    with open(page, encoding="utf-8") as file:
        text = file.read()
    start = text.find(BEGIN)
    end = text.find(END)
    shown = text[start + len(BEGIN):end] if start >= 0 and end > start else None
    if shown != written:
        sys.exit(f"{page} should show, between its voltage sensitivity markers:\n{written}")


if __name__ == "__main__":
    main()
