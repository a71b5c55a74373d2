// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout of Form1 as data: its 31 controls, one row each, in the order the window reads on
// screen. Form1 builds every control from this table in one loop; nothing about a control's
// place, text or focus is decided anywhere else.

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/quantities.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace dravelin {

enum class ControlKind {
  Label,        // fixed caption, wraps at spaces within its box
  ResultLabel,  // starts empty; the compute action writes one value into it
  TextField,    // single-line entry
  Button,
  PictureBox,  // shows a bitmap unscaled from its top-left, cut off at the box
};

enum class ButtonAction { Compute, Help };

// What the window addresses a control as: the entry field it is (or, for a label, the entry
// field it names), the result it shows, or the action its button runs. Plain captions, units
// and the picture have no role.
using ControlRole = std::variant<std::monostate, EntryField, ResultLabel, ButtonAction>;

// The layout is drawn in twips (1/1440 inch), 15 to the pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

constexpr QRect ToPixels(const TwipRect& twips) {
  return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
          twips.height / kTwipsPerPixel};
}

// The window itself: its title, and its place on the screen with the size of its inner area.
inline constexpr std::string_view kWindowTitle = DRAVELIN_TEXT("Obliczanie Dravelin");
// Added to the title while the design follows the model of any temperature between the levels.
inline constexpr std::string_view kAnyTemperatureTitleSuffix =
    DRAVELIN_TEXT(" – dowolna temperatura");
// Added to the title while the design follows the heat balance along the wire; its settings
// follow where they are not the defaults.
inline constexpr std::string_view kBalanceTitleSuffix = DRAVELIN_TEXT(" – bilans cieplny");
// What the results' descriptions add under the balance: the temperature is the hottest point's,
// the emission is integrated along the filament, cooled ends included.
inline constexpr std::string_view kBalanceHottestNote =
    DRAVELIN_TEXT("Bilans cieplny: temperatura najgorętszego punktu, w połowie przęsła.");
inline constexpr std::string_view kBalanceEmissionNote = DRAVELIN_TEXT(
    "Bilans cieplny: emisja scałkowana wzdłuż włókna, od podpory do podpory, z końcami "
    "chłodzonymi.");
// Between the title and the real emission Dopasuj was asked for, while the fields hold what it
// wrote.
inline constexpr std::string_view kTitleSeparator = " – ";
// That requirement, in the title, beside the emission result and on the page ("%1": the figure).
inline constexpr std::string_view kRequiredEmissionText =
    DRAVELIN_TEXT("żądana emisja rzeczywista: %1 mA");
// The colour of results that cannot be used (a negative effective length and the emission it
// gives), in the window and on the page: a dark red, 6.4:1 against the window's grey.
inline constexpr std::string_view kWarningColour = "#b00000";
// Said by the results, in the window and on the page, once an entry is edited after they were
// shown: they stay, dimmed, until the next Oblicz, Dopasuj or change of model shows a design.
inline constexpr std::string_view kStaleResultsText = DRAVELIN_TEXT(
    "Dane zmieniono po obliczeniu: wyniki dotyczą poprzednich danych. Naciśnij Oblicz, aby je "
    "przeliczyć.");
// How much of the window's background the dimmed results' colour takes, in percent.
inline constexpr int kStaleResultsFade = 55;
// A caption longer than its box in the language shown is first narrowed, in steps of its width
// in percent down to the narrowest, and only then made smaller: the window and the page alike.
inline constexpr int kNarrowestCaptionStretch = 84;
inline constexpr int kCaptionStretchStep = 4;
inline constexpr TwipRect kWindowFrame{1980, 1560, 7080, 5325};
static_assert(kWindowFrame.left % kTwipsPerPixel == 0 && kWindowFrame.top % kTwipsPerPixel == 0 &&
                  kWindowFrame.width % kTwipsPerPixel == 0 &&
                  kWindowFrame.height % kTwipsPerPixel == 0,
              "the window lies on whole pixels");

