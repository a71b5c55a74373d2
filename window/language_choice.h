// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's language as the user chose it: kept for the next start in the user's settings
// (~/.config/Dravelin/dravelin.conf, QSettings' standard place), Polish while nothing is kept;
// and Qt's own texts (the file and print dialogs, a field's edit menu) in the same language.

#include "calculation/heat_balance.h"
#include "core/language.h"

#include <QString>
#include <memory>
#include <optional>

class QTranslator;

namespace dravelin {

// The names QSettings files the settings under; main sets them as the application's too.
inline constexpr char kSettingsOrganization[] = "Dravelin";
inline constexpr char kSettingsApplication[] = "dravelin";

// The language kept by the menu's last choice; Polish when none is kept or it is not one Dravelin
// speaks.
Language SavedLanguage();

// Keeps `language` for the next start. Nothing when it is kept; otherwise where and why not, the
// system's reason worded in `wording` ("/home/u/.config/Dravelin/dravelin.conf: Read-only file
// system"): a settings folder that cannot be made or written, a full disk.
std::optional<QString> SaveLanguage(Language language, Language wording);

// The heat balance's settings as the dialog last gave them (core/balance_settings.h, one line
// next to the language); the defaults when none are kept, or the line kept is not one the
// settings read back from (a file edited by hand, another version's).
BalanceSettings SavedBalanceSettings();

// Keeps `settings` for the next start. Nothing when they are kept; otherwise where and why not,
// as SaveLanguage says it.
std::optional<QString> SaveBalanceSettings(const BalanceSettings& settings, Language wording);

// Qt's own catalogue for a language: Qt's texts are English without one. Installed for Polish
// (qtbase_pl.qm from Qt's translations folder, Debian's qt6-translations-l10n), removed for
// English. Where the file is missing, Qt's texts stay English.
class QtTranslation {
 public:
  QtTranslation();
  ~QtTranslation();
  QtTranslation(const QtTranslation&) = delete;
  QtTranslation& operator=(const QtTranslation&) = delete;

  void follow(Language language);

 private:
  std::unique_ptr<QTranslator> polish_;  // loaded on the first need, kept once loaded
  bool installed_ = false;
};

}  // namespace dravelin
