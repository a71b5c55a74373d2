// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the web page from the window's own control table and the desktop's own locale data, so
// that the page and Form1 cannot drift apart: the same names, places, sizes, captions, access
// keys and focus order, and numbers read and written with the symbols QLocale gives. Runs on the
// build machine while the web edition is built.
//
//   dravelin_page_generator TEMPLATE STYLE MODULE_SCRIPT PAGE_SCRIPT MODULE_CODE INDEX_HTML
//                           GLYPH_TEXT
//
// TEMPLATE is the page with a line "@CONTROLS@" where the controls go, @TITLE@, @WIDTH@,
// @HEIGHT@ and @WARNING@ where the window's title, inner size and warning colour go,
// @WIRE_TITLE@, @WIRE_PROMPT@ and @CANCEL@ where the wire's dialog says what it asks,
// @SERVICE_TITLE@, @BY_VOLTAGE@, @BY_CURRENT@, @BEYOND_NOTE@ and @INRUSH_NOTE@ where the
// filament in service is named, run and noted, @PROFILE_TITLE@ where the temperature along it
// is named, @SHEET_NAME@ where the sheet is named, a line
// "@ACTIONS@" where the bar of the designer's actions goes (from the window's action table), a
// line "@NOTES@" where the notes on the design shown go (the requirement of Dopasuj, and why a
// design cannot be used), @PAGE_TEXTS@ where the page's texts in every language go for the
// script,
// @NUMBER_SYMBOLS@ where the locales' number symbols go, @STYLE@, @MODULE_SCRIPT@ and
// @PAGE_SCRIPT@ where the three files given are written in whole, and @MODULE_CODE@ where the
// WebAssembly (MODULE_CODE) is written compressed in base 85, its length where @MODULE_BYTES@ is:
// the page arrives in one piece, with nothing to fetch before it can compute. GLYPH_TEXT
// receives every text the page can show (captions, messages and the design sheet's), from which
// the font is cut down.

#include "core/balance_settings.h"
#include "core/catalogue.h"
#include "core/design_sheet.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "core/service.h"
#include "core/xml_text.h"
#include "window/controls.h"
#include "window/form_actions.h"

#include <QByteArray>
#include <QLocale>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace dravelin;

std::string Escaped(std::string_view text) {
  return XmlEscaped(text);
}

// The control's box in CSS pixels, which are the window's pixels.
std::string Placement(const ControlRow& row) {
  const QRect r = ToPixels(row.twips);
  std::ostringstream style;
  style << "left:" << r.x() << "px;top:" << r.y() << "px;width:" << r.width()
        << "px;height:" << r.height() << "px";
  return " style=\"" + style.str() + "\"";
}

std::string Attribute(std::string_view name, std::string_view value) {
  // Appended, not added up from a literal: GCC 12 sees a false overlap in "..." + std::string.
  return std::string(" ").append(name).append("=\"").append(Escaped(value)).append("\"");
}

template <typename Enum>
std::string IndexText(Enum value) {
  return std::to_string(static_cast<int>(value));
}

std::string_view FieldNameOf(EntryField field) {
  for (const ControlRow& row : kControls) {
    const auto* role = std::get_if<EntryField>(&row.role);
    if (row.kind == ControlKind::TextField && role != nullptr && *role == field) {
      return row.name;
    }
  }
  return {};
}

// "&Oblicz": the letter after "&" is underlined and, with Alt, presses the button.
struct ButtonCaption {
  std::string html;
  char key = 0;
};

ButtonCaption CaptionWithAccessKey(std::string_view caption) {
  ButtonCaption out;
  const std::size_t mark = caption.find('&');
  if (mark == std::string_view::npos || mark + 1 >= caption.size()) {
    out.html = Escaped(caption);
    return out;
  }
  out.key = caption[mark + 1];
  out.html = Escaped(caption.substr(0, mark)) + "<u>" + Escaped(caption.substr(mark + 1, 1)) +
             "</u>" + Escaped(caption.substr(mark + 2));
  return out;
}

// The picture's file beside the page: the resource's name, as a PNG.
std::string PictureFile(std::string_view resource) {
  std::string_view name = resource.substr(resource.find_last_of('/') + 1);
  name = name.substr(0, name.find_last_of('.'));
  return std::string(name) + ".png";
}

// Whether a caption of the table reads differently in some language: only those are switched
// by the page's script (a unit such as "[h]" stays as it is).
bool Translatable(std::string_view polish) {
  return std::ranges::any_of(kLanguages, [&](const LanguageName& each) {
    return Translate(each.language, polish) != polish;
  });
}

// The attribute by which the page's script finds a text to word again in another language,
// under `key` in the page's texts (PageTextsIn), or nothing for a text that no language changes.
std::string TextKey(std::string_view polish, std::string_view key) {
  return Translatable(polish) ? Attribute("data-text", key) : std::string();
}

