#!/usr/bin/python3
"""Reads HTML fragments with html5lib, as a browser would, for the fragment
editor's tests.

  fragment_oracle.py trees ROWS.json
      Each row has "name", "fragment", "written", "expect" and "shown". With
      "expect" "same", the two texts must give one tree (b read as strong, i
      as em), and the tree's text must be the editor's "shown" text. With
      "dropped", html5lib drops part of the fragment that the editor keeps:
      the trees differ and the written text's tree keeps more text. With
      "same-tree", only the trees are compared (the editor shows a
      placeholder, or text that a browser hides).
  fragment_oracle.py formats ROWS.json
      Each row has "name", "html", "default_size" and two lists of
      [character, formats]: "expected" (the test's) and "layout" (the
      editor's layout). html5lib's formats per character must equal both.

Prints one line per failing row; exit status 1 when any failed.
"""

import json
import re
import sys

import html5lib

RENAMED = {"b": "strong", "i": "em"}


def local(tag):
    return tag.split("}")[-1] if isinstance(tag, str) else None


def tree_of(element):
    """Nested (tag, attributes, children) tuples; text as strings."""
    children = []
    if element.text:
        children.append(element.text)
    for child in element:
        tag = local(child.tag)
        if tag is None:
            children.append(("#comment", (), (child.text or "",)))
        else:
            tag = RENAMED.get(tag, tag)
            # Style values are read without regard to case, as CSS reads them.
            attributes = tuple(sorted((name, value.lower() if name == "style" else value)
                                      for name, value in child.attrib.items()))
            children.append((tag, attributes, tree_of(child)))
        if child.tail:
            children.append(child.tail)
    # Adjacent strings join, so that "a" "b" and "ab" compare equal.
    joined = []
    for child in children:
        if isinstance(child, str) and joined and isinstance(joined[-1], str):
            joined[-1] += child
        else:
            joined.append(child)
    return tuple(joined)


def text_of(element, skip=("script", "style")):
    """The text a reader sees: no comments, scripts or styles; a line break
    as a new line; no-break spaces as blanks."""
    parts = [element.text or ""]
    for child in element:
        tag = local(child.tag)
        if tag == "br":
            parts.append("\n")
        elif tag is not None and tag not in skip:
            parts.append(text_of(child, skip))
        parts.append(child.tail or "")
    return "".join(parts).replace("\u00a0", " ").replace("\u00a9", "(C)").replace("\u00ae", "(R)")


def shown_text(text):
    """The editor's shown text as a browser has it: line ends as one new
    line, and the signs that the editor shows as "(C)" and "(R)"."""
    return text.replace("\r\n", "\n").replace("\r", "\n")


def parse(text):
    return html5lib.parseFragment(text, container="div", namespaceHTMLElements=False)


def check_trees(rows):
    failures = []
    for row in rows:
        original = parse(row["fragment"])
        written = parse(row["written"])
        same = tree_of(original) == tree_of(written)
        if row["expect"] in ("same", "same-tree"):
            if not same:
                failures.append(f"{row['name']}: trees differ:\n  {tree_of(original)}\n  {tree_of(written)}")
            elif row["expect"] == "same" and text_of(written) != shown_text(row["shown"]):
                failures.append(f"{row['name']}: html5lib shows {text_of(written)!r}, the editor {row['shown']!r}")
        else:
            kept, lost = text_of(written), text_of(original)
            if same or len(kept) <= len(lost):
                failures.append(f"{row['name']}: html5lib was expected to drop input: {lost!r} / {kept!r}")
    return failures


STYLE = re.compile(r"\s*([a-z-]+)\s*:\s*([^;]+)")


def formats_of(element, default_size, inherited, out):
    def visit_text(text, formats):
        for character in text:
            out.append([character, ",".join(sorted(formats))])

    visit_text(element.text or "", inherited)
    for child in element:
        tag = local(child.tag)
        formats = set(inherited)
        if tag in ("strong", "b"):
            formats.add("b")
        elif tag in ("em", "i"):
            formats.add("i")
        elif tag == "a":
            formats.add("u")
            formats = {f for f in formats if not f.startswith("c=")} | {"c=#0000FF"}
        for name, value in STYLE.findall(child.get("style", "") if tag else ""):
            value = value.strip().upper()
            if name == "text-decoration" and value == "UNDERLINE":
                formats.add("u")
            elif name == "color":
                formats = {f for f in formats if not f.startswith("c=")} | {"c=" + value}
            elif name == "background-color":
                formats = {f for f in formats if not f.startswith("g=")} | {"g=" + value}
            elif name == "font-size":
                formats = {f for f in formats if not f.startswith("s=")}
                size = value.lower().removesuffix("px")
                if size != str(default_size):
                    formats.add("s=" + size)
        if tag not in (None, "br", "script", "img"):
            formats_of(child, default_size, formats, out)
        visit_text(child.tail or "", inherited)
    return out


def check_formats(rows):
    failures = []
    for row in rows:
        found = formats_of(parse(row["html"]), row["default_size"], set(), [])
        for source in ("expected", "layout"):
            if found != row[source]:
                failures.append(f"{row['name']}: html5lib {found} != {source} {row[source]}")
    return failures


def main():
    mode, path = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as stream:
        rows = json.load(stream)
    failures = check_trees(rows) if mode == "trees" else check_formats(rows)
    for failure in failures:
        print(failure)
    print(f"{len(rows)} rows, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