struct ControlRow {
  std::string_view name;  // the control's objectName
  ControlKind kind;
  TwipRect twips;
  // UTF-8. The text at start: a label's caption, a button's caption with its "&" access key, or
  // for the picture box the resource it shows. Empty for entry fields and result labels.
  std::string_view content;
  int tabIndex;  // 0 to 30, each once; only fields and buttons take the focus
  ControlRole role = {};
};

constexpr std::string_view CaptionOf(EntryField field) {
  return std::ranges::find(kEntryCaptions, field, &EntryCaption::field)->caption;
}

constexpr const ResultRow& ResultRowOf(ResultLabel label) {
  return *std::ranges::find(kResultRows, label, &ResultRow::label);
}
constexpr std::string_view CaptionOf(ResultLabel label) {
  return ResultRowOf(label).caption;
}
constexpr std::string_view UnitOf(ResultLabel label) {
  return ResultRowOf(label).unit;
}

// The results an unusable design makes meaningless, shown in the warning colour: the effective
// length that came out negative, and the emission it gives.
constexpr bool MarkedWhenUnusable(ResultLabel label) {
  return label == ResultLabel::Ls || label == ResultLabel::Ier;
}

// The most characters an entry field takes, typed or pasted: Qt's own limit for a line edit,
// written here so that the web page's fields hold the same.
inline constexpr int kEntryMaxLength = 32767;

inline constexpr std::string_view kDiagramResource = ":/dravelin/diagram.bmp";
// What the diagram is and shows, for whoever cannot see it: the window's screen readers and the
// page's alternative text.
inline constexpr std::string_view kDiagramName = DRAVELIN_TEXT("Schemat katody");
inline constexpr std::string_view kDiagramDescription = DRAVELIN_TEXT(
    "Temperatura T wzdłuż katody: powyżej Tmin tylko na skutecznej długości Lsk, na chłodzonych "
    "końcach poniżej; napięcie żarzenia Uż między końcami katody.");

constexpr std::array<ControlRow, 31> LayOutControls() {
  using Kind = ControlKind;
  using enum EntryField;
  using enum ResultLabel;
  using enum ButtonAction;
  // clang-format off
  return {{
      // name          kind              left  top   width height  content        tab  role
      // The input row: each caption above its field.
      {"Label1",     Kind::Label,       {240,  120,  1215, 375},  CaptionOf(Ie),     0,  Ie},
      {"TIe",        Kind::TextField,   {240,  600,  1095, 285},  {},                1,  Ie},
      {"Label2",     Kind::Label,       {1800, 120,  975,  375},  CaptionOf(T),      2,  T},
      {"TT",         Kind::TextField,   {1800, 600,  855,  285},  {},                3,  T},
      {"Label3",     Kind::Label,       {3120, 240,  1695, 255},  CaptionOf(U),      4,  U},
      {"TU",         Kind::TextField,   {3120, 600,  855,  285},  {},                5,  U},
      // The result block: caption, value and unit on each row.
      {"Label4",     Kind::Label,       {240,  1200, 1455, 255},  CaptionOf(Tteor),  8},
      {"LabelTteor", Kind::ResultLabel, {1680, 1200, 1095, 255},  {},                7,  Tteor},
      {"Label9",     Kind::Label,       {2880, 1200, 255,  255},  UnitOf(Tteor),     17},
      {"Label5",     Kind::Label,       {240,  1560, 1335, 255},  CaptionOf(Temp),   9},
      {"LabelTemp",  Kind::ResultLabel, {1680, 1560, 1095, 255},  {},                10, Temp},
      {"Label10",    Kind::Label,       {2880, 1560, 255,  255},  UnitOf(Temp),      18},
      {"Label7",     Kind::Label,       {240,  1920, 1215, 255},  CaptionOf(d),      14},
      {"Labeld",     Kind::ResultLabel, {1680, 1920, 1095, 255},  {},                13, d},
      {"Label11",    Kind::Label,       {2880, 1920, 615,  255},  UnitOf(d),         19},
      {"Label6",     Kind::Label,       {240,  2280, 1095, 255},  CaptionOf(I),      12},
      {"LabelI",     Kind::ResultLabel, {1680, 2280, 1095, 255},  {},                11, I},
      {"Label12",    Kind::Label,       {2880, 2280, 375,  255},  UnitOf(I),         20},
      {"Label8",     Kind::Label,       {240,  2760, 1215, 495},  CaptionOf(Lk),     16},
      {"LabelLk",    Kind::ResultLabel, {1680, 2880, 1095, 375},  {},                15, Lk},
      {"Label13",    Kind::Label,       {2880, 2880, 495,  255},  UnitOf(Lk),        21},
      {"Label14",    Kind::Label,       {240,  3360, 1215, 495},  CaptionOf(Ls),     23},
      {"LabelLs",    Kind::ResultLabel, {1680, 3480, 1215, 375},  {},                22, Ls},
      {"Label15",    Kind::Label,       {2880, 3480, 375,  255},  UnitOf(Ls),        24},
      {"Label16",    Kind::Label,       {240,  3960, 1335, 495},  CaptionOf(Ier),    25},
      {"LabelIer",   Kind::ResultLabel, {1680, 4080, 1095, 255},  {},                26, Ier},
      {"Label17",    Kind::Label,       {2880, 4080, 375,  255},  UnitOf(Ier),       27},
      // The diagram beside the result block.
      {"Picture1",   Kind::PictureBox,  {3360, 1080, 3615, 3015}, kDiagramResource,  29},
      // The bottom row.
      {"Command1",   Kind::Button,      {240,  4680, 1455, 495},  DRAVELIN_TEXT("&Oblicz"),         6,  Compute},
      {"Command2",   Kind::Button,      {1920, 4680, 1455, 495},  DRAVELIN_TEXT("&Pomoc"),          28, Help},
      {"Label18",    Kind::Label,       {5280, 4680, 1575, 375},  "Tarvolin 1.04.2006", 30},
  }};
  // clang-format on
}

