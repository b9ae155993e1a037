#!/usr/bin/python3
"""Reports every text of generated pages as headless Chromium paints it.

For each page given, every run of text the page shows (a text node with
letters, a drop-down list's chosen entry, a button's or text field's
value) is written as four lines:

    text PAGE STATE TAG SIZE WEIGHT R,G,B
    family FONT-FAMILY
    words WORDS
    under R,G,B R,G,B ...

PAGE is the page's index among the arguments, STATE "rest" for the page as
it loads, "hover" for a link's text with the pointer over the link (every
link of the page is then in its hover state), TAG the element that holds
the text, SIZE its font size in CSS pixels, WEIGHT its weight (400 normal,
700 bold), R,G,B its colour (a fourth number is an alpha below 1),
FONT-FAMILY the family as Chromium computes it, WORDS the run's first
words. The "under" line lists every colour Chromium paints behind the
run's letters: the page is painted again with every text made
transparent, and the pixels inside each line box of the run are read from
that picture (backgrounds, gradients, tiles and pictures alike). Text that
is not shown (a closed sub-menu) is left out. One browser serves every
page, driven over its DevTools pipe.
"""

import fcntl
import json
import os
import subprocess
import sys
import tempfile

# The browser as the site oracle starts it; no compiled copy of that script
# is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_sites import CHROMIUM  # noqa: E402

# The text runs (only the links' with LINKS true), their colours and line
# boxes, in page coordinates, kept in the page for UNDER.
COLLECT = r"""
((links) => {
  const runs = window.paintedTextRuns = [];
  const add = (element, text, rects) => {
    const style = getComputedStyle(element);
    if (style.visibility !== "visible" || (links && !element.closest("a"))) return;
    rects = rects.filter((r) => r.width >= 1 && r.height >= 1)
                 .map((r) => [r.left + scrollX, r.top + scrollY, r.width, r.height]);
    if (rects.length) {
      runs.push({ text: text.trim().replace(/\s+/g, " ").slice(0, 40), tag: element.localName,
                  colour: style.color, family: style.fontFamily, size: parseFloat(style.fontSize),
                  weight: parseInt(style.fontWeight, 10), rects });
    }
  };
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!/\S/.test(node.data) || node.parentElement.closest("script, style, noscript, select, textarea")) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    add(node.parentElement, node.data, Array.from(range.getClientRects()));
  }
  // Controls paint their own text inside their padding.
  const inner = (element) => {
    const style = getComputedStyle(element), box = element.getBoundingClientRect();
    const side = (name) => parseFloat(style["border" + name + "Width"]) + parseFloat(style["padding" + name]);
    return new DOMRect(box.left + side("Left"), box.top + side("Top"),
                       box.width - side("Left") - side("Right"), box.height - side("Top") - side("Bottom"));
  };
  document.querySelectorAll("select").forEach((e) => {
    if (e.selectedIndex >= 0) add(e, e.options[e.selectedIndex].text, [inner(e)]);
  });
  document.querySelectorAll("input[type=submit], input[type=button], input[type=reset], input[type=text]")
    .forEach((e) => { if (/\S/.test(e.value)) add(e, e.value, [inner(e)]); });
})(LINKS)
"""

# Every text, a control's included, painted in no colour; the page's size.
HIDE = r"""
(() => {
  const style = document.createElement("style");
  style.id = "paintedTextHidden";
  style.textContent = "*, *::before, *::after, ::placeholder { color: transparent !important;"
    + " -webkit-text-fill-color: transparent !important; text-shadow: none !important; }";
  document.head.appendChild(style);
  return [document.documentElement.scrollWidth, document.documentElement.scrollHeight];
})()
"""

# The texts painted again.
SHOW = 'document.getElementById("paintedTextHidden").remove()'

# The runs, each with the colours (0xRRGGBB) of the picture PICTURE (the
# page painted without its texts, a PNG in base 64) inside its line boxes.
UNDER = r"""
(async () => {
  const picture = new Image();
  picture.src = "data:image/png;base64,PICTURE";
  await picture.decode();
  const canvas = document.createElement("canvas");
  canvas.width = picture.naturalWidth;
  canvas.height = picture.naturalHeight;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(picture, 0, 0);
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
  return window.paintedTextRuns.map((run) => {
    const under = new Set();
    for (const [left, top, width, height] of run.rects) {
      // The whole pixels inside the line box.
      const right = Math.min(Math.floor(left + width), canvas.width);
      const bottom = Math.min(Math.floor(top + height), canvas.height);
      for (let y = Math.ceil(top); y < bottom; ++y) {
        for (let x = Math.ceil(left); x < right; ++x) {
          const at = (y * canvas.width + x) * 4;
          under.add(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
        }
      }
    }
    return { ...run, under: Array.from(under).sort((a, b) => a - b) };
  });
})()
"""


