// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Bilans cieplny…" does: the heat balance's settings asked for in a dialog of their own,
// numbers in the locale's form, the settings in use offered first. Settings the one rule refuses
// (ReadBalanceSettings) are refused with its message, and the dialog comes again with the texts
// as typed, the refused field focused, until they are given or the designer cancels.

#include "core/balance_settings.h"
#include "core/language.h"
#include "core/number_text.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace dravelin {

// The window as the action sees it: written so that it runs the same on a test's fake.
class BalanceSettingsView {
 public:
  // The window's own enabled state: a disabled window ignores the action.
  virtual bool isEnabled() const = 0;
  // Modal: the settings' texts as given, or nothing when the designer cancels. `texts` are what
  // the fields hold at first, `focused` the field that has the focus.
  virtual std::optional<BalanceSettingsTexts> askBalanceSettings(const BalanceSettingsTexts& texts,
                                                                 BalanceField focused) = 0;
  // Modal: returns once the user has closed the box.
  virtual void showWarning(const QString& prompt, const QString& title) = 0;
  // The language the dialog and the boxes are worded in.
  virtual Language language() const = 0;

 protected:
  ~BalanceSettingsView() = default;
};

// The settings given, or nothing when the designer cancels; `shown` those in use.
std::optional<BalanceSettings> RunBalanceSettingsAction(BalanceSettingsView& view,
                                                        const BalanceSettings& shown,
                                                        const NumberSymbols& symbols);

// The dialog itself, titled by its action without the "…": a field for Ts, N and M each, the
// material's list, and the hottest point "najgorętsza trwała" or at the temperature typed
// (typing one chooses it). Its controls are named as the page's dialog names its inputs
// (Tsupport, Spans, Strands, Material, AtTemperature), the hottest point's choices
// HottestThatLasts and HottestTyped.
class BalanceDialog final : public QDialog {
  Q_OBJECT

 public:
  BalanceDialog(const BalanceSettingsTexts& texts, BalanceField focused, Language language,
                QWidget* parent);

  BalanceSettingsTexts texts() const;

 private:
  QLineEdit* support_;
  QLineEdit* spans_;
  QLineEdit* strands_;
  QComboBox* material_;
  QRadioButton* thatLasts_;
  QRadioButton* typed_;
  QLineEdit* hottest_;
};

}  // namespace dravelin
