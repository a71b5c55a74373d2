#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Worked examples of the heat balance along the filament, as dravelin-calc computes them.

Runs dravelin-calc on a few designs, on the levels, at any temperature and on the heat balance,
and prints the page's worked examples: one design's text in full, then tables of the designs
side by side. doc/model.md shows what this prints; with --check it says whether the page still
does.

    tools/balance_examples.py build/bin/dravelin-calc [--check doc/model.md]
"""

import csv
import io
import os
import subprocess
import sys

BEGIN = "<!-- balance examples: written by tools/balance_examples.py -->\n"
END = "<!-- end of balance examples -->"

BOOK = (100, 1000, 4)  # mA, h, V


def run(calc, *args):
    """The program's standard output and exit status; the numbers in the C locale."""
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    result = subprocess.run([calc, *map(str, args)], capture_output=True, text=True,
                            check=False, env=environment)
    return result.stdout, result.returncode


def design(calc, entries, *options):
    """The one csv row of a design, or the refusal's message."""
    text, _ = run(calc, "--format", "csv", *options, *entries)
    rows = list(csv.DictReader(io.StringIO(text)))
    if len(rows) != 1:
        sys.exit(f"dravelin-calc {' '.join(map(str, [*options, *entries]))}: "
                 f"{len(rows)} rows, not one")
    return rows[0]


def lifetime(row):
    if not row["Tteor"]:
        return "–"
    short = row["levelExhausted"] in ("1", "true")
    return row["Tteor"] + (" (short)" if short else "")


def cells(row, entries):
    """Temp, lifetime, d, Lk, I, P, Ier; P is U·I where the model does not write it."""
    if row["error"]:
        return ["refused: " + row["error"]] + [""] * 6
    current = float(row["I"])
    power = float(row["P"]) if row.get("P") else entries[2] * current
    return [
        row["Temp"],
        lifetime(row),
        f"{float(row['d']):.4f}",
        f"{float(row['Lk']):.3f}",
        f"{current:.3f}",
        f"{power:.2f}",
        f"{float(row['Ier']):.2f}",
    ]


HEAD = ("| Temp [K] | lifetime [h] | d [mm] | Lk [cm] | I [A] | P [W] | Ier [mA] |",
        "|---:|---:|---:|---:|---:|---:|---:|")


def table(first, rows):
    lines = ["| " + first + " " + HEAD[0], "|---" + HEAD[1]]
    for name, row, entries in rows:
        lines.append(f"| {name} | " + " | ".join(cells(row, entries)) + " |")
    return "\n".join(lines) + "\n"


def balance_table(first, rows):
    """As table(), with the supports, the spans and strands and the ends."""
    lines = ["| " + first + " " + HEAD[0][:-1] + "| dVend [V] | Lcend [cm] |",
             "|---" + HEAD[1] + "---:|---:|"]
    for name, row, entries in rows:
        ends = [f"{float(row['dVend']):.4f}", f"{float(row['Lcend']):.4f}"]
        lines.append(f"| {name} | " + " | ".join(cells(row, entries) + ends) + " |")
    return "\n".join(lines) + "\n"


def examples(calc):
    parts = []
    for options, why in (((), "The book's entries on the balance, in English:"),
                         (("--levels",), "The temperatures the design tried, coarse to fine:")):
        arguments = ["--language", "en", "--temperature", "balance", *options, *BOOK]
        text, status = run(calc, *arguments)
        parts.append(why + "\n\n    $ dravelin-calc " + " ".join(map(str, arguments)) + "\n" +
                     "".join("    " + line + "\n" for line in text.splitlines()) +
                     f"    (exit status {status})\n")

    parts.append(
        "The book's entries on the three models. On the levels and at any temperature the entered"
        "\nemission is the one the book's method assumes, and `--solve` finds the assumed one"
        "\nthat gives a real 100 mA; the balance meets the real emission itself:\n\n" +
        table("model", [
            ("levels", design(calc, BOOK), BOOK),
            ("levels, `--solve`", design(calc, BOOK, "--solve"), BOOK),
            ("any", design(calc, BOOK, "--temperature", "any"), BOOK),
            ("any, `--solve`", design(calc, BOOK, "--temperature", "any", "--solve"), BOOK),
            ("balance", design(calc, BOOK, "--temperature", "balance"), BOOK),
        ]))

    gauge = (4, 20000, 3)
    xray = (1000, 20, 8)
    parts.append(
        "An ionization gauge's filament, 4 mA for 20 000 h at 3 V, and an X-ray tube's, 1000 mA"
        "\nfor 20 h at 8 V: the levels can only keep 2400 K, short of the lifetime, or 2700 K,"
        "\nlonger lived than asked; the balance goes to the temperature each needs:\n\n" +
        table("design, model", [
            ("4 mA / 20 000 h / 3 V, levels", design(calc, gauge), gauge),
            ("4 mA / 20 000 h / 3 V, balance", design(calc, gauge, "--temperature", "balance"),
             gauge),
            ("1000 mA / 20 h / 8 V, levels", design(calc, xray), xray),
            ("1000 mA / 20 h / 8 V, balance", design(calc, xray, "--temperature", "balance"),
             xray),
        ]))

    thoriated = (250, 1000, 5)
    parts.append(
        "250 mA at 5 V in thoriated tungsten at 2000 K, whose lifetime is not computed, and in"
        "\npure tungsten for 1000 h:\n\n" +
        table("material", [
            ("thoriated", design(calc, thoriated, "--temperature", "balance", "--material",
                                 "thoriated"), thoriated),
            ("tungsten", design(calc, thoriated, "--temperature", "balance"), thoriated),
        ]))

    balance = ("--temperature", "balance")
    parts.append(
        "The book's entries on the balance with the supports cooler and hotter than 750 K, in"
        "\nthree spans, and in two strands:\n\n" +
        balance_table("filament", [
            ("Ts = 500 K", design(calc, BOOK, *balance, "--supports-at", 500), BOOK),
            ("Ts = 750 K", design(calc, BOOK, *balance), BOOK),
            ("Ts = 1000 K", design(calc, BOOK, *balance, "--supports-at", 1000), BOOK),
            ("3 spans", design(calc, BOOK, *balance, "--spans", 3), BOOK),
            ("2 strands", design(calc, BOOK, *balance, "--strands", 2), BOOK),
        ]))
    return "\n".join(parts)


def main():
    arguments = sys.argv[1:]
    page = None
    if len(arguments) == 3 and arguments[1] == "--check":
        page = arguments[2]
    elif len(arguments) != 1:
        sys.exit(__doc__)
    written = examples(arguments[0])
    if page is None:
        print(written, end="")
        return
    with open(page, encoding="utf-8") as file:
        text = file.read()
    start = text.find(BEGIN)
    end = text.find(END)
    shown = text[start + len(BEGIN):end] if start >= 0 and end > start else None
    if shown != written:
        sys.exit(f"{page} should show, between its balance examples markers:\n{written}")


if __name__ == "__main__":
    main()