// What a result label is described by: its caption and its unit.
std::string ResultDescription(const ResultRow& row, Language language) {
  return std::string(Translate(language, row.caption)).append(" ").append(row.unit);
}

// The diagram for whoever cannot see it: what it is, and what it shows.
std::string DiagramText(Language language) {
  return std::string(Translate(language, kDiagramName))
      .append(": ")
      .append(Translate(language, kDiagramDescription));
}

std::string ControlHtml(const ControlRow& row) {
  const std::string id = Attribute("id", row.name);
  const std::string place = Placement(row);
  switch (row.kind) {
    case ControlKind::Label:
      if (const auto* field = std::get_if<EntryField>(&row.role)) {
        // The caption names its field, as a buddy does on the desktop.
        return "<label class=\"label\"" + id + Attribute("for", FieldNameOf(*field)) +
               TextKey(row.content, row.name) + place + ">" + Escaped(row.content) + "</label>";
      }
      return "<div class=\"label\"" + id + TextKey(row.content, row.name) + place + ">" +
             Escaped(row.content) + "</div>";
    case ControlKind::ResultLabel: {
      // The value is what the label reads; what it is comes as its description.
      const ResultLabel result = std::get<ResultLabel>(row.role);
      const ResultRow& about = ResultRowOf(result);
      const std::string aboutId = std::string(row.name) + "-about";
      // An unusable design is said to be one beside these, in the warning colour.
      const char* marked = MarkedWhenUnusable(result) ? " data-marked-when-unusable" : "";
      return "<output class=\"label result\"" + id + Attribute("data-result", IndexText(result)) +
             Attribute("aria-describedby", aboutId) + marked + place + "></output><span" +
             Attribute("id", aboutId) + Attribute("data-text", aboutId) + " hidden>" +
             Escaped(ResultDescription(about, Language::Polish)) + "</span>";
    }
    case ControlKind::TextField: {
      const EntryField field = std::get<EntryField>(row.role);
      // Typing goes into Ie from the start, as in the window.
      const char* focus = field == EntryField::Ie ? " autofocus" : "";
      return "<input class=\"field\" type=\"text\"" + id +
             Attribute("data-entry", IndexText(field)) +
             Attribute("maxlength", std::to_string(kEntryMaxLength)) + focus +
             " autocomplete=\"off\" spellcheck=\"false\"" + place + ">";
    }
    case ControlKind::Button: {
      const ButtonCaption caption = CaptionWithAccessKey(row.content);
      const char* action =
          std::get<ButtonAction>(row.role) == ButtonAction::Compute ? "compute" : "help";
      std::string keys;
      if (caption.key != 0) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(caption.key)));
        keys = Attribute("aria-keyshortcuts", std::string("Alt+") + upper);
      }
      return "<button class=\"button\" type=\"button\"" + id + Attribute("data-action", action) +
             Attribute("data-html", row.name) + keys + place + ">" + caption.html + "</button>";
    }
    case ControlKind::PictureBox: {
      // Unscaled from its top-left corner and cut off at the box, as on the desktop; lettered
      // in the language shown, whose picture the script puts in (data-src-pl, data-src-en).
      std::string lettered;
      for (const LanguageName& language : kLanguages) {
        std::string name = "data-src-";  // appends: GCC 12 misreads "literal" + string
        name.append(language.code);
        lettered += Attribute(name, PictureFile(PictureIn(row.content, language.language)));
      }
      return "<img class=\"picture\"" + id + Attribute("src", PictureFile(row.content)) + lettered +
             Attribute("alt", DiagramText(Language::Polish)) + Attribute("data-alt", "diagram") +
             place + ">";
    }
  }
  return {};
}

// The bar under the window offers the designer's actions that the browser does not do itself:
// saving and printing are the browser's (its print prints the sheet alone), and the page shows
// the sheet instead, with a button of its own.
bool OnThePage(FormAction action) {
  return action != FormAction::SaveSheet && action != FormAction::PrintSheet;
}
constexpr std::string_view kShowSheetName = "ShowSheet";
// The element id of an action's button in the bar: its name, save where the name is the id of
// what it shows (section#Operating is the filament in service); ids are unique on the page.
std::string_view ButtonIdOf(const FormActionRow& row) {
  return row.action == FormAction::ServiceView ? std::string_view("ShowOperating") : row.name;
}
}  // namespace

namespace dravelin {
// lupdate reads the marked texts only inside a namespace.
inline constexpr std::string_view kShowSheetCaption = DRAVELIN_TEXT("Pokaż kartę katody");
// The sheet as the page names it where it shows it.
inline constexpr std::string_view kSheetName = DRAVELIN_TEXT("Karta katody wolframowej");
}  // namespace dravelin

