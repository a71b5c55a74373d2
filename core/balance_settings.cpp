// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/balance_settings.h"

#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/results_text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace dravelin {

namespace {

// A whole number an int holds, read as the entries are; nothing for any other text.
std::optional<int> WholeNumber(std::string_view text, const NumberSymbols& symbols) {
  // Refused before parsing, so a text that HoldsThousandsDot reports never reaches ParseNumber and
  // cannot come out as some other number.
  if (HoldsThousandsDot(text, symbols)) {
    return std::nullopt;
  }
  const std::optional<double> number = ParseNumber(text, symbols);
  // The first test guards the dereferences after it, and the last keeps the cast below defined,
  // since converting a double outside int's range is not. 3.0 passes as 3 and 2.5 fails because it
  // truncates to 2. The limit is symmetric, so -2147483648 is refused although an int holds it.
  // Other negative numbers pass: ranges are left to CheckBalanceSettings.
  if (!number || !std::isfinite(*number) || std::trunc(*number) != *number ||
      std::fabs(*number) > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

// Refusals that belong to no single field share the support temperature's result after the switch.
// Without a default label, a compiler that warns of unhandled enumerators points here when a
// refusal is added.
BalanceField FieldOf(BalanceRefusal refusal) {
  switch (refusal) {
    case BalanceRefusal::SpansOutOfRange:
      return BalanceField::Spans;
    case BalanceRefusal::StrandsOutOfRange:
      return BalanceField::Strands;
    case BalanceRefusal::HottestOutOfRange:
      return BalanceField::HottestKelvin;
    case BalanceRefusal::SupportNotBelowHottest:
    case BalanceRefusal::SupportTooCold:
    case BalanceRefusal::None:
    case BalanceRefusal::NoFilament:
    case BalanceRefusal::CooledEndsTakeAll:
      break;
  }
  return BalanceField::SupportKelvin;
}

// A field of the stored line in the C locale's form, nothing else around it; nothing for any
// other text.
std::optional<double> StoredNumber(std::string_view field) {
  // The filter keeps out blanks, a decimal comma and words such as "inf" or "nan"; the order of
  // the characters is left to ParseNumber.
  if (field.empty() || field.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
    return std::nullopt;
  }
  return ParseNumber(field, MachineSymbols());
}

std::optional<int> StoredWholeNumber(std::string_view field) {
  // Stricter than WholeNumber alone: "3.0" stops here at the point. An empty field passes this
  // test and is left to WholeNumber.
  if (field.find_first_not_of("0123456789-") != std::string_view::npos) {
    return std::nullopt;
  }
  return WholeNumber(field, MachineSymbols());
}

// The fields are views into `line`, which must outlive them. Empty fields are kept: "a;;b" gives
// three, and a separator at the end gives a last empty one.
std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t to = line.find(separator, from);
    // After a closing separator `from` equals the line's size, which substr still accepts, giving
    // the empty last field.
    fields.push_back(line.substr(from, to == std::string_view::npos ? line.npos : to - from));
    if (to == std::string_view::npos) {
      return fields;
    }
    from = to + 1;
  }
}

}  // namespace

// Each text is read in turn and the first unreadable one ends the reading. The rule runs once, on
// the complete record, so ranges are judged only when every text has been read.
std::variant<BalanceSettings, BalanceSettingsRefusal> ReadBalanceSettings(
    const BalanceSettingsTexts& texts, const NumberSymbols& symbols) {
  BalanceSettings settings;
  settings.material = texts.material;
  // Not WholeNumber, as a support temperature may have a fraction; the thousands test therefore
  // has to be made here as well.
  const std::optional<double> support = HoldsThousandsDot(texts.supportKelvin, symbols)
                                            ? std::nullopt
                                            : ParseNumber(texts.supportKelvin, symbols);
  if (!support) {
    return BalanceSettingsRefusal{BalanceField::SupportKelvin, MessageId::BalanceSupportTooCold};
  }
  settings.supportKelvin = *support;
  const std::optional<int> spans = WholeNumber(texts.spans, symbols);
  if (!spans) {
    return BalanceSettingsRefusal{BalanceField::Spans, MessageId::BalanceSpansOutOfRange};
  }
  settings.spans = *spans;
  const std::optional<int> strands = WholeNumber(texts.strands, symbols);
  if (!strands) {
    return BalanceSettingsRefusal{BalanceField::Strands, MessageId::BalanceStrandsOutOfRange};
  }
  settings.strands = *strands;
  // Blank is a valid choice here, so it skips the reading and leaves the default in place.
  if (!TrimBlanks(texts.hottestKelvin).empty()) {
    const std::optional<int> hottest = WholeNumber(texts.hottestKelvin, symbols);
    if (!hottest) {
      return BalanceSettingsRefusal{BalanceField::HottestKelvin,
                                    MessageId::BalanceHottestOutOfRange};
    }
    settings.hottestKelvin = *hottest;
  }
  const BalanceRefusal refusal = CheckBalanceSettings(settings);
  if (refusal != BalanceRefusal::None) {
    // The dereference relies on MessageForBalanceRefusal having a message for every refusal but
    // None, which is excluded above.
    return BalanceSettingsRefusal{FieldOf(refusal), *MessageForBalanceRefusal(refusal)};
  }
  return settings;
}

