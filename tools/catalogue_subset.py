# SPDX-License-Identifier: GPL-3.0-or-later
"""The part of the English catalogue that some sources use.

    catalogue_subset.py CATALOGUE.ts OUT.ts SOURCE...

Writes OUT.ts with the messages of CATALOGUE.ts whose Polish text is marked DRAVELIN_TEXT in one of
the SOURCEs, in the catalogue's order. The page's WebAssembly holds only the texts of the code it is
compiled from: the help and usage texts of dravelin-calc and of dravelin --sheet are the programs'
own and would only make the page heavier to load.

Fails when a text marked in the SOURCEs has no message in the catalogue, so that the subset can
never miss what the full catalogue has (the catalogue's own test names the missing English).
"""

import html
import re
import sys

MARKED = re.compile(r'DRAVELIN_TEXT\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\", "?": "?", "0": "\0"}
MESSAGE = re.compile(r"[ \t]*<message>.*?</message>\n", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)


def unescaped(literal):
    """The text of one C++ string literal's body (UTF-8 as written, the simple escapes read)."""
    out, i = [], 0
    while i < len(literal):
        if literal[i] == "\\" and i + 1 < len(literal):
            if literal[i + 1] not in ESCAPES:
                raise SystemExit(f"catalogue_subset: escape \\{literal[i + 1]} is not read")
            out.append(ESCAPES[literal[i + 1]])
            i += 2
        else:
            out.append(literal[i])
            i += 1
    return "".join(out)


def marked_texts(paths):
    texts = set()
    for path in paths:
        with open(path, encoding="utf-8") as source:
            code = source.read()
        for mark in MARKED.finditer(code):
            texts.add("".join(unescaped(part) for part in LITERAL.findall(mark.group(1))))
    return texts


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__)
    catalogue_path, out_path, sources = argv[1], argv[2], argv[3:]
    wanted = marked_texts(sources)
    with open(catalogue_path, encoding="utf-8") as catalogue:
        text = catalogue.read()
    kept, found = [], set()
    for message in MESSAGE.finditer(text):
        source = html.unescape(SOURCE.search(message.group(0)).group(1))
        if source in wanted and source not in found:
            kept.append(message.group(0))
            found.add(source)
    missing = sorted(wanted - found)
    if missing:
        raise SystemExit("catalogue_subset: marked but not in the catalogue: " + repr(missing[0]))
    head = text[: text.index("<context>")]
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(head + "<context>\n    <name>dravelin</name>\n" + "".join(kept) +
                  "</context>\n</TS>\n")


if __name__ == "__main__":
    main(sys.argv)
