// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The designer's actions beyond the two buttons, as data: offered by Form1 in its context menu
// and through their shortcuts, and by the web page as a bar of buttons under the window. No Qt
// here, so that the page's generator reads the same table.

#include "calculation/temperature_model.h"
#include "core/catalogue.h"
#include "core/language.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

enum class FormAction {
  MatchEmission,   // the assumed emission whose calculated emission is the one typed in
  Levels,          // the model: the four levels,
  AnyTemperature,  // any temperature between them,
  Balance,         // or the heat balance along the wire, with its settings (a dialog)
  CopyResults,     // entries and results as cells for a spreadsheet
  SaveSheet,       // the design sheet as a PDF file
  PrintSheet,      // the design sheet on paper
  ServiceView,     // the filament in service: a window of its own that follows the results
  StockWire,       // the design on a stock wire whose diameter the designer gives
};

struct FormActionRow {
  FormAction action;
  std::string_view name;      // objectName in the window, id on the page
  std::string_view caption;   // UTF-8, as the menu shows it
  std::string_view shortcut;  // in QKeySequence's portable text form
  bool checkable;             // a switch rather than a command
  bool needsResults;          // disabled until a design has been computed
  // One of the choices of the model, of which exactly one is checked: the window's group of
  // exclusive actions, the page's radio buttons.
  bool modelChoice = false;
};

inline constexpr std::array<FormActionRow, 9> kFormActions{{
    {FormAction::MatchEmission, "MatchEmission", DRAVELIN_TEXT("Dopasuj prąd emisji"), "Ctrl+D",
     false, false},
    {FormAction::Levels, "Levels", DRAVELIN_TEXT("Poziomy temperatury z tablicy"), "Ctrl+L", true,
     false, true},
    {FormAction::AnyTemperature, "AnyTemperature", DRAVELIN_TEXT("Dowolna temperatura"), "Ctrl+T",
     true, false, true},
    {FormAction::Balance, "Balance", DRAVELIN_TEXT("Bilans cieplny…"), "Ctrl+B", true, false, true},
    {FormAction::CopyResults, "CopyResults", DRAVELIN_TEXT("Kopiuj wyniki"), "Ctrl+Shift+C", false,
     true},
    {FormAction::SaveSheet, "SaveSheet", DRAVELIN_TEXT("Zapisz kartę katody…"), "Ctrl+S", false,
     true},
    {FormAction::PrintSheet, "PrintSheet", DRAVELIN_TEXT("Drukuj kartę…"), "Ctrl+P", false, true},
    {FormAction::ServiceView, "Operating", DRAVELIN_TEXT("Katoda w pracy…"), "Ctrl+K", false, true},
    {FormAction::StockWire, "Wire", DRAVELIN_TEXT("Drut o średnicy…"), "Ctrl+Shift+D", false, true},
}};

constexpr bool ActionsInEnumOrder() {
  for (std::size_t i = 0; i < kFormActions.size(); ++i) {
    if (static_cast<std::size_t>(kFormActions[i].action) != i) {
      return false;
    }
  }
  return true;
}
static_assert(ActionsInEnumOrder(), "kFormActions is indexed by FormAction");

constexpr const FormActionRow& ActionRow(FormAction action) {
  return kFormActions[static_cast<std::size_t>(action)];
}

// The model each choice of the model chooses; nothing for the other actions.
constexpr std::optional<TemperatureModel> ModelChosenBy(FormAction action) {
  switch (action) {
    case FormAction::Levels:
      return TemperatureModel::Levels;
    case FormAction::AnyTemperature:
      return TemperatureModel::Any;
    case FormAction::Balance:
      return TemperatureModel::Balance;
    default:
      return std::nullopt;
  }
}

// The choice that chooses `model`.
constexpr FormAction ModelAction(TemperatureModel model) {
  switch (model) {
    case TemperatureModel::Any:
      return FormAction::AnyTemperature;
    case TemperatureModel::Balance:
      return FormAction::Balance;
    case TemperatureModel::Levels:
      break;
  }
  return FormAction::Levels;
}

// The choices of the model are switches, always offered, next to one another (one group in the
// menu, one radio group in the bar), and each model has exactly one.
constexpr bool ModelChoicesAreOneGroup() {
  std::size_t first = kFormActions.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < kFormActions.size(); ++i) {
    const FormActionRow& row = kFormActions[i];
    if (row.modelChoice != ModelChosenBy(row.action).has_value()) {
      return false;
    }
    if (!row.modelChoice) {
      continue;
    }
    if (!row.checkable || row.needsResults ||
        ModelAction(*ModelChosenBy(row.action)) != row.action) {
      return false;
    }
    first = std::min(first, i);
    ++count;
    if (i != first + count - 1) {
      return false;
    }
  }
  return count == 3;
}
static_assert(ModelChoicesAreOneGroup(), "the choices of the model are one exclusive group");

// The only switches are the choices of the model.
constexpr bool SwitchesAreModelChoices() {
  for (const FormActionRow& row : kFormActions) {
    if (row.checkable != row.modelChoice) {
      return false;
    }
  }
  return true;
}
static_assert(SwitchesAreModelChoices(),
              "a switch beyond the model's choice needs a place of its own");

// An action's caption without the "…" that announces its dialog: the dialog's title, and the
// caption where its shortcut follows it.
constexpr std::string_view CaptionWithoutEllipsis(std::string_view caption) {
  constexpr std::string_view kEllipsis = "…";
  if (caption.ends_with(kEllipsis)) {
    caption.remove_suffix(kEllipsis.size());
  }
  return caption;
}
constexpr std::string_view CaptionWithoutEllipsis(FormAction action) {
  return CaptionWithoutEllipsis(ActionRow(action).caption);
}

// What Dopasuj prąd emisji does while the design shown is on a stock wire ("%1": the wire's
// diameter), where its tooltip says so.
inline constexpr std::string_view kMatchOnWireToolTip = DRAVELIN_TEXT(
    "Na drucie %1 mm: szuka napięcia żarzenia, przy którym drut daje wpisany prąd emisji jako "
    "rzeczywisty przez zakładaną trwałość.");

// The heading of the actions where they follow an entry field's own edit menu, and the name of
// the bar that offers them on the page.
inline constexpr std::string_view kFormActionsHeading = DRAVELIN_TEXT("Działania");

// The ways to the context menu, as the window's hint names them.
inline constexpr std::string_view kContextMenuWays =
    DRAVELIN_TEXT("Prawy przycisk myszy, klawisz Menu lub Shift+F10");

// The hint on the window's buttons, results and diagram, so that the menu is found: its ways,
// then each action with its shortcut, one a line, as the table holds them, and last the choice
// of language that ends the menu, in both languages as the menu captions it. A caption's "…" (a
// dialog follows) is left out, where the shortcut follows it in brackets.
// In `language`, the captions as the menu shows them.
inline std::string ContextMenuHint(Language language = Language::Polish) {
  std::string hint(Translate(language, kContextMenuWays));
  hint += ':';
  for (const FormActionRow& row : kFormActions) {
    hint.append("\n")
        .append(CaptionWithoutEllipsis(Translate(language, row.caption)))
        .append(" (")
        .append(row.shortcut)
        .append(")");
  }
  hint.append("\n").append(kLanguageChoiceCaption);
  return hint;
}

}  // namespace dravelin