namespace {

// A shortcut from the table ("Ctrl+Shift+D") as the page's script matches it and assistive
// technology announces it ("Control+Shift+D"), with the table's own form for the tooltip.
std::string KeysAttribute(std::string_view shortcut) {
  std::string keys(shortcut);
  if (constexpr std::string_view ctrl = "Ctrl+"; keys.starts_with(ctrl)) {
    keys.replace(0, ctrl.size(), "Control+");
  }
  return Attribute("aria-keyshortcuts", keys);
}

std::string ShortcutAttributes(std::string_view shortcut) {
  if (shortcut.empty()) {
    return {};
  }
  return KeysAttribute(shortcut) + Attribute("title", shortcut);
}

constexpr std::string_view kLanguageChoiceName = "Language";
// Beside the window's own shortcuts (window/form_actions.h), none of which it takes.
constexpr std::string_view kLanguageChoiceShortcut = "Ctrl+Shift+L";

std::string ActionButton(std::string_view id, std::string_view name, std::string_view caption,
                         bool needsResults, std::string_view shortcut = {}) {
  return "<button class=\"button action\" type=\"button\"" + Attribute("id", id) +
         Attribute("data-form-action", name) + Attribute("data-text", name) +
         ShortcutAttributes(shortcut) + (needsResults ? " data-needs-results disabled" : "") + ">" +
         Escaped(caption) + "</button>";
}

std::string ActionsHtml() {
  std::string html = "<div id=\"Actions\" role=\"toolbar\"" +
                     Attribute("aria-label", kFormActionsHeading) +
                     Attribute("data-label", "actions") + ">\n";
  for (const FormActionRow& row : kFormActions) {
    if (!OnThePage(row.action)) {
      continue;
    }
    if (row.modelChoice) {
      // One radio group: the script checks the levels' at the start.
      html += "<label class=\"action\"" + Attribute("data-text", row.name) +
              "><input type=\"radio\" name=\"Model\"" + Attribute("id", row.name) +
              Attribute("value", row.name) + Attribute("data-form-action", row.name) +
              ShortcutAttributes(row.shortcut) + "> " + Escaped(row.caption) + "</label>\n";
    } else {
      html += ActionButton(ButtonIdOf(row), row.name, row.caption, row.needsResults,
                           row.shortcut) +
              "\n";
    }
  }
  html += ActionButton(kShowSheetName, kShowSheetName, kShowSheetCaption, true) + "\n";
  // The language of the page's texts, captioned in both languages so that it is found whichever
  // is shown; each language is named in its own. The script selects the one in use.
  // Out of the round of Tab, which goes round the window's actions; its shortcut reaches it.
  html += "<select" + Attribute("id", kLanguageChoiceName) +
          Attribute("aria-label", kLanguageChoiceCaption) + KeysAttribute(kLanguageChoiceShortcut) +
          Attribute("title", std::string(kLanguageChoiceCaption)
                                 .append(" (")
                                 .append(kLanguageChoiceShortcut)
                                 .append(")")) +
          ">";
  for (const LanguageName& each : kLanguages) {
    html += "<option" + Attribute("value", each.code) + Attribute("lang", each.code) + ">" +
            Escaped(each.name) + "</option>";
  }
  return html + "</select>\n</div>";
}

// The heat balance's dialog, as the window's asks for the settings: a field for each of Ts, N,
// M and the hottest point (blank: the hottest that lasts), and the material's list, each input
// with the id the settings' field has on the page; captioned in Polish, worded again by the
// script (data-text, data-placeholder).
constexpr std::array<std::string_view, 5> kBalanceInputIds{"Tsupport", "Spans", "Strands",
                                                           "Material", "AtTemperature"};
std::string BalanceDialogHtml() {
  std::string html =
      "<dialog id=\"BalanceDialog\" aria-labelledby=\"BalanceDialogTitle\">\n<form "
      "method=\"dialog\">\n<div class=\"title\" id=\"BalanceDialogTitle\" "
      "data-text=\"balanceTitle\">";
  html += Escaped(CaptionWithoutEllipsis(FormAction::Balance));
  html += "</div>\n<div class=\"settings\">\n";
  for (std::size_t i = 0; i < kBalanceInputIds.size(); ++i) {
    const std::string_view id = kBalanceInputIds[i];
    const std::string key = std::string("balance").append(id);
    html += "<label" + Attribute("for", id) + Attribute("data-text", key) + ">" +
            Escaped(kBalanceFieldCaptions[i]) + "</label>\n";
    if (static_cast<BalanceField>(i) == BalanceField::Material) {
      html += "<select" + Attribute("id", id) + ">";
      for (const FilamentMaterial material :
           {FilamentMaterial::Tungsten, FilamentMaterial::Thoriated}) {
        const auto index = static_cast<std::size_t>(material);
        html += "<option" + Attribute("value", std::to_string(index)) +
                Attribute("data-text", std::string("material").append(std::to_string(index))) +
                ">" + Escaped(kMaterialNames[index]) + "</option>";
      }
      html += "</select>\n";
      continue;
    }
    html += "<input class=\"field\" type=\"text\"" + Attribute("id", id) +
            " autocomplete=\"off\" spellcheck=\"false\"";
    if (static_cast<BalanceField>(i) == BalanceField::HottestKelvin) {
      // Blank, it says what it stands for.
      html += Attribute("placeholder", kHottestThatLastsCaption) +
              Attribute("data-placeholder", "hottestThatLasts") +
              Attribute("title", kHottestThatLastsNote) +
              Attribute("data-title", "hottestThatLastsNote");
    }
    html += ">\n";
  }
  html +=
      "</div>\n<div class=\"buttons\"><button class=\"button\" id=\"BalanceOk\">OK</button>\n"
      "<button class=\"button\" type=\"button\" id=\"BalanceCancel\" data-text=\"cancel\">";
  html += Escaped(kCancelCaption);
  html += "</button></div>\n</form>\n</dialog>";
  return html;
}

// The key of the page's text that says results no longer follow the entries.
constexpr std::string_view kStaleResultsKey = "staleResults";

// Under the bar: the real emission Dopasuj was asked for, while the fields hold what it wrote
// (the script fills and shows it).
std::string NotesHtml() {
  return "<p id=\"Requirement\" role=\"status\" hidden></p>";
}

// The texts the script writes into the title and the requirement's note, as JSON.
std::string PageTextsJson();

using PageTexts = std::vector<std::pair<std::string, std::string>>;
PageTexts PageTextsIn(Language language);

bool TakesFocus(const ControlRow& row) {
  return row.kind == ControlKind::TextField || row.kind == ControlKind::Button;
}

// The page's focus order is its document order. It matches the window's tab order only while
// the table lists the focusable controls in tab-index order; should that change, the page must
// be laid out differently, so the build stops rather than ship another order.
bool DocumentOrderIsTabOrder() {
  int previous = -1;
  for (const ControlRow& row : kControls) {
    if (TakesFocus(row)) {
      if (row.tabIndex < previous) {
        return false;
      }
      previous = row.tabIndex;
    }
  }
  return true;
}

// Every text the page can show in `language`: its own, the messages, the captions of the filament
// in service and the design sheet's words.
std::string GlyphTextIn(Language language) {
  std::string text;
  for (const auto& [key, each] : PageTextsIn(language)) {
    text.append(each).append("\n");
  }
  for (const ControlRow& row : kControls) {
    text.append(Translate(language, row.content)).append("\n");
  }
  for (const Message& message : AllMessages()) {
    for (const std::string_view part : {message.title, message.text, message.advice}) {
      text.append(Translate(language, part)).append("\n");
    }
  }
  for (const HeatingQuantity quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
    for (const ServiceColumnCaption& column : ServiceColumnCaptions(quantity)) {
      text.append(Translate(language, column.caption)).append(" ").append(column.unit);
      text.append("\n");
    }
  }
  for (const auto& names : {kServiceChartNames, kServiceTableNames}) {
    for (const std::string_view name : names) {
      text.append(Translate(language, name)).append("\n");
    }
  }
  text.append(kUnusableRowMark).append("\n");
  text.append(kTypedRowMark).append("\n");
  // The sheet's own words, from sheets that hold every part of it: every model, a shortfall, a
  // design that is not usable, and thoriated tungsten on the balance; with the temperature along
  // the filament and its figures under the balance.
  const NumberSymbols decimalComma{",", "-", "+", "E", U'0'};
  BalanceSettings thoriated;
  thoriated.material = FilamentMaterial::Thoriated;
  for (const auto& [inputs, model, settings] :
       {std::tuple{CathodeInputs{100, 1000, 4}, TemperatureModel::Levels, BalanceSettings{}},
        std::tuple{CathodeInputs{100, 1000, 4}, TemperatureModel::Any, BalanceSettings{}},
        std::tuple{CathodeInputs{20, 20000, 4}, TemperatureModel::Any, BalanceSettings{}},
        std::tuple{CathodeInputs{100, 1000, 1}, TemperatureModel::Levels, BalanceSettings{}},
        std::tuple{CathodeInputs{100, 1000, 4}, TemperatureModel::Balance, BalanceSettings{}},
        std::tuple{CathodeInputs{250, 1000, 5}, TemperatureModel::Balance, thoriated}}) {
    const auto evaluation = Evaluate(inputs, model, settings);
    if (const auto* design = std::get_if<Design>(&evaluation)) {
      text += DesignSheetSvg(*design, decimalComma, {"", ""}, language);
      text += ServiceChartSvg(*design, decimalComma, language);
      text += ProfileChartSvg(*design, decimalComma, language);
      for (const ProfileFigure& figure : ProfileFigures(*design, decimalComma, language)) {
        text.append(figure.label).append(" ").append(figure.value).append("\n");
      }
      const ServiceTable table = ServiceTableOf(*design, HeatingQuantity::Voltage);
      for (const ServiceFigure& figure : ServiceFigures(table, decimalComma)) {
        text.append(Translate(language, figure.caption)).append(" ").append(figure.unit);
        text.append("\n");
      }
      text += ResultsAsCells(*design, decimalComma, language);
    }
  }
  text += WireTitle(0.25, decimalComma, language) + "\n";
  return text;
}

std::string GlyphText() {
  std::string text(kLanguageChoiceCaption);
  for (const LanguageName& each : kLanguages) {
    text.append("\n").append(each.name).append("\n").append(GlyphTextIn(each.language));
  }
  return text;
}

// A text as a JSON string that may stand inside a <script> element: quotes, backslashes and
// controls escaped, and "<" too, so that no "</script" can end the element early.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20 || c == '<') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

using SymbolSet = std::tuple<std::string, std::string, std::string, std::string, char32_t>;

// The page writes the exponent as dravelin-calc does in the C locale and in its csv and json, a
// small "e" ("1.166e+04"), where the locale's is the capital Latin letter; another form ("×10^",
// the Arabic "اس") stays the locale's. Either is read, as every form is.
SymbolSet SetOf(const NumberSymbols& s) {
  const std::string exponential = s.exponential == "E" ? std::string("e") : s.exponential;
  return {s.decimalPoint, s.minusSign, s.plusSign, exponential, s.zeroDigit};
}

// The browser language's tag with its last subtag dropped ("sr-Latn-RS" to "sr-Latn"), or
// nothing for a bare language: where the page looks next when a tag is not in the table.
std::optional<std::string> ShorterTag(const std::string& tag) {
  const std::size_t dash = tag.rfind('-');
  return dash == std::string::npos ? std::nullopt : std::optional(tag.substr(0, dash));
}

// The number symbols of every locale Qt knows, keyed by the BCP 47 tags a browser language
// can take ("ar", "ar-MA", "sr-Latn"), each as QLocale reads that name: a bare language is its
// likely territory's ("ar" is ar_EG), as on the desktop. A tag is left out where it has the
// symbols of the tag it shortens to (de-AT has de's), since the page looks there next. A language
// Qt does not know has the C locale's symbols, as the window has under one.
//   {"sets":[[decimal point, minus, plus, exponential, zero digit], ...], "tags":{"ar":0, ...},
//    "unknown":1}
std::string NumberSymbolsJson() {
  std::vector<std::string> tags;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (locale.language() == QLocale::C) {
      continue;
    }
    const std::string language = QLocale::languageToCode(locale.language()).toStdString();
    const std::string script = QLocale::scriptToCode(locale.script()).toStdString();
    const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
    for (std::string tag : {language, language + "-" + script, language + "-" + territory,
                            language + "-" + script + "-" + territory}) {
      tags.push_back(std::move(tag));
    }
  }
  // Shorter tags first, so that each tag's fallback is settled before it.
  const auto subtags = [](const std::string& tag) { return std::ranges::count(tag, '-'); };
  std::ranges::sort(tags, [&](const std::string& a, const std::string& b) {
    return std::pair(subtags(a), a) < std::pair(subtags(b), b);
  });
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());

  std::vector<SymbolSet> sets;
  std::map<std::string, std::size_t> setOfTag;
  const auto lookUp = [&](std::optional<std::string> tag) -> std::optional<std::size_t> {
    for (; tag; tag = ShorterTag(*tag)) {
      if (const auto found = setOfTag.find(*tag); found != setOfTag.end()) {
        return found->second;
      }
    }
    return std::nullopt;
  };
  const auto setIndex = [&](const SymbolSet& set) {
    const auto known = std::ranges::find(sets, set);
    if (known == sets.end()) {
      sets.push_back(set);
      return sets.size() - 1;
    }
    return static_cast<std::size_t>(known - sets.begin());
  };
  for (const std::string& tag : tags) {
    QString name = QString::fromStdString(tag);
    name.replace(u'-', u'_');
    const SymbolSet set = SetOf(SymbolsOf(QLocale(name)));
    const std::optional<std::size_t> fallback = lookUp(ShorterTag(tag));
    if (fallback && sets[*fallback] == set) {
      continue;
    }
    setOfTag[tag] = setIndex(set);
  }
  const std::size_t unknown = setIndex(SetOf(SymbolsOf(QLocale::c())));

  std::string json = "{\"sets\":[";
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const auto& [decimalPoint, minusSign, plusSign, exponential, zeroDigit] = sets[i];
    json.append(i == 0 ? "" : ",").append("[").append(JsonString(decimalPoint));
    json.append(",").append(JsonString(minusSign)).append(",").append(JsonString(plusSign));
    json.append(",").append(JsonString(exponential)).append(",");
    json.append(std::to_string(static_cast<std::uint32_t>(zeroDigit))).append("]");
  }
  json += "],\"tags\":{";
  bool first = true;
  for (const auto& [tag, set] : setOfTag) {
    json.append(first ? "" : ",").append(JsonString(tag)).append(":").append(std::to_string(set));
    first = false;
  }
  return json.append("},\"unknown\":").append(std::to_string(unknown)).append("}");
}

