#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web edition in a real browser: headless Chromium drives build/web/index.html as a user
would, in a Polish and in an English browser language, and holds what it shows to the native
dravelin-calc in the same locale.

    web_test.py --web-dir build/web --calc build/bin/dravelin-calc [--no-web]

Exits with 77 (CTest's skip) when there is nothing to test with: the web edition was not built
because em++ is missing (--no-web), or Chromium and its driver are not installed.
"""
import argparse
import fractions
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SKIP = 77
ARGS = None

WARNING_TITLE = "ASZYBKA!"
NOT_A_NUMBER = "Wprowadź wartość liczbową!"
INVALID_VALUES = "Podane wartości są nieprawidłowe!"
SHORTFALL = "Założeń początkowych nie udało się spełnić!"
OUT_OF_RANGE = "Wyniki obliczeń wykraczają poza dopuszczalny zakres!"
PAGE_FAILED = "Obliczenia przerwał błąd wewnętrzny strony. Wczytaj stronę ponownie!"
THOUSANDS_DOT = "Kropka przed trzema cyframi to separator tysięcy: zapisz liczbę bez niego!"
# The book's message with the reason dravelin-calc gives, where the comma is the decimal point.
THOUSANDS_REFUSAL = NOT_A_NUMBER + "\n" + THOUSANDS_DOT
UNSOLVABLE = "Żądanej emisji rzeczywistej nie da się uzyskać przy tych założeniach!"
TOO_COLD = "Katoda pracowałaby poniżej 2250 K, poza zakresem modelu 2250–2900 K!"
TOO_HOT = "Katoda pracowałaby powyżej 2900 K, poza zakresem modelu 2250–2900 K!"
# The line dravelin-calc writes under results whose effective length is negative.
NEGATIVE_LENGTH = ("Uwaga: skuteczna długość katody jest ujemna: końce chłodzone są dłuższe niż "
                   "włókno, projekt nie nadaje się do użycia.")

# What the results of such a design are described by on the page: why, and what to do.
UNUSABLE_DESCRIPTION = NEGATIVE_LENGTH + " Należy zwiększyć napięcie żarzenia."
# The window's warning colour, in which they are shown.
WARNING_COLOUR = "rgb(176, 0, 0)"

# The bar of the designer's actions under the window.
ACTION_IDS = ["MatchEmission", "Levels", "AnyTemperature", "Balance", "CopyResults",
              "ShowOperating", "Wire", "ShowSheet"]

# The result labels in the order the window writes them, with the captions dravelin-calc
# prints before each value.
RESULT_IDS = ["LabelTteor", "LabelTemp", "LabelI", "Labeld", "LabelLk", "LabelLs", "LabelIer"]
CAPTION_OF = {
    "trwałość obliczona:": "LabelTteor",
    "temperatura pracy:": "LabelTemp",
    "prąd żarzenia:": "LabelI",
    "średnica katody:": "Labeld",
    "geometryczna długość katody:": "LabelLk",
    "skuteczna długość katody:": "LabelLs",
    "prąd emisji obliczony:": "LabelIer",
}
ENTRY_IDS = ["TIe", "TT", "TU"]

# The worked examples, as the window shows them with a dot for the decimal separator.
WORKED_EXAMPLES = [
    # entries, shortfall box first, Tteor, Temp, I, d, Lk, Ls, Ier
    (("100", "1000", "4"), False,
     ["3387", "2500", "6.410256", "0.2604388", "5.090924", "2.890639", "70.47991"]),
    (("20", "20000", "4"), True,
     ["8744", "2400", "2.5", "0.1457283", "4.262528", "2.511313", "13.33682"]),
]

# What the page reads as a number, in each browser language: (entries, message or None when
# the entries are accepted). Accepted entries give the results of the plain ones beside them.
NUMBER_READING = {
    "pl": [
        (("100", "1000", "4"), None, ("100", "1000", "4")),
        (("2,5", "1000", "4"), None, ("2.5", "1000", "4")),
        (("2.5", "1000", "4"), None, ("2.5", "1000", "4")),     # a dot is a decimal point too
        ((" 1,5e2 ", "1E3", "+4"), None, ("150", "1000", "4")),
        (("2.50", "1000", "4"), None, ("2.5", "1000", "4")),
        (("1.000", "1000", "4"), THOUSANDS_REFUSAL, None),      # a thousands dot: never one
        (("100", "20.000", "4"), THOUSANDS_REFUSAL, None),
        (("1 000", "1000", "4"), NOT_A_NUMBER, None),           # no group separators
        (("1,000.5", "1000", "4"), NOT_A_NUMBER, None),
        (("2,5,", "1000", "4"), NOT_A_NUMBER, None),
    ],
    "en-US": [
        (("100", "1000", "4"), None, ("100", "1000", "4")),
        (("2.5", "1000", "4"), None, ("2.5", "1000", "4")),
        ((" 1.5e2 ", "1E3", "+4"), None, ("150", "1000", "4")),
        (("2,5", "1000", "4"), NOT_A_NUMBER, None),             # a comma is not a decimal point
        (("1,000", "1000", "4"), NOT_A_NUMBER, None),           # nor a group separator
        (("1.000", "1000", "4"), None, ("1", "1000", "4")),     # a dot is a decimal point
    ],
}

# Entries every language refuses, and the one message each gets.
REFUSALS = [
    (("", "1000", "4"), NOT_A_NUMBER),
    (("abc", "1000", "4"), NOT_A_NUMBER),
    (("100", "inf", "4"), NOT_A_NUMBER),
    (("100", "1000", "nan"), NOT_A_NUMBER),
    (("0x10", "1000", "4"), NOT_A_NUMBER),
    (("100", "1000", "4V"), NOT_A_NUMBER),
    (("-1", "abc", "4"), NOT_A_NUMBER),       # not a number outranks out of range
    (("0", "1000", "4"), INVALID_VALUES),
    (("100", "-1000", "4"), INVALID_VALUES),
    (("100", "1000", "1e39"), INVALID_VALUES),  # beyond the single range
    (("100", "1e-50", "4"), INVALID_VALUES),    # too small for a double: zero
    (("3e38", "1", "1"), OUT_OF_RANGE),
]


# Entries as a paste or a script can leave them, past what typing gives: a NUL inside an entry,
# and texts far longer than a field takes. (message, entries); a long entry is written
# [unit, count], the unit a text or a single UTF-16 code unit, and built in the page.
PASTED = [
    (NOT_A_NUMBER, ("100\0junk", "1000", "4")),
    (NOT_A_NUMBER, ("100", "1000\0", "4")),
    (NOT_A_NUMBER, ("\0", "1000", "4")),
    (NOT_A_NUMBER, (["x", 1_400_000], "1000", "4")),
    (NOT_A_NUMBER, ("100", "1000", ["\u0664", 1_400_000])),      # three bytes each
    (INVALID_VALUES, (["1", 1_400_000], "1000", "4")),            # a number, too large
    (NOT_A_NUMBER, ([0xD800, 500_000], ["1", 500_000], ["4", 500_000])),  # lone surrogates
]

# A design whose figures are tiny: in a language that writes "×10^" they are wider than their
# labels in the window's font.
TINY_DESIGN = ("1e-6", "1", "1")

# Designs on the heat balance: the entries, dravelin-calc's options for the balance's settings,
# and the same settings as the balance's dialog is given them (its fields by id; those not given
# keep the defaults it offers). The book's entries, an ionization gauge's filament, a
# short-lived one hot enough to leave the book's levels, thoriated tungsten, and the book's
# entries again on three spans.
BALANCE_DESIGNS = [
    (("100", "1000", "4"), (), {}),
    (("4", "20000", "3"), (), {}),
    (("1000", "20", "8"), (), {}),
    (("250", "1000", "5"), ("--material", "thoriated", "--at", "2000"),
     {"Material": "1", "AtTemperature": "2000"}),
    (("100", "1000", "4"), ("--spans", "3"), {"Spans": "3"}),
]

# section#Operating's temperature along the filament as shown: its figures as (caption, value),
# the chart's texts by id, and how many charts there are; None while it is hidden.
PROFILE = r"""
const profile = document.getElementById('OperatingProfile');
if (profile.hidden || profile.getClientRects().length === 0) {
  return profile.querySelector('svg') ? 'hidden, with a chart' : null;
}
return {
  title: document.getElementById('ProfileTitle').textContent,
  charts: profile.querySelectorAll('#ProfileChart svg').length,
  texts: Object.fromEntries([...profile.querySelectorAll('#ProfileChart text[id]')]
    .map((t) => [t.id, t.textContent])),
  figures: [...document.querySelectorAll('#ProfileFigures tr')]
    .map((row) => [...row.cells].map((cell) => cell.textContent)),
  under: document.getElementById('OperatingTable').getBoundingClientRect().bottom <=
    document.getElementById('ProfileChart').getBoundingClientRect().top,
};
"""


def native_balance_figures(entries, options, language):
    """The balance's figures dravelin-calc prints under the seven results, by caption, as
    (value, unit) in the language's locale."""
    locale = native_locale(language)
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="")
    done = subprocess.run([ARGS.calc, "--temperature", "balance", *options, *entries],
                          capture_output=True, text=True, env=env)
    if done.returncode != 0:
        raise RuntimeError(f"dravelin-calc failed: {done.stderr}")
    return {match.group(1): (match.group(2), match.group(3)) for match in
            re.finditer(r"^(.*?:)\s+(\S+)\s+\[(.*)\]$", done.stdout, re.M)}


