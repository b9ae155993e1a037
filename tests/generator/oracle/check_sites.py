#!/usr/bin/python3
"""Checks generated fixture sites with independent tools.

Builds the fixture project files, generates each site with the test utility
from its project file, then, for every page: html5lib parses it and its tree
of div ids must mirror the box tree; tinycss2 parses the style sheet and the
style blocks without errors and finds a "#name" rule for every box; every
src, href and url() resolves from its own file to a file of the site (never
to a file outside the site's folder); and headless Chromium places every box
where the box tree's sizes and spaces say, with no console error, runs the
page's scripts (a box named "script" holds a script that marks it), decodes
every picture the page shows, lays out a table's joined cells over the
columns and rows they span, and, in a screenshot, shows each generated
gradient's end colours at its box's edges (and at a small box's title
bar's), each decoration tile from its box's corner, and each list bullet in
its colour. One fixture project, the
reference, holds every element kind.
"""

import argparse
import concurrent.futures
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
import zlib

import html5lib
import tinycss2
import webencodings

FAILURES = []

# Labels whose pages browsers read as one replacement character, as wide
# units, or as bytes with no characters.
UNUSABLE_SETS = {"hz-gb-2312", "iso-2022-kr", "utf-16le", "utf-16be", "x-user-defined"}


def fail(where, message):
    FAILURES.append(f"{where}: {message}")


def charset_of(page_bytes):
    match = re.search(rb'charset="?([A-Za-z0-9_-]+)', page_bytes)
    return match.group(1).decode() if match else "utf-8"


def resolve(base_folder, reference):
    return os.path.normpath(os.path.join(base_folder, urllib.parse.unquote(reference.split("?")[0])))


def resolves_inside(site_folder, base_folder, reference):
    path = resolve(base_folder, reference)
    return os.path.isfile(path) and os.path.commonpath([site_folder, path]) == site_folder


def expected_div_ids(box):
    """The div ids of a box's markup, in document order, as nested lists."""
    own = [box["name"], [expected_div_ids(child) for child in box["children"]]]
    if any(v > 0 for v in box["space"]):
        inner = [own]
        if box["flexible"] and box["space"][3] > 0:
            inner.append([box["name"] + "bot", []])
        return [box["name"] + "sp", inner]
    return own


def actual_div_ids(element):
    result = []
    for child in element:
        if not isinstance(child.tag, str):
            continue  # a comment
        tag = child.tag.split("}")[-1]
        # A menu's pop-up lists are content of its box, not boxes.
        if tag == "div" and child.get("id") and child.get("class") != "SubMenu":
            result.append([child.get("id"), actual_div_ids(child)])
        else:
            result.extend(actual_div_ids(child))
    return result


def box_names(box, names):
    names.append(box["name"])
    if any(v > 0 for v in box["space"]):
        names.append(box["name"] + "sp")
    for child in box["children"]:
        box_names(child, names)
    return names


def rule_target(prelude):
    """The id a rule's selector starts with, escapes decoded ("#\\31 st"
    is "1st"), with whether it selects that element itself ("#a") or
    something inside it ("#a p"); None for any other selector."""
    tokens = [t for t in prelude if t.type != "comment"]
    while tokens and tokens[0].type == "whitespace":
        tokens.pop(0)
    while tokens and tokens[-1].type == "whitespace":
        tokens.pop()
    if not tokens or tokens[0].type != "hash":
        return None
    if len(tokens) == 1:
        return (tokens[0].value, True)
    return (tokens[0].value, tokens[1].type == "whitespace")


def error_tokens(tokens):
    """The parse errors (bad strings and urls, unmatched closing brackets)
    among the tokens, also inside blocks and functions."""
    for token in tokens or []:
        if token.type == "error":
            yield token
        yield from error_tokens(getattr(token, "content", None))
        yield from error_tokens(getattr(token, "arguments", None))


