// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1, the program's one window: three entry fields, seven result labels, the diagram and the
// two buttons, laid out from the control table in window/controls.h. "Oblicz" runs the compute
// action and "Pomoc" the help action. The designer's further actions (window/form_actions.h)
// come with their shortcuts and in a context menu: the right button, the Menu key or Shift+F10;
// in an entry field the same three give the field's own edit menu with the actions after it.
// The buttons, the results and the diagram name that menu in their tooltips.

#include "window/compute_action.h"
#include "window/controls.h"
#include "window/form_actions.h"
#include "window/language_choice.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace dravelin {

class ServiceWindow;

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // The locale reads the entries and writes the results; the user's own unless a test says. Its
  // symbols only: the language is `language` when the command line gives one (for this run,
  // not kept), otherwise the one last chosen in the menu (language_choice.h).
  explicit Form1(const QLocale& locale = QLocale::system(),
                 std::optional<Language> language = std::nullopt);
  ~Form1() override;

  Language language() const { return language_; }
  // Every text of the window, of its menu and of the "Katoda w pracy" window in `language`, at
  // once, and Qt's own; what opens later opens in it.
  void setLanguage(Language language);

  // Designs from now on under `model`, the balance with `balance` when given (the settings held
  // otherwise), and the results shown again under it, as the menu's model choice does (under the
  // balance also when only its settings changed).
  void setModel(TemperatureModel model, const std::optional<BalanceSettings>& balance = {});
  TemperatureModel model() const { return model_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class View;  // the window as the compute action sees it

  // The real emission Dopasuj was asked for, and the fields as it left them: while they still
  // hold that, the emission field holds an assumed emission, and a further Dopasuj matches the
  // same requirement again instead of taking that for a required one.
  struct Requirement {
    QString emission;  // as typed before Dopasuj
    float ier = 0;     // [mA]
    std::array<QString, kEntryCount> written;
  };

  QWidget* createControl(const ControlRow& row);
  void connectButton(QPushButton* button, ButtonAction action);
  void createActions();
  // The language choice's submenu, at the end of `menu`.
  void addLanguageMenu(QMenu& menu);
  // Keeps the language in use for the next start; says once a run when it cannot.
  void keepLanguage();
  void retranslate();
  void run(FormAction action);
  // The three models' actions as one exclusive choice.
  void createModelChoice();
  // The choice checked is the model's, whatever was pressed.
  void showModelChoice();
  // The heat balance, with the settings given in its dialog (and kept for the next start);
  // cancelled, the model stays as it was.
  void chooseBalance();
  // Keeps the balance's settings for the next start; says once a run when it cannot.
  void keepBalanceSettings();
  // Opens the "Katoda w pracy" window, or raises it when it is open.
  void showService();
  // Keeps a design just shown (nothing: the labels kept the earlier one). A design computed from
  // the fields (Oblicz, Dopasuj) or again under the other model takes the dimming away; one made
  // from the design shown (a stock wire) leaves it as it was.
  void keep(std::optional<Design> design, bool fromTheEntries = true);
  void popUpMenu(const QPoint& globalPosition);
  void popUpFieldMenu(QLineEdit* field, const QPoint& globalPosition);
  std::array<QString, kEntryCount> entryTexts() const;
  bool requirementHolds() const;
  void forgetRequirement();
  // An entry typed in or pasted: the requirement is forgotten and the results shown, which no
  // longer follow the fields, are dimmed.
  void entryEdited();
  // The title, the warning colour and the results' tooltips and descriptions, from the model,
  // the requirement and the design shown.
  void showState();

  NumberSymbols symbols_;  // the locale's, read once
  Language language_;
  QtTranslation qtTranslation_;
  std::array<QWidget*, kControls.size()> controls_{};          // by their row in kControls
  std::array<QLineEdit*, 3> fields_{};                         // by EntryField
  std::array<QLabel*, 3> fieldCaptions_{};                     // by EntryField
  std::array<QLabel*, kResultCount> results_{};                // by ResultLabel
  std::array<QAction*, kFormActions.size()> actions_{};        // by FormAction
  std::array<QAction*, kLanguages.size()> languageActions_{};  // as kLanguages orders them
  QPointer<QMenu> menu_;
  QPointer<ServiceWindow> service_;  // the window's own, closed and opened again as it is
  TemperatureModel model_ = TemperatureModel::Levels;
  // The balance's settings, read from the settings file when the balance is first chosen: nothing
  // of the balance is loaded before it is asked for.
  BalanceSettings balanceSettings_{};
  bool balanceSettingsRestored_ = false;
  // The design whose results the labels show: what is copied, saved and printed, whatever the
  // fields hold since.
  std::optional<Design> design_;
  std::optional<Requirement> requirement_;
  // An entry was edited since design_ was shown: its results stand dimmed.
  bool resultsStale_ = false;
  QString menuHint_;  // the tooltip that names the context menu
  bool languageNotKeptSaid_ = false;
  bool balanceNotKeptSaid_ = false;
};

}  // namespace dravelin