def native_sheet_pages(entries, options, language):
    """dravelin-calc's sheet for the entries, page by page: each page's texts as (id, text)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sheet.svg")
        env = dict(os.environ, LC_ALL=native_locale(language), LANGUAGE="")
        done = subprocess.run([ARGS.calc, "--sheet", path, *options, *entries], env=env,
                              capture_output=True)
        if done.returncode != 0:
            raise RuntimeError(f"dravelin-calc failed: {done.stderr}")
        root = ElementTree.parse(path).getroot()
    svg = "{http://www.w3.org/2000/svg}"
    pages = [g for g in root.iter(f"{svg}g") if re.fullmatch(r"page-\d+", g.get("id") or "")]
    return [[[t.get("id") or "", as_the_page_writes("".join(t.itertext()))]
             for t in page.iter(f"{svg}text")] for page in pages]


# Presses Alt with a key as a layout other than the US one reports it: (key, code, the button
# pressed or None). The letter typed counts, not the key's place.
ACCESS_KEYS = [
    ("o", "KeyS", "Command1"),   # Dvorak: the key marked S types o
    ("O", "KeyO", "Command1"),   # Caps Lock
    ("p", "KeyR", "Command2"),   # Dvorak: the key marked R types p
    ("r", "KeyO", None),         # Dvorak: the key marked O types r, which presses nothing
    ("s", "KeyP", None),
    ("ø", "KeyO", "Command1"),   # macOS: Option+O types ø, so the key's place is taken
    ("π", "KeyP", "Command2"),   # macOS: Option+P types π
    ("щ", "KeyO", "Command1"),   # a Cyrillic layout
]


# The exponent as the page writes it: the capital "E" of a locale's numbers in small, as
# dravelin-calc writes it in the C locale and in csv and json ("1.166e+04").
CAPITAL_EXPONENT = re.compile("(?<=[0-9])E(?=[-+\u2212\u200e\u200f\u061c]*[0-9])")


def as_the_page_writes(text):
    return CAPITAL_EXPONENT.sub("e", text)


def in_language(text, language):
    return text.replace(".", ",") if language == "pl" else text


def native_locale(language):
    return {"pl": "pl_PL.UTF-8", "en-US": "en_US.UTF-8", "sv": "sv_SE.UTF-8",
            "fa": "fa_IR.UTF-8", "ar": "ar_EG.UTF-8", "ar-EG": "ar_EG.UTF-8"}[language]


def run_calc(rows, *options, locale="C.UTF-8"):
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="")
    done = subprocess.run([ARGS.calc, *options, "--batch", "-"], input="".join(
        ",".join(row) + "\n" for row in rows), capture_output=True, text=True, env=env)
    if done.returncode not in (0, 1):
        raise RuntimeError(f"dravelin-calc failed: {done.stderr}")
    return done.stdout, done.stderr


# What dravelin-calc prints under the seven results on the heat balance: the balance's own
# figures, and why a thoriated filament's lifetime is not computed. The page shows them elsewhere.
BALANCE_ROWS = ("moc żarzenia:", "temperatura podpór Ts:", "przęsła szeregowo N:",
                "żyły równolegle M:", "materiał:", "spadek napięcia na końcu dVend:",
                "długość chłodzona końca Lcend:", "Trwałości katody z wolframu torowanego")


def native_texts(rows, language, *options):
    """What dravelin-calc prints for each row in the language's locale, with the options given:
    (message or None, the seven texts in writing order or None)."""
    out, err = run_calc(rows, *options, locale=native_locale(language))
    outcomes = {line: [None, None] for line in range(1, len(rows) + 1)}
    for match in re.finditer(r"^wiersz (\d+): (.*)$", err, re.M):
        # The row's message; a shortfall's detail after it is the lifetime's mark on the page.
        if outcomes[int(match.group(1))][0] is None:
            outcomes[int(match.group(1))][0] = match.group(2)
    for block in out.split("\n\n"):
        lines = block.strip("\n").split("\n")
        line = int(re.match(r"wiersz (\d+):", lines[0]).group(1))
        texts = {}
        for row in lines[1:]:
            # The notes under the results (why a design cannot be used or built, by how much it
            # falls short) are the page's marks, tested on their own.
            if row.startswith(("Uwaga:", "Nawet w ") + BALANCE_ROWS):
                continue
            caption, value, _unit = re.match(r"^(.*?:)\s+(\S+)\s+(\[.*\])$", row).groups()
            texts[CAPTION_OF[caption]] = as_the_page_writes(value)
        outcomes[line][1] = [texts[name] for name in RESULT_IDS]
    return [tuple(outcomes[line]) for line in range(1, len(rows) + 1)]


def native_service(entries, quantity, language, points=None, model=()):
    """dravelin-calc's filament in service for the entries, in the language's locale, as the page
    writes its numbers: per row (ratio, the other cells or the refusal's message, the marks
    after it), and the values of the filament's figures. `model`: the model's options."""
    locale = native_locale(language)
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="")
    options = [*model, "--operating", quantity] + (["--points", points] if points else [])
    done = subprocess.run([ARGS.calc, *options, *entries], capture_output=True, text=True,
                          env=env)
    if done.returncode not in (0, 1):
        raise RuntimeError(f"dravelin-calc failed: {done.stderr}")
    lines = done.stdout.split("\n")
    at = lines.index("Katoda w pracy") + 3  # the title, the captions and the units
    rows = []
    while lines[at].strip() and not lines[at].startswith("*"):
        words = as_the_page_writes(lines[at]).split()
        if words[1] == "\u2013":  # refused: dashes, then why
            rows.append((words[0], " ".join(words[8:]), ""))
        else:
            rows.append((words[0], words[1:8], "".join(words[8:])))
        at += 1
    figures = [as_the_page_writes(match.group(1)) for match in
               (re.match(r"^.*?:\s+(\S+)\s+\[.*\]$", line) for line in lines[at:]) if match]
    return rows, figures


def nearest_single_bits(text):
    """The single nearest to the decimal text, found exactly (no rounding through a double)."""
    exact = fractions.Fraction(text)
    bits = struct.unpack("<I", struct.pack("<f", float(text)))[0]

    def value(b):
        return fractions.Fraction(struct.unpack("<f", struct.pack("<I", b))[0])

    candidates = [b for b in (bits - 1, bits, bits + 1) if 0 <= b < 0x7F800000 or b >= 0x80000000]
    return min(candidates, key=lambda b: (abs(value(b) - exact), b & 1))


def native_figures(rows, *options):
    """dravelin-calc's exact results with the options given: per row None (refused) or Tteor,
    Temp as integers (Tteor None where the lifetime is not computed) and the five singles as
    their bit patterns."""
    out, _ = run_calc(rows, *options, "--format", "csv")
    lines = out.strip("\n").split("\n")
    header = lines[0].split(",")
    figures = []
    for line in lines[1:]:
        cells = dict(zip(header, line.split(",", len(header) - 1)))
        if cells["error"]:
            figures.append(None)
            continue
        figures.append([int(cells["Tteor"]) if cells["Tteor"] else None, int(cells["Temp"])] +
                       [nearest_single_bits(cells[name]) for name in ("I", "d", "Lk", "Ls", "Ier")])
    return figures


# Types entries into the page, presses Oblicz, closes each box with OK and answers with the
# boxes seen and the labels afterwards. The labels are emptied first, so that results written
# are told from results left standing.
COMPUTE_ALL = r"""
const [designs, done] = [arguments[0], arguments[arguments.length - 1]];
const box = document.getElementById('MessageBox');
const ok = document.getElementById('MessageBoxOk');
const fields = ['TIe', 'TT', 'TU'].map((id) => document.getElementById(id));
const labels = %s.map((id) => document.getElementById(id));
const tick = () => new Promise((resolve) => setTimeout(resolve, 0));
(async () => {
  const answers = [];
  for (const entries of designs) {
    labels.forEach((label) => { label.value = ''; });
    const text = (e) => (Array.isArray(e)
      ? (typeof e[0] === 'number' ? String.fromCharCode(e[0]) : e[0]).repeat(e[1]) : e);
    fields.forEach((field, i) => { field.value = text(entries[i]); });
    document.getElementById('Command1').click();
    const boxes = [];
    while (box.open) {
      boxes.push([document.getElementById('MessageBoxTitle').textContent,
                  document.getElementById('MessageBoxText').textContent,
                  labels.map((label) => label.value)]);
      const closed = new Promise((resolve) => box.addEventListener('close', resolve, {once: true}));
      ok.click();
      await closed;
      await tick();
    }
    answers.push([boxes, labels.map((label) => label.value)]);
  }
  done(answers);
})();
""" % RESULT_IDS

# The module's own figures for the same entries, through the function the page calls (the
# texts on the heap, each with its length): the singles as their bit patterns.
FIGURES_ALL = r"""
const designs = arguments[0];
const m = window.dravelin;
const encoder = new TextEncoder();
const single = new Float32Array(1);
const bits = new Uint32Array(single.buffer);
function evaluate(texts) {
  const bytes = texts.map((t) => encoder.encode(t));
  const head = 4 * texts.length;
  const block = m._malloc(head + bytes.reduce((sum, b) => sum + b.length, 0));
  let at = block + head;
  bytes.forEach((b, i) => {
    m.HEAPU32[block / 4 + i] = b.length;
    m.HEAPU8.set(b, at);
    at += b.length;
  });
  const refusal = m._dravelin_evaluate(block + head, block, 48);
  m._free(block);
  return refusal;
}
return designs.map((e) => {
  if (evaluate([...e, '.', '-', '+', 'e']) >= 0) return null;
  return [0, 1, 2, 3, 4, 5, 6].map((i) => {
    const figure = m._dravelin_result_figure(i);
    if (i < 2) return figure;
    single[0] = figure;
    return bits[0];
  });
});
"""

# Each result label: its text, whether it is wholly inside its box, and the size it is set in.
RESULT_FIT = r"""
return arguments[0].map((id) => {
  const label = document.getElementById(id);
  return [label.value, label.scrollWidth <= label.clientWidth &&
          label.scrollHeight <= label.clientHeight, getComputedStyle(label).fontSize];
});
"""


class BrowserTest:
    """A browser in LANGUAGE for the whole class, and the page loaded afresh for each test."""
    LANGUAGE = None
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.browser = browser.Browser(cls.LANGUAGE)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.driver.get(browser.page_url(ARGS.web_dir))
        browser.wait_until_ready(self.driver)

    def compute_by_script(self, designs):
        """Each design's entries set as a paste sets them, Oblicz pressed and every box closed:
        per design the boxes seen (title, text, labels meanwhile) and the labels afterwards."""
        self.driver.set_script_timeout(300)
        return self.driver.execute_async_script(COMPUTE_ALL, [list(e) for e in designs])

    def result_fit(self):
        return self.driver.execute_script(RESULT_FIT, RESULT_IDS)

    def assert_results_shown_whole(self):
        fit = self.result_fit()
        for name, (text, whole, _size) in zip(RESULT_IDS, fit):
            self.assertTrue(text, name)
            self.assertTrue(whole, f"{name} is cut off: {text}")
        return fit


class PageHelpers(BrowserTest):
    """What the tests of the page do to it and read from it."""

    def element(self, id_):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.ID, id_)

    def type_entries(self, entries):
        for id_, text in zip(ENTRY_IDS, entries):
            field = self.element(id_)
            field.clear()
            if text:
                field.send_keys(text)

    def results(self):
        return [self.element(id_).text for id_ in RESULT_IDS]

    def box(self):
        """The open message box as (title, text), or None."""
        if not self.driver.execute_script("return document.getElementById('MessageBox').open"):
            return None
        return (self.element("MessageBoxTitle").text, self.element("MessageBoxText").text)

    def close_box(self):
        self.element("MessageBoxOk").click()
        self.assertIsNone(self.box())

    def compute(self, entries):
        self.type_entries(entries)
        self.element("Command1").click()

    def accept_balance_dialog(self):
        """OK in the balance's dialog, which offers the settings kept, once it is open."""
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "return document.getElementById('BalanceDialog').open"))
        self.element("BalanceOk").click()

    def keys(self, *keys, modifier=None):
        from selenium.webdriver.common.action_chains import ActionChains
        chain = ActionChains(self.driver)
        if modifier:
            chain.key_down(modifier)
        chain.send_keys(*keys)
        if modifier:
            chain.key_up(modifier)
        chain.perform()

    def focused_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def expected(self, texts):
        return [in_language(text, self.LANGUAGE) for text in texts]