// Every text of the page's own, in `language`, under the key the script reads it by: the
// window's captions, the bar's, the notes, the titles, the filament in service and the wire's
// dialog. The page is written with the Polish ones, and the script words them again in the
// language chosen (data-text, data-html and data-label name their keys).

PageTexts PageTextsIn(Language language) {
  PageTexts texts;
  const auto add = [&](std::string_view key, std::string_view text) {
    texts.emplace_back(std::string(key), std::string(text));
  };
  const auto translated = [&](std::string_view polish) { return Translate(language, polish); };
  for (const ControlRow& row : kControls) {
    if (row.kind == ControlKind::Label && Translatable(row.content)) {
      add(row.name, translated(row.content));
    } else if (row.kind == ControlKind::ResultLabel) {
      add(std::string(row.name).append("-about"),
          ResultDescription(ResultRowOf(std::get<ResultLabel>(row.role)), language));
    } else if (row.kind == ControlKind::Button) {
      // The caption as the page writes it, with its access key underlined, and the key.
      const ButtonCaption caption = CaptionWithAccessKey(translated(row.content));
      add(row.name, caption.html);
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(caption.key)));
      add(std::string(row.name).append(":keys"),
          caption.key != 0 ? std::string("Alt+") + upper : std::string());
    }
  }
  for (const FormActionRow& row : kFormActions) {
    if (OnThePage(row.action)) {
      add(row.name, translated(row.caption));
    }
  }
  add(kShowSheetName, translated(kShowSheetCaption));
  add("actions", translated(kFormActionsHeading));
  add(kStaleResultsKey, translated(kStaleResultsText));
  add("diagram", DiagramText(language));
  add("typedPoint0", translated(kServiceTypedCaptions[0]));
  add("typedPoint1", translated(kServiceTypedCaptions[1]));
  add("matchOnWire", translated(kMatchOnWireToolTip));
  add("addTypedPoint", translated(kAddTypedPointCaption));
  add("title", translated(kWindowTitle));
  add("anyTemperature", translated(kAnyTemperatureTitleSuffix));
  add("balance", translated(kBalanceTitleSuffix));
  add("balanceHottestNote", translated(kBalanceHottestNote));
  add("balanceEmissionNote", translated(kBalanceEmissionNote));
  add("balanceTitle", CaptionWithoutEllipsis(translated(ActionRow(FormAction::Balance).caption)));
  for (std::size_t i = 0; i < kBalanceInputIds.size(); ++i) {
    add(std::string("balance").append(kBalanceInputIds[i]), translated(kBalanceFieldCaptions[i]));
  }
  for (std::size_t i = 0; i < kMaterialNames.size(); ++i) {
    add(std::string("material").append(std::to_string(i)), translated(kMaterialNames[i]));
  }
  add("hottestThatLasts", translated(kHottestThatLastsCaption));
  add("hottestThatLastsNote", translated(kHottestThatLastsNote));
  add("requirement", translated(kRequiredEmissionText));
  add("serviceTitle", translated(kServiceTitle));
  add("byVoltage", translated(kHeatingQuantityCaptions[0]));
  add("byCurrent", translated(kHeatingQuantityCaptions[1]));
  add("beyondNote", std::string(kBeyondTableMark).append(" ").append(translated(kBeyondTableNote)));
  add("inrushNote", translated(kInrushNote));
  add("profileTitle", translated(kProfileTitle));
  add("sheet", translated(kSheetName));
  // The wire's dialog is titled by its action, without the "…" that announces it.
  std::string_view wireTitle = translated(ActionRow(FormAction::StockWire).caption);
  if (constexpr std::string_view ellipsis = "…"; wireTitle.ends_with(ellipsis)) {
    wireTitle.remove_suffix(ellipsis.size());
  }
  add("wireTitle", wireTitle);
  add("wirePrompt", translated(kWireDiameterPrompt));
  add("cancel", translated(kCancelCaption));
  // What the page says should its calculation fail, when the module can no longer say it.
  const Message& failed = MessageFor(MessageId::PageFailed);
  add("failedTitle", translated(failed.title));
  add("failed", translated(failed.text));
  return texts;
}