class Browser:
    """Headless Chromium over its DevTools pipe (fd 3 in, fd 4 out)."""

    def __init__(self):
        # A helper process still writing to the profile after the browser ended
        # leaves its files behind rather than failing the reading.
        self.profile = tempfile.TemporaryDirectory(prefix="chromium-profile-", ignore_cleanup_errors=True)
        commands_in, self.commands = os.pipe()
        self.replies, replies_out = os.pipe()

        def as_pipe_ends():
            ends = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10) for fd in (commands_in, replies_out)]
            os.dup2(ends[0], 3)
            os.dup2(ends[1], 4)

        self.process = subprocess.Popen(
            CHROMIUM + ["--force-color-profile=srgb", "--hide-scrollbars", "--remote-debugging-pipe",
                        "--user-data-dir=" + self.profile.name, "about:blank"],
            preexec_fn=as_pipe_ends, close_fds=False, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_in)
        os.close(replies_out)
        self.pending = b""
        self.last_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Page.enable", self.session)
        self.call("Emulation.setDeviceMetricsOverride", self.session, width=1200, height=1000,
                  deviceScaleFactor=1, mobile=False)

    def close(self):
        # Asked to close, Chromium ends its helper processes with it, so none
        # is left writing to the profile while it is removed.
        try:
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.commands)
        os.close(self.replies)
        self.profile.cleanup()

    def read_message(self):
        while b"\0" not in self.pending:
            chunk = os.read(self.replies, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.pending += chunk
        message, self.pending = self.pending.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, **params):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read_message()
            if reply.get("id") == self.last_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]
            self.events.append(reply)

    def wait_for(self, event):
        while True:
            for i, message in enumerate(self.events):
                if message.get("method") == event and message.get("sessionId") == self.session:
                    return self.events.pop(i)
            self.events.append(self.read_message())

    def evaluate(self, script):
        reply = self.call("Runtime.evaluate", self.session, expression=script, returnByValue=True,
                          awaitPromise=True)
        if "exceptionDetails" in reply:
            raise RuntimeError(f"the page's script failed: {reply['exceptionDetails']}")
        return reply["result"].get("value")

    def hover_links(self):
        """Puts every link of the page in its hover state, as the pointer over
        it would."""
        self.call("DOM.enable", self.session)
        self.call("CSS.enable", self.session)
        root = self.call("DOM.getDocument", self.session)["root"]["nodeId"]
        for link in self.call("DOM.querySelectorAll", self.session, nodeId=root, selector="a")["nodeIds"]:
            self.call("CSS.forcePseudoState", self.session, nodeId=link, forcedPseudoClasses=["hover"])

    def screenshot(self, width, height):
        """The page's picture, a PNG in base 64."""
        return self.call("Page.captureScreenshot", self.session, format="png", captureBeyondViewport=True,
                         clip={"x": 0, "y": 0, "width": width, "height": height, "scale": 1})["data"]


def rgb(css_colour):
    """ "rgb(1, 2, 3)" or "rgba(1, 2, 3, 0.5)" as "1,2,3" (a colour with
    alpha keeps its alpha as a fourth number)."""
    numbers = css_colour[css_colour.index("(") + 1:-1].replace(" ", "").split(",")
    if len(numbers) == 4 and float(numbers[3]) == 1:
        numbers = numbers[:3]
    return ",".join(numbers)


def report(browser, index, state):
    """Writes the runs of the page as it is painted now; in the state
    "hover" the links' runs alone."""
    browser.evaluate(COLLECT.replace("LINKS", "true" if state == "hover" else "false"))
    width, height = browser.evaluate(HIDE)
    picture = browser.screenshot(width, height)
    for run in browser.evaluate(UNDER.replace("PICTURE", picture)):
        if not run["under"]:
            continue
        print("text", index, state, run["tag"], run["size"], run["weight"], rgb(run["colour"]))
        print("family", run["family"])
        print("words", run["text"])
        print("under", " ".join(f"{c >> 16},{c >> 8 & 255},{c & 255}" for c in run["under"]))
    browser.evaluate(SHOW)


def main():
    browser = Browser()
    try:
        for index, path in enumerate(sys.argv[1:]):
            browser.call("Page.navigate", browser.session, url="file://" + os.path.abspath(path))
            browser.wait_for("Page.loadEventFired")
            report(browser, index, "rest")
            browser.hover_links()
            report(browser, index, "hover")
    finally:
        browser.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