class PageTest(PageHelpers):
    # --- the window -----------------------------------------------------------------------------

    def test_page_is_the_window(self):
        d = self.driver
        self.assertEqual(d.title, "Obliczanie Dravelin")
        self.assertEqual(d.execute_script("return document.documentElement.lang"), "pl")
        self.assertTrue(d.execute_script(
            "return document.querySelector('link[rel=icon]').href.endsWith('dravelin.ico')"))
        size = d.execute_script("const r = document.getElementById('Form1')"
                                ".getBoundingClientRect(); return [r.width, r.height]")
        self.assertEqual(size, [472, 355])
        names = (["TIe", "TT", "TU", "Command1", "Command2", "Picture1"] + RESULT_IDS +
                 [f"Label{n}" for n in range(1, 19)])
        self.assertEqual(d.execute_script("return document.querySelectorAll('#Form1 > [style]')"
                                          ".length"), 31)
        for name in names:
            self.assertTrue(self.element(name).is_displayed(), name)
        # The font is the bundled one, and it is in use.
        self.assertTrue(d.execute_script(
            "return document.fonts.check('10px \"Dravelin Sans\"') && "
            "[...document.fonts].some((f) => f.family.includes('Dravelin Sans') && "
            "f.status === 'loaded')"))
        # The diagram, whole and unscaled, from the box's top-left corner.
        self.assertEqual(d.execute_script(
            "const p = document.getElementById('Picture1');"
            "return [p.complete, p.naturalWidth, p.naturalHeight, getComputedStyle(p).objectFit]"),
            [True, 240, 203, "none"])
        # Positions in pixels are the window's twips / 15: a few corners stand for all.
        for name, box in (("TIe", [16, 40, 73, 19]), ("Command2", [128, 312, 97, 33]),
                          ("Picture1", [224, 72, 241, 201]), ("LabelLs", [112, 232, 81, 25])):
            self.assertEqual(d.execute_script(
                "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height]", name), box, name)

    def test_captions_name_fields_and_describe_results(self):
        d = self.driver
        for caption, field, text in (("Label1", "TIe", "zakładany prąd emisji [mA]:"),
                                     ("Label2", "TT", "zakładana trwałość [h]:"),
                                     ("Label3", "TU", "napięcie żarzenia [V]:")):
            self.assertEqual(self.element(caption).get_attribute("for"), field)
            self.assertEqual(d.execute_script(
                "return [...document.getElementById(arguments[0]).labels]"
                ".map((l) => l.textContent)", field), [text])
        descriptions = {name: d.execute_script(
            "const id = document.getElementById(arguments[0]).getAttribute('aria-describedby');"
            "return document.getElementById(id).textContent", name) for name in RESULT_IDS}
        self.assertEqual(descriptions, {
            "LabelTteor": "trwałość obliczona: [h]", "LabelTemp": "temperatura pracy: [K]",
            "LabelI": "prąd żarzenia: [A]", "Labeld": "średnica katody: [mm]",
            "LabelLk": "geometryczna długość katody: [cm]",
            "LabelLs": "skuteczna długość katody: [cm]",
            "LabelIer": "prąd emisji obliczony: [mA]"})

    # --- computing ------------------------------------------------------------------------------

    def test_worked_examples(self):
        for entries, shortfall, texts in WORKED_EXAMPLES:
            with self.subTest(entries=entries):
                before = self.results()
                self.compute(entries)
                if shortfall:
                    self.assertEqual(self.box(), (WARNING_TITLE, SHORTFALL))
                    self.assertEqual(self.results(), before, "results before the box is closed")
                    self.close_box()
                self.assertIsNone(self.box())
                self.assertEqual(self.results(), self.expected(texts))

    def test_results_are_written_in_the_windows_order(self):
        order = self.driver.execute_script(r"""
            const written = [];
            new MutationObserver((records) => records.forEach((r) => {
              const id = r.target.id || r.target.parentElement.id;
              if (!written.includes(id)) written.push(id);
            })).observe(document.getElementById('Form1'),
                        {subtree: true, childList: true, characterData: true});
            window.written = written;""")
        self.assertIsNone(order)
        self.compute(("100", "1000", "4"))
        self.driver.execute_script("return 0")  # lets the observer's records arrive
        self.assertEqual(self.driver.execute_script("return window.written"), RESULT_IDS)

    def test_refusals_show_one_box_and_change_nothing(self):
        cases = REFUSALS + [(entries, message) for entries, message, _ in
                            NUMBER_READING[self.LANGUAGE] if message]
        self.compute(("100", "1000", "4"))
        standing = self.results()
        self.assertEqual(standing, self.expected(WORKED_EXAMPLES[0][2]))
        for entries, message in cases:
            with self.subTest(entries=entries):
                self.compute(entries)
                self.assertEqual(self.box(), (WARNING_TITLE, message))
                self.close_box()
                self.assertIsNone(self.box(), "a refusal shows one box")
                self.assertEqual(self.results(), standing)

    def test_numbers_follow_the_browser_language(self):
        for entries, message, plain in NUMBER_READING[self.LANGUAGE]:
            if message:
                continue
            with self.subTest(entries=entries):
                self.compute(entries)
                box = self.box()
                if box:
                    self.close_box()
                (native_message, native), = native_texts([plain], self.LANGUAGE)
                self.assertEqual(box and box[1], native_message)
                self.assertEqual(self.results(), native)

    def test_help_box(self):
        self.element("Command2").click()
        title, text = self.box()
        self.assertEqual(title, "Pomoc")
        self.assertTrue(text.startswith("Program służy do obliczania katod wolframowych"), text)
        self.assertTrue(text.endswith("aż do uzyskania żądanej emisji rzeczywistej."), text)
        self.close_box()
        self.assertEqual(self.results(), [""] * 7)

    def test_box_opened_as_one_closes_stays_open(self):
        # The close event of a box comes a task after OK; a box opened meanwhile (what the
        # action after OK shows next) is another box, which that event must not close.
        self.element("Command2").click()
        still_open = self.driver.execute_async_script(r"""
            const done = arguments[arguments.length - 1];
            const box = document.getElementById('MessageBox');
            document.getElementById('MessageBoxOk').click();
            document.getElementById('TU').value = 'x';
            document.getElementById('Command1').click();
            setTimeout(() => setTimeout(() => done(box.open), 0), 0);""")
        self.assertTrue(still_open)
        self.assertEqual(self.box(), (WARNING_TITLE, NOT_A_NUMBER))
        self.close_box()

    def test_box_is_modal(self):
        from selenium.common.exceptions import ElementClickInterceptedException
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        self.compute(("20", "20000", "4"))
        self.assertEqual(self.box(), (WARNING_TITLE, SHORTFALL))
        # Neither the mouse nor the access keys reach the window behind it.
        for name in ("Command2", "Command1", "TIe"):
            with self.assertRaises(ElementClickInterceptedException):
                self.element(name).click()
        target = self.element("Command2")
        ActionChains(self.driver).move_to_element(target).click().perform()
        self.keys("p", modifier=Keys.ALT)
        self.keys("o", modifier=Keys.ALT)
        self.assertEqual(self.box(), (WARNING_TITLE, SHORTFALL))
        self.assertEqual(self.results(), [""] * 7)
        self.close_box()
        self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[1][2]))

    def test_pasted_entries_are_read_whole(self):
        # A field takes what a window's field takes, and no more.
        self.assertEqual(self.driver.execute_script(
            "return ['TIe', 'TT', 'TU'].map((id) => document.getElementById(id).maxLength)"),
            [32767] * 3)
        # Past that, as a script or an extension can set them: each text reaches the number
        # reading whole, whatever its length and with any NUL in it, and is refused there; the
        # page keeps working and the next design is computed right.
        designs = [entries for _, entries in PASTED] + [WORKED_EXAMPLES[0][0]]
        answers = self.compute_by_script(designs)
        for (message, entries), (boxes, shown) in zip(PASTED, answers):
            with self.subTest(entries=entries):
                self.assertEqual([(title, text) for title, text, _ in boxes],
                                 [(WARNING_TITLE, message)])
                self.assertEqual(shown, [""] * 7)
        boxes, shown = answers[-1]
        self.assertEqual(boxes, [])
        self.assertEqual(shown, self.expected(WORKED_EXAMPLES[0][2]))

    def test_a_trap_in_the_module_leaves_the_page_working(self):
        # The module fails as on an access out of bounds: the page says so plainly, starts a
        # fresh module and computes again.
        self.driver.execute_script(
            "window.dravelin._dravelin_evaluate = () => {"
            "  throw new WebAssembly.RuntimeError('memory access out of bounds'); }")
        self.compute(WORKED_EXAMPLES[0][0])
        self.assertEqual(self.box(), (WARNING_TITLE, PAGE_FAILED))
        self.assertEqual(self.focused_id(), "MessageBoxOk")
        self.close_box()
        self.assertEqual(self.results(), [""] * 7)
        self.element("Command1").click()
        self.assertIsNone(self.box())
        self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[0][2]))

    def test_module_is_read_whole_as_built(self):
        # The page carries the WebAssembly as text and compiles what it reads back: byte for
        # byte the module built, its last bytes too, whatever its length.
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const Compiled = WebAssembly.Module;
            WebAssembly.Module = function (bytes) {
              window.compiledBytes = Array.from(bytes);
              return new Compiled(bytes);
            };"""})
        try:
            self.driver.get(browser.page_url(ARGS.web_dir))
            browser.wait_until_ready(self.driver)
            compiled = self.driver.execute_script("return window.compiledBytes")
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})
        with open(ARGS.module, "rb") as built:
            self.assertEqual(bytes(compiled), built.read())
        self.compute(WORKED_EXAMPLES[0][0])
        self.assertIsNone(self.box())
        self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[0][2]))

    def test_results_are_shown_whole(self):
        # A tiny design's figures, in this language, fit their labels; ordinary ones keep the
        # window's size.
        (boxes, shown), = self.compute_by_script([TINY_DESIGN])
        (_, native), = native_texts([TINY_DESIGN], self.LANGUAGE)
        self.assertEqual(shown, native)
        self.assert_results_shown_whole()
        self.compute_by_script([WORKED_EXAMPLES[0][0]])
        self.assertEqual([size for _, _, size in self.assert_results_shown_whole()],
                         ["10px"] * 7)

    # --- the keyboard ---------------------------------------------------------------------------

    def test_tab_order_goes_round_fields_buttons_and_actions(self):
        from selenium.webdriver.common.keys import Keys
        window = ["TIe", "TT", "TU", "Command1", "Command2"]
        # The actions that need results are left out while they are disabled; the model's choice
        # is one stop, at the model chosen.
        before = window + ["MatchEmission", "Levels"]
        after = before + ["CopyResults", "ShowOperating", "Wire", "ShowSheet"]
        self.assertEqual(self.focused_id(), "TIe")
        for order in (before, after):
            with self.subTest(results=order is after):
                if order is after:
                    self.compute_by_script([WORKED_EXAMPLES[0][0]])
                    self.element("TIe").click()
                self.assertEqual(self.focused_id(), "TIe")
                for expected in order[1:] + order[:1]:
                    self.keys(Keys.TAB)
                    self.assertEqual(self.focused_id(), expected)
                for expected in reversed(order):
                    self.keys(Keys.TAB, modifier=Keys.SHIFT)
                    self.assertEqual(self.focused_id(), expected)

    def test_access_keys(self):
        from selenium.webdriver.common.keys import Keys
        self.assertEqual(self.element("Command1").find_element("tag name", "u").text, "O")
        self.assertEqual(self.element("Command2").find_element("tag name", "u").text, "P")
        self.type_entries(("100", "1000", "4"))
        self.keys("o", modifier=Keys.ALT)
        self.assertIsNone(self.box())
        self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[0][2]))
        self.assertEqual(self.focused_id(), "Command1")
        self.keys("p", modifier=Keys.ALT)
        self.assertEqual(self.box()[0], "Pomoc")
        self.close_box()
        self.assertEqual(self.focused_id(), "Command2", "focus returns from the box")

    def test_access_keys_follow_the_letter_typed(self):
        press = ("document.activeElement.dispatchEvent(new KeyboardEvent('keydown', {"
                 "key: arguments[0], code: arguments[1], altKey: true, bubbles: true,"
                 "cancelable: true}))")
        for key, code, pressed in ACCESS_KEYS:
            with self.subTest(key=key, code=code):
                self.setUp()
                self.type_entries(WORKED_EXAMPLES[0][0])
                self.driver.execute_script(press, key, code)
                if pressed == "Command2":
                    self.assertEqual(self.box()[0], "Pomoc")
                    self.close_box()
                else:
                    self.assertIsNone(self.box())
                self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[0][2])
                                 if pressed == "Command1" else [""] * 7)
                self.assertEqual(self.focused_id(), pressed or "TU")

    def test_box_keeps_the_focus_on_ok(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        self.type_entries(WORKED_EXAMPLES[1][0])
        # A quick second click on Oblicz lands on the window behind the box it opened.
        ActionChains(self.driver).double_click(self.element("Command1")).perform()
        self.assertEqual(self.box(), (WARNING_TITLE, SHORTFALL))
        self.assertEqual(self.focused_id(), "MessageBoxOk")
        for close in (Keys.ENTER, Keys.SPACE):
            with self.subTest(close=close):
                if not self.box():
                    self.element("Command1").click()
                for name in ("MessageBoxTitle", "MessageBoxText", "MessageBox", "TIe", "Command2"):
                    ActionChains(self.driver).move_to_element(self.element(name)).click().perform()
                    self.assertEqual(self.focused_id(), "MessageBoxOk", f"after a click on {name}")
                for _ in range(3):
                    self.keys(Keys.TAB)
                    self.assertEqual(self.focused_id(), "MessageBoxOk")
                    self.keys(Keys.TAB, modifier=Keys.SHIFT)
                    self.assertEqual(self.focused_id(), "MessageBoxOk")
                self.keys(close)
                self.assertIsNone(self.box())
                self.assertEqual(self.focused_id(), "Command1")
                self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[1][2]))

    def test_enter_and_escape_do_nothing(self):
        from selenium.webdriver.common.keys import Keys
        self.type_entries(("100", "1000", "4"))
        for name in ("TIe", "TU", "Command1", "Command2"):
            with self.subTest(focus=name):
                self.driver.execute_script("document.getElementById(arguments[0]).focus()", name)
                self.keys(Keys.ENTER)
                self.keys(Keys.ESCAPE)
                self.assertIsNone(self.box())
                self.assertEqual(self.results(), [""] * 7)
                self.assertEqual(self.focused_id(), name)
        self.assertEqual([self.element(i).get_attribute("value") for i in ENTRY_IDS],
                         ["100", "1000", "4"])
        # Space presses a focused button, as on the desktop.
        self.element("Command1").send_keys(Keys.SPACE)
        self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[0][2]))

    # --- against the native program -------------------------------------------------------------

    def test_random_designs_match_native(self):
        rng = random.Random(20060401)

        def figure(low, high):
            value = math.exp(rng.uniform(math.log(low), math.log(high)))
            if rng.random() < 0.03:
                value = rng.choice([0.0, -value])  # now and then one the page must refuse
            return f"{value:.{rng.randint(1, 8)}g}"

        designs = [(figure(1e-3, 1e5), figure(1.0, 1e7), figure(0.05, 1e3))
                   for _ in range(1000)]
        typed = [[in_language(text, self.LANGUAGE) for text in entries] for entries in designs]
        self.driver.set_script_timeout(300)
        answers = self.driver.execute_async_script(COMPUTE_ALL, typed)
        natives = native_texts(designs, self.LANGUAGE)
        kinds = set()
        for entries, (boxes, shown), (message, texts) in zip(designs, answers, natives):
            with self.subTest(entries=entries):
                kinds.add(message)
                self.assertEqual([text for _, text, _ in boxes], [message] if message else [])
                for title, _, standing in boxes:
                    self.assertEqual(title, WARNING_TITLE)
                    self.assertEqual(standing, [""] * 7, "results before the box is closed")
                self.assertEqual(shown, texts if texts else [""] * 7)
        # The designs reach the results plain, the shortfall and the refusals.
        self.assertTrue({None, SHORTFALL, INVALID_VALUES} <= kinds, kinds)

        figures = self.driver.execute_script(FIGURES_ALL, [list(e) for e in designs])
        for entries, page, native in zip(designs, figures, native_figures(designs)):
            with self.subTest(entries=entries):
                self.assertEqual(page, native)


    # --- the designer's actions under the window --------------------------------------------------

    def displayed(self, selector):
        return self.driver.execute_script(
            "const e = document.querySelector(arguments[0]);"
            "return !!e && e.getClientRects().length > 0 && "
            "getComputedStyle(e).visibility !== 'hidden'", selector)

    def figure(self, id_):
        return float(self.element(id_).text.replace(",", "."))

    def test_actions_bar_under_the_window(self):
        d = self.driver
        form_bottom = d.execute_script(
            "return document.getElementById('Form1').getBoundingClientRect().bottom")
        for id_ in ACTION_IDS:
            with self.subTest(action=id_):
                self.assertTrue(self.element(id_).is_displayed())
                self.assertGreaterEqual(d.execute_script(
                    "return arguments[0].getBoundingClientRect().top", self.element(id_)),
                    form_bottom)
        for id_, chosen in (("Levels", True), ("AnyTemperature", False), ("Balance", False)):
            self.assertEqual(self.element(id_).get_attribute("type"), "radio")
            self.assertEqual(self.element(id_).get_attribute("name"), "Model")
            self.assertEqual(self.element(id_).is_selected(), chosen, id_)
        self.assertEqual(self.element("MatchEmission").text, "Dopasuj prąd emisji")
        # Copying, the filament in service, the wire and the sheet need results.
        needing = ("CopyResults", "ShowOperating", "Wire", "ShowSheet")
        for id_ in needing:
            self.assertFalse(self.element(id_).is_enabled(), id_)
        self.compute(("100", "1000", "4"))
        for id_ in needing:
            self.assertTrue(self.element(id_).is_enabled(), id_)

    def test_any_temperature_changes_temp_and_back(self):
        self.compute(("100", "1000", "4"))
        self.assertEqual(self.element("LabelTemp").text, "2500")
        self.element("AnyTemperature").click()
        self.element("Command1").click()
        self.assertEqual(self.element("LabelTemp").text, "2565")
        self.element("AnyTemperature").click()
        self.element("Command1").click()
        self.assertEqual(self.results(), self.expected(WORKED_EXAMPLES[0][2]))

    def copied_cells(self):
        self.element("CopyResults").click()
        copied = self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))")
        return {row[0]: row[1:] for row in (line.split("\t") for line in copied.splitlines())}

    def test_any_temperature_recomputes_what_is_shown_and_the_title(self):
        # As the window does: the switch alone changes the results, the copy, the sheet and the
        # title, computed from the entries that gave the results, not from what was typed since.
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.compute(("100", "1000", "4"))
        self.element("ShowSheet").click()
        levels = self.results()
        self.type_entries(("5", "5", "5"))
        for checked, temp, title in ((True, "2565", "Obliczanie Dravelin – dowolna temperatura"),
                                     (False, "2500", "Obliczanie Dravelin")):
            with self.subTest(any_temperature=checked):
                self.element("AnyTemperature").click()
                self.assertEqual(self.element("AnyTemperature").is_selected(), checked)
                self.assertIsNone(self.box())
                self.assertEqual(self.driver.title, title)
                self.assertEqual(self.element("LabelTemp").text, temp)
                self.assertEqual(self.copied_cells()["temperatura pracy:"][0], temp)
                self.assertIn(["result-Temp", temp], self.page_sheet_texts())
                self.assertEqual([self.element(i).get_attribute("value") for i in ENTRY_IDS],
                                 ["5", "5", "5"], "the fields are left as they are")
        self.assertEqual(self.results(), levels)
        # Before any results only the title changes.
        self.setUp()
        self.element("AnyTemperature").click()
        self.assertEqual(self.driver.title, "Obliczanie Dravelin – dowolna temperatura")
        self.assertEqual(self.results(), [""] * 7)
        self.assertIsNone(self.box())

    def unusable_marks(self):
        """Per result label: its colour, and the texts it is described by."""
        return self.driver.execute_script("""
            return arguments[0].map((id) => {
              const label = document.getElementById(id);
              const ids = (label.getAttribute('aria-describedby') || '').split(' ');
              return [getComputedStyle(label).color,
                      ids.map((d) => document.getElementById(d).textContent)];
            });""", RESULT_IDS)

    def test_unusable_design_is_marked_until_a_usable_one_is_shown(self):
        usable = self.unusable_marks()
        for model in ("levels", "any"):
            with self.subTest(model=model):
                if self.element("AnyTemperature").is_selected() != (model == "any"):
                    self.element("AnyTemperature").click()
                self.compute(("100", "1000", in_language("1.5", self.LANGUAGE)))
                self.assertIsNone(self.box())
                self.assertTrue(self.element("LabelLs").text.startswith("-"))
                for name, (colour, described), (plain_colour, plain) in zip(
                        RESULT_IDS, self.unusable_marks(), usable):
                    if name in ("LabelLs", "LabelIer"):
                        self.assertEqual(colour, WARNING_COLOUR, name)
                        self.assertEqual(described, plain + [UNUSABLE_DESCRIPTION], name)
                    else:
                        self.assertEqual((colour, described), (plain_colour, plain), name)
                self.compute(("100", "1000", "4"))
                self.assertEqual(self.unusable_marks(), usable)
        # The one the window shows: the same red.
        self.assertNotEqual(usable[0][0], WARNING_COLOUR)

    def requirement_note(self):
        return self.driver.execute_script(
            "const n = document.getElementById('Requirement');"
            "return n.hidden || n.getClientRects().length === 0 ? null : n.textContent")

    def test_match_remembers_the_requirement(self):
        # 20 mA of real emission, 2000 h, 2.5 V: Dopasuj writes the assumed 42.54709 mA. Pressed
        # again, it matches the same 20 mA, until the user edits a field.
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        required = "żądana emisja rzeczywista: 20 mA"
        self.type_entries(("20", "2000", in_language("2.5", self.LANGUAGE)))
        self.assertIsNone(self.requirement_note())
        self.element("MatchEmission").click()
        self.assertIsNone(self.box())
        written = self.element("TIe").get_attribute("value")
        self.assertEqual(written, in_language("42.54709", self.LANGUAGE))
        self.assertAlmostEqual(self.figure("LabelIer"), 20, delta=20e-4)
        self.assertEqual(self.requirement_note(), required)
        self.assertEqual(self.driver.title, "Obliczanie Dravelin – " + required)
        shown = self.results()
        for press in ("MatchEmission", "Command1", "MatchEmission"):
            with self.subTest(again=press):
                self.element(press).click()
                self.assertIsNone(self.box())
                self.assertEqual(self.element("TIe").get_attribute("value"), written)
                self.assertEqual(self.results(), shown)
                self.assertEqual(self.requirement_note(), required)
        # The other model keeps it, and matches it.
        self.element("AnyTemperature").click()
        self.assertEqual(self.driver.title,
                         "Obliczanie Dravelin – dowolna temperatura – " + required)
        self.element("MatchEmission").click()
        self.assertAlmostEqual(self.figure("LabelIer"), 20, delta=20e-4)
        self.element("AnyTemperature").click()
        self.element("MatchEmission").click()
        self.assertEqual(self.element("TIe").get_attribute("value"), written)
        self.assertEqual(self.results(), shown)
        # An edit, even back to the same figure, forgets it.
        from selenium.webdriver.common.keys import Keys
        self.element("TT").send_keys("0")
        self.element("TT").send_keys(Keys.BACKSPACE)
        self.assertIsNone(self.requirement_note())
        self.assertEqual(self.driver.title, "Obliczanie Dravelin")
        self.element("MatchEmission").click()
        self.assertAlmostEqual(self.figure("LabelIer"), 42.54709, delta=42.5e-4)
        self.assertEqual(self.requirement_note(),
                         "żądana emisja rzeczywista: %s mA" % written)

    def test_match_emission(self):
        for any_temperature in (False, True):
            with self.subTest(any_temperature=any_temperature):
                self.driver.get(browser.page_url(ARGS.web_dir))
                browser.wait_until_ready(self.driver)
                if any_temperature:
                    self.element("AnyTemperature").click()
                self.type_entries(("100", "1000", in_language("4.0", self.LANGUAGE)))
                self.element("MatchEmission").click()
                self.assertIsNone(self.box())
                self.assertNotEqual(self.element("TIe").get_attribute("value"), "100")
                # The assumed emission written in gives the emission typed in.
                self.assertAlmostEqual(self.figure("LabelIer"), 100, delta=100e-4)
                # Between the levels only at any temperature.
                self.assertEqual(self.element("LabelTemp").text in ("2700", "2600", "2500", "2400"),
                                 not any_temperature)
        # Oblicz's checks and messages; with no solution a box says so. Nothing changes.
        for entries, message in ((("abc", "1000", "4"), NOT_A_NUMBER),
                                 (("100", "-1000", "4"), INVALID_VALUES),
                                 (("100", "1000", in_language("0.5", self.LANGUAGE)),
                                  UNSOLVABLE)):
            with self.subTest(entries=entries):
                self.type_entries(entries)
                self.element("MatchEmission").click()
                self.assertEqual(self.box(), (WARNING_TITLE, message))
                self.close_box()
                self.assertEqual(self.element("TIe").get_attribute("value"), entries[0])

    def test_copy_results_as_cells(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.compute(("100", "1000", "4"))
        self.element("CopyResults").click()
        copied = self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))")
        rows = [line.split("\t") for line in copied.splitlines()]
        self.assertTrue(all(len(row) == 3 for row in rows), copied)
        cells = {row[0]: (row[1], row[2]) for row in rows}
        for caption, id_ in CAPTION_OF.items():
            self.assertEqual(cells[caption][0], self.element(id_).text, caption)
        self.assertEqual(cells["trwałość obliczona:"], ("3387", "[h]"))
        self.assertEqual(cells["napięcie żarzenia:"], ("4", "[V]"))

    def page_sheet_texts(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#Sheet svg text')]"
            ".map((t) => [t.id, t.textContent])")

    def test_sheet_is_the_native_one(self):
        for entries, model in ((("100", "1000", "4"), "levels"), (("20", "20000", "4"), "levels"),
                               (("100", "1000", "1"), "levels"), (("100", "1000", "4"), "any"),
                               (("100", "1000", "1"), "any")):
            with self.subTest(entries=entries, model=model):
                if self.element("AnyTemperature").is_selected() != (model == "any"):
                    self.element("AnyTemperature").click()
                self.compute([in_language(text, self.LANGUAGE) for text in entries])
                if self.box():
                    self.close_box()
                self.element("ShowSheet").click()
                self.assertTrue(self.displayed("#Sheet svg"))
                page = self.page_sheet_texts()
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, "sheet.svg")
                    env = dict(os.environ, LC_ALL=native_locale(self.LANGUAGE), LANGUAGE="")
                    done = subprocess.run([ARGS.calc, "--sheet", path, "--temperature", model,
                                           *entries], env=env, capture_output=True)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    root = ElementTree.parse(path).getroot()
                native = [[t.get("id") or "", as_the_page_writes("".join(t.itertext()))]
                          for t in root.iter("{http://www.w3.org/2000/svg}text")]
                # The same sheet, but for its date.
                self.assertEqual([t for t in page if t[0] != "date"],
                                 [t for t in native if t[0] != "date"])
                self.assertIn(["result-Ier", self.element("LabelIer").text], page)

    def test_print_shows_the_sheet_alone(self):
        d = self.driver
        try:
            # Before there are results the page prints as it is.
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            self.assertTrue(self.displayed("#Form1"))
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
            # With results, the sheet alone, though it was never shown.
            self.compute(("100", "1000", "4"))
            self.assertFalse(self.displayed("#Sheet svg"))
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            from selenium.webdriver.support.ui import WebDriverWait
            WebDriverWait(d, 10).until(lambda _: self.displayed("#Sheet svg"))
            for selector in ("#Form1", "#Actions", "#MessageBox", "section#Operating"):
                self.assertFalse(self.displayed(selector), selector)
            self.assertEqual(d.execute_script(
                "return document.querySelector('#Sheet #result-Tteor').textContent"), "3387")
            # Two A4 pages, each its own SVG: the design, then the filament in service, with a
            # page break between them.
            pages = d.execute_script("""
                return [...document.querySelectorAll('#Sheet > .page')].map((page) => {
                  const r = page.querySelector('svg').getBoundingClientRect();
                  return [page.querySelectorAll('svg').length, r.width / r.height,
                          getComputedStyle(page).breakAfter,
                          !!page.querySelector('#result-Tteor'),
                          !!page.querySelector('#service-chart')];
                });""")
            self.assertEqual(len(pages), 2, pages)
            for svgs, ratio, _, _, _ in pages:
                self.assertEqual(svgs, 1)
                self.assertAlmostEqual(ratio, 210 / 297, places=3)
            self.assertEqual([page[2:] for page in pages],
                             [["page", True, False], ["auto", False, True]])
        finally:
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        # What the browser prints: two A4 sheets of paper.
        import base64
        pdf = base64.b64decode(d.execute_cdp_cmd("Page.printToPDF", {
            "preferCSSPageSize": True, "printBackground": True})["data"])
        boxes = re.findall(rb"/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]", pdf)
        self.assertEqual(len(re.findall(rb"/Type\s*/Page\b", pdf)), 2)
        for width, height in boxes:
            self.assertAlmostEqual(float(width), 210 / 25.4 * 72, delta=1)
            self.assertAlmostEqual(float(height), 297 / 25.4 * 72, delta=1)

    # --- the filament in service and the design on a stock wire --------------------------------

    def operating(self):
        """section#Operating as shown, or None while it is hidden."""
        return self.driver.execute_script(r"""
            const s = document.querySelector('section#Operating');
            if (s.hidden || s.getClientRects().length === 0) return null;
            const texts = (row) => [...row.cells].map((c) => c.textContent);
            const rows = [...s.querySelectorAll('#OperatingTable tbody tr')];
            return {
              title: s.querySelector('h2').textContent,
              head: [...s.querySelectorAll('#OperatingTable thead th')].map((c) => c.innerText),
              rows: rows.map(texts),
              classes: rows.map((r) => r.className),
              beyondNote: !document.getElementById('OperatingBeyond').hidden,
              figures: [...s.querySelectorAll('#OperatingFigures tr')].map(texts),
              charts: s.querySelectorAll('#OperatingChart svg').length,
              designPoint: !!s.querySelector('#OperatingChart-service-design-point'),
              inrush: document.getElementById('OperatingInrush').textContent,
            };""")

    def number(self, text):
        return float(text.replace(",", ".") if self.LANGUAGE == "pl" else text)

    def assert_row_is_the_design(self, row, u):
        """The 100 % row of the table in service holds the results shown at the voltage typed."""
        self.assertEqual(row[0], "100")
        # Four significant figures, zeros kept: "4,000" in a Polish browser.
        self.assertEqual(self.number(row[1]), float(u))
        self.assertEqual(sum(c.isdigit() for c in row[1]), 4, row[1])
        self.assertAlmostEqual(self.number(row[2]), self.figure("LabelI"),
                               delta=self.figure("LabelI") * 5e-4)
        self.assertEqual(self.number(row[4]), self.figure("LabelTemp"))
        self.assertEqual(row[5], self.element("LabelTteor").text)

    def assert_beyond_marks(self, shown):
        """A row is marked, and the note shown, exactly where its temperature lies outside the
        book's 2400-2700 K."""
        marked = []
        for row, kind in zip(shown["rows"], shown["classes"]):
            if kind == "refused":
                continue
            outside = not 2400 <= self.number(row[4]) <= 2700
            self.assertEqual((row[0].endswith("*"), kind == "beyond"), (outside, outside), row)
            marked.append(outside)
        self.assertEqual(shown["beyondNote"], any(marked))

    def test_operating_follows_the_results(self):
        from selenium.webdriver.common.keys import Keys
        # Nothing to show before there are results; the shortcut does nothing.
        self.keys("k", modifier=Keys.CONTROL)
        self.assertIsNone(self.operating())
        self.compute(("100", "1000", "4"))
        self.keys("k", modifier=Keys.CONTROL)
        shown = self.operating()
        self.assertIsNotNone(shown)
        self.assertIsNone(self.box(), "not a box: the window stays in use")
        self.assertEqual(shown["title"], "Katoda w pracy")
        self.assertEqual(shown["head"][0].split(), ["U/Un", "[%]"])
        self.assertEqual(len(shown["rows"]), 7)
        self.assertTrue(all(len(row) == 8 for row in shown["rows"]), shown["rows"])
        self.assert_row_is_the_design(shown["rows"][3], "4")
        self.assert_beyond_marks(shown)
        self.assertTrue(shown["beyondNote"], "85 % of a 2500 K design runs below 2400 K")
        self.assertEqual((shown["charts"], shown["designPoint"]), (1, True))
        self.assertEqual(len(shown["figures"]), 6)
        self.assertIn("R20", shown["figures"][0][0])
        self.assertIn("sama katoda", shown["figures"][3][0])
        self.assertIn("samą katodę na zimno", shown["inrush"])
        # It follows the next Oblicz, and the other model's results.
        self.compute(("100", "1000", in_language("5.5", self.LANGUAGE)))
        shown = self.operating()
        self.assert_row_is_the_design(shown["rows"][3], "5.5")
        self.element("AnyTemperature").click()
        self.assert_row_is_the_design(self.operating()["rows"][3], "5.5")
        self.element("AnyTemperature").click()

    def test_operating_by_current_refuses_what_runs_outside_the_model(self):
        # At 85 % of its current a 2400 K filament runs below 2250 K, at 115 % a 2700 K one above
        # 2900 K: those rows say why, the others hold their figures.
        for entries, refused, message in ((("20", "20000", "4"), 0, TOO_COLD),
                                          (("1000", "100", "12"), 6, TOO_HOT)):
            with self.subTest(entries=entries):
                self.compute(entries)
                if self.box():
                    self.close_box()
                self.element("ShowOperating").click()
                self.driver.find_element(
                    "css selector", "input[name=OperatingQuantity][value='1']").click()
                shown = self.operating()
                self.assertEqual(shown["head"][0].split(), ["I/In", "[%]"])
                self.assertEqual(shown["rows"][refused], [("85", "115")[refused > 0], message])
                self.assertEqual(shown["classes"][refused], "refused")
                self.assertAlmostEqual(self.number(shown["rows"][3][2]), self.figure("LabelI"),
                                       delta=self.figure("LabelI") * 5e-4)
                self.assert_beyond_marks(shown)
                self.driver.find_element(
                    "css selector", "input[name=OperatingQuantity][value='0']").click()
                self.assertNotIn("refused", self.operating()["classes"])

    def test_operating_is_cleared_with_the_results(self):
        from selenium.webdriver.common.keys import Keys
        self.compute(("100", "1000", "4"))
        self.element("ShowOperating").click()
        self.assertIsNotNone(self.operating())
        # The shown design refused under the other model: the results go, and the section too.
        self.driver.execute_script(
            "window.dravelin._dravelin_reevaluate = () => window.dravelin._dravelin_help_message()")
        self.element("AnyTemperature").click()
        self.close_box()
        self.assertEqual(self.results(), [""] * 7)
        self.assertIsNone(self.operating())
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('section#Operating td, section#Operating svg')"
            ".length"), 0)
        self.keys("k", modifier=Keys.CONTROL)
        self.assertIsNone(self.operating())

    def wire_dialog(self):
        """The wire's dialog as (the text in its field, the focused id), or None when closed."""
        return self.driver.execute_script(
            "const w = document.getElementById('WireDialog');"
            "return w.open ? [document.getElementById('WireDiameter').value,"
            " document.activeElement.id] : null")

    def give_wire(self, text):
        field = self.element("WireDiameter")
        field.clear()
        field.send_keys(text)
        self.element("WireOk").click()

    def test_design_on_a_stock_wire(self):
        from selenium.webdriver.common.keys import Keys
        self.compute(("100", "1000", "4"))
        designed = self.results()
        # The dialog offers the design's d to three significant figures, ready to be typed over.
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys(
            "d").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        offered = in_language("%.3g" % self.figure("Labeld"), self.LANGUAGE)
        self.assertEqual(self.wire_dialog(), [offered, "WireDiameter"])
        self.keys(Keys.ESCAPE)  # Anuluj: nothing changes
        self.assertIsNone(self.wire_dialog())
        self.assertEqual(self.results(), designed)
        self.assertEqual(self.driver.title, "Obliczanie Dravelin")

        wire = in_language("0.2", self.LANGUAGE)
        self.element("Wire").click()
        self.give_wire(wire)
        self.assertIsNone(self.box())
        self.assertIsNone(self.wire_dialog())
        title = "Obliczanie Dravelin – drut %s mm" % wire
        self.assertEqual(self.driver.title, title)
        self.assertEqual(self.element("Labeld").text, wire)
        self.assertIn(self.element("LabelTemp").text, ("2700", "2600", "2500", "2400"))
        self.assertGreaterEqual(int(self.element("LabelTteor").text), 1000)
        on_wire = self.results()
        # The section in service shows the design on the wire, and names it.
        self.element("ShowOperating").click()
        shown = self.operating()
        self.assertEqual(shown["title"], "Katoda w pracy – drut %s mm" % wire)
        self.assert_row_is_the_design(shown["rows"][3], "4")
        # The other model keeps the wire.
        self.element("AnyTemperature").click()
        self.assertEqual(self.driver.title,
                         "Obliczanie Dravelin – dowolna temperatura – drut %s mm" % wire)
        self.assertEqual(self.element("Labeld").text, wire)
        self.element("AnyTemperature").click()
        self.assertEqual(self.results(), on_wire)
        # Oblicz designs by the book's method again: the wire is gone from the title.
        self.element("Command1").click()
        self.assertEqual(self.driver.title, "Obliczanie Dravelin")
        self.assertEqual(self.results(), designed)
        self.assertEqual(self.operating()["title"], "Katoda w pracy")
        # A wire of the design's own diameter gives the design back.
        self.element("Wire").click()
        self.give_wire(designed[3])
        for name, text in zip(RESULT_IDS, designed):
            if name in ("LabelTteor", "LabelTemp", "Labeld"):
                self.assertEqual(self.element(name).text, text, name)
            else:
                self.assertAlmostEqual(self.figure(name), self.number(text),
                                       delta=abs(self.number(text)) * 1e-5, msg=name)

    def test_stock_wire_shortfall_and_refusals(self):
        self.compute(("20", "20000", "4"))
        self.close_box()
        designed = self.results()
        # Too thin a wire for the lifetime: the shortfall's box, then the design on it.
        self.element("Wire").click()
        self.give_wire(in_language("0.02", self.LANGUAGE))
        self.assertEqual(self.box(), (WARNING_TITLE, SHORTFALL))
        self.assertEqual(self.results(), designed, "results before the box is closed")
        self.close_box()
        self.assertEqual(self.element("Labeld").text, in_language("0.02", self.LANGUAGE))
        shown = self.results()
        # What cannot be a wire's diameter says why, and is offered again to be put right;
        # Anuluj then leaves everything as it was.
        other = "0.2" if self.LANGUAGE == "pl" else "0,2"
        refusals = [("abc", NOT_A_NUMBER), ("", NOT_A_NUMBER), ("0", INVALID_VALUES),
                    (in_language("-0.1", self.LANGUAGE), INVALID_VALUES),
                    ("1e39", OUT_OF_RANGE)]
        if self.LANGUAGE != "pl":
            refusals.append((other, NOT_A_NUMBER))  # a comma is no decimal point in English
        else:
            refusals.append(("1.000", THOUSANDS_REFUSAL))
        for text, message in refusals:
            with self.subTest(text=text):
                self.element("Wire").click()
                self.give_wire(text)
                self.assertEqual(self.box(), (WARNING_TITLE, message))
                self.close_box()
                # The dialog opens again once the box has closed, a turn of the page's loop
                # later: waited for, as a user would see it.
                from selenium.webdriver.support.ui import WebDriverWait
                WebDriverWait(self.driver, 10).until(lambda _: self.wire_dialog() is not None)
                self.assertEqual(self.wire_dialog(), [text, "WireDiameter"])
                self.element("WireCancel").click()
                self.assertIsNone(self.wire_dialog())
                self.assertEqual(self.results(), shown)
                self.assertEqual(self.driver.title, "Obliczanie Dravelin – drut %s mm"
                                 % in_language("0.02", self.LANGUAGE))

    # --- what the results say beside their values ---------------------------------------------

    def marks(self):
        """Per result label: (value, dimmed, in the warning colour, tooltip, description)."""
        return self.driver.execute_script("""
            return arguments[0].map((id) => {
              const label = document.getElementById(id);
              const ids = (label.getAttribute('aria-describedby') || '').split(' ');
              return [label.value, Number(getComputedStyle(label).opacity) < 1,
                      getComputedStyle(label).color === arguments[1], label.title,
                      ids.slice(1).map((d) => document.getElementById(d).textContent).join(' ')];
            });""", RESULT_IDS, WARNING_COLOUR)

    def test_edited_entries_dim_the_results_until_the_next_design(self):
        stale = self.driver.execute_script(
            "return JSON.parse(document.getElementById('PageTexts').textContent)"
            ".languages.pl.staleResults")
        self.assertTrue(stale.startswith("Dane zmieniono po obliczeniu"), stale)
        self.compute(("100", "1000", "4"))
        shown = self.results()
        self.assertEqual([m[1:] for m in self.marks()], [[False, False, "", ""]] * 7)
        cells = self.driver.execute_script(
            "return window.dravelin.UTF8ToString(window.dravelin._dravelin_results_cells())")

        def assert_dimmed(dimmed):
            for name, (value, faded, _, tip, described) in zip(RESULT_IDS, self.marks()):
                self.assertEqual(value, shown[RESULT_IDS.index(name)], name)  # the values stay
                self.assertEqual([faded, tip, described], [True, stale, stale] if dimmed
                                 else [False, "", ""], name)

        # Typed into a field: dimmed, and said so; a refused Oblicz, a stock wire or the copy
        # change nothing of that.
        self.element("TU").send_keys("5")
        assert_dimmed(True)
        self.assertEqual(self.driver.execute_script(
            "return window.dravelin.UTF8ToString(window.dravelin._dravelin_results_cells())"),
            cells, "the copy is the shown design's")
        self.element("TT").send_keys("x")
        self.element("Command1").click()
        self.assertEqual(self.box(), (WARNING_TITLE, NOT_A_NUMBER))
        self.close_box()
        assert_dimmed(True)
        # Each way to a design from the entries shows it undimmed: Oblicz, a change of model,
        # Dopasuj.
        for again in ("Command1", "AnyTemperature", "MatchEmission"):
            with self.subTest(again=again):
                self.type_entries(("100", "1000", "4"))
                self.element("TIe").send_keys("0")
                self.element(again).click()
                if self.box():
                    self.close_box()
                shown = self.results()
                assert_dimmed(False)
        self.element("AnyTemperature").click()

    def test_shortfall_and_advisories_mark_their_results(self):
        # A shortfall marks the lifetime with by how much, after its box; a design no one can
        # build marks the result that says why, as the negative effective length marks Ls.
        cases = [(("20", "20000", "4"), {"LabelTteor": "Nawet w 2400 K"}),
                 (("100", "1000", "400"), {"LabelLk": "Uwaga: geometryczna długość katody "
                                                      "przekracza 100 cm"}),
                 (("100", "1000", in_language("1.8", self.LANGUAGE)),
                  {"LabelLs": "Uwaga: końce chłodzone zajmują ponad połowę"}),
                 (TINY_DESIGN, {"Labeld": "Uwaga: średnica katody jest mniejsza niż 0,01 mm",
                                "LabelLs": NEGATIVE_LENGTH, "LabelIer": NEGATIVE_LENGTH,
                                "LabelTteor": "Nawet w 2400 K"}),
                 (("100", "1000", "4"), {})]
        for entries, marked in cases:
            with self.subTest(entries=entries):
                self.compute(entries)
                if self.box():
                    self.assertEqual(self.box(), (WARNING_TITLE, SHORTFALL))
                    self.close_box()
                for name, (_, faded, red, tip, described) in zip(RESULT_IDS, self.marks()):
                    self.assertFalse(faded, name)
                    self.assertEqual(red, name in marked, name)
                    self.assertEqual(tip, described, name)
                    if name in marked:
                        self.assertTrue(tip.startswith(marked[name]), (name, tip))
        # The detail is dravelin-calc's sentence for the same entries.
        self.compute(("20", "20000", "4"))
        self.close_box()
        env = dict(os.environ, LC_ALL=native_locale(self.LANGUAGE), LANGUAGE="")
        done = subprocess.run([ARGS.calc, "20", "20000", "4"], capture_output=True, text=True,
                              env=env)
        native = done.stdout + done.stderr
        self.assertIn(self.element("LabelTteor").get_attribute("title"), native)

    def test_thousands_dot_is_named_after_the_books_message(self):
        # Where the comma is the decimal point, the box gives the book's message and then the
        # reason dravelin-calc gives; elsewhere "1.000" is one.
        env = dict(os.environ, LC_ALL=native_locale(self.LANGUAGE), LANGUAGE="")
        done = subprocess.run([ARGS.calc, "1.000", "1000", "4"], capture_output=True, text=True,
                              env=env)
        reason = done.stderr.strip() or None
        for press in ("Command1", "MatchEmission"):
            with self.subTest(press=press):
                self.type_entries(("1.000", "1000", "4"))
                self.element(press).click()
                if self.LANGUAGE == "pl":
                    self.assertEqual(reason, THOUSANDS_DOT)
                    self.assertEqual(self.box(), (WARNING_TITLE, NOT_A_NUMBER + "\n" + reason))
                    self.close_box()
                else:
                    self.assertIsNone(reason)
                    self.assertIsNone(self.box())

    # --- the filament in service against dravelin-calc ------------------------------------------

    def choose_quantity(self, quantity):
        self.driver.execute_script(
            "document.querySelector(`input[name=OperatingQuantity][value='${arguments[0]}']`)"
            ".click()", "1" if quantity == "current" else "0")

    def assert_service_is_native(self, shown, native):
        rows, figures = native
        self.assertEqual(len(shown["rows"]), len(rows))
        for row, kind, (ratio, cells, marks) in zip(shown["rows"], shown["classes"], rows):
            with self.subTest(ratio=ratio):
                self.assertEqual(row[0], ratio + marks)
                self.assertEqual(row[1:] if isinstance(cells, list) else row[1], cells)
                self.assertEqual("unusable" in kind.split(), "!" in marks)
        self.assertEqual([f[1] for f in shown["figures"]], figures)

    def test_service_table_is_the_native_one(self):
        for entries in (("100", "1000", "4"), ("20", "20000", "4"), ("100", "1000", "1.2"),
                        ("100000", "1000", "1"), ("1000", "100", "12")):
            for quantity in ("voltage", "current"):
                with self.subTest(entries=entries, quantity=quantity):
                    self.compute([in_language(t, self.LANGUAGE) for t in entries])
                    while self.box():
                        self.close_box()
                    self.element("ShowOperating").click()
                    self.choose_quantity(quantity)
                    shown = self.operating()
                    self.assert_service_is_native(shown,
                                                  native_service(entries, quantity, self.LANGUAGE))
                    unusable = any("unusable" in kind.split() for kind in shown["classes"])
                    note = self.driver.execute_script(
                        "const n = document.getElementById('OperatingUnusable');"
                        "return n.hidden ? null : n.textContent")
                    self.assertEqual(note is not None, unusable)
                    if unusable:
                        self.assertTrue(note.startswith("! Uwaga: w tym punkcie"), note)

    def test_typed_point_is_added_to_the_table_and_the_chart(self):
        from selenium.webdriver.common.keys import Keys
        self.compute(("100", "1000", "4"))
        self.element("ShowOperating").click()
        field, add = self.element("OperatingValue"), self.element("OperatingAdd")
        # Refused as the entries are, and the table stays as it was.
        refusals = [("abc", NOT_A_NUMBER), ("0", INVALID_VALUES)]
        if self.LANGUAGE == "pl":
            refusals.append(("4.300", THOUSANDS_REFUSAL))
        for text, message in refusals:
            with self.subTest(text=text):
                field.clear()
                field.send_keys(text)
                add.click()
                self.assertEqual(self.box(), (WARNING_TITLE, message))
                self.close_box()
                self.assertEqual(len(self.operating()["rows"]), 7)
        shown_quantity = "voltage"
        for quantity, value, caption in (("voltage", "4.3", "Dodaj punkt przy napięciu żarzenia [V]:"),
                                         ("current", "5.9", "Dodaj punkt przy prądzie żarzenia [A]:"),
                                         ("voltage", "3", "Dodaj punkt przy napięciu żarzenia [V]:"),
                                         ("voltage", "0.5", "Dodaj punkt przy napięciu żarzenia [V]:")):
            with self.subTest(quantity=quantity, value=value):
                self.choose_quantity(quantity)
                if quantity != shown_quantity:
                    self.assertEqual(field.get_attribute("value"), "", "a voltage is no current")
                shown_quantity = quantity
                field.clear()
                self.assertEqual(self.element("OperatingValueCaption").text, caption)
                field.send_keys(in_language(value, self.LANGUAGE), Keys.ENTER)
                shown = self.operating()
                self.assertEqual(len(shown["rows"]), 8)
                typed = [i for i, kind in enumerate(shown["classes"]) if "typed" in kind.split()]
                self.assertEqual(len(typed), 1)
                (native,), _ = native_service(("100", "1000", "4"), quantity, self.LANGUAGE,
                                              points=in_language(value, self.LANGUAGE))
                row = shown["rows"][typed[0]]
                self.assertEqual(row[0].rstrip("\u25c6*!"), native[0])
                self.assertEqual(row[1:] if isinstance(native[1], list) else row[1], native[1])
                # In its place by its ratio, and marked on the chart where it runs.
                ratios = [self.number(r[0].rstrip("\u25c6*!")) for r in shown["rows"]]
                self.assertEqual(ratios, sorted(ratios))
                runs = isinstance(native[1], list)
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelectorAll('#OperatingChart-service-typed-point')"
                    ".length"), 1 if runs else 0)
                self.assertTrue(row[0].startswith(native[0] + "\u25c6"), row[0])
                # It follows the next results.
                self.compute(("100", "1000", in_language("4.5", self.LANGUAGE)))
                self.assertEqual(len(self.operating()["rows"]), 8)
                self.compute(("100", "1000", "4"))
        # An empty field takes the point away.
        field.clear()
        add.click()
        self.assertEqual(len(self.operating()["rows"]), 7)

    def test_service_chart_follows_the_quantity_and_names_itself(self):
        self.compute(("100", "1000", "4"))
        self.element("ShowOperating").click()
        for quantity, caption, name, table in (
                ("voltage", "napięcie żarzenia U/Un [%], pod nim U [V]",
                 "Trwałość i prąd emisji a napięcie żarzenia",
                 "Napięcie żarzenia od 85 do 115 % projektu"),
                ("current", "prąd żarzenia I/In [%], pod nim I [A]",
                 "Trwałość i prąd emisji a prąd żarzenia",
                 "Prąd żarzenia od 85 do 115 % projektu")):
            with self.subTest(quantity=quantity):
                self.choose_quantity(quantity)
                chart = self.driver.execute_script("""
                    const c = document.getElementById('OperatingChart');
                    const ticks = [...c.querySelectorAll('.service-x-tick')].map(
                      (t) => t.nextElementSibling.nextElementSibling.textContent);
                    return [c.getAttribute('role'), c.getAttribute('aria-label'),
                            document.getElementById('OperatingTable').getAttribute('aria-label'),
                            c.querySelector('#OperatingChart-service-x-caption').textContent,
                            ticks];""")
                self.assertEqual(chart[:4], ["img", name, table, caption])
                # Under the percent, the volts or amperes the table's rows hold, to three figures.
                for tick, row in zip(chart[4], self.operating()["rows"], strict=True):
                    cell = self.number(row[1] if quantity == "voltage" else row[2])
                    self.assertAlmostEqual(self.number(tick), cell, delta=cell * 5e-3)

    def test_ids_are_unique_and_the_diagram_is_described(self):
        self.compute(("100", "1000", "4"))
        self.element("ShowOperating").click()
        self.element("ShowSheet").click()
        ids = self.driver.execute_script(
            "return [...document.querySelectorAll('[id]')].map((e) => e.id)")
        self.assertEqual(sorted(set(i for i in ids if ids.count(i) > 1)), [])
        self.assertEqual(ids.count("Operating"), 1)
        alt = self.element("Picture1").get_attribute("alt")
        self.assertTrue(alt.startswith("Schemat katody: "), alt)

    def test_match_on_a_stock_wire_finds_the_voltage(self):
        self.compute(("100", "1000", "4"))
        match = self.element("MatchEmission")
        self.assertEqual(match.get_attribute("title"), "Ctrl+D")
        wire = in_language("0.2", self.LANGUAGE)
        self.element("Wire").click()
        self.give_wire(wire)
        self.assertEqual(match.get_attribute("title"),
                         f"Na drucie {wire} mm: szuka napięcia żarzenia, przy którym drut daje "
                         "wpisany prąd emisji jako rzeczywisty przez zakładaną trwałość. (Ctrl+D)")
        self.assertEqual(match.get_attribute("aria-description"),
                         match.get_attribute("title")[:-len(" (Ctrl+D)")])
        match.click()
        self.assertIsNone(self.box())
        # dravelin-calc's wire solved for the same emission and lifetime, digit for digit.
        env = dict(os.environ, LC_ALL=native_locale(self.LANGUAGE), LANGUAGE="")
        native = subprocess.run([ARGS.calc, "--wire", wire, "--solve", "100", "1000"],
                                capture_output=True, text=True, env=env).stdout
        values = dict(re.findall(r"^(.*?:)\s+(\S+)", native, re.M))
        self.assertEqual(self.element("TU").get_attribute("value"),
                         values["napięcie żarzenia [V]:"])
        for caption, name in CAPTION_OF.items():
            self.assertEqual(self.element(name).text, as_the_page_writes(values[caption]), name)
        self.assertEqual(self.driver.title, "Obliczanie Dravelin – drut %s mm" % wire)
        # Under the other model the wire is solved again, its voltage written into the field.
        self.element("AnyTemperature").click()
        native = subprocess.run([ARGS.calc, "--temperature", "any", "--wire", wire, "--solve",
                                 "100", "1000"], capture_output=True, text=True, env=env).stdout
        values = dict(re.findall(r"^(.*?:)\s+(\S+)", native, re.M))
        from selenium.common.exceptions import TimeoutException
        from selenium.webdriver.support.ui import WebDriverWait
        try:
            WebDriverWait(self.driver, 10).until(lambda _: self.element("TU").get_attribute(
                "value") == values["napięcie żarzenia [V]:"])
        except TimeoutException:
            self.fail("voltage %r, dravelin-calc's %r" % (self.element("TU").get_attribute(
                "value"), values["napięcie żarzenia [V]:"]))
        self.assertEqual(self.element("LabelIer").text,
                         as_the_page_writes(values["prąd emisji obliczony:"]))
        self.element("AnyTemperature").click()
        # Too thin a wire for the lifetime: refused with the lifetime it reaches.
        self.type_entries(("100", "100000", "4"))
        match.click()
        title, text = self.box()
        self.assertEqual(title, WARNING_TITLE)
        self.assertTrue(text.startswith("Drut jest zbyt cienki: nawet w 2400"), text)
        self.close_box()
        # By the book's method again, Dopasuj is the book's.
        self.type_entries(("100", "1000", "4"))
        self.element("Command1").click()
        self.assertEqual(match.get_attribute("title"), "Ctrl+D")


    # --- the heat balance -------------------------------------------------------------------------

    def choose_balance(self, settings, stored=None):
        """The page loaded afresh with nothing kept (or the balance's settings kept as the line
        `stored`), the balance chosen in the bar and its dialog given `settings`, then OK."""
        from selenium.webdriver.support.ui import Select, WebDriverWait
        self.driver.execute_script(
            "localStorage.clear();"
            "if (arguments[0] !== null) localStorage.setItem('dravelin-balance', arguments[0])",
            stored)
        self.setUp()
        self.element("Balance").click()
        dialog_open = "return document.getElementById('BalanceDialog').open"
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(dialog_open))
        for id_, text in settings.items():
            if id_ == "Material":
                Select(self.element(id_)).select_by_value(text)
            else:
                self.element(id_).clear()
                self.element(id_).send_keys(in_language(text, self.LANGUAGE))
        self.element("BalanceOk").click()
        self.assertFalse(self.driver.execute_script(dialog_open))
        self.assertIsNone(self.box())
        self.assertTrue(self.element("Balance").is_selected())

    def profile(self):
        return self.driver.execute_script(PROFILE)

    def test_balance_designs_are_the_native_ones(self):
        for entries, options, settings in BALANCE_DESIGNS:
            with self.subTest(entries=entries, options=options):
                self.choose_balance(settings)
                model = ("--temperature", "balance", *options)
                (boxes, shown), = self.compute_by_script(
                    [[in_language(text, self.LANGUAGE) for text in entries]])
                (message, texts), = native_texts([entries], self.LANGUAGE, *model)
                self.assertEqual([text for _, text, _ in boxes], [message] if message else [])
                self.assertEqual(shown, texts)
                # The table in service is the balance's filament, as dravelin-calc's.
                self.element("ShowOperating").click()
                for quantity in ("voltage", "current"):
                    self.choose_quantity(quantity)
                    self.assert_service_is_native(
                        self.operating(),
                        native_service(entries, quantity, self.LANGUAGE, model=model))
                # The figures themselves, to the bit; a lifetime not computed has none to compare.
                page, = self.driver.execute_script(FIGURES_ALL, [list(entries)])
                native, = native_figures([entries], *model)
                self.assertEqual(page[native[0] is None:], native[native[0] is None:])
        # A kept line the page cannot have written gives the defaults, and the defaults' design.
        self.choose_balance({}, stored="750;0;1;tungsten;")
        (_, shown), = self.compute_by_script([("100", "1000", "4")])
        self.assertEqual(shown, native_texts([("100", "1000", "4")], self.LANGUAGE,
                                             "--temperature", "balance")[0][1])

    def test_profile_is_shown_under_the_balance_alone(self):
        for entries, options, settings in (BALANCE_DESIGNS[0], BALANCE_DESIGNS[3],
                                           BALANCE_DESIGNS[4]):
            with self.subTest(entries=entries, options=options):
                self.choose_balance(settings)
                self.compute([in_language(text, self.LANGUAGE) for text in entries])
                while self.box():
                    self.close_box()
                self.element("ShowOperating").click()
                shown = self.profile()
                self.assertIsNotNone(shown)
                self.assertEqual(shown["title"], "Temperatura wzdłuż włókna")
                self.assertEqual(shown["charts"], 1)
                self.assertTrue(shown["under"], "the chart stands under the table in service")
                # The figures are dravelin-calc's, each with its unit.
                native = native_balance_figures(entries, options, self.LANGUAGE)
                figures = dict(shown["figures"])
                for caption in ("temperatura podpór Ts:", "przęsła szeregowo N:",
                                "żyły równolegle M:", "spadek napięcia na końcu dVend:",
                                "długość chłodzona końca Lcend:"):
                    value, unit = native[caption]
                    self.assertEqual(figures.pop(caption),
                                     value if unit == "–" else f"{value} {unit}", caption)
                (share, value), = figures.items()
                self.assertEqual(share, "moc żarzenia odprowadzona do podpór:")
                self.assertTrue(value.endswith(" %") and
                                0 < self.number(value[:-2]) < 100, value)
                # The chart is the design's: its hottest point and the length cooled per end.
                self.assertIn(f"Tm = {self.element('LabelTemp').text} K",
                              shown["texts"]["ProfileChart-profile-hottest-legend"])
                self.assertIn(native["długość chłodzona końca Lcend:"][0],
                              shown["texts"]["ProfileChart-profile-cooled-legend"])
        # The other models have none: switched to, they take it away, and the balance chosen
        # again (its dialog offering the settings in use) brings it back, for the design made
        # again from the same entries.
        shown = self.profile()
        for model, profile in (("Levels", None), ("AnyTemperature", None), ("Balance", shown)):
            with self.subTest(model=model):
                self.element(model).click()
                if model == "Balance":
                    self.element("BalanceOk").click()
                self.assertIsNone(self.box())
                self.assertIsNotNone(self.operating())
                self.assertEqual(self.profile(), profile)
        # A refusal leaves the design shown; a design on another model has none from the start.
        self.compute(("100", "-1000", "4"))
        self.close_box()
        self.assertEqual(self.profile(), shown)
        self.setUp()
        self.compute(("100", "1000", "4"))
        self.element("ShowOperating").click()
        self.assertIsNotNone(self.operating())
        self.assertIsNone(self.profile())

    def test_print_gives_every_page_of_the_balance_sheet(self):
        from selenium.webdriver.support.ui import WebDriverWait
        import base64
        d = self.driver
        for entries, options, settings in (BALANCE_DESIGNS[1], BALANCE_DESIGNS[3]):
            with self.subTest(entries=entries, options=options):
                self.choose_balance(settings)
                self.compute([in_language(text, self.LANGUAGE) for text in entries])
                while self.box():
                    self.close_box()
                native = native_sheet_pages(entries, ("--temperature", "balance", *options),
                                            self.LANGUAGE)
                try:
                    d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
                    WebDriverWait(d, 10).until(lambda _: self.displayed("#Sheet svg"))
                    pages = d.execute_script("""
                        return [...document.querySelectorAll('#Sheet > .page')].map((page) => {
                          const r = page.querySelector('svg').getBoundingClientRect();
                          return [r.width / r.height, getComputedStyle(page).breakAfter,
                                  [...page.querySelectorAll('svg text')]
                                    .map((t) => [t.id, t.textContent])];
                        });""")
                finally:
                    d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
                # Every page dravelin-calc writes, in its order and with its texts but the date,
                # each on its own A4 sheet of paper.
                self.assertEqual(len(pages), len(native))
                self.assertGreaterEqual(len(pages), 2)
                for (ratio, _, texts), native_texts_of_page in zip(pages, native):
                    self.assertAlmostEqual(ratio, 210 / 297, places=3)
                    self.assertEqual([t for t in texts if t[0] != "date"],
                                     [t for t in native_texts_of_page if t[0] != "date"])
                self.assertEqual([page[1] for page in pages],
                                 ["page"] * (len(pages) - 1) + ["auto"])
                pdf = base64.b64decode(d.execute_cdp_cmd("Page.printToPDF", {
                    "preferCSSPageSize": True, "printBackground": True})["data"])
                self.assertEqual(len(re.findall(rb"/Type\s*/Page\b", pdf)), len(native))


