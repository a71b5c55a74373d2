#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds Dravelin's UTF-8 decoder to Python's (bytes.decode("utf-8"), strict) on many byte
strings: every string of up to two bytes, every code point in its shortest form and in every
longer (overlong) one, surrogates, values beyond U+10FFFF, and random strings weighted toward the
bytes where decoders go wrong. Wherever one refuses a string, the other must refuse it at the same
byte; wherever one accepts it, both must give the same code points.

    utf8_reference_test.py --decoder BUILD/bin/utf8_decode [--seed N] [--random N]
"""

import argparse
import random
import subprocess
import sys

# Bytes at the edges of the rules: ASCII, continuation bytes at the ends of the narrowed ranges,
# lead bytes that start nothing, and those whose second byte is narrowed (E0, ED, F0, F4).
TRICKY = bytes([0x00, 0x31, 0x20, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF7,
                0xF8, 0xFB, 0xFC, 0xFE, 0xFF])


def encode_in(value, length):
    """`value` in a UTF-8 form of `length` bytes, well formed or not (overlong, surrogate,
    beyond U+10FFFF): the bit pattern alone."""
    if length == 1:
        return bytes([value])
    lead = (0xFF << (8 - length)) & 0xFF
    tail = [0x80 | ((value >> (6 * i)) & 0x3F) for i in range(length - 1)]
    return bytes([lead | (value >> (6 * (length - 1)))] + tail[::-1])


def strings(rng, random_count):
    yield b""
    for first in range(256):
        yield bytes([first])
        for second in range(256):
            yield bytes([first, second])
    # Every scalar value in its shortest form, 64 to a string; each surrogate on its own.
    for start in range(0, 0x110000, 64):
        points = [c for c in range(start, start + 64) if not 0xD800 <= c <= 0xDFFF]
        if points:
            yield "".join(map(chr, points)).encode("utf-8")
    for surrogate in range(0xD800, 0xE000):
        yield encode_in(surrogate, 3)
    # Every code point of the first three lengths in each longer form than its own.
    for value in range(0x10000):
        shortest = 1 if value < 0x80 else 2 if value < 0x800 else 3
        for length in range(shortest + 1, 5):
            yield encode_in(value, length)
    # Beyond U+10FFFF, in four bytes (F4 90 and up, F5 to F7).
    for _ in range(65536):
        yield encode_in(rng.randrange(0x110000, 0x200000), 4)
    # Random strings of tricky bytes, of continuation bytes and of any bytes.
    for _ in range(random_count):
        length = rng.randrange(1, 17)
        data = bytearray()
        for _ in range(length):
            kind = rng.random()
            if kind < 0.5:
                data.append(rng.choice(TRICKY))
            elif kind < 0.75:
                data.append(rng.randrange(0x80, 0xC0))
            else:
                data.append(rng.randrange(256))
        yield bytes(data)
    # Well-formed text with one byte changed, dropped or cut off.
    for _ in range(random_count // 2):
        text = "".join(chr(rng.choice([rng.randrange(0x80), rng.randrange(0x80, 0x800),
                                       rng.randrange(0x800, 0xD800), rng.randrange(0xE000, 0x10000),
                                       rng.randrange(0x10000, 0x110000)]))
                       for _ in range(rng.randrange(1, 6))).encode("utf-8")
        data = bytearray(text)
        at = rng.randrange(len(data))
        change = rng.randrange(3)
        if change == 0:
            data[at] = rng.choice(TRICKY + bytes([rng.randrange(256)]))
        elif change == 1:
            del data[at]
        else:
            del data[at:]
        yield bytes(data)


def python_answer(data):
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return f"malformed {error.start}"
    return " ".join(["ok"] + [f"{ord(c):x}" for c in text])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--decoder", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--random", type=int, default=200000)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    rng = random.Random(seed)

    cases = list(dict.fromkeys(strings(rng, args.random)))
    run = subprocess.run([args.decoder], input="".join(c.hex() + "\n" for c in cases),
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        print(f"the decoder failed ({run.returncode}): {run.stderr}")
        return 1
    answers = run.stdout.splitlines()
    if len(answers) != len(cases):
        print(f"{len(cases)} strings, {len(answers)} answers")
        return 1

    disagreements = 0
    refused = 0
    for data, answer in zip(cases, answers):
        expected = python_answer(data)
        refused += expected.startswith("malformed")
        if answer != expected:
            disagreements += 1
            if disagreements <= 20:
                print(f"{data.hex()}: Dravelin '{answer}', Python '{expected}'")
    print(f"seed {seed}: {len(cases)} byte strings, {refused} refused by Python, "
          f"{disagreements} disagreements")
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main())