// The page's texts in every language, and what the script needs beside them, as JSON:
//   {"separator":" – ","beyondMark":"*","staleResults":"staleResults","narrowestStretch":84,
//    "stretchStep":4,
//    "languages":{"pl":{"title":"Obliczanie Dravelin", ...},"en":{...}}}
std::string PageTextsJson() {
  std::string json = std::string("{\"separator\":")
                         .append(JsonString(kTitleSeparator))
                         .append(",\"beyondMark\":")
                         .append(JsonString(kBeyondTableMark))
                         .append(",\"staleResults\":")
                         .append(JsonString(kStaleResultsKey))
                         .append(",\"narrowestStretch\":")
                         .append(std::to_string(kNarrowestCaptionStretch))
                         .append(",\"stretchStep\":")
                         .append(std::to_string(kCaptionStretchStep))
                         .append(",\"languages\":{");
  for (const LanguageName& each : kLanguages) {
    json.append(each.language == kLanguages.front().language ? "" : ",")
        .append(JsonString(each.code))
        .append(":{");
    bool first = true;
    for (const auto& [key, text] : PageTextsIn(each.language)) {
      json.append(first ? "" : ",").append(JsonString(key)).append(":").append(JsonString(text));
      first = false;
    }
    json += "}";
  }
  return json + "}}";
}

