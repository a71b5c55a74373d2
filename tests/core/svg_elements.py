#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Parses an SVG file with a real XML parser and lists its elements, one a line, for the design
sheet's test: the tag without its namespace, then key=value for each attribute and text=... for
the element's whole text, separated by tabs. Exits with 1 and the parser's reason when the file
is not well-formed XML.

    svg_elements.py FILE.svg
"""
import sys
import xml.etree.ElementTree as ElementTree


def main():
    try:
        root = ElementTree.parse(sys.argv[1]).getroot()
    except ElementTree.ParseError as error:
        print(f"not well-formed: {error}", file=sys.stderr)
        return 1
    out = sys.stdout.buffer
    for element in root.iter():
        fields = [element.tag.rsplit("}", 1)[-1]]
        fields += [f"{key}={value}" for key, value in element.attrib.items()]
        fields.append("text=" + "".join(element.itertext()))
        out.write(("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields)
                   + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
