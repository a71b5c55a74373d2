// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The captions of the entry fields and of the result rows, shared by the window and
// dravelin-calc so that both name every quantity alike. UTF-8.

#include "core/catalogue.h"
#include "core/quantities.h"

#include <array>
#include <string_view>

namespace dravelin {

struct EntryCaption {
  EntryField field;
  std::string_view caption;
};

inline constexpr std::array<EntryCaption, 3> kEntryCaptions{{
    {EntryField::Ie, DRAVELIN_TEXT("zakładany prąd emisji [mA]:")},
    {EntryField::T, DRAVELIN_TEXT("zakładana trwałość [h]:")},
    {EntryField::U, DRAVELIN_TEXT("napięcie żarzenia [V]:")},
}};

struct ResultRow {
  ResultLabel label;
  std::string_view caption;
  std::string_view unit;
};

// In the order in which the window shows them, top to bottom: the diameter stands above the
// heating current, though the action writes the current first.
inline constexpr std::array<ResultRow, kResultCount> kResultRows{{
    {ResultLabel::Tteor, DRAVELIN_TEXT("trwałość obliczona:"), "[h]"},
    {ResultLabel::Temp, DRAVELIN_TEXT("temperatura pracy:"), "[K]"},
    {ResultLabel::d, DRAVELIN_TEXT("średnica katody:"), "[mm]"},
    {ResultLabel::I, DRAVELIN_TEXT("prąd żarzenia:"), "[A]"},
    {ResultLabel::Lk, DRAVELIN_TEXT("geometryczna długość katody:"), "[cm]"},
    {ResultLabel::Ls, DRAVELIN_TEXT("skuteczna długość katody:"), "[cm]"},
    {ResultLabel::Ier, DRAVELIN_TEXT("prąd emisji obliczony:"), "[mA]"},
}};

// The heating power, shown beside the seven results where the design at any temperature is
// shown as text: it is what that model saves.
inline constexpr std::string_view kHeatingPowerCaption = DRAVELIN_TEXT("moc żarzenia:");
inline constexpr std::string_view kHeatingPowerUnit = "[W]";

// Beyond the window's seven, as the sheet and the copied results show them.
struct FigureCaption {
  std::string_view caption;
  std::string_view unit;
};
inline constexpr FigureCaption kHeatingPowerRow{kHeatingPowerCaption, kHeatingPowerUnit};
inline constexpr FigureCaption kEmissionPerWattRow{DRAVELIN_TEXT("emisja na wat Ier/P:"), "[mA/W]"};

// While the emission field holds the assumed emission Dopasuj wrote there: the real emission the
// designer asked for, and how far the calculated emission lies from it.
inline constexpr FigureCaption kRequiredEmissionRow{DRAVELIN_TEXT("żądana emisja rzeczywista:"),
                                                    "[mA]"};
inline constexpr FigureCaption kRequiredEmissionDeviationRow{
    DRAVELIN_TEXT("odchyłka od żądanej emisji:"), "[%]"};

// The button that closes a dialog without doing what it asks, where the front end draws its own.
inline constexpr std::string_view kCancelCaption = DRAVELIN_TEXT("Anuluj");

// The caption of the temperature model's description (ModelDescription).
inline constexpr std::string_view kModelCaption = DRAVELIN_TEXT("model:");

// The balance's own figures after the seven results and P, in the order they are shown.
inline constexpr FigureCaption kSupportTemperatureRow{DRAVELIN_TEXT("temperatura podpór Ts:"),
                                                      "[K]"};
inline constexpr FigureCaption kSpansRow{DRAVELIN_TEXT("przęsła szeregowo N:"), "[–]"};
inline constexpr FigureCaption kStrandsRow{DRAVELIN_TEXT("żyły równolegle M:"), "[–]"};
inline constexpr std::string_view kMaterialCaption = DRAVELIN_TEXT("materiał:");
inline constexpr FigureCaption kEndVoltageRow{DRAVELIN_TEXT("spadek napięcia na końcu dVend:"),
                                              "[V]"};
inline constexpr FigureCaption kCooledEndRow{DRAVELIN_TEXT("długość chłodzona końca Lcend:"),
                                             "[cm]"};
// The share of the heating power the supports take by conduction.
inline constexpr FigureCaption kConductedShareRow{
    DRAVELIN_TEXT("moc żarzenia odprowadzona do podpór:"), "[%]"};

// The filament's material in words, by FilamentMaterial.
inline constexpr std::array<std::string_view, 2> kMaterialNames{DRAVELIN_TEXT("wolfram"),
                                                                DRAVELIN_TEXT("wolfram torowany")};

}  // namespace dravelin