def check_css(where, css_text, base_folder, selectors, site_folder):
    rules = tinycss2.parse_stylesheet(css_text, skip_comments=True, skip_whitespace=True)
    for rule in rules:
        if rule.type == "error":
            fail(where, f"CSS error {rule.message}")
            continue
        if rule.type != "qualified-rule":
            continue
        for token in error_tokens(rule.prelude):
            fail(where, f"error token {token.message} in {tinycss2.serialize(rule.prelude)}")
        selectors.append(rule_target(rule.prelude))
        body_rule = tinycss2.serialize(rule.prelude).strip() == "body"
        for declaration in tinycss2.parse_declaration_list(rule.content, skip_comments=True, skip_whitespace=True):
            if body_rule and declaration.type == "declaration" and declaration.lower_name == "display":
                # The generator never hides the page: this rule came from a name.
                fail(where, f"a body rule sets display: {tinycss2.serialize(rule.content)}")
            if declaration.type == "error":
                fail(where, f"declaration error {declaration.message} in {tinycss2.serialize(rule.prelude)}")
                continue
            for token in error_tokens(declaration.value):
                fail(where, f"error token {token.message} in {declaration.name} of "
                            f"{tinycss2.serialize(rule.prelude)}")
            for token in declaration.value:
                reference = None
                if token.type == "url":
                    reference = token.value
                elif token.type == "function" and token.lower_name == "url":
                    strings = [a for a in token.arguments if a.type == "string"]
                    reference = strings[0].value if strings else ""
                if reference is not None:
                    if not resolves_inside(site_folder, base_folder, reference):
                        fail(where, f"url({reference}) does not resolve inside the site")


CHROMIUM = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
            "--disable-dev-shm-usage", "--disable-extensions", "--no-first-run", "--window-size=1200,1000"]


def run_chromium(arguments, **options):
    """Chromium with a profile of its own, so that several run at once. A
    helper process of Chromium's still writing to the profile after the
    browser ended leaves its files behind rather than failing the check."""
    with tempfile.TemporaryDirectory(prefix="chromium-profile-", ignore_cleanup_errors=True) as profile:
        return subprocess.run(CHROMIUM + ["--user-data-dir=" + profile] + arguments, **options)


def measure(page_path):
    """Box rectangles by div id, as Chromium lays the page out."""
    folder = os.path.dirname(page_path)
    probe = os.path.join(folder, "__measure.html")
    with open(page_path, "rb") as source:
        text = source.read()
    # Box rectangles by div id; under "__images" every picture the page
    # shows (backgrounds and img elements) with the size Chromium decoded.
    script = (b'<script type="text/javascript">window.addEventListener("load",function(){var r={};'
              b'document.querySelectorAll("div[id]").forEach(function(e){var b=e.getBoundingClientRect();'
              b'r[e.id]=[b.left,b.top,b.width,b.height,getComputedStyle(e).backgroundColor,'
              b'e.getAttribute("data-ran")];});'
              # Then the pointer over every main item of a sub-menu: the menu
              # script opens the list and gives the item its hover colour.
              b'var s={};document.querySelectorAll("div.SubMenu").forEach(function(l){'
              b'var m=document.getElementById(l.id.replace(/sub([0-9]+)$/,"main$1"));if(!m)return;'
              b'var c=getComputedStyle(m).color;m.dispatchEvent(new MouseEvent("mouseover",{bubbles:true}));'
              b's[l.id]=[getComputedStyle(l).display,c,getComputedStyle(m).color];});r["__submenus"]=s;'
              # Table cells by their text, and list bullets with the box they
              # stand in.
              b'var t={};document.querySelectorAll("td,th").forEach(function(e){var b=e.getBoundingClientRect();'
              b't[e.textContent.trim()]=[b.left,b.top,b.width,b.height];});r["__cells"]=t;'
              b'var u=[];document.querySelectorAll("img").forEach(function(e){'
              b'if(/(^|\\/)li[0-9]*\\.gif$/.test(e.getAttribute("src")||"")){var b=e.getBoundingClientRect();'
              b'var d=e.closest("div[id]");u.push([d?d.id:"",b.left,b.top,b.width,b.height]);}});r["__bullets"]=u;'
              # Small boxes' title bars with the box they stand in.
              b'var h=[];document.querySelectorAll(".ttl").forEach(function(e){var b=e.getBoundingClientRect();'
              b'var d=e.closest("div[id]");h.push([d?d.id:"",b.left,b.top,b.width,b.height]);});r["__titles"]=h;'
              b'var urls=new Set();document.querySelectorAll("*").forEach(function(e){'
              b'var m=getComputedStyle(e).backgroundImage.match(/url\\("([^"]*)"\\)/g)||[];'
              b'm.forEach(function(u){urls.add(u.slice(5,-2));});if(e.tagName=="IMG"){urls.add(e.src);}});'
              b'Promise.all(Array.from(urls).map(function(u){return new Promise(function(done){var i=new Image();'
              b'i.onload=function(){done([u,i.naturalWidth,i.naturalHeight]);};i.onerror=function(){done([u,0,0]);};'
              b'i.src=u;});})).then(function(list){r.__images=list;var p=document.createElement("pre");'
              b'p.id="__geometry";p.textContent=JSON.stringify(r);document.body.appendChild(p);});});</script>\r\n')
    with open(probe, "wb") as out:
        out.write(text.replace(b"</body>", script + b"</body>"))
    try:
        result = run_chromium(
            ["--enable-logging=stderr", "--v=0", "--virtual-time-budget=3000", "--dump-dom", "file://" + probe],
            capture_output=True, timeout=120, check=False)
    finally:
        os.remove(probe)
    match = re.search(rb'<pre id="__geometry">(.*?)</pre>', result.stdout, re.S)
    if not match:
        raise RuntimeError(f"Chromium measured nothing for {page_path}: {result.stderr[-2000:]!r}")
    # The pages log nothing of their own: every console line is an error
    # ("Uncaught ..." from a failing script, or a message the page caused).
    console_errors = [line for line in result.stderr.decode(errors="replace").splitlines()
                      if ":CONSOLE" in line]
    # The DOM is dumped as HTML: "<" and "&" of odd ids come as references.
    return json.loads(html.unescape(match.group(1).decode())), console_errors


