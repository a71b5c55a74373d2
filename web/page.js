// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the page to the calculation in dravelin.js. Every rule (reading numbers, the checks,
// the calculation, the messages, the result texts) is in the WebAssembly module; this file
// only reads the fields, shows the boxes and writes the labels, as the window's actions do.
'use strict';

(async () => {
  // The browser language's number symbols, in the form core/ reads them: those QLocale gives
  // the desktop for the same name, which the page is built with (the NumberSymbols table, by
  // BCP 47 tag). A tag not in the table has the symbols of the tag it shortens to ("de-AT" those
  // of "de"), and a bare language those of its likely territory ("ar" is ar_EG, with its
  // Arabic-Indic digits, as QLocale("ar") is). A language Qt does not know reads and writes
  // numbers as the C locale does, as the window does under one.
  function numberSymbolsOf(language) {
    const { sets, tags, unknown } =
      JSON.parse(document.getElementById('NumberSymbols').textContent);
    const subtags = language.split(/[-_]/).filter((subtag) => subtag !== '');
    const cut = subtags.findIndex((subtag, i) => i > 0 && subtag.length === 1); // -u-..., -x-...
    const parts = (cut < 0 ? subtags : subtags.slice(0, cut)).map((subtag, i) => {
      if (i === 0) return subtag.toLowerCase();
      if (subtag.length === 4) return subtag[0].toUpperCase() + subtag.slice(1).toLowerCase();
      return subtag.toUpperCase();
    });
    let set = unknown;
    for (let n = parts.length; n > 0; --n) {
      const tag = parts.slice(0, n).join('-');
      if (Object.hasOwn(tags, tag)) {
        set = tags[tag];
        break;
      }
    }
    const [decimalPoint, minusSign, plusSign, exponential, zeroDigit] = sets[set];
    return { decimalPoint, minusSign, plusSign, exponential, zeroDigit };
  }

  const symbols = numberSymbolsOf(navigator.language);
  const form = document.getElementById('Form1');
  const byData = (name) =>
    [...form.querySelectorAll(`[data-${name}]`)].sort(
      (a, b) => a.dataset[name] - b.dataset[name]);
  const entries = byData('entry'); // Ie, T, U
  const results = byData('result'); // in the order they are written
  // The page's texts in every language it speaks, from the window's own tables and the
  // catalogue (page_generator.cpp); `texts` are those of the language shown.
  const pageTexts = JSON.parse(document.getElementById('PageTexts').textContent);
  const languageChoice = document.getElementById('Language');
  // The language the address asks for (?lang=en) wins for this load; otherwise the one chosen
  // last, then Polish, whatever the browser's language.
  const LANGUAGE_KEY = 'dravelin-language';
  const spoken = (code) => {
    const lower = (code ?? '').toLowerCase();
    return Object.hasOwn(pageTexts.languages, lower) ? lower : null;
  };
  function rememberedLanguage() {
    try {
      return localStorage.getItem(LANGUAGE_KEY);
    } catch {
      return null; // storage refused: the page still speaks, it only forgets
    }
  }
  let language = spoken(new URLSearchParams(location.search).get('lang')) ??
    spoken(rememberedLanguage()) ?? Object.keys(pageTexts.languages)[0];
  let texts = pageTexts.languages[language];
  // The model's choice in the bar, one radio button for each model (the window's exclusive
  // actions), by the names the module and the command line give them; the levels' at every
  // start, whatever the browser restores into the form.
  const MODEL_NAMES = { Levels: 'levels', AnyTemperature: 'any', Balance: 'balance' };
  const modelChoices = [...document.querySelectorAll('#Actions input[name=Model]')];
  let modelChosen = 'Levels';
  const showModelChoice = () => {
    for (const choice of modelChoices) choice.checked = choice.id === modelChosen;
  };
  // The balance's settings are kept next to the language, as the line the module writes them in
  // (the same as the window's settings file holds); a line it cannot read back gives the
  // defaults.
  const BALANCE_KEY = 'dravelin-balance';
  function rememberedBalance() {
    try {
      return localStorage.getItem(BALANCE_KEY) ?? '';
    } catch {
      return ''; // storage refused: the defaults
    }
  }
  let balanceStored = rememberedBalance();
  const matchButton = document.getElementById('MatchEmission');
  const matchShortcut = matchButton.title;
  const textOf = (pointer) => calc.module.UTF8ToString(pointer);
  const requirementNote = document.getElementById('Requirement');
  // What Tab goes round: the window's fields and buttons in its tab order, then the enabled
  // actions of the bar under it, so that the keyboard reaches every action as the mouse does.
  const focusable = () =>
    [...form.querySelectorAll('input, button'),
      ...document.querySelectorAll('#Actions input, #Actions button')]
      .filter((c) => !c.disabled && (c.type !== 'radio' || c.checked)); // a radio group is one stop
  const box = document.getElementById('MessageBox');
  const boxTitle = document.getElementById('MessageBoxTitle');
  const boxText = document.getElementById('MessageBoxText');
  const boxOk = document.getElementById('MessageBoxOk');
  const wireDialog = document.getElementById('WireDialog');
  const wireField = document.getElementById('WireDiameter');
  const balanceDialog = document.getElementById('BalanceDialog');
  // While a box or a dialog (the wire's, the balance's) is open the window takes no input.
  const dialogs = [wireDialog, balanceDialog];
  const dialogOpen = () => box.open || dialogs.some((dialog) => dialog.open);

  // The module's calls. Texts go in on the heap, each with its length in bytes, so that their
  // length never matters and a NUL in an entry reaches the number reading instead of ending it.
  const encoder = new TextEncoder();
  // The WebAssembly, decompressed and compiled as the page was read (index.html.in); each
  // calculation started is an instance of it. Awaited here: nothing acts before it is in.
  const code = await window.dravelinCode;
  function startCalculation() {
    // Instantiated at once: the module is ready when the factory returns.
    const module = createDravelinModule({
      instantiateWasm(imports, receive) {
        const instance = new WebAssembly.Instance(code, imports);
        receive(instance);
        return instance.exports;
      },
    });
    const text = (name) => (value) => module.UTF8ToString(module[name](value));
    const calc = {
      module,
      // The three entries, then the symbols: seven texts back to back after their lengths, for
      // the calls that read entries (Oblicz, Dopasuj); or another text read as they are (the
      // wire's diameter) in their place.
      withEntries(call, texts, s) {
        const all = [...texts, s.decimalPoint, s.minusSign, s.plusSign, s.exponential];
        const head = all.length * Uint32Array.BYTES_PER_ELEMENT;
        // UTF-8 takes at most three bytes for each UTF-16 unit.
        const capacity = all.reduce((sum, t) => sum + 3 * t.length, 0);
        const block = module._malloc(head + capacity);
        if (!block) throw new RangeError('the entries do not fit in memory');
        try {
          // Read after the allocation: a memory that grew has new views.
          const bytes = module.HEAPU8.subarray(block + head, block + head + capacity);
          const lengths = new Uint32Array(all.length);
          let at = 0;
          all.forEach((t, i) => {
            lengths[i] = encoder.encodeInto(t, bytes.subarray(at)).written;
            at += lengths[i];
          });
          module.HEAPU32.set(lengths, block / Uint32Array.BYTES_PER_ELEMENT);
          return call(block + head, block, s.zeroDigit);
        } finally {
          module._free(block);
        }
      },
      evaluate(texts, s) {
        return calc.withEntries(module._dravelin_evaluate, texts, s);
      },
      matchEmission(texts, s) {
        return calc.withEntries(module._dravelin_match_emission, texts, s);
      },
      evaluateOnWire(diameter, s) {
        return calc.withEntries(module._dravelin_evaluate_on_wire, [diameter], s);
      },
      matchOnWire(texts, s) {
        return calc.withEntries(module._dravelin_match_on_wire, texts, s);
      },
      servicePoint(value, s) {
        return calc.withEntries(module._dravelin_service_point, [value], s);
      },
      // Short texts (the date, the model's name) as C reads them: UTF-8 ending in a NUL, one
      // block each.
      withText(call, ...strings) {
        const blocks = [];
        try {
          for (const t of strings) {
            const bytes = encoder.encode(t);
            const block = module._malloc(bytes.length + 1);
            if (!block) throw new RangeError('the text does not fit in memory');
            blocks.push(block);
            module.HEAPU8.set(bytes, block);
            module.HEAPU8[block + bytes.length] = 0;
          }
          return call(...blocks);
        } finally {
          for (const block of blocks) module._free(block);
        }
      },
      // The model chosen and the balance's settings, for the evaluations that follow; gives the
      // settings' line as the module reads it (the defaults' for one it cannot).
      setModel: (name, stored) =>
        module.UTF8ToString(calc.withText(module._dravelin_set_model, name, stored)),
      // The balance's settings in use as its dialog shows them, in the symbols `s`: the texts of
      // Ts, N, M and the hottest point, the material's number, and the settings beside the
      // defaults as the title names them.
      balanceFields(s) {
        calc.withEntries(module._dravelin_balance_fields, [], s);
        const field = (i) => module.UTF8ToString(module._dravelin_balance_text(i));
        return { texts: [field(0), field(1), field(2), field(4)], material: field(3),
          beside: field(5) };
      },
      // The dialog's texts read by the settings' rule: the refusal's message id, or -1.
      readBalance: (texts, material, s) => calc.withEntries(
        (t, lengths, zero) => module._dravelin_read_balance(t, lengths, zero, material), texts, s),
      warning: () => module._dravelin_warning(),
      resultText: text('_dravelin_result_text'),
      wireTitle: () => text('_dravelin_wire_title')(),
      message: (id) => ({
        title: text('_dravelin_message_title')(id),
        text: text('_dravelin_message_text')(id),
      }),
      // The box of the latest refusal of texts read: the message's title, and its text with the
      // reason it names.
      refusal: (id) => ({
        title: text('_dravelin_message_title')(id),
        text: text('_dravelin_refusal_text')(),
      }),
      // A mark's description: what is wrong, and what to do.
      description: (id) => [text('_dravelin_message_text')(id),
        text('_dravelin_message_advice')(id)].filter((t) => t !== '').join(' '),
      helpMessage: module._dravelin_help_message(),
      speak: (code) => calc.withText(module._dravelin_set_language, code),
    };
    window.dravelin = module; // for scripts that want the figures as numbers
    return calc;
  }
  let calc = startCalculation();
  calc.speak(language);
  // The module is told the model and the settings whenever they change, and when it starts anew.
  const tellModel = () => {
    balanceStored = calc.setModel(MODEL_NAMES[modelChosen], balanceStored);
  };
  tellModel();

  // One modal box; resolves when it is closed.
  // Answered as OK or Escape is pressed, not on the box's close event a turn later, so that
  // what follows the box (the results, a dialog offered again) is there as soon as the press
  // has been handled.
  let answerBox = null;
  function showMessage({ title, text }) {
    boxTitle.textContent = title;
    boxText.textContent = text;
    const returnFocus = document.activeElement;
    return new Promise((resolve) => {
      answerBox = () => {
        answerBox = null;
        if (box.open) box.close();
        if (returnFocus) returnFocus.focus();
        resolve();
      };
      box.showModal();
      boxOk.focus();
    });
  }
  const closeBox = () => {
    if (answerBox) answerBox();
  };
  boxOk.addEventListener('click', closeBox);
  box.addEventListener('cancel', closeBox);
  // The close event comes a task after the box was closed; by then what followed OK may have
  // opened the box again (Dopasuj's note, then the shortfall warning of the results it
  // computes), and that box is not the one closed.
  box.addEventListener('close', () => {
    if (!box.open) closeBox();
  });

  // OK keeps the focus while the box is open, as in the window: a click on the box's title or
  // text, or on the window behind it (a second quick click on a button lands there), does not
  // take it away; and Tab has nowhere else to go (see the keys below).
  box.addEventListener('mousedown', (event) => {
    if (event.target !== boxOk) event.preventDefault();
  });
  document.addEventListener('focusin', (event) => {
    if (box.open && event.target !== boxOk) boxOk.focus();
  });

  // The results, in the order the window writes them. Each is shown whole: one wider than its
  // label (a tiny figure in a language that writes "×10^", or Persian digits) is set a pixel
  // smaller at a time until it fits, as in the window. Every other result keeps the window's
  // size, and the page is laid out once to find which do not fit.
  const SMALLEST_FONT_PIXELS = 5;
  function writeResults(texts) {
    results.forEach((label, i) => {
      label.style.fontSize = '';
      label.value = texts[i];
    });
    for (const label of results.filter((l) => l.scrollWidth > l.clientWidth)) {
      let size = parseFloat(getComputedStyle(label).fontSize);
      while (label.scrollWidth > label.clientWidth && size > SMALLEST_FONT_PIXELS) {
        size -= 1;
        label.style.fontSize = `${size}px`;
      }
    }
  }

  // A caption longer than its box in the language chosen (English words run longer than the
  // window's Polish ones) is set half a pixel smaller at a time until it fits, as the window
  // makes such a caption narrower and then smaller. In the page's written language every caption
  // fits the window's boxes, and each keeps its style as written.
  const writtenLanguage = Object.keys(pageTexts.languages)[0];
  const captionStyles = new Map();
  function fitCaptions() {
    for (const caption of form.querySelectorAll('.label[data-text]')) {
      if (!captionStyles.has(caption)) captionStyles.set(caption, caption.getAttribute('style'));
      caption.setAttribute('style', captionStyles.get(caption));
      if (language === writtenLanguage) continue;
      const overflows = () => caption.scrollHeight > caption.clientHeight ||
        caption.scrollWidth > caption.clientWidth;
      // Narrowed first, as the window narrows its font: laid out in a box as much wider and
      // drawn back into its own.
      const width = caption.clientWidth;
      for (let stretch = 100 - pageTexts.stretchStep;
        overflows() && stretch >= pageTexts.narrowestStretch; stretch -= pageTexts.stretchStep) {
        caption.style.width = `${width * 100 / stretch}px`;
        caption.style.transformOrigin = 'left top';
        caption.style.transform = `scaleX(${stretch / 100})`;
      }
      for (let size = parseFloat(getComputedStyle(caption).fontSize);
        overflows() && size > SMALLEST_FONT_PIXELS;) {
        size -= 0.5;
        caption.style.fontSize = `${size}px`;
      }
    }
  }
  // Measured again once the page's font is in: the browser's own may be narrower.
  document.fonts?.ready.then(() => {
    if (language !== writtenLanguage) fitCaptions();
  });

  // What is said of each result beyond what it is, in its tooltip and its description: first
  // that it no longer follows the entries (dimmed, as the window dims it), then the marks in the
  // warning colour: a design that cannot be used (a negative effective length), that falls short
  // of the lifetime (the lifetime by how much), or that no one can build (the advisories). The
  // values stay; the marks follow the design shown.
  let resultsShown = false;
  let resultsStale = false;
  const notesOf = results.map((label) => {
    const notes = document.createElement('span');
    notes.id = `${label.id}-notes`;
    notes.hidden = true;
    label.after(notes);
    return notes;
  });
  function markResults() {
    const m = calc.module;
    const remark = resultsShown ? m._dravelin_remark() : -1;
    const shortfall = resultsShown ? m.UTF8ToString(m._dravelin_shortfall_detail()) : '';
    // Under the balance Temp is the hottest point's and Ier the emission along the filament; a
    // thoriated filament's lifetime is not computed, and its "–" says why. Said, not marked.
    const onBalance = resultsShown && m._dravelin_on_balance() === 1;
    const lifetimeUnknown = resultsShown ? m._dravelin_lifetime_unknown_message() : -1;
    results.forEach((label, i) => {
      const marks = [];
      if (remark >= 0 && 'markedWhenUnusable' in label.dataset) marks.push(calc.description(remark));
      if (shortfall !== '' && label.id === 'LabelTteor') marks.push(shortfall);
      const advisory = resultsShown ? m._dravelin_advisory(i) : -1;
      if (advisory >= 0) marks.push(calc.description(advisory));
      const said = [];
      if (onBalance && label.id === 'LabelTemp') said.push(texts.balanceHottestNote);
      if (onBalance && label.id === 'LabelIer') said.push(texts.balanceEmissionNote);
      if (lifetimeUnknown >= 0 && label.id === 'LabelTteor') {
        said.push(calc.message(lifetimeUnknown).text);
      }
      const notes = [...(resultsStale ? [texts[pageTexts.staleResults]] : []), ...marks, ...said];
      label.classList.toggle('marked', marks.length > 0);
      label.classList.toggle('stale', resultsStale);
      notesOf[i].textContent = notes.join(' ');
      const about = `${label.id}-about`;
      label.setAttribute('aria-describedby', notes.length > 0 ? `${about} ${notesOf[i].id}` : about);
      if (notes.length > 0) {
        label.title = notes.join('\n\n');
      } else {
        label.removeAttribute('title');
      }
    });
  }

  // The real emission Dopasuj was asked for, as typed, and the fields as it left them: while they
  // still hold that, the emission field holds an assumed emission, and a further Dopasuj matches
  // the same requirement again instead of taking that for a required one. Forgotten as soon as
  // the user edits a field.
  let requirement = null; // { emission, written: [Ie, T, U], figure }
  const requirementHolds = () => requirement !== null &&
    entries.every((field, i) => field.value === requirement.written[i]);

  // The title names the model and, while it holds, the requirement, as the window's does; the
  // note under the bar shows the requirement too. A design shown on a stock wire has the wire
  // named last, until a design by the book's method replaces it.
  function showState() {
    const held = requirementHolds();
    const note = held ? texts.requirement.replace('%1', requirement.figure) : '';
    let title = texts.title;
    if (modelChosen === 'AnyTemperature') title += texts.anyTemperature;
    if (modelChosen === 'Balance') {
      // With the settings that are not the defaults.
      const { beside } = calc.balanceFields(symbols);
      title += texts.balance + (beside ? pageTexts.separator + beside : '');
    }
    if (held) title += pageTexts.separator + note;
    const wire = calc.wireTitle();
    if (wire) title += pageTexts.separator + wire;
    document.title = title;
    requirementNote.textContent = note;
    requirementNote.hidden = !held;
    // On a stock wire Dopasuj finds the voltage for the emission, and says so.
    const diameter = textOf(calc.module._dravelin_wire_diameter());
    const onWire = diameter ? texts.matchOnWire.replace('%1', diameter) : '';
    matchButton.title = onWire ? `${onWire} (${matchShortcut})` : matchShortcut;
    if (onWire) {
      matchButton.setAttribute('aria-description', onWire);
    } else {
      matchButton.removeAttribute('aria-description');
    }
  }

  function forgetRequirement() {
    requirement = null;
    calc.module._dravelin_forget_requirement();
    showState();
  }
  for (const field of entries) {
    field.addEventListener('input', () => {
      if (requirement !== null) forgetRequirement();
      if (resultsShown && !resultsStale) {
        resultsStale = true;
        markResults();
      }
    });
  }

  // The latest evaluation's results, after the box that comes before them. Results computed
  // from the entries (Oblicz, Dopasuj, a change of model) follow them again; those of the
  // design shown made on a stock wire are as dimmed as it was.
  async function showResults(fromTheEntries = true) {
    const texts = results.map((_, i) => calc.resultText(i));
    const warning = calc.warning();
    if (warning >= 0) {
      await showMessage(calc.message(warning)); // the labels change only once it is closed
    }
    writeResults(texts);
    resultsShown = true;
    resultsStale = resultsStale && !fromTheEntries;
    markResults();
    showState(); // the wire the results are on, or none
    form.dispatchEvent(new Event('results')); // for the actions under the window
  }

  async function compute() {
    // A design computed on what Dopasuj wrote carries its requirement; any other, none.
    if (!requirementHolds()) forgetRequirement();
    const refusal = calc.evaluate(entries.map((field) => field.value), symbols);
    if (refusal >= 0) {
      await showMessage(calc.refusal(refusal)); // and nothing changes
      return;
    }
    await showResults();
  }

  const actions = {
    compute,
    help: () => showMessage(calc.message(calc.helpMessage)),
  };

  // A trap in the module (an access out of bounds, memory exhausted) leaves it in no known
  // state. Should one ever happen, the page starts a fresh module, so that it computes again,
  // and says plainly in a box that it ought to be reloaded.
  function failed(error) {
    console.error(error);
    try {
      calc = startCalculation();
      // The fresh module starts on the levels and in Polish; the switch under the window and the
      // language chosen say otherwise. It knows no requirement either.
      tellModel();
      calc.speak(language);
      requirement = null;
      showState();
    } catch (again) {
      console.error(again);
    }
    // Worded by the page itself (PageTexts): the module may be what failed.
    if (!box.open) showMessage({ title: texts.failedTitle, text: texts.failed });
  }

  // --- The designer's actions, in the bar under the window -----------------------------------
  // Dopasuj prąd emisji, Dowolna temperatura, Kopiuj wyniki, the filament in service, the
  // design on a stock wire, and the design sheet, which the page shows and the browser's print
  // prints alone. The rules and texts are in core/.
  {
    const bar = document.getElementById('Actions');
    const sheet = document.getElementById('Sheet');
    const operating = document.getElementById('Operating');
    const needResults = [...bar.querySelectorAll('[data-needs-results]')];
    let hasResults = false;

    const today = () => {
      const d = new Date();
      const two = (n) => String(n).padStart(2, '0');
      return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
    };

    // An SVG document as the page holds it inline, from its root element on.
    const inline = (svg) => svg.slice(svg.indexOf('<svg'));

    // The sheet of the results shown, inline, each A4 page its own SVG (the print puts a page
    // break after each); false before there are any.
    function drawSheet() {
      if (!hasResults) return false;
      const count = calc.withText(calc.module._dravelin_sheet, today());
      const pages = [];
      for (let i = 0; i < count; ++i) {
        const page = document.createElement('div');
        page.className = 'page';
        page.innerHTML = inline(textOf(calc.module._dravelin_sheet_page(i)));
        pages.push(page);
      }
      sheet.replaceChildren(...pages);
      return true;
    }

    // --- Katoda w pracy: the filament of the results shown, at 85 to 115 % of its heating
    // voltage or current, beside the window; it follows the results until they are cleared.
    const serviceHead = operating.querySelector('#OperatingTable thead tr');
    const serviceBody = operating.querySelector('#OperatingTable tbody');
    const figuresBody = operating.querySelector('#OperatingFigures tbody');
    const beyondNote = document.getElementById('OperatingBeyond');
    const serviceTitle = document.getElementById('OperatingTitle');
    const chart = document.getElementById('OperatingChart');
    const serviceTable = document.getElementById('OperatingTable');
    const unusableNote = document.getElementById('OperatingUnusable');
    // Under the heat balance, the temperature along one span of the filament, with its figures.
    const profile = document.getElementById('OperatingProfile');
    const profileChart = document.getElementById('ProfileChart');
    const profileFigures = document.getElementById('ProfileFigures').tBodies[0];
    // One more point, at a voltage or current the designer types: kept, and added again to the
    // tables that follow the results, until another is typed, the field is emptied or the
    // quantity changes (a voltage is no current).
    const pointField = document.getElementById('OperatingValue');
    const pointCaption = document.getElementById('OperatingValueCaption');
    let typedPoint = null; // { quantity, text }
    // At 85 to 115 % of the heating voltage (0) or of the heating current (1).
    const quantities = [...operating.querySelectorAll('input[name=OperatingQuantity]')];
    const quantityShown = () => Number(quantities.find((choice) => choice.checked)?.value ?? 0);
    for (const choice of quantities) {
      choice.addEventListener('change', () => {
        typedPoint = null;
        pointField.value = '';
        run('redrawService');
      });
    }
    async function addServicePoint() {
      const quantity = quantityShown();
      const text = pointField.value;
      if (text.trim() !== '' && hasResults) {
        calc.module._dravelin_service(quantity);
        const refusal = calc.servicePoint(text, symbols);
        if (refusal >= 0) {
          await showMessage(calc.refusal(refusal)); // and the table stays as it was
          return;
        }
      }
      typedPoint = text.trim() === '' ? null : { quantity, text };
      drawService();
    }
    document.getElementById('OperatingAdd').addEventListener('click', () => run('addServicePoint'));
    pointField.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        run('addServicePoint');
      }
    });
    // What the module says of a row beside a refusal's message id (bridge.cpp).
    const ROW_BEYOND_TABLE = -2;
    // And the flags beside it.
    const SERVICE_ROW_TYPED = 1;
    const SERVICE_ROW_UNUSABLE = 2;
    const element = (tag, ...children) => {
      const made = document.createElement(tag);
      made.append(...children);
      return made;
    };
    // The module's texts numbered from 0 until the first empty one.
    const numbered = (read) => {
      const texts = [];
      for (let text; (text = read(texts.length)) !== '';) texts.push(text);
      return texts;
    };

    function drawService() {
      const m = calc.module;
      const quantity = quantityShown();
      pointCaption.textContent = texts[`typedPoint${quantity}`];
      let rows = hasResults ? m._dravelin_service(quantity) : 0;
      if (rows === 0) return false;
      if (typedPoint?.quantity === quantity && calc.servicePoint(typedPoint.text, symbols) < 0) {
        rows = m._dravelin_service_rows();
      }
      const captions = numbered((c) => textOf(m._dravelin_service_caption(c, 0)));
      serviceHead.replaceChildren(...captions.map((caption, c) => {
        const head = element('th', caption, element('br'), textOf(m._dravelin_service_caption(c, 1)));
        head.scope = 'col';
        return head;
      }));
      let beyond = false;
      let unusable = false;
      const lines = [];
      for (let r = 0; r < rows; ++r) {
        const state = m._dravelin_service_row_state(r);
        const flags = m._dravelin_service_row_flags(r);
        const ratio = element('th', textOf(m._dravelin_service_cell(r, 0)));
        ratio.scope = 'row';
        const line = element('tr', ratio);
        // The point typed stands out among the table's own.
        if (flags & SERVICE_ROW_TYPED) {
          line.classList.add('typed');
          line.setAttribute('aria-current', 'true');
          ratio.append(textOf(m._dravelin_service_typed_mark()));
        }
        if (state >= 0) {
          // Refused: the filament cannot run there, and the message says why.
          const why = element('td', calc.message(state).text);
          why.colSpan = captions.length - 1;
          line.classList.add('refused');
          line.append(why);
        } else {
          for (let c = 1; c < captions.length; ++c) {
            line.append(element('td', textOf(m._dravelin_service_cell(r, c))));
          }
          if (state === ROW_BEYOND_TABLE) {
            beyond = true;
            line.classList.add('beyond');
            ratio.append(pageTexts.beyondMark);
          }
          // Runs, but with a negative effective length: marked and noted as the design is.
          if (flags & SERVICE_ROW_UNUSABLE) {
            unusable = true;
            line.classList.add('unusable');
            ratio.append(textOf(m._dravelin_service_unusable_mark()));
          }
        }
        lines.push(line);
      }
      serviceBody.replaceChildren(...lines);
      beyondNote.hidden = !beyond;
      unusableNote.hidden = !unusable;
      unusableNote.textContent = unusable
        ? `${textOf(m._dravelin_service_unusable_mark())} ${
          calc.description(m._dravelin_service_unusable_message())}`
        : '';
      figuresBody.replaceChildren(...numbered((i) => textOf(m._dravelin_service_figure(i, 0)))
        .map((caption, i) => element('tr', element('th', caption),
          element('td', textOf(m._dravelin_service_figure(i, 1))),
          element('td', textOf(m._dravelin_service_figure(i, 2))))));
      chart.innerHTML = inline(textOf(m._dravelin_service_chart()));
      // The chart's ids are the sheet's (the sheet shown beside it has them too): on the page
      // they are the chart's own, each id unique.
      for (const part of chart.querySelectorAll('[id]')) part.id = `OperatingChart-${part.id}`;
      chart.setAttribute('aria-label', textOf(m._dravelin_service_name(0)));
      serviceTable.setAttribute('aria-label', textOf(m._dravelin_service_name(1)));
      drawProfile();
      const wire = calc.wireTitle();
      serviceTitle.textContent =
        wire ? texts.serviceTitle + pageTexts.separator + wire : texts.serviceTitle;
      return true;
    }

    // The design's temperature along the filament, which only the balance gives: under the table
    // in service, or nothing at all for the other models.
    function drawProfile() {
      const m = calc.module;
      const svg = textOf(m._dravelin_profile_chart());
      profile.hidden = svg === '';
      if (svg === '') {
        profileChart.replaceChildren();
        profileFigures.replaceChildren();
        return;
      }
      profileChart.innerHTML = inline(svg);
      // Its ids are the sheet's too: on the page they are the chart's own.
      for (const part of profileChart.querySelectorAll('[id]')) part.id = `ProfileChart-${part.id}`;
      profileFigures.replaceChildren(...numbered((i) => textOf(m._dravelin_profile_figure(i, 0)))
        .map((caption, i) => element('tr', element('th', caption),
          element('td', textOf(m._dravelin_profile_figure(i, 1))))));
    }

    function showService() {
      if (drawService()) {
        operating.hidden = false;
        operating.scrollIntoView({ block: 'nearest' });
      }
    }

    function clearService() {
      operating.hidden = true;
      profile.hidden = true;
      for (const part of [chart, serviceHead, serviceBody, figuresBody, profileChart,
        profileFigures]) {
        part.replaceChildren();
      }
    }

    // --- Drut o średnicy: the design shown made again on a stock wire whose diameter the
    // designer types, in the language's numbers; a refused one is offered again to be put right.
    // The text given, or null for Anuluj (or Escape). Answered as OK, Enter or Anuluj is
    // pressed, not on the dialog's close event a turn later, so that what follows (a box, the
    // results) is there as soon as the press has been handled, as after Oblicz.
    const wireForm = wireDialog.querySelector('form');
    const wireCancel = document.getElementById('WireCancel');
    function askWireDiameter(text) {
      wireField.value = text;
      const asked = askInDialog(wireDialog, wireCancel, wireField, () => wireField.value);
      wireField.select();
      return asked;
    }

    // A dialog's answer: what `answer` reads from it on OK (or Enter), null for Anuluj (or
    // Escape); `first` has the focus.
    function askInDialog(dialog, cancel, first, answer) {
      const returnFocus = document.activeElement;
      return new Promise((resolve) => {
        const answers = [
          [dialog.querySelector('form'), 'submit', answer],
          [cancel, 'click', () => null],
          [dialog, 'cancel', () => null],
          [dialog, 'close', () => null],
        ];
        const listeners = answers.map(([target, type, answer]) => {
          const listener = (event) => {
            // The close event of an earlier asking, come a task late to a dialog open again.
            if (type === 'close' && dialog.open) return;
            if (type !== 'close') event.preventDefault();
            for (const [t, ty, , l] of listeners) t.removeEventListener(ty, l);
            const given = answer();
            if (dialog.open) dialog.close();
            if (returnFocus) returnFocus.focus();
            resolve(given);
          };
          target.addEventListener(type, listener);
          return [target, type, answer, listener];
        });
        dialog.showModal();
        first.focus();
      });
    }

    // --- Bilans cieplny: the balance's settings asked for, those in use offered first, in the
    // language's numbers; refused ones come back with their message, as typed, the refused field
    // focused. Given, they are kept next to the language and the results shown are designed
    // under them; cancelled, the model stays as it was.
    const balanceCancel = document.getElementById('BalanceCancel');
    const balanceFields = ['Tsupport', 'Spans', 'Strands', 'AtTemperature']
      .map((id) => document.getElementById(id));
    const materialChoice = document.getElementById('Material');
    // By the settings' field (BalanceField): Ts, N, M, the material, the hottest point.
    const balanceFocus = [...balanceFields.slice(0, 3), materialChoice, balanceFields[3]];
    async function chooseBalance() {
      const shown = calc.balanceFields(symbols);
      shown.texts.forEach((text, i) => {
        balanceFields[i].value = text;
      });
      materialChoice.value = shown.material;
      let focused = balanceFocus[0];
      for (;;) {
        const given = await askInDialog(balanceDialog, balanceCancel, focused, () => ({
          texts: balanceFields.map((field) => field.value),
          material: Number(materialChoice.value),
        }));
        if (given === null) {
          showModelChoice();
          // The focus, given back to the balance's radio button, goes to the model still chosen.
          if (document.activeElement?.name === 'Model') {
            modelChoices.find((choice) => choice.checked)?.focus();
          }
          return;
        }
        const refusal = calc.readBalance(given.texts, given.material, symbols);
        if (refusal < 0) break;
        await showMessage(calc.refusal(refusal));
        focused = balanceFocus[calc.module._dravelin_balance_refused_field()] ?? balanceFocus[0];
      }
      balanceStored = textOf(calc.module._dravelin_action_text());
      try {
        localStorage.setItem(BALANCE_KEY, balanceStored);
      } catch {
        // storage refused: the settings hold until the page is left
      }
      modelChosen = 'Balance';
      showModelChoice();
      tellModel();
      showState();
      if (hasResults) await redesign();
    }

    async function stockWire() {
      if (!hasResults) return;
      let text = textOf(calc.module._dravelin_suggested_wire_diameter());
      for (;;) {
        const typed = await askWireDiameter(text);
        if (typed === null) return;
        text = typed;
        const refusal = calc.evaluateOnWire(typed, symbols);
        if (refusal < 0) break;
        await showMessage(calc.refusal(refusal));
      }
      await showResults(false);
    }

    // On a stock wire: the voltage at which the wire gives the real emission typed for the
    // lifetime typed; the emission and lifetime stay as they are, the voltage is written.
    async function matchOnWire(texts) {
      const refusal = calc.matchOnWire(texts, symbols);
      if (refusal >= 0) {
        await showMessage(calc.refusal(refusal)); // and nothing changes
        return;
      }
      entries[0].value = texts[0];
      entries[2].value = textOf(calc.module._dravelin_action_text());
      requirement = null; // the emission field holds the emission required
      await showResults();
    }

    async function match() {
      const s = symbols;
      const texts = entries.map((field) => field.value);
      if (requirementHolds()) texts[0] = requirement.emission;
      if (calc.wireTitle()) {
        await matchOnWire(texts);
        return;
      }
      const refusal = calc.matchEmission(texts, s);
      if (refusal >= 0) {
        await showMessage(calc.refusal(refusal)); // and nothing changes
        return;
      }
      entries[0].value = textOf(calc.module._dravelin_action_text());
      requirement = {
        emission: texts[0],
        written: entries.map((field) => field.value),
        figure: textOf(calc.module._dravelin_requirement_text()),
      };
      showState();
      const note = textOf(calc.module._dravelin_match_note());
      if (note) {
        const { title } = calc.message(calc.module._dravelin_closest_match_message());
        await showMessage({ title, text: note });
      }
      await compute();
    }

    async function copyResults() {
      const cells = textOf(calc.module._dravelin_results_cells());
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

    // The results shown, computed again under the model now chosen from the entries that gave
    // them, as the window does: results of the other model must not stand beside a switch that
    // says otherwise. Refused there, they are cleared, and with them what acts on them.
    async function redesign() {
      const refusal = calc.module._dravelin_reevaluate();
      if (refusal >= 0) {
        await showMessage(calc.message(refusal));
        writeResults(results.map(() => ''));
        resultsShown = false;
        resultsStale = false;
        markResults();
        form.dispatchEvent(new Event('noresults'));
        return;
      }
      // A wire solved for its emission is solved again under this model: its voltage changes.
      const found = textOf(calc.module._dravelin_found_voltage());
      if (found !== '') entries[2].value = found;
      await showResults();
    }

    // --- The language: every text of the page worded again in the one chosen, the entries, the
    // results and what is shown of them kept, and the numbers in the browser's symbols still.
    function wordTexts() {
      document.documentElement.lang = language;
      languageChoice.value = language;
      for (const element of document.querySelectorAll('[data-text]')) {
        const text = texts[element.dataset.text];
        // A caption around its own box (a check box, a choice) is the text after the box.
        const caption = element.querySelector('input') &&
          [...element.childNodes].findLast((node) => node.nodeType === Node.TEXT_NODE);
        if (caption) {
          caption.data = ` ${text}`;
        } else {
          element.textContent = text;
        }
      }
      // A button's caption with its access key underlined, and the key.
      for (const element of document.querySelectorAll('[data-html]')) {
        const key = element.dataset.html;
        element.innerHTML = texts[key];
        const keys = texts[`${key}:keys`];
        if (keys) {
          element.setAttribute('aria-keyshortcuts', keys);
        } else {
          element.removeAttribute('aria-keyshortcuts');
        }
      }
      for (const element of document.querySelectorAll('[data-label]')) {
        element.setAttribute('aria-label', texts[element.dataset.label]);
      }
      // The diagram lettered in the language shown.
      for (const picture of document.querySelectorAll(`img[data-src-${language}]`)) {
        const lettered = picture.getAttribute(`data-src-${language}`);
        if (picture.getAttribute('src') !== lettered) {
          picture.setAttribute('src', lettered);
        }
      }
      for (const element of document.querySelectorAll('[data-alt]')) {
        element.alt = texts[element.dataset.alt];
      }
      for (const element of document.querySelectorAll('[data-placeholder]')) {
        element.placeholder = texts[element.dataset.placeholder];
      }
      for (const element of document.querySelectorAll('[data-title]')) {
        element.title = texts[element.dataset.title];
      }
      pointCaption.textContent = texts[`typedPoint${quantityShown()}`];
      fitCaptions();
      markResults();
      showState();
      if (!operating.hidden) drawService();
      if (!sheet.hidden) drawSheet();
    }

    // The choice is remembered for the loads that follow; an address that names a language is
    // made to name this one, so that reloading it keeps what was chosen.
    function chooseLanguage() {
      language = spoken(languageChoice.value) ?? language;
      texts = pageTexts.languages[language];
      calc.speak(language);
      wordTexts();
      try {
        localStorage.setItem(LANGUAGE_KEY, language);
      } catch {
        // storage refused: the choice holds until the page is left
      }
      const address = new URL(location.href);
      if (address.searchParams.has('lang')) {
        address.searchParams.set('lang', language);
        try {
          history.replaceState(history.state, '', address);
        } catch {
          // an address the browser will not rewrite (some file:// pages): it names the old one
        }
      }
    }
    languageChoice.addEventListener('change', () => run('language'));
    // The page is written in the first language; in that one there is nothing to word again.
    if (language === writtenLanguage) {
      languageChoice.value = language;
      showState();
    } else {
      wordTexts();
    }

    Object.assign(actions, {
      language: chooseLanguage,
      MatchEmission: match,
      CopyResults: copyResults,
      Operating: showService,
      redrawService: drawService,
      addServicePoint,
      Wire: stockWire,
      ShowSheet: showSheet,
      redesign,
    });
    for (const button of bar.querySelectorAll('button[data-form-action]')) {
      button.addEventListener('click', () => run(button.dataset.formAction));
    }
    // The model chosen, and the results shown designed again under it. The any temperature's
    // chosen again goes back to the levels, as its switch always did (Ctrl+T, twice); the
    // levels' chosen again stay chosen.
    async function chooseModel(id) {
      const next = id === 'AnyTemperature' && modelChosen === 'AnyTemperature' ? 'Levels' : id;
      if (next === 'Balance') {
        await chooseBalance();
        return;
      }
      if (next === modelChosen) {
        showModelChoice();
        return;
      }
      modelChosen = next;
      showModelChoice();
      tellModel();
      showState();
      if (hasResults) await redesign();
    }
    showModelChoice();
    for (const choice of modelChoices) {
      actions[choice.id] = () => chooseModel(choice.id);
      // Clicked, or pressed by its shortcut: the radio button is checked before the click is
      // handled, and stays with the model chosen while a box keeps the page from acting.
      choice.addEventListener('click', () => {
        showModelChoice();
        run(choice.id);
      });
    }
    form.addEventListener('results', () => {
      hasResults = true;
      for (const button of needResults) button.disabled = false;
      document.documentElement.dataset.sheet = 'true'; // the print style prints the sheet alone
      if (!sheet.hidden) drawSheet();
      if (!operating.hidden) drawService();
    });
    form.addEventListener('noresults', () => {
      hasResults = false;
      for (const button of needResults) button.disabled = true;
      delete document.documentElement.dataset.sheet;
      sheet.hidden = true;
      sheet.replaceChildren();
      clearService();
      showState(); // no wire without results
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
    if (dialogOpen()) return;
    try {
      // An action may finish at once or later (it waits for a box); either way a fault is caught.
      Promise.resolve(actions[action]()).catch(failed);
    } catch (error) {
      failed(error);
    }
  }

  const buttons = [...form.querySelectorAll('button[data-action]')];
  for (const button of buttons) {
    button.addEventListener('click', () => run(button.dataset.action));
  }

  // The letter that Alt presses a button with. The window follows the letter the layout types
  // (Alt+O on Dvorak is the key marked S), so the page reads event.key while it is a Latin
  // letter. Where it is not (Option+O types "ø" on macOS, a Cyrillic layout types "щ") the key
  // in the letter's place on a US keyboard is taken instead, from event.code.
  function accessLetter(event) {
    if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
    const place = /^Key([A-Z])$/.exec(event.code);
    return place ? place[1] : '';
  }

  // The bar's actions with a shortcut in the table, by the keys it names ("Control+Shift+D").
  const shortcuts = [...document.querySelectorAll('#Actions [aria-keyshortcuts]')];

  document.addEventListener('keydown', (event) => {
    if (box.open) {
      // The box takes its own keys; Tab stays on OK, its only control.
      if (event.key === 'Tab') event.preventDefault();
      return;
    }
    const dialog = dialogs.find((d) => d.open);
    if (dialog) {
      // The dialog takes its own keys (Enter is OK, Escape Anuluj); Tab goes round its controls.
      const controls = [...dialog.querySelectorAll('input, select, button')];
      const last = event.shiftKey ? controls[0] : controls[controls.length - 1];
      if (event.key === 'Tab' && document.activeElement === last) {
        event.preventDefault();
        (event.shiftKey ? controls[controls.length - 1] : controls[0]).focus();
      }
      return;
    }
    // Ctrl (Command on a Mac) with the letter the table gives an action presses it, wherever the
    // focus is, as the window's shortcuts do; a disabled action does nothing, and the browser
    // does not take the keys for its own.
    if ((event.ctrlKey || event.metaKey) && !event.altKey) {
      const keys = `Control+${event.shiftKey ? 'Shift+' : ''}${accessLetter(event)}`;
      const control = shortcuts.find((c) => c.getAttribute('aria-keyshortcuts') === keys);
      if (control) {
        event.preventDefault();
        // The language's choice is a list: its keys take the focus to it, to choose with the
        // arrows.
        if (control === languageChoice) {
          control.focus();
        } else if (!control.disabled) {
          control.click();
        }
        return;
      }
    }
    // Alt with a button's underlined letter presses it, as on the desktop.
    if (event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey) {
      const letter = accessLetter(event);
      const button = buttons.find((b) =>
        letter !== '' && b.getAttribute('aria-keyshortcuts') === `Alt+${letter}`);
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
    // Tab goes round the window's fields and buttons and the bar's actions, never out into the
    // browser.
    const cycle = event.key === 'Tab' ? focusable() : [];
    if (cycle.length > 0) {
      const last = event.shiftKey ? cycle[0] : cycle[cycle.length - 1];
      if (document.activeElement === last) {
        event.preventDefault();
        (event.shiftKey ? cycle[cycle.length - 1] : cycle[0]).focus();
      }
    }
  });

  showState();

  // The page is ready once the fields are wired and the module is in.
  document.documentElement.dataset.ready = 'true';
  performance.mark('dravelin-ready');
})();