class PolishBrowser(PageTest, unittest.TestCase):
    LANGUAGE = "pl"


class EnglishBrowser(PageTest, unittest.TestCase):
    LANGUAGE = "en-US"


# The heat balance's messages for each of its settings, as dravelin-calc words them.
BALANCE_SUPPORT_TOO_COLD = "Temperatura podpór musi być liczbą co najmniej 300 K!"
BALANCE_SUPPORT_NOT_BELOW = ("Temperatura podpór musi być niższa od temperatury najgorętszego "
                             "punktu katody, a gdy jej nie podano, niższa od 1800 K (dla "
                             "wolframu torowanego od 2000 K)!")
BALANCE_SPANS = "Liczba przęseł musi być liczbą całkowitą od 1 do 1000!"
BALANCE_STRANDS = "Liczba żył równoległych musi być liczbą całkowitą od 1 do 1000!"
BALANCE_HOTTEST = ("Temperatura najgorętszego punktu musi być pełnym kelwinem od 1800 do 3200 K, "
                   "a dla wolframu torowanego od 1800 do 2000 K!")
THORIATED_LIFETIME = ("Trwałości katody z wolframu torowanego się nie oblicza: wyznacza ją zapas "
                      "toru w drucie, nie parowanie wolframu.")
BALANCE_EMISSION_NOTE = ("Bilans cieplny: emisja scałkowana wzdłuż włókna, od podpory do "
                         "podpory, z końcami chłodzonymi.")