std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return in ? std::optional(text.str()) : std::nullopt;
}

// Whether a file can stand inside an element of the page as it is: nothing in it may close the
// element early.
bool CanInline(std::string_view text, std::string_view element) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(std::string("</").append(element)) == std::string::npos;
}

// A script without its lines of comment (those whose first characters are "//"), its blank lines
// and its indentation: they are for whoever reads the source, and the page is read in whole
// before it is ready. The script's lines of code, trailing comments and all, stay as they are,
// and a line that begins inside a template literal stays whole, as its text is the literal's.
std::string WithoutCommentLines(std::string_view script) {
  std::string code;
  code.reserve(script.size());
  bool inTemplate = false;
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end == std::string_view::npos ? end : end + 1);
    script.remove_prefix(line.size());
    const std::size_t first = line.find_first_not_of(" \t\r\n");
    if (inTemplate) {
      code.append(line);
    } else if (first != std::string_view::npos && line.substr(first, 2) != "//") {
      code.append(line.substr(first));
    } else {
      continue;  // nothing of it is code, and no literal is open: no backtick to count
    }
    inTemplate = (std::ranges::count(line, '`') % 2 == 1) != inTemplate;
  }
  return code;
}

// The style without its comments, blank lines and indentation, for the reason the script is
// written without them. The style quotes no "/*".
std::string WithoutComments(std::string_view style) {
  std::string kept;
  kept.reserve(style.size());
  for (std::size_t at = 0; at < style.size();) {
    const std::size_t opens = style.find("/*", at);
    kept.append(style.substr(at, opens - at));
    if (opens == std::string_view::npos) {
      break;
    }
    const std::size_t closes = style.find("*/", opens + 2);
    at = closes == std::string_view::npos ? style.size() : closes + 2;
  }
  std::string compact;
  compact.reserve(kept.size());
  for (std::string_view rest = kept; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end == std::string_view::npos ? end : end + 1);
    rest.remove_prefix(line.size());
    if (const std::size_t first = line.find_first_not_of(" \t\r\n");
        first != std::string_view::npos) {
      compact.append(line.substr(first));
    }
  }
  return compact;
}