inline constexpr std::array<ControlRow, 31> kControls = LayOutControls();

// The same diagram lettered in English: "Ls" and "U" where the Polish one writes "Lsk" and "Uż".
inline constexpr std::string_view kEnglishDiagramResource = ":/dravelin/diagram-en.bmp";

// A picture of the control table as it is shown in `language`: the diagram is lettered in it.
constexpr std::string_view PictureIn(std::string_view resource, Language language) {
  if (language == Language::English && resource == kDiagramResource) {
    return kEnglishDiagramResource;
  }
  return resource;
}

namespace controls_checks {

constexpr bool OnWholePixels() {
  return std::ranges::all_of(kControls, [](const ControlRow& c) {
    const TwipRect& r = c.twips;
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 &&
           r.width % kTwipsPerPixel == 0 && r.height % kTwipsPerPixel == 0;
  });
}

constexpr bool TabIndicesArePermutation() {
  std::array<bool, kControls.size()> seen{};
  for (const ControlRow& c : kControls) {
    if (c.tabIndex < 0 || c.tabIndex >= static_cast<int>(seen.size()) || seen[c.tabIndex]) {
      return false;
    }
    seen[c.tabIndex] = true;
  }
  return true;
}

template <typename Role, std::size_t N>
constexpr bool EachOnceAs(ControlKind kind) {
  std::array<int, N> count{};
  for (const ControlRow& c : kControls) {
    if (c.kind == kind) {
      // holds_alternative and get, not get_if: GCC cannot evaluate get_if's null check in a
      // constant expression when the sanitizers instrument it.
      if (!std::holds_alternative<Role>(c.role)) {
        return false;
      }
      ++count[static_cast<std::size_t>(std::get<Role>(c.role))];
    }
  }
  return std::ranges::all_of(count, [](int n) { return n == 1; });
}

static_assert(OnWholePixels(), "every position and size is a whole number of pixels");
static_assert(TabIndicesArePermutation(), "tab indices run from 0 to 30, each used once");
static_assert(EachOnceAs<EntryField, 3>(ControlKind::TextField), "one field per entry");
static_assert(EachOnceAs<ResultLabel, kResultCount>(ControlKind::ResultLabel),
              "one label per result");
static_assert(EachOnceAs<ButtonAction, 2>(ControlKind::Button), "one button per action");

}  // namespace controls_checks

}  // namespace dravelin