BALANCE_KEY = "dravelin-balance"
BALANCE_FIELDS = ["Tsupport", "Spans", "Strands", "Material", "AtTemperature"]
MODEL_IDS = ["Levels", "AnyTemperature", "Balance"]

# Designs on the balance, each with its settings as dravelin-calc's options and as the dialog
# is given them (field id: text, in dots; the material by its number).
BALANCE_DIALOG_DESIGNS = [
    (("100", "1000", "4"), [], {}),
    (("100", "1000", "4"), ["--supports-at", "1000", "--spans", "3"],
     {"Tsupport": "1000", "Spans": "3"}),
    (("4", "20000", "3"), ["--strands", "2", "--supports-at", "600.5"],
     {"Strands": "2", "Tsupport": "600.5"}),
    (("20", "20000", "4"), ["--at", "2400"], {"AtTemperature": "2400"}),
    (("100", "1000", "4"), ["--material", "thoriated"], {"Material": "1"}),
    (("2.5", "1000", "6.3"), ["--material", "thoriated", "--at", "1900", "--spans", "2"],
     {"Material": "1", "AtTemperature": "1900", "Spans": "2"}),
]


def native_balance_texts(entries, options, language):
    """The seven texts dravelin-calc writes for the entries on the balance with `options`, in the
    language's locale, as the page writes its numbers."""
    locale = native_locale(language)
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="")
    done = subprocess.run([ARGS.calc, "--temperature", "balance", *options, *entries],
                          capture_output=True, text=True, env=env)
    if done.returncode not in (0, 1):
        raise RuntimeError(f"dravelin-calc failed: {done.stderr}")
    texts = {}
    for line in done.stdout.split("\n"):
        row = re.match(r"^(.*?:)\s+(\S+)\s+(\[.*\])$", line)
        if row and row.group(1) in CAPTION_OF:
            texts[CAPTION_OF[row.group(1)]] = as_the_page_writes(row.group(2))
    return [texts[name] for name in RESULT_IDS]