BalanceSettingsTexts TextsOf(const BalanceSettings& settings, const NumberSymbols& symbols) {
  BalanceSettingsTexts texts;
  texts.supportKelvin = SupportTemperatureFigure(settings.supportKelvin, symbols);
  texts.spans = FormatInteger(settings.spans, symbols);
  texts.strands = FormatInteger(settings.strands, symbols);
  texts.material = settings.material;
  // Left empty when unset, which ReadBalanceSettings takes as no temperature given.
  if (settings.hottestKelvin) {
    texts.hottestKelvin = FormatInteger(*settings.hottestKelvin, symbols);
  }
  return texts;
}

std::string StoredBalanceSettings(const BalanceSettings& settings) {
  std::string line = SupportTemperatureFigure(settings.supportKelvin, MachineSymbols());
  line.append(";").append(std::to_string(settings.spans));
  line.append(";").append(std::to_string(settings.strands));
  line.append(";").append(NameOf(settings.material));
  // Written even when no temperature follows, because RestoredBalanceSettings accepts exactly five
  // fields.
  line.append(";");
  if (settings.hottestKelvin) {
    line.append(std::to_string(*settings.hottestKelvin));
  }
  return line;
}

BalanceSettings RestoredBalanceSettings(std::string_view stored) {
  const std::vector<std::string_view> fields = Split(stored, ';');
  if (fields.size() != 5) {
    return {};
  }
  const auto support = StoredNumber(fields[0]);
  const auto spans = StoredWholeNumber(fields[1]);
  const auto strands = StoredWholeNumber(fields[2]);
  const auto material = FilamentMaterialNamed(fields[3]);
  const auto hottest = fields[4].empty() ? std::optional<int>() : StoredWholeNumber(fields[4]);
  // An empty last field means no temperature was set; only a filled one that cannot be read spoils
  // the line. One bad field discards all the others too.
  if (!support || !spans || !strands || !material || (!fields[4].empty() && !hottest)) {
    return {};
  }
  // The values go in by position, so they must follow the member order of BalanceSettings; spans
  // and strands are both int, and swapping them would still compile.
  BalanceSettings settings{*support, *spans, *strands, *material, hottest};
  // A line can be readable and still break the rule, so it is checked again before use.
  return CheckBalanceSettings(settings) == BalanceRefusal::None ? settings : BalanceSettings{};
}

std::string SettingsBesideDefaults(const BalanceSettings& settings, const NumberSymbols& symbols,
                                   Language language) {
  const BalanceSettings defaults;
  std::vector<std::string> parts;
  if (settings.supportKelvin != defaults.supportKelvin) {
    parts.push_back(TranslateWith(language, DRAVELIN_TEXT("podpory %1 K"),
                                  {SupportTemperatureFigure(settings.supportKelvin, symbols)}));
  }
  if (settings.spans != defaults.spans) {
    parts.push_back(TranslateWith(language, DRAVELIN_TEXT("przęsła %1"),
                                  {FormatInteger(settings.spans, symbols)}));
  }
  if (settings.strands != defaults.strands) {
    parts.push_back(TranslateWith(language, DRAVELIN_TEXT("żyły %1"),
                                  {FormatInteger(settings.strands, symbols)}));
  }
  if (settings.material != defaults.material) {
    parts.push_back(MaterialName(settings.material, language));
  }
  // Tested for presence rather than against the default: any temperature given is listed.
  if (settings.hottestKelvin) {
    parts.push_back(TranslateWith(language, DRAVELIN_TEXT("najgorętszy punkt %1 K"),
                                  {FormatInteger(*settings.hottestKelvin, symbols)}));
  }
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) {
      text.append(", ");
    }
    text.append(part);
  }
  return text;
}

}  // namespace dravelin