// The digits of the module's text: the printable ASCII from "!" on, without "<", which could
// begin the end tag of the element the text stands in; 85 of them. The page's script
// (index.html.in) takes the same digits.
constexpr std::size_t kBase85 = 85;
constexpr std::array<char, kBase85> Base85Digits() {
  std::array<char, kBase85> digits{};
  char c = '!';
  for (char& digit : digits) {
    if (c == '<') {
      ++c;
    }
    digit = c++;
  }
  return digits;
}

// Binary data as text in base 85: each four bytes, the last padded with zeros, as a number
// written in five digits, most significant first. A fifth denser than base64, which is most of
// the page; the page is told the length, and drops the padding.
std::string Base85(std::string_view data) {
  static constexpr std::array<char, kBase85> kDigits = Base85Digits();
  std::string text;
  text.reserve((data.size() + 3) / 4 * 5);
  for (std::size_t at = 0; at < data.size(); at += 4) {
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto byte = at + i < data.size() ? static_cast<unsigned char>(data[at + i]) : 0u;
      group = group << 8 | byte;
    }
    char digits[5];
    for (std::size_t i = 5; i-- > 0; group /= kBase85) {
      digits[i] = kDigits[group % kBase85];
    }
    text.append(digits, sizeof digits);
  }
  return text;
}

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: dravelin_page_generator TEMPLATE STYLE MODULE_SCRIPT PAGE_SCRIPT "
                 "MODULE_CODE INDEX_HTML GLYPH_TEXT\n";
    return 2;
  }
  if (!DocumentOrderIsTabOrder()) {
    std::cerr << "dravelin_page_generator: the focusable controls are not listed in tab order\n";
    return 1;
  }
  std::vector<std::string> read;
  for (int i = 1; i <= 5; ++i) {
    std::optional<std::string> text = ReadFile(argv[i]);
    if (!text) {
      std::cerr << "dravelin_page_generator: cannot read " << argv[i] << "\n";
      return 1;
    }
    read.push_back(std::move(*text));
  }
  std::string& html = read[0];
  // The module compressed, in zlib's format as the page's DecompressionStream("deflate") reads
  // it, which more than halves it; qCompress writes the uncompressed length before the stream.
  const QByteArray compressed = qCompress(QByteArray::fromStdString(read[4]), 9);
  const std::string module = compressed.sliced(4).toStdString();
  const QRect frame = ToPixels(kWindowFrame);
  for (const auto& [mark, value] :
       {std::pair<std::string_view, std::string>{"@TITLE@", Escaped(kWindowTitle)},
        {"@WIDTH@", std::to_string(frame.width())},
        {"@HEIGHT@", std::to_string(frame.height())},
        {"@WARNING@", std::string(kWarningColour)},
        {"@STALE_OPACITY@", std::to_string((100 - kStaleResultsFade) / 100.0)},
        {"@TYPED_POINT@", Escaped(kServiceTypedCaptions[0])},
        {"@ADD_TYPED_POINT@", Escaped(kAddTypedPointCaption)},
        {"@WIRE_TITLE@", Escaped(CaptionWithoutEllipsis(FormAction::StockWire))},
        {"@WIRE_PROMPT@", Escaped(kWireDiameterPrompt)},
        {"@CANCEL@", Escaped(kCancelCaption)},
        {"@SERVICE_TITLE@", Escaped(kServiceTitle)},
        {"@BY_VOLTAGE@", Escaped(kHeatingQuantityCaptions[0])},
        {"@BY_CURRENT@", Escaped(kHeatingQuantityCaptions[1])},
        {"@BEYOND_NOTE@",
         Escaped(std::string(kBeyondTableMark).append(" ").append(kBeyondTableNote))},
        {"@INRUSH_NOTE@", Escaped(kInrushNote)},
        {"@SHEET_NAME@", Escaped(kSheetName)},
        {"@PROFILE_TITLE@", Escaped(kProfileTitle)},
        {"@MODULE_BYTES@", std::to_string(module.size())}}) {
    for (std::size_t found; (found = html.find(mark)) != std::string::npos;) {
      html.replace(found, mark.size(), value);
    }
  }
  std::string controls;
  for (const ControlRow& row : kControls) {
    controls += ControlHtml(row) + "\n";
  }
  if (controls.ends_with('\n')) {
    controls.pop_back();  // the template's line ends the last control's
  }
  // Each mark once, and the files last: nothing written in is read for marks again.
  const struct {
    std::string_view mark;
    const std::string& text;
    std::string_view element;  // the element the text stands in, which it must not close
    const char* from;
  } parts[] = {{"@CONTROLS@", controls, "main", argv[1]},
               {"@ACTIONS@", ActionsHtml(), "body", argv[1]},
               {"@NOTES@", NotesHtml(), "body", argv[1]},
               {"@BALANCE_DIALOG@", BalanceDialogHtml(), "body", argv[1]},
               {"@PAGE_TEXTS@", PageTextsJson(), "script", argv[1]},
               {"@NUMBER_SYMBOLS@", NumberSymbolsJson(), "script", argv[1]},
               {"@STYLE@", WithoutComments(read[1]), "style", argv[2]},
               {"@MODULE_SCRIPT@", read[2], "script", argv[3]},
               {"@PAGE_SCRIPT@", WithoutCommentLines(read[3]), "script", argv[4]},
               {"@MODULE_CODE@", Base85(module), "script", argv[5]}};
  for (const auto& part : parts) {
    const std::size_t at = html.find(part.mark);
    if (at == std::string::npos) {
      std::cerr << "dravelin_page_generator: " << argv[1] << " has no " << part.mark << "\n";
      return 1;
    }
    if (!CanInline(part.text, part.element)) {
      std::cerr << "dravelin_page_generator: " << part.from << " would close its <" << part.element
                << "> early\n";
      return 1;
    }
    html.replace(at, part.mark.size(), part.text);
  }
  if (!WriteFile(argv[6], html) || !WriteFile(argv[7], GlyphText())) {
    std::cerr << "dravelin_page_generator: cannot write the page\n";
    return 1;
  }
  return 0;
}
