// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's page on the balance, "Temperatura wzdłuż włókna": the temperature and the emission
// along one span, and the balance's figures beside them.

#include "core/sheet_pages.h"

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/results_text.h"
#include "core/sheet_svg.h"

#include <string>
#include <string_view>

namespace dravelin::sheet {

// Draws the page from top to bottom with one running height, y, which each part moves on before
// the next is placed: heading and design summary, chart, the balance's figures as rows, then a
// wrapped note. The design must hold a balance, because the power rows dereference it without a
// check.
void ProfilePage(SvgWriter& svg, const Design& design, const NumberSymbols& symbols,
                 const SheetStamp& stamp, Language language) {
  const NumberSymbols& s = symbols;
  const auto translated = [language](std::string_view polish) {
    return Translate(language, polish);
  };
  double y =
      PageHeading(svg, Translate(language, kProfileTitle), design, s, stamp, "profile-", language);
  svg.Text(kLeft, y - 2, DesignSummary(design, s, language), "id=\"profile-design\"");
  y += 6;
  SectionTitle(svg, kLeft, y, translated(DRAVELIN_TEXT("Jedno przęsło od podpory do podpory")));
  ProfileChart(svg, design, s, kLeft, y + 2, language);
  // The first 2 repeats the chart's own offset from the section title, so the two change together;
  // the 6 is the gap below the chart.
  y += 2 + kProfileChartHeight + 6;
  SectionTitle(svg, kLeft, y, translated(DRAVELIN_TEXT("Bilans cieplny")));
  // Captures y by reference and steps it before drawing, so y stays on the last row written.
  // Values are anchored at their end, which lines up their right edges at 140 whatever their
  // length.
  const auto row = [&](const std::string& label, const std::string& value, const std::string& id) {
    y += kRowHeight;
    svg.Text(kLeft, y, label);
    std::string attributes = "text-anchor=\"end\" id=\"";
    attributes += id;
    attributes += '"';
    svg.Text(140, y, value, attributes);
  };
  row(std::string(translated(kMaterialCaption)),
      MaterialName(design.balanceSettings.material, language), "profile-material");
  const auto figures = ProfileFigures(design, s, language);
  // The ids count positions from 0, so a figure inserted earlier in the list renumbers those after
  // it.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    row(figures[i].label, figures[i].value, "profile-figure-" + std::to_string(i));
  }
  // Where the heating power goes: out as radiation, and into the supports.
  const BalanceDesign& balance = *design.balance;
  const auto watts = [&s](double value) { return FormatSignificant(value, 4, s) + " W"; };
  row(std::string(translated(kHeatingPowerRow.caption)), watts(balance.P), "profile-power");
  row(std::string(translated(DRAVELIN_TEXT("moc wypromieniowana:"))), watts(balance.radiated),
      "profile-radiated");
  row(std::string(translated(DRAVELIN_TEXT("moc odprowadzona do podpór:"))),
      watts(balance.conducted), "profile-conducted");
  y += 2;
  // The translated text is what gets wrapped, so the number of lines can differ between languages.
  for (const std::string& line : WrappedAtSpaces(
           translated(DRAVELIN_TEXT(
               "Długość chłodzona końca Lcend = (Lk − Ls) / 2N, gdzie Ls = Ier / (M·J(Tm)·π·d): "
               "długość, która w całości w temperaturze Tm dałaby ten sam prąd emisji. Spadek "
               "napięcia na końcu dVend: o tyle mniej napięcia bierze katoda niż drut o tej "
               "samej długości w całości w temperaturze Tm, na każdy koniec.")),
           110)) {
    // With the 2 added above, the first line sits 6.2 below the last row.
    y += 4.2;
    svg.Text(kLeft, y, line, "class=\"profile-note\" font-size=\"2.9\"");
  }
}

}  // namespace dravelin::sheet
