// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number symbols of a few locales, as QLocale gives them (qt_locale_test holds the two
// together), for the tests of the shared rules that run without Qt.

#include "core/number_text.h"

#include <map>
#include <stdexcept>
#include <string>

namespace dravelin {

inline const std::map<std::string, NumberSymbols>& TestLocales() {
  static const std::map<std::string, NumberSymbols> kLocales{
      {"C", {".", "-", "+", "e", U'0'}},
      {"en_US", {".", "-", "+", "E", U'0'}},
      {"pl_PL", {",", "-", "+", "E", U'0'}},
      {"de_DE", {",", "-", "+", "E", U'0'}},
      {"fr_FR", {",", "-", "+", "E", U'0'}},
      {"sv_SE", {",", "\u2212", "+", "\u00d710^", U'0'}},
      {"ar_EG", {"\u066b", "\u061c-", "\u061c+", "\u0627\u0633", U'\u0660'}},
  };
  return kLocales;
}

inline const NumberSymbols& SymbolsFor(const std::string& name) {
  const auto found = TestLocales().find(name);
  if (found == TestLocales().end()) {
    throw std::invalid_argument("no test symbols for " + name);
  }
  return found->second;
}

}  // namespace dravelin
