// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the web page's controls from the window's own control table, so that the page and
// Form1 cannot drift apart: the same names, places, sizes, captions, access keys and focus
// order. Runs on the build machine while the web edition is built.
//
//   dravelin_page_generator TEMPLATE INDEX_HTML GLYPH_TEXT
//
// TEMPLATE is the page with a line "@CONTROLS@" where the controls go, and @TITLE@, @WIDTH@ and
// @HEIGHT@ where the window's title and inner size go, and a line "@ACTIONS@" where the bar of
// the designer's actions goes (from the window's action table). GLYPH_TEXT receives every text
// the page can show (captions, messages and the design sheet's), from which the font is cut
// down.

#include "core/design_sheet.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/xml_text.h"
#include "window/controls.h"
#include "window/form_actions.h"

#include <QRect>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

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

std::string ControlHtml(const ControlRow& row) {
  const std::string id = Attribute("id", row.name);
  const std::string place = Placement(row);
  switch (row.kind) {
    case ControlKind::Label:
      if (const auto* field = std::get_if<EntryField>(&row.role)) {
        // The caption names its field, as a buddy does on the desktop.
        return "<label class=\"label\"" + id + Attribute("for", FieldNameOf(*field)) + place + ">" +
               Escaped(row.content) + "</label>";
      }
      return "<div class=\"label\"" + id + place + ">" + Escaped(row.content) + "</div>";
    case ControlKind::ResultLabel: {
      // The value is what the label reads; what it is comes as its description.
      const ResultLabel result = std::get<ResultLabel>(row.role);
      const ResultRow& about = ResultRowOf(result);
      const std::string aboutId = std::string(row.name) + "-about";
      return "<output class=\"label result\"" + id + Attribute("data-result", IndexText(result)) +
             Attribute("aria-describedby", aboutId) + place + "></output><span" +
             Attribute("id", aboutId) + " hidden>" + Escaped(about.caption) + " " +
             Escaped(about.unit) + "</span>";
    }
    case ControlKind::TextField:
      return "<input class=\"field\" type=\"text\"" + id +
             Attribute("data-entry", IndexText(std::get<EntryField>(row.role))) +
             " autocomplete=\"off\" spellcheck=\"false\"" + place + ">";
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
             keys + place + ">" + caption.html + "</button>";
    }
    case ControlKind::PictureBox:
      // Unscaled from its top-left corner and cut off at the box, as on the desktop.
      return "<img class=\"picture\"" + id + Attribute("src", PictureFile(row.content)) +
             " alt=\"\"" + place + ">";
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
constexpr std::string_view kShowSheetCaption = "Pokaż kartę katody";

std::string ActionButton(std::string_view name, std::string_view caption, bool needsResults) {
  return "<button class=\"button action\" type=\"button\"" + Attribute("id", name) +
         Attribute("data-form-action", name) +
         (needsResults ? " data-needs-results disabled" : "") + ">" + Escaped(caption) +
         "</button>";
}

std::string ActionsHtml() {
  std::string html = "<div id=\"Actions\" role=\"toolbar\" aria-label=\"Działania\">\n";
  for (const FormActionRow& row : kFormActions) {
    if (!OnThePage(row.action)) {
      continue;
    }
    if (row.checkable) {
      html += "<label class=\"action\"><input type=\"checkbox\"" + Attribute("id", row.name) +
              Attribute("data-form-action", row.name) + "> " + Escaped(row.caption) + "</label>\n";
    } else {
      html += ActionButton(row.name, row.caption, row.needsResults) + "\n";
    }
  }
  html += ActionButton(kShowSheetName, kShowSheetCaption, true) + "\n</div>";
  return html;
}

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

std::string GlyphText() {
  std::string text;
  for (const ControlRow& row : kControls) {
    text += std::string(row.content) + "\n";
  }
  for (const Message& message : AllMessages()) {
    text += std::string(message.title) + "\n" + std::string(message.text) + "\n";
  }
  for (const ResultRow& row : kResultRows) {
    text += std::string(row.caption) + " " + std::string(row.unit) + "\n";
  }
  for (const FormActionRow& row : kFormActions) {
    text += std::string(row.caption) + "\n";
  }
  text += std::string(kShowSheetCaption) + "\n";
  // The sheet's own words, from sheets that hold every part of it: both models, a shortfall and
  // a design that is not usable.
  const NumberSymbols decimalComma{",", "-", "+", "E", U'0'};
  for (const auto& [inputs, model] :
       {std::pair{CathodeInputs{100, 1000, 4}, TemperatureModel::Levels},
        std::pair{CathodeInputs{100, 1000, 4}, TemperatureModel::Any},
        std::pair{CathodeInputs{20, 20000, 4}, TemperatureModel::Any},
        std::pair{CathodeInputs{100, 1000, 1}, TemperatureModel::Levels}}) {
    const auto evaluation = Evaluate(inputs, model);
    if (const auto* design = std::get_if<Design>(&evaluation)) {
      text += DesignSheetSvg(*design, decimalComma, {"", ""});
    }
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
  if (argc != 4) {
    std::cerr << "usage: dravelin_page_generator TEMPLATE INDEX_HTML GLYPH_TEXT\n";
    return 2;
  }
  if (!DocumentOrderIsTabOrder()) {
    std::cerr << "dravelin_page_generator: the focusable controls are not listed in tab order\n";
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  if (!in) {
    std::cerr << "dravelin_page_generator: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string html = page.str();
  const QRect frame = ToPixels(kWindowFrame);
  for (const auto& [mark, value] :
       {std::pair<std::string_view, std::string>{"@TITLE@", Escaped(kWindowTitle)},
        {"@WIDTH@", std::to_string(frame.width())},
        {"@HEIGHT@", std::to_string(frame.height())}}) {
    for (std::size_t found; (found = html.find(mark)) != std::string::npos;) {
      html.replace(found, mark.size(), value);
    }
  }
  constexpr std::string_view kActionsMark = "@ACTIONS@";
  if (const std::size_t actions = html.find(kActionsMark); actions != std::string::npos) {
    html.replace(actions, kActionsMark.size(), ActionsHtml());
  }
  constexpr std::string_view kMark = "@CONTROLS@";
  const std::size_t at = html.find(kMark);
  if (at == std::string::npos) {
    std::cerr << "dravelin_page_generator: " << argv[1] << " has no " << kMark << "\n";
    return 1;
  }
  std::string controls;
  for (const ControlRow& row : kControls) {
    controls += ControlHtml(row) + "\n";
  }
  html.replace(at, kMark.size() + (html.compare(at + kMark.size(), 1, "\n") == 0 ? 1 : 0),
               controls);
  if (!WriteFile(argv[2], html) || !WriteFile(argv[3], GlyphText())) {
    std::cerr << "dravelin_page_generator: cannot write the page\n";
    return 1;
  }
  return 0;
}