class BalanceTest(PageHelpers):
    """The three models in the bar and the heat balance's dialog, its settings kept in the
    browser next to the language."""

    def setUp(self):
        super().setUp()
        self.driver.execute_script("localStorage.clear()")
        super().setUp()

    def chosen(self):
        return [self.element(id_).is_selected() for id_ in MODEL_IDS]

    def balance_dialog(self):
        """The balance's dialog as its inputs' values by id and the focused id, or None."""
        return self.driver.execute_script(
            "const d = document.getElementById('BalanceDialog');"
            "if (!d.open) return null;"
            "return [Object.fromEntries(arguments[0].map((id) =>"
            " [id, document.getElementById(id).value])), document.activeElement.id]",
            BALANCE_FIELDS)

    def wait_for_dialog(self):
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, 10).until(lambda _: self.balance_dialog() is not None)
        return self.balance_dialog()

    def give_balance(self, settings):
        """The dialog's fields given `settings` (id: text, dots written as the language writes
        them), then OK."""
        for id_, text in settings.items():
            if id_ == "Material":
                from selenium.webdriver.support.ui import Select
                Select(self.element(id_)).select_by_value(text)
                continue
            field = self.element(id_)
            field.clear()
            if text:
                field.send_keys(in_language(text, self.LANGUAGE))
        self.element("BalanceOk").click()

    def choose_balance(self, settings):
        self.element("Balance").click()
        self.wait_for_dialog()
        self.give_balance(settings)
        self.assertIsNone(self.balance_dialog())

    def test_three_models_in_the_bar(self):
        from selenium.webdriver.common.keys import Keys
        self.assertEqual(self.chosen(), [True, False, False])
        self.compute(("100", "1000", "4"))
        levels = self.results()
        self.type_entries(("5", "5", "5"))  # what the results no longer follow
        # The balance asks for its settings, the defaults first, Ts focused.
        self.element("Balance").click()
        offered, focused = self.wait_for_dialog()
        self.assertEqual(offered, {"Tsupport": "750", "Spans": "1", "Strands": "1",
                                   "Material": "0", "AtTemperature": ""})
        self.assertEqual(focused, "Tsupport")
        self.assertEqual(self.element("AtTemperature").get_attribute("placeholder"),
                         "najgorętsza trwała")
        self.element("BalanceOk").click()
        balance = self.results()
        self.assertEqual(balance, native_balance_texts(("100", "1000", "4"), [], self.LANGUAGE))
        self.assertEqual(self.chosen(), [False, False, True])
        self.assertEqual(self.driver.title, "Obliczanie Dravelin – bilans cieplny")
        # By their shortcuts: any temperature, Ctrl+T again the levels, Ctrl+L the levels still.
        steps = [("t", [False, True, False], None, "Obliczanie Dravelin – dowolna temperatura"),
                 ("t", [True, False, False], levels, "Obliczanie Dravelin"),
                 ("l", [True, False, False], levels, "Obliczanie Dravelin")]
        for key, chosen, results, title in steps:
            with self.subTest(key=key, chosen=chosen):
                self.keys(key, modifier=Keys.CONTROL)
                self.assertEqual(self.chosen(), chosen)
                self.assertEqual(self.driver.title, title)
                if results:
                    self.assertEqual(self.results(), results)
                else:
                    self.assertEqual(self.element("LabelTemp").text, "2565")
        # Ctrl+B opens the dialog; Anuluj leaves the model as it was.
        self.keys("b", modifier=Keys.CONTROL)
        self.wait_for_dialog()
        self.element("BalanceCancel").click()
        self.assertIsNone(self.balance_dialog())
        self.assertEqual(self.chosen(), [True, False, False])
        self.assertEqual(self.focused_id(), "Levels", "the focus on the model still chosen")
        self.assertEqual(self.results(), levels)
        self.assertEqual([self.element(i).get_attribute("value") for i in ENTRY_IDS],
                         ["5", "5", "5"], "the fields are left as they are")
        # From the balance, Escape keeps the balance.
        self.choose_balance({})
        self.element("Balance").click()
        self.wait_for_dialog()
        self.keys(Keys.ESCAPE)
        self.assertIsNone(self.balance_dialog())
        self.assertEqual(self.chosen(), [False, False, True])
        self.assertEqual(self.results(), balance)

    def test_balance_dialog_refusals(self):
        cases = [
            ({"Tsupport": "200"}, BALANCE_SUPPORT_TOO_COLD, "Tsupport"),
            ({"Tsupport": "abc"}, BALANCE_SUPPORT_TOO_COLD, "Tsupport"),
            ({"Tsupport": ""}, BALANCE_SUPPORT_TOO_COLD, "Tsupport"),
            ({"Tsupport": "1900"}, BALANCE_SUPPORT_NOT_BELOW, "Tsupport"),
            ({"Tsupport": "2400", "AtTemperature": "2400"}, BALANCE_SUPPORT_NOT_BELOW,
             "Tsupport"),
            ({"Spans": "0"}, BALANCE_SPANS, "Spans"),
            ({"Spans": "1.5"}, BALANCE_SPANS, "Spans"),
            ({"Spans": "1001"}, BALANCE_SPANS, "Spans"),
            ({"Strands": "x"}, BALANCE_STRANDS, "Strands"),
            ({"Strands": "2.5"}, BALANCE_STRANDS, "Strands"),
            ({"AtTemperature": "3300"}, BALANCE_HOTTEST, "AtTemperature"),
            ({"AtTemperature": "2400.5"}, BALANCE_HOTTEST, "AtTemperature"),
            ({"Material": "1", "AtTemperature": "2500"}, BALANCE_HOTTEST, "AtTemperature"),
        ]
        self.compute(("100", "1000", "4"))
        shown = self.results()
        for settings, message, focused in cases:
            with self.subTest(settings=settings):
                self.element("Balance").click()
                self.wait_for_dialog()
                self.give_balance(settings)
                self.assertEqual(self.box(), (WARNING_TITLE, message))
                self.assertEqual(self.results(), shown, "the results before the box is closed")
                self.close_box()
                offered, focus = self.wait_for_dialog()
                for id_, text in settings.items():
                    self.assertEqual(offered[id_], in_language(text, self.LANGUAGE) if
                                     id_ != "Material" else text, "offered again as typed")
                self.assertEqual(focus, focused)
                self.element("BalanceCancel").click()
                self.assertEqual(self.results(), shown)
                self.assertEqual(self.chosen(), [True, False, False])
                self.assertEqual(self.driver.title, "Obliczanie Dravelin")
                self.assertIsNone(self.driver.execute_script(
                    "return localStorage.getItem(arguments[0])", BALANCE_KEY))
        # A dot before three digits, where the comma is the decimal sign, is no thousands
        # separator: the box says so on a line of its own, as it does for the entries.
        if self.LANGUAGE == "pl":
            self.element("Balance").click()
            self.wait_for_dialog()
            self.element("Tsupport").clear()
            self.element("Tsupport").send_keys("1.000")
            self.element("BalanceOk").click()
            self.assertEqual(self.box(), (WARNING_TITLE,
                                          BALANCE_SUPPORT_TOO_COLD + "\n" + THOUSANDS_DOT))

    def test_settings_kept_next_to_the_language(self):
        self.driver.execute_script("localStorage.setItem('dravelin-language', 'en')")
        self.setUp_keeping_storage()
        self.compute(("100", "1000", "4"))
        self.choose_balance({"Tsupport": "1000.5", "Spans": "3", "Strands": "4",
                             "Material": "1", "AtTemperature": "1900"})
        stored = self.driver.execute_script("return localStorage.getItem(arguments[0])",
                                            BALANCE_KEY)
        self.assertEqual(stored, "1000.5;3;4;thoriated;1900", "in dots in every language")
        self.assertEqual(self.driver.title, "Dravelin filament design – heat balance – "
                         "supports %s K, spans 3, strands 4, thoriated tungsten, hottest point "
                         "1900 K" % in_language("1000.5", self.LANGUAGE))
        # Loaded again: the levels, and the settings offered as they were given.
        self.setUp_keeping_storage()
        self.assertEqual(self.chosen(), [True, False, False])
        self.assertEqual(self.driver.title, "Dravelin filament design")
        self.element("Balance").click()
        offered, _ = self.wait_for_dialog()
        self.assertEqual(offered, {"Tsupport": in_language("1000.5", self.LANGUAGE),
                                   "Spans": "3", "Strands": "4", "Material": "1",
                                   "AtTemperature": "1900"})
        self.element("BalanceCancel").click()
        # Anything else kept there gives the defaults, and the language beside it stays.
        for corrupt in ("garbage", "1000;3", "200;1;1;tungsten;", "1000;3;1;gold;",
                        "1000;3;1;tungsten;abc", "1000,5;3;1;tungsten;", ""):
            with self.subTest(stored=corrupt):
                self.driver.execute_script("localStorage.setItem(arguments[0], arguments[1])",
                                           BALANCE_KEY, corrupt)
                self.setUp_keeping_storage()
                self.assertEqual(self.driver.execute_script("return document.documentElement.lang"),
                                 "en")
                self.compute(("100", "1000", "4"))
                self.element("Balance").click()
                offered, _ = self.wait_for_dialog()
                self.assertEqual(offered, {"Tsupport": "750", "Spans": "1", "Strands": "1",
                                           "Material": "0", "AtTemperature": ""})
                self.element("BalanceOk").click()
                self.assertIsNone(self.box())
                self.assertEqual(self.results(),
                                 native_balance_texts(("100", "1000", "4"), [], self.LANGUAGE))

    def setUp_keeping_storage(self):
        BrowserTest.setUp(self)

    def test_results_equal_dravelin_calc(self):
        for entries, options, settings in BALANCE_DIALOG_DESIGNS:
            with self.subTest(entries=entries, options=options):
                self.compute(tuple(in_language(e, self.LANGUAGE) for e in entries))
                if self.box():
                    self.close_box()  # a shortfall on the levels
                self.choose_balance({"Tsupport": "750", "Spans": "1", "Strands": "1",
                                     "Material": "0", "AtTemperature": "", **settings})
                if self.box():
                    self.close_box()  # a shortfall on the balance: the results after it
                self.assertEqual(self.results(),
                                 native_balance_texts(entries, options, self.LANGUAGE))
                self.keys_levels()

    def keys_levels(self):
        self.element("Levels").click()
        if self.box():
            self.close_box()  # a shortfall on the levels
        self.assertEqual(self.chosen(), [True, False, False])

    def test_thoriated_lifetime_is_a_dash_with_its_reason(self):
        self.compute(("100", "1000", "4"))
        self.assertNotIn(BALANCE_EMISSION_NOTE, self.notes("LabelIer"))
        self.choose_balance({"Material": "1"})
        tteor = self.element("LabelTteor")
        self.assertEqual(tteor.text, "–")
        self.assertIn(THORIATED_LIFETIME, tteor.get_attribute("title"))
        self.assertIn(THORIATED_LIFETIME, self.notes("LabelTteor"))
        self.assertNotIn("marked", tteor.get_attribute("class"), "said, not a warning")
        self.assertIn(BALANCE_EMISSION_NOTE, self.notes("LabelIer"))
        self.assertEqual(self.driver.title, "Obliczanie Dravelin – bilans cieplny – "
                         "wolfram torowany")
        self.choose_balance({"Material": "0"})
        self.assertNotEqual(tteor.text, "–")
        self.assertFalse(tteor.get_attribute("title"))
        self.assertNotIn(THORIATED_LIFETIME, self.notes("LabelTteor"))
        self.assertIn(BALANCE_EMISSION_NOTE, self.notes("LabelIer"))

    def notes(self, id_):
        """What a result's description says: the texts aria-describedby names."""
        return self.driver.execute_script(
            "return (arguments[0].getAttribute('aria-describedby') || '').split(' ')"
            ".map((id) => document.getElementById(id)?.textContent ?? '').join(' ')",
            self.element(id_))

    def test_english_dialog(self):
        self.driver.get(browser.page_url(ARGS.web_dir) + "?lang=en")
        browser.wait_until_ready(self.driver)
        self.element("Balance").click()
        self.wait_for_dialog()
        texts = self.driver.execute_script(
            "return document.getElementById('BalanceDialog').innerText")
        for text in ("Heat balance", "Support temperature Ts [K]:", "Number of spans N:",
                     "Number of parallel strands M:", "Material:",
                     "Hottest-point temperature [K]:", "Cancel"):
            self.assertIn(text, texts)
        self.assertEqual(self.element("AtTemperature").get_attribute("placeholder"),
                         "hottest that lasts")
        self.give_balance({"Spans": "0"})
        self.assertEqual(self.box()[1], "The number of spans must be a whole number from 1 to "
                         "1000!")


