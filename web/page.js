// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the page to the calculation in dravelin.js. Every rule (reading numbers, the checks,
// the calculation, the messages, the result texts) is in the WebAssembly module; this file
// only reads the fields, shows the boxes and writes the labels, as the window's actions do.
'use strict';

(() => {
  // The browser language's number symbols, in the form core/ reads them; Intl draws on the
  // same locale data (CLDR) that the desktop's QLocale does. One formatter gives them all:
  // setting one up is the dearest step in starting the page.
  function numberSymbolsOf(language) {
    const format = new Intl.NumberFormat(language, {
      notation: 'scientific', signDisplay: 'always', minimumFractionDigits: 1,
    });
    const parts = [...format.formatToParts(-1.5), ...format.formatToParts(1.5)];
    const symbol = (type, fallback) => {
      const found = parts.find((p) => p.type === type);
      return found ? found.value : fallback;
    };
    return {
      decimalPoint: symbol('decimal', '.'),
      minusSign: symbol('minusSign', '-'),
      plusSign: symbol('plusSign', '+'),
      exponential: symbol('exponentSeparator', 'e'),
      zeroDigit: symbol('exponentInteger', '0').codePointAt(0), // 1.5 is 1.5E0
    };
  }

  const symbols = numberSymbolsOf(navigator.language);
  const form = document.getElementById('Form1');
  const byData = (name) =>
    [...form.querySelectorAll(`[data-${name}]`)].sort(
      (a, b) => a.dataset[name] - b.dataset[name]);
  const entries = byData('entry'); // Ie, T, U
  const results = byData('result'); // in the order they are written
  const focusable = [...form.querySelectorAll('input, button')];
  const box = document.getElementById('MessageBox');
  const boxTitle = document.getElementById('MessageBoxTitle');
  const boxText = document.getElementById('MessageBoxText');
  const boxOk = document.getElementById('MessageBoxOk');

  // Compiled as it loads (it is small): the module is ready when the factory returns.
  const module = createDravelinModule();
  const evaluate = module.cwrap('dravelin_evaluate', 'number',
    ['string', 'string', 'string', 'string', 'string', 'string', 'string', 'number']);
  const text = (name) => {
    const f = module.cwrap(name, 'number', ['number']);
    return (value) => module.UTF8ToString(f(value));
  };
  const calc = {
    evaluate: (texts, s) => evaluate(texts[0], texts[1], texts[2], s.decimalPoint,
      s.minusSign, s.plusSign, s.exponential, s.zeroDigit),
    warning: module._dravelin_warning,
    resultText: text('dravelin_result_text'),
    title: text('dravelin_message_title'),
    text: text('dravelin_message_text'),
    helpMessage: module._dravelin_help_message(),
  };

  // One modal box; resolves when it is closed. `text` replaces the message's own where core/
  // has written a figure into it.
  function showMessage(id, text = calc.text(id)) {
    boxTitle.textContent = calc.title(id);
    boxText.textContent = text;
    const returnFocus = document.activeElement;
    return new Promise((resolve) => {
      box.addEventListener('close', () => {
        if (returnFocus) returnFocus.focus();
        resolve();
      }, { once: true });
      box.showModal();
      boxOk.focus();
    });
  }
  boxOk.addEventListener('click', () => box.close());

  async function compute() {
    const refusal = calc.evaluate(entries.map((field) => field.value), symbols);
    if (refusal >= 0) {
      await showMessage(refusal); // and nothing changes
      return;
    }
    const texts = results.map((_, i) => calc.resultText(i));
    const warning = calc.warning();
    if (warning >= 0) {
      await showMessage(warning); // the labels change only once it is closed
    }
    results.forEach((label, i) => { label.value = texts[i]; });
    form.dispatchEvent(new Event('results')); // for the actions under the window
  }

  const actions = {
    compute,
    help: () => showMessage(calc.helpMessage),
  };

  // --- The designer's actions, in the bar under the window -----------------------------------
  // Dopasuj prąd emisji, Dowolna temperatura, Kopiuj wyniki and the design sheet, which the
  // page shows and the browser's print prints alone. The rules and texts are in core/.
  {
    const bar = document.getElementById('Actions');
    const sheet = document.getElementById('Sheet');
    const anyTemperature = document.getElementById('AnyTemperature');
    const needResults = [...bar.querySelectorAll('[data-needs-results]')];
    const matchEmission = module.cwrap('dravelin_match_emission', 'number',
      ['string', 'string', 'string', 'string', 'string', 'string', 'string', 'number']);
    const sheetSvg = module.cwrap('dravelin_sheet', 'number', ['string']);
    const textOf = (pointer) => module.UTF8ToString(pointer);
    let hasResults = false;

    const today = () => {
      const d = new Date();
      const two = (n) => String(n).padStart(2, '0');
      return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
    };

    // The sheet of the results shown, inline; false before there are any.
    function drawSheet() {
      if (!hasResults) return false;
      const svg = textOf(sheetSvg(today()));
      sheet.innerHTML = svg.slice(svg.indexOf('<svg'));
      return true;
    }

    async function match() {
      const s = symbols;
      const texts = entries.map((field) => field.value);
      const refusal = matchEmission(texts[0], texts[1], texts[2], s.decimalPoint, s.minusSign,
        s.plusSign, s.exponential, s.zeroDigit);
      if (refusal >= 0) {
        await showMessage(refusal); // and nothing changes
        return;
      }
      entries[0].value = textOf(module._dravelin_action_text());
      const note = textOf(module._dravelin_match_note());
      if (note) await showMessage(module._dravelin_closest_match_message(), note);
      await compute();
    }

    async function copyResults() {
      const cells = textOf(module._dravelin_results_cells());
      try {
        await navigator.clipboard.writeText(cells);
      } catch {
        // Where the asynchronous clipboard is refused (a page opened from disk in some
        // browsers), the older way, from a selection.
        const area = document.createElement('textarea');
        area.value = cells;
        document.body.append(area);
        area.select();
        document.execCommand('copy');
        area.remove();
      }
    }

    function showSheet() {
      if (drawSheet()) {
        sheet.hidden = false;
        sheet.scrollIntoView({ block: 'start' });
      }
    }

    Object.assign(actions, {
      MatchEmission: match, CopyResults: copyResults, ShowSheet: showSheet,
    });
    for (const button of bar.querySelectorAll('button[data-form-action]')) {
      button.addEventListener('click', () => run(button.dataset.formAction));
    }
    // Off at every start, whatever the browser restores into the form.
    anyTemperature.checked = false;
    anyTemperature.addEventListener('change', () => {
      module._dravelin_set_any_temperature(anyTemperature.checked ? 1 : 0);
    });
    form.addEventListener('results', () => {
      hasResults = true;
      for (const button of needResults) button.disabled = false;
      document.documentElement.dataset.sheet = 'true'; // the print style prints the sheet alone
      if (!sheet.hidden) drawSheet();
    });
    // The browser's print prints the sheet of the results shown, drawn now if it was not yet.
    window.addEventListener('beforeprint', drawSheet);
    window.matchMedia('print').addEventListener('change', (event) => {
      if (event.matches) drawSheet();
    });
  }

  // While a box is open the window takes no input; the browser keeps the mouse from it, and
  // this the keys that press its buttons.
  function run(action) {
    if (!box.open) actions[action]();
  }

  const buttons = [...form.querySelectorAll('button[data-action]')];
  for (const button of buttons) {
    button.addEventListener('click', () => run(button.dataset.action));
  }

  document.addEventListener('keydown', (event) => {
    if (box.open) return; // the box takes its own keys
    // Alt with a button's underlined letter presses it, as on the desktop.
    if (event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey) {
      const button = buttons.find((b) =>
        event.code === `Key${b.getAttribute('aria-keyshortcuts').slice('Alt+'.length)}`);
      if (button) {
        event.preventDefault();
        button.focus();
        button.click();
      }
      return;
    }
    // No button is the window's default: Enter presses nothing, not even a focused button.
    if (event.key === 'Enter' && form.contains(event.target)) {
      event.preventDefault();
      return;
    }
    // Tab goes round the window's fields and buttons, never out into the browser.
    if (event.key === 'Tab' && focusable.length > 0) {
      const last = event.shiftKey ? focusable[0] : focusable[focusable.length - 1];
      if (document.activeElement === last) {
        event.preventDefault();
        (event.shiftKey ? focusable[focusable.length - 1] : focusable[0]).focus();
      }
    }
  });

  entries[0].focus();

  // The page is ready once the fields are wired and the module is in.
  window.dravelin = module; // for scripts that want the figures as numbers
  document.documentElement.dataset.ready = 'true';
  performance.mark('dravelin-ready');
})();