def screenshot(page_path, png_path):
    """The page as Chromium paints it, as rows of (red, green, blue)."""
    # The virtual time budget lets every picture load before the capture,
    # also on a busy machine.
    run_chromium(["--hide-scrollbars", "--force-device-scale-factor=1", "--virtual-time-budget=3000",
                  "--screenshot=" + png_path, "file://" + page_path],
                 capture_output=True, timeout=120, check=False)
    with open(png_path, "rb") as source:
        data = source.read()
    os.remove(png_path)
    return read_png(data)


def read_png(data):
    """Rows of (red, green, blue) of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise RuntimeError("the screenshot is no PNG")
    position, idat = 8, b""
    width = height = channels = 0
    while position < len(data):
        length = int.from_bytes(data[position:position + 4], "big")
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            if body[8] != 8 or body[9] not in (2, 6) or body[12] != 0:
                raise RuntimeError(f"screenshot PNG of depth {body[8]} type {body[9]}")
            channels = 3 if body[9] == 2 else 4
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - upper_left
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[i] = (line[i] + predictor) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def mix(a, wa, b, wb, divisor):
    return tuple((x * wa + y * wb) // divisor for x, y in zip(a, b))


def gradient_ends(style, c1, c2, c3):
    """The first and last colour of a gradient style's course, from the
    styles' tables: pixel 0 takes entry 0 and the last pixel entry 255."""
    ends = {
        0: (c1, c2), 1: (c1, c2),
        2: (c1, mix(c1, 127, c2, 1, 128)),
        3: (c2, c1),
        4: (c1, mix(c1, 191, c2, 1, 192)),
        5: (mix(c1, 191, c2, 1, 192), c1),
        6: (c1, c2),
        7: (c1, c2),
        8: (c1, mix(c2, 128, c1, 127, 255)),
        9: (c1, mix(c2, 1, c3, 254, 255)),
        10: (c1, mix(c3, 1, c1, 127, 128)),
        11: (c2, c2),
    }
    return ends[style]


def decoration_corner(kind, base, second):
    """The top-left pixel of the mask-drawn decoration tiles; None for the
    noisy ones."""
    mean = mix(base, 1, second, 1, 2)
    return {0: base, 1: base, 2: second, 3: mean, 4: mean, 9: base, 10: base}.get(kind)