class PolishBalance(BalanceTest, unittest.TestCase):
    LANGUAGE = "pl"


class EnglishBalance(BalanceTest, unittest.TestCase):
    LANGUAGE = "en-US"


class LanguageTest(BrowserTest):
    """A browser language whose numbers are written with other symbols or digits, against the
    native program in the desktop locale that the language stands for."""
    # The entries typed in the language, and the plain entries they stand for.
    TYPED = []

    def native(self, rows):
        return native_texts(rows, self.LANGUAGE)

    def test_entries_in_the_languages_digits(self):
        designs = [typed for typed, _ in self.TYPED]
        answers = self.compute_by_script(designs)
        natives = self.native([plain for _, plain in self.TYPED])
        for typed, (boxes, shown), (message, texts) in zip(designs, answers, natives):
            with self.subTest(entries=typed):
                self.assertEqual([text for _, text, _ in boxes], [message] if message else [])
                self.assertEqual(shown, texts or [""] * 7)

    def test_tiny_design_is_written_and_shown_whole(self):
        # Negative figures carry the direction mark the desktop writes before the minus sign.
        (boxes, shown), = self.compute_by_script([TINY_DESIGN])
        (message, texts), = self.native([TINY_DESIGN])
        self.assertEqual([text for _, text, _ in boxes], [message])
        self.assertEqual(shown, texts)
        self.assert_results_shown_whole()


# The letters that only Polish writes: none may stand in a text the page shows in English.
POLISH_LETTERS = re.compile("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")

# Every text the page shows or names: the title, what is rendered, the names and tooltips
# assistive technology reads, the descriptions of the results, the filament in service and the
# sheet, and the open dialog. The choice of language is captioned in both languages on purpose.
SHOWN_TEXTS = r"""
const texts = [document.title, document.body.innerText];
for (const e of document.querySelectorAll('[aria-label], [title]')) {
  if (e.id !== 'Language') texts.push(e.getAttribute('aria-label') ?? '', e.title ?? '');
}
for (const e of document.querySelectorAll('[data-text], [data-html], #Operating, #Sheet')) {
  texts.push(e.textContent);
}
return texts;
"""


def english_catalogue():
    """The catalogue's English for each Polish text, as translations/dravelin_en.ts holds it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations",
                        "dravelin_en.ts")
    return {message.findtext("source"): message.findtext("translation")
            for message in ElementTree.parse(path).getroot().iter("message")}


class PageLanguage(BrowserTest, unittest.TestCase):
    """The page's own language, Polish unless the user asks for English, in a Polish browser:
    the numbers keep the browser's symbols whichever the page speaks."""
    LANGUAGE = "pl"
    english = english_catalogue()

    def setUp(self):
        # Each test starts with nothing remembered.
        super().setUp()
        self.driver.execute_script("localStorage.clear()")
        self.load()

    def load(self, query=""):
        self.driver.get(browser.page_url(ARGS.web_dir) + query)
        browser.wait_until_ready(self.driver)

    def run_js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def choose(self, code):
        """The language chosen in the bar, as the user chooses it."""
        from selenium.webdriver.support.ui import Select
        Select(self.driver.find_element("id", "Language")).select_by_value(code)

    def state(self):
        """What switching the language must keep, and what it must change."""
        return self.run_js(r"""
            const value = (id) => document.getElementById(id).value;
            return {
              entries: ['TIe', 'TT', 'TU'].map(value),
              results: [...document.querySelectorAll('#Form1 output')].map((o) => o.value),
              lang: document.documentElement.lang,
              chosen: value('Language'),
              title: document.title,
              captions: document.getElementById('Form1').innerText,
              bar: document.getElementById('Actions').innerText,
              operating: document.querySelector('section#Operating').innerText,
            };""")

    def compute_and_show_operating(self, entries=("100", "1000", "4")):
        for id_, text in zip(ENTRY_IDS, entries):
            field = self.driver.find_element("id", id_)
            field.clear()
            field.send_keys(text)
        self.driver.find_element("id", "Command1").click()
        self.driver.find_element("id", "ShowOperating").click()

    def box_texts(self, opener):
        """The message box opened by `opener` (a script), as its texts; closed again."""
        from selenium.common.exceptions import TimeoutException
        from selenium.webdriver.support.ui import WebDriverWait
        self.run_js(opener)
        # A warning opens after the results are drawn, which may take a turn of the event loop
        # while the sheet or the service section is shown.
        try:
            texts = WebDriverWait(self.driver, 10).until(lambda _: self.run_js(
                "const b = document.getElementById('MessageBox');"
                "return b.open ? b.innerText : null"))
        except TimeoutException:
            texts = None
        self.assertIsNotNone(texts, opener)
        self.driver.find_element("id", "MessageBoxOk").click()
        return texts

    def assert_english(self, texts, where):
        for text in texts:
            self.assertIsNone(POLISH_LETTERS.search(text or ""), f"{where}: {text!r}")

    def test_english_page_shows_no_polish(self):
        self.load("?lang=en")
        self.assertEqual(self.run_js("return document.documentElement.lang"), "en")
        self.assert_english(self.run_js(SHOWN_TEXTS), "before a calculation")
        self.compute_and_show_operating()
        self.driver.find_element("id", "ShowSheet").click()
        self.assert_english(self.run_js(SHOWN_TEXTS), "after a calculation")
        self.run_js("document.querySelector('input[name=OperatingQuantity][value=\"1\"]').click()")
        self.assert_english(self.run_js(SHOWN_TEXTS), "in service by the heating current")
        # The boxes: help, a refusal, a warning, and the dialog of the stock wire.
        for opener in ("document.getElementById('Command2').click()",
                       "document.getElementById('TU').value = 'x';"
                       "document.getElementById('Command1').click()",
                       "document.getElementById('TU').value = '4';"
                       "document.getElementById('TT').value = '1e9';"
                       "document.getElementById('Command1').click()"):
            self.assert_english([self.box_texts(opener)], opener)
        self.run_js("document.getElementById('TT').value = '1000';"
                    "document.getElementById('Command1').click();"
                    "document.getElementById('Wire').click()")
        self.assert_english([self.run_js(
            "return document.getElementById('WireDialog').innerText")], "the wire's dialog")
        self.driver.find_element("id", "WireCancel").click()
        # The catalogue's English, not merely something without Polish letters.
        self.assertEqual(self.run_js("return document.title"),
                         self.english["Obliczanie Dravelin"])
        self.assertEqual(self.run_js("return document.getElementById('Command1').textContent"),
                         self.english["&Oblicz"].replace("&", ""))
        self.assertEqual(self.run_js("return document.getElementById('MatchEmission').textContent"),
                         self.english["Dopasuj prąd emisji"])

    def test_english_access_keys(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        self.load("?lang=en")
        for id_, polish in (("Command1", "&Oblicz"), ("Command2", "&Pomoc")):
            english = self.english[polish]
            letter = english[english.index("&") + 1]
            button = self.driver.find_element("id", id_)
            self.assertEqual(button.find_element("tag name", "u").text, letter)
            self.assertEqual(button.get_attribute("aria-keyshortcuts"), f"Alt+{letter.upper()}")
        self.driver.find_element("id", "TIe").send_keys("100")
        self.driver.find_element("id", "TT").send_keys("1000")
        self.driver.find_element("id", "TU").send_keys("4")
        calculate = self.english["&Oblicz"]
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(
            calculate[calculate.index("&") + 1].lower()).key_up(Keys.ALT).perform()
        self.assertEqual(self.run_js("return document.getElementById('LabelTemp').value"), "2500")
        # The choice of language, outside Tab's round of the window's actions, has its own keys.
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys(
            "l").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assertEqual(self.run_js("return document.activeElement.id"), "Language")

    def test_font_has_every_english_character(self):
        # The font is cut down to the characters of the page's texts: the English ones too, or the
        # browser would draw a missing one in another font.
        try:
            from fontTools.ttLib import TTFont
        except ImportError:
            self.skipTest("no fontTools to read the font with")
        font = TTFont(os.path.join(ARGS.web_dir, "LiberationSans-Subset.woff"))
        mapped = set(font.getBestCmap())
        self.load("?lang=en")
        self.compute_and_show_operating()
        self.driver.find_element("id", "ShowSheet").click()
        shown = "".join(self.run_js(SHOWN_TEXTS))
        shown += self.box_texts("document.getElementById('Command2').click()")
        missing = {c for c in shown if not c.isspace() and ord(c) not in mapped}
        self.assertEqual(missing, set())

    def test_balance_profile_is_worded_and_drawn_in_either_language(self):
        # The temperature along the filament and its figures follow the language chosen, in the
        # page's own font, as the rest of the page does.
        try:
            from fontTools.ttLib import TTFont
        except ImportError:
            self.skipTest("no fontTools to read the font with")
        mapped = set(TTFont(os.path.join(ARGS.web_dir, "LiberationSans-Subset.woff")).getBestCmap())
        self.run_js("localStorage.setItem('dravelin-balance', '750;3;1;thoriated;1900')")
        self.load("?lang=en")
        self.driver.find_element("id", "Balance").click()
        self.driver.find_element("id", "BalanceOk").click()  # the settings kept, as offered
        self.compute_and_show_operating()
        self.driver.find_element("id", "ShowSheet").click()
        profile = ("return [document.getElementById('ProfileTitle').textContent,"
                   " document.getElementById('ProfileChart').textContent,"
                   " document.getElementById('ProfileFigures').innerText]")
        english = self.run_js(profile)
        self.assertEqual(english[0], self.english["Temperatura wzdłuż włókna"])
        self.assert_english(self.run_js(SHOWN_TEXTS), "on the balance")
        shown = "".join(self.run_js(SHOWN_TEXTS))
        self.choose("pl")
        polish = self.run_js(profile)
        self.assertEqual(polish[0], "Temperatura wzdłuż włókna")
        for part, (in_english, in_polish) in enumerate(zip(english, polish)):
            self.assertNotEqual(in_english, in_polish, part)
        shown += "".join(self.run_js(SHOWN_TEXTS))
        self.assertEqual({c for c in shown if not c.isspace() and ord(c) not in mapped}, set())

    def test_switching_keeps_the_entries_and_results_and_is_remembered(self):
        polish = self.state()
        self.assertEqual((polish["lang"], polish["chosen"], polish["title"]),
                         ("pl", "pl", "Obliczanie Dravelin"))
        self.compute_and_show_operating(("100", "1000", "4,5"))
        polish = self.state()
        self.assertTrue(all(polish["results"]), polish)
        self.choose("en")
        english = self.state()
        for kept in ("entries", "results"):
            self.assertEqual(english[kept], polish[kept], kept)
        # The numbers keep the browser's decimal comma in English.
        self.assertIn("4,5", english["entries"])
        self.assertIn(",", "".join(english["results"]))
        self.assertEqual((english["lang"], english["title"]),
                         ("en", self.english["Obliczanie Dravelin"]))
        for part in ("captions", "bar", "operating"):
            self.assertNotEqual(english[part], polish[part], part)
            self.assert_english([english[part]], part)
        # Remembered across a reload, with nothing in the address.
        self.load()
        self.assertEqual(self.state()["lang"], "en")
        self.assert_english(self.run_js(SHOWN_TEXTS), "after a reload")
        # And back: every text exactly as the page was written in Polish.
        self.compute_and_show_operating(("100", "1000", "4,5"))
        self.choose("pl")
        self.assertEqual(self.state(), polish)
        self.load()
        self.assertEqual(self.state()["lang"], "pl")

    def test_address_wins_for_its_load(self):
        self.choose("en")
        for query, shown in (("?lang=pl", "pl"), ("?lang=PL", "pl"), ("?lang=en", "en"),
                             ("?lang=xx", "en"), ("", "en")):
            with self.subTest(query=query):
                self.load(query)
                self.assertEqual((self.state()["lang"], self.state()["chosen"]), (shown, shown))
        # The address names no choice of its own: what was chosen before stays remembered.
        self.load("?lang=pl")
        self.load()
        self.assertEqual(self.state()["lang"], "en")

    def test_polish_is_the_page_as_written(self):
        # Switching to Polish on a page in Polish rewrites nothing: the written texts are the
        # catalogue's Polish ones.
        written = self.run_js("return document.body.innerHTML")
        self.choose("en")
        self.choose("pl")
        self.assertEqual(self.run_js("return document.body.innerHTML"), written)


SWEDISH_TYPED = [(("2,5", "1000", "4"), ("2.5", "1000", "4")),
                 (("\u22122,5", "1000", "4"), ("-2.5", "1000", "4"))]
PERSIAN_TYPED = [(("\u06f1\u06f0\u06f0", "\u06f1\u06f0\u06f0\u06f0", "\u06f4"),
                  ("100", "1000", "4")),
                 (("\u06f2\u066b\u06f5", "1000", "4"), ("2.5", "1000", "4")),
                 (("\u200e\u2212\u06f2\u066b\u06f5", "1000", "4"), ("-2.5", "1000", "4"))]
# Arabic-Indic digits and the Arabic decimal separator, Latin digits and the dot beside them,
# as QLocale's ar_EG reads them.
ARABIC_TYPED = [(("\u0661\u0660\u0660", "\u0661\u0660\u0660\u0660", "\u0664"),
                 ("100", "1000", "4")),
                (("\u0662\u066b\u0665", "1000", "4"), ("2.5", "1000", "4")),
                (("2.5", "1000", "4"), ("2.5", "1000", "4")),
                (("100", "1000", "4"), ("100", "1000", "4")),
                (("\u061c-\u0662\u066b\u0665", "1000", "4"), ("-2.5", "1000", "4"))]


class SwedishBrowser(LanguageTest, unittest.TestCase):
    LANGUAGE = "sv"
    TYPED = SWEDISH_TYPED


class PersianBrowser(LanguageTest, unittest.TestCase):
    LANGUAGE = "fa"
    TYPED = PERSIAN_TYPED


class ArabicBrowser(LanguageTest, unittest.TestCase):
    """Plain "ar" stands for ar_EG, as QLocale("ar") does."""
    LANGUAGE = "ar"
    TYPED = ARABIC_TYPED


class EgyptianArabicBrowser(ArabicBrowser):
    LANGUAGE = "ar-EG"


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--calc", required=True)
    parser.add_argument("--module", help="the WebAssembly the page was built with")
    parser.add_argument("--no-web", action="store_true",
                        help="the web edition was not built: em++ is missing")
    ARGS, rest = parser.parse_known_args()
    if ARGS.no_web:
        print("SKIP: the web edition was not built (em++ not found)")
        return SKIP
    if not browser.chromium_path() or not browser.driver_path():
        print("SKIP: Chromium or chromedriver not found (Debian: chromium chromium-driver)")
        return SKIP
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    result = program.result
    return 0 if result.wasSuccessful() and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