def framed(box):
    frame = box.get("frame")
    return frame is not None and any(w > 0 for w in frame["widths"]) and not any(frame["styles"])


def background_boxes(box, out):
    if box.get("background", {}).get("kind") in (2, 4) or framed(box):
        out.append(box)
    for child in box["children"]:
        background_boxes(child, out)
    return out


def check_pictures(where, measured):
    for url, width, height in measured.get("__images", []):
        if width <= 0 or height <= 0:
            fail(where, f"{url} does not decode")


def check_painted_backgrounds(where, page_path, measured, root):
    boxes = background_boxes(root, [])
    if not boxes:
        return
    pixels = screenshot(page_path, page_path + ".png")
    tolerance = 8  # what a JPEG tile may move a colour by

    def check(name, x, y, expected):
        got = pixels[int(y)][int(x)]
        if any(abs(a - b) > tolerance for a, b in zip(got, expected)):
            fail(where, f"#{name} shows {got} at ({int(x)}, {int(y)}), expected {tuple(expected)}")

    for box in boxes:
        left, top, width, height = measured[box["name"]][:4]
        background = box["background"]
        if framed(box):
            # Solid sides show their colour along their edge; a Connected
            # corner mixes its two sides on its diagonal.
            frame = box["frame"]
            left_c, top_c, right_c, bottom_c = (tuple(c) for c in frame["colours"])
            mid_x, mid_y = left + width // 2, top + height // 2
            check(box["name"] + " left side", left, mid_y, left_c)
            check(box["name"] + " top side", mid_x, top, top_c)
            check(box["name"] + " right side", left + width - 1, mid_y, right_c)
            check(box["name"] + " bottom side", mid_x, top + height - 1, bottom_c)
            if frame["corners"][0] == 1:
                check(box["name"] + " top left corner", left, top, mix(left_c, 1, top_c, 1, 2))
            if frame["corners"][1] == 1:
                check(box["name"] + " top right corner", left + width - 1, top, mix(right_c, 1, top_c, 1, 2))
            continue
        if background["kind"] == 2:
            style = background["gradientType"]
            first, last = gradient_ends(style, *(tuple(c) for c in background["gradient"]))
            if style in (0, 11):
                check(box["name"], left, top + height // 2, first)
                check(box["name"], left + width - 1, top + height // 2, last)
            else:
                check(box["name"], left + width // 2, top, first)
                check(box["name"], left + width // 2, top + height - 1, last)
        else:
            corner = decoration_corner(background["decoration"],
                                       *(tuple(c) for c in background["decorationColours"]))
            if corner is not None:
                check(box["name"], left, top, corner)


def element_boxes(box, key, out):
    """The boxes of the tree whose element carries the key."""
    if key in box:
        out.append(box)
    for child in box["children"]:
        element_boxes(child, key, out)
    return out


def joined_cells(columns, cells):
    """The cells a table shows, as {(row, column): (text, rows, columns)}.
    A cell marked "1" in its second character belongs to the cell its left
    neighbour belongs to, one marked "2" to that of the cell above; the first
    column and row belong to themselves. A shown cell covers the rows and
    columns of the cells that belong to it."""
    rows = len(cells) // columns if columns > 0 else 0

    def owner(r, c):
        cell = cells[r * columns + c]
        if len(cell) >= 20 and cell[1] == "1" and c >= 1:
            return owner(r, c - 1)
        if len(cell) >= 20 and cell[1] == "2" and r >= 1:
            return owner(r - 1, c)
        return (r, c)

    areas = {}
    for r in range(rows):
        for c in range(columns):
            areas.setdefault(owner(r, c), []).append((r, c))
    shown = {}
    for (r, c), area in areas.items():
        spanned_rows = {a for a, _ in area}
        spanned_columns = {b for _, b in area}
        shown[(r, c)] = (cells[r * columns + c][20:], len(spanned_rows), len(spanned_columns))
    return shown


def check_tables(where, measured, root):
    """Chromium lays every shown cell over the columns and rows it spans:
    its edges meet those of the single cells of its first and last column
    and row; joined cells are not shown."""
    laid = measured.get("__cells", {})
    for box in element_boxes(root, "table", []):
        columns, cells = box["table"]["columns"], box["table"]["cells"]
        shown = joined_cells(columns, cells)
        lefts, rights, tops, bottoms = {}, {}, {}, {}
        for (r, c), (text, rows, cols) in shown.items():
            if text not in laid:
                fail(where, f"#{box['name']} shows no cell {text!r}")
                continue
            left, top, width, height = laid[text]
            if cols == 1:
                lefts[c], rights[c] = left, left + width
            if rows == 1:
                tops[r], bottoms[r] = top, top + height
        for (r, c), (text, rows, cols) in shown.items():
            if text not in laid:
                continue
            left, top, width, height = laid[text]
            expected = (lefts.get(c), tops.get(r), rights.get(c + cols - 1), bottoms.get(r + rows - 1))
            got = (left, top, left + width, top + height)
            if any(e is None or abs(a - e) > 0.5 for a, e in zip(got, expected)):
                fail(where, f"#{box['name']} cell {text!r} ({rows} x {cols}) at {got}, expected {expected}")
        shown_texts = {text for text, _, _ in shown.values()}
        for cell in cells:
            if len(cell) > 20 and cell[20:] not in shown_texts and cell[20:] in laid:
                fail(where, f"#{box['name']} shows the joined cell {cell[20:]!r}")


def check_bullets(where, page_path, measured, root):
    """Every bulleted list shows its bullet picture in the list's colour."""
    boxes = {box["name"]: tuple(box["bullet"]) for box in element_boxes(root, "bullet", [])}
    if not boxes:
        return
    bullets = [b for b in measured.get("__bullets", []) if b[0] in boxes]
    for name in boxes:
        if not any(b[0] == name for b in bullets):
            fail(where, f"#{name} shows no bullet picture")
    if not bullets:
        return
    pixels = screenshot(page_path, page_path + ".bullets.png")
    for name, left, top, width, height in bullets:
        x, y = int(left + width // 2), int(top + height // 2)
        got = pixels[y][x]
        if width <= 0 or any(abs(a - b) > 8 for a, b in zip(got, boxes[name])):
            fail(where, f"#{name} bullet shows {got} at ({x}, {y}), expected {boxes[name]}")


def check_titles(where, page_path, measured, root):
    """Every title bar with a gradient shows the gradient's end colours at
    its top and bottom edges (its left and right for the horizontal ones)."""
    boxes = {box["name"]: box["titleGradient"] for box in element_boxes(root, "titleGradient", [])}
    if not boxes:
        return
    titles = {t[0]: t[1:] for t in measured.get("__titles", []) if t[0] in boxes}
    for name in boxes:
        if name not in titles:
            fail(where, f"#{name} shows no title bar")
    if not titles:
        return
    pixels = screenshot(page_path, page_path + ".titles.png")
    for name, (left, top, width, height) in titles.items():
        gradient = boxes[name]
        first_colour, second_colour = (tuple(c) for c in gradient["colours"])
        first, last = gradient_ends(gradient["style"], first_colour, second_colour, second_colour)
        if gradient["style"] in (0, 11):
            ends = [(left, top + height // 2, first), (left + width - 1, top + height // 2, last)]
        else:
            # Beside the title's text, at the bar's right end.
            ends = [(left + width - 4, top, first), (left + width - 4, top + height - 1, last)]
        for x, y, expected in ends:
            got = pixels[int(y)][int(x)]
            if any(abs(a - b) > 8 for a, b in zip(got, expected)):
                fail(where, f"#{name} title bar shows {got} at ({int(x)}, {int(y)}), expected {expected}")


def kinds_of(box, kinds):
    kinds.add(box.get("kind", 0))
    for child in box["children"]:
        kinds_of(child, kinds)
    return kinds


def custom_backgrounds(custom_styles):
    """The background colour each "#name" rule of a page's custom styles
    gives its box, as Chromium reports a computed colour."""
    result = {}
    for rule in tinycss2.parse_stylesheet(custom_styles, skip_comments=True, skip_whitespace=True):
        if rule.type != "qualified-rule":
            continue
        prelude = [t for t in rule.prelude if t.type != "whitespace"]
        if len(prelude) != 1 or prelude[0].type != "hash":
            continue
        for declaration in tinycss2.parse_declaration_list(rule.content, skip_comments=True, skip_whitespace=True):
            if declaration.type != "declaration" or declaration.lower_name != "background-color":
                continue
            value = [t for t in declaration.value if t.type != "whitespace"]
            if len(value) == 1 and value[0].type == "hash" and len(value[0].value) == 6:
                red, green, blue = (int(value[0].value[i:i + 2], 16) for i in (0, 2, 4))
                result[prelude[0].value] = f"rgb({red}, {green}, {blue})"
    return result


def expected_rects(box, x, y, measured, out):
    """Where the box tree puts every box: children stack down a vertical
    parent and across a horizontal one; a wrapper of the outer size holds a
    box with spaces, offset by its left and top space. A flexible box's
    height comes from its content, so the browser's own height is used."""
    left, top, right, bottom = box["space"]
    height = measured[box["name"]][3] if box["flexible"] else box["height"]
    out[box["name"]] = (x + left, y + top, box["width"], height)
    if any(v > 0 for v in box["space"]):
        out[box["name"] + "sp"] = (x, y, box["width"] + left + right, height + top + bottom)
    cx, cy = x + left, y + top
    for child in box["children"]:
        cl, ct, cr, cb = child["space"]
        child_height = measured[child["name"]][3] if child["flexible"] else child["height"]
        expected_rects(child, cx, cy, measured, out)
        if box["vertical"]:
            cy += child_height + ct + cb
        else:
            cx += child["width"] + cl + cr


def check_site(name, site, out_folder, use_browser):
    # The site's pages and pictures: the output folder and the variant's own
    # picture folder beside it, never the user's files elsewhere.
    site_folder = os.path.dirname(out_folder)
    sheet_path = os.path.join(out_folder, "style.css")
    sheet_selectors = []
    if site["styleSheet"]:
        if not os.path.isfile(sheet_path):
            fail(name, "no style sheet")
        else:
            with open(sheet_path, encoding="utf-8") as sheet:
                check_css(name + " style.css", sheet.read(), out_folder, sheet_selectors, site_folder)
    elif os.path.exists(sheet_path):
        fail(name, "a style sheet was written although the styles are inline")

    for page in site["pages"]:
        where = f"{name} {page['file']}"
        path = os.path.join(out_folder, page["file"])
        folder = os.path.dirname(path)
        with open(path, "rb") as source:
            raw = source.read()
        parser = html5lib.HTMLParser(namespaceHTMLElements=False)
        document = parser.parse(raw, transport_encoding=charset_of(raw))
        errors = [e for e in parser.errors if e[1] != "unknown-doctype"]
        if errors:
            fail(where, f"html5lib errors {errors}")

        # Values from the project stay inside their attributes.
        head = document.find("head")
        keywords = [m.get("content") for m in head.iter("meta") if m.get("name") == "keywords"]
        if keywords != [site["keywords"]]:
            fail(where, f"keywords {keywords}, expected {site['keywords']!r}")
        if head.find("title") is None:
            fail(where, "the head lost its title")
        if document.get("lang") not in (None, page["language"]):
            fail(where, f"lang {document.get('lang')!r}, expected {page['language']!r}")

        # A page goes out in a set browsers read as itself, or in UTF-8.
        declared = charset_of(raw)
        encoding = webencodings.lookup(declared)
        if encoding is None or encoding.name in UNUSABLE_SETS:
            fail(where, f"declares charset {declared!r}, which browsers cannot read a page in")
        if page["charset"].strip().lower() == "hz-gb-2312" and declared != "utf-8":
            fail(where, f"written in {declared!r} for the set {page['charset']!r}, expected utf-8")

        body = document.find("body")
        if actual_div_ids(body) != [expected_div_ids(page["root"])]:
            fail(where, f"div tree {actual_div_ids(body)} != {[expected_div_ids(page['root'])]}")

        for script in document.iter("script"):
            # The generator's scripts never call alert(): this one came
            # out of a box name.
            if "alert(" in (script.text or ""):
                fail(where, f"a script from a name: {script.text!r}")

        selectors = list(sheet_selectors)
        for style in document.iter("style"):
            check_css(where + " <style>", style.text or "", folder, selectors, site_folder)
        for element in document.iter():
            for attribute in ("src", "href"):
                reference = element.get(attribute)
                # "#..." is a place in the page itself.
                if reference is not None and not reference.startswith("#") \
                        and not resolves_inside(site_folder, folder, reference):
                    fail(where, f'{attribute}="{reference}" does not resolve inside the site')
        for box in box_names(page["root"], []):
            if not any(s is not None and s[0] == box for s in selectors):
                fail(where, f"no #{box} rule")

        if use_browser:
            try:
                measured, console_errors = measure(path)
            except subprocess.TimeoutExpired:
                # A page that never finishes loading (a dialog a script opened).
                fail(where, "Chromium did not finish loading the page")
                continue
            # Every box of the tree is a div the browser lays out; one it
            # did not measure is a fault of its own, and the checks below
            # would have nothing to compare.
            unmeasured = [box for box in box_names(page["root"], []) if box not in measured]
            if unmeasured:
                fail(where, f"Chromium measured no box {unmeasured}")
                continue
            check_pictures(where, measured)
            for line in console_errors:
                fail(where, f"console: {line}")
            if "script" in measured and measured["script"][5] != "1":
                fail(where, "the script box's script did not run")
            for submenu, (display, before, after) in measured.pop("__submenus", {}).items():
                if display != "block":
                    fail(where, f"#{submenu} stays closed under the pointer ({display})")
                if before == after:
                    fail(where, f"the item of #{submenu} keeps its colour {before} under the pointer")
            check_painted_backgrounds(where, path, measured, page["root"])
            check_tables(where, measured, page["root"])
            check_bullets(where, path, measured, page["root"])
            check_titles(where, path, measured, page["root"])
            expected = {}
            expected_rects(page["root"], page["margin"][0], page["margin"][1], measured, expected)
            for box, rect in expected.items():
                got = measured.get(box)
                if got is None or any(abs(a - b) > 0.5 for a, b in zip(got, rect)):
                    fail(where, f"#{box} at {got}, expected {list(rect)}")
            # The page's own styles win over the shared sheet, as in the preview.
            for box, colour in custom_backgrounds(page["customStyles"]).items():
                got = measured.get(box)
                if got is None or got[4] != colour:
                    fail(where, f"#{box} background {got[4] if got else None}, the custom style says {colour}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--make-fixtures", required=True)
    arguments.add_argument("--generate", required=True)
    arguments.add_argument("--work", required=True)
    options = arguments.parse_args()

    shutil.rmtree(options.work, ignore_errors=True)
    os.makedirs(options.work)
    subprocess.run([options.make_fixtures, options.work], check=True)
    use_browser = shutil.which("chromium") is not None
    if not use_browser:
        fail("setup", "chromium is not installed (tools/deps.sh installs it)")
    every_kind = set(range(1, 30))

    def generate_and_check(entry):
        """Generates one fixture project's site and checks it; returns the
        element kinds it holds."""
        name = entry[:-4]
        out_folder = os.path.join(options.work, name, "out site")
        result = subprocess.run([options.generate, os.path.join(options.work, entry), out_folder],
                                capture_output=True, text=True, check=False)
        if result.returncode != 0:
            fail(name, f"generation failed: {result.stderr}")
            return set()
        with open(os.path.join(options.work, name + ".json"), encoding="utf-8") as tree:
            site = json.load(tree)
        kinds = set()
        for page in site["pages"]:
            kinds_of(page["root"], kinds)
        check_site(name, site, out_folder, use_browser)
        return kinds

    # The sites are checked two at a time: most of the time goes to Chromium.
    entries = [entry for entry in sorted(os.listdir(options.work)) if entry.endswith(".kvp")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        held = list(pool.map(generate_and_check, entries))
    if not any(every_kind <= kinds for kinds in held):
        fail("fixtures", "no project holds every element kind")

    for failure in FAILURES:
        print(failure)
    print(f"{len(FAILURES)} failures")
    if not FAILURES:
        shutil.rmtree(options.work, ignore_errors=True)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
