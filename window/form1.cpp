// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1.h"

#include "core/captions.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "core/service.h"

#include <algorithm>
#include <vector>

#include "core/balance_settings.h"
#include "window/balance_dialog.h"
#include "window/form_texts.h"
#include "window/help_action.h"
#include "window/match_action.h"
#include "window/message_box.h"
#include "window/service_window.h"
#include "window/sheet_actions.h"
#include "window/window_font.h"
#include "window/wire_action.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace dravelin {

namespace {

// The diagram is a BMP, which Qt reads itself. Saying so, and not letting the reader guess,
// spares loading every image-format plugin at start only to ask each whether it knows the file.
QPixmap ReadBitmap(const QString& path) {
  QImageReader reader(path, "bmp");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

template <typename Enum>
std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

}  // namespace

class Form1::View final : public WireView, public BalanceSettingsView {
 public:
  explicit View(Form1& form) : form_(form) {}

  bool isEnabled() const override { return form_.isEnabled(); }
  QString entryText(EntryField field) const override {
    return form_.fields_[IndexOf(field)]->text();
  }
  void setEntryText(EntryField field, const QString& text) override {
    form_.fields_[IndexOf(field)]->setText(text);
  }
  void setResultText(ResultLabel label, const QString& text) override {
    ShowWhole(*form_.results_[IndexOf(label)], text, form_.font());
  }
  void showWarning(const QString& prompt, const QString& title) override {
    ShowMessageBox(&form_, title, prompt);
  }
  Language language() const override { return form_.language_; }
  std::optional<QString> askWireDiameter(const QString& text) override {
    const Language language = form_.language_;
    QInputDialog dialog(&form_);
    dialog.setObjectName(QStringLiteral("WireDialog"));
    dialog.setFont(form_.font());
    dialog.setWindowTitle(FromUtf8(
        CaptionWithoutEllipsis(Translate(language, ActionRow(FormAction::StockWire).caption))));
    dialog.setLabelText(Translated(language, kWireDiameterPrompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text);
    dialog.setCancelButtonText(Translated(language, kCancelCaption));
    if (dialog.exec() != QDialog::Accepted) {
      return std::nullopt;
    }
    return dialog.textValue();
  }
  std::optional<BalanceSettingsTexts> askBalanceSettings(const BalanceSettingsTexts& texts,
                                                         BalanceField focused) override {
    BalanceDialog dialog(texts, focused, form_.language_, &form_);
    dialog.setFont(form_.font());
    if (dialog.exec() != QDialog::Accepted) {
      return std::nullopt;
    }
    return dialog.texts();
  }

 private:
  Form1& form_;
};

Form1::Form1(const QLocale& locale, std::optional<Language> language)
    : symbols_(SymbolsOf(locale)), language_(language.value_or(SavedLanguage())) {
  qtTranslation_.follow(language_);
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(QIcon(QStringLiteral(":/dravelin/dravelin.ico")));
  setFont(WindowFont());
  const QRect frame = ToPixels(kWindowFrame);
  setFixedSize(frame.size());  // nothing in the window follows a change of size
  move(frame.topLeft());

  std::array<QWidget*, kControls.size()> byTabIndex{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    controls_[i] = createControl(kControls[i]);
    byTabIndex[static_cast<std::size_t>(kControls[i].tabIndex)] = controls_[i];
  }
  // Only the fields and the buttons take the focus, so the chain of all 31 reduces to
  // TIe, TT, TU, Command1, Command2 and wraps around.
  for (std::size_t i = 1; i < byTabIndex.size(); ++i) {
    setTabOrder(byTabIndex[i - 1], byTabIndex[i]);
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fieldCaptions_[i]->setBuddy(fields_[i]);  // the caption names the field to screen readers
    fields_[i]->installEventFilter(this);     // for its context menu
    // An entry the user changes is a new requirement, whatever Dopasuj was asked before.
    connect(fields_[i], &QLineEdit::textEdited, this, &Form1::entryEdited);
  }
  fields_[IndexOf(EntryField::Ie)]->setFocus();
  createActions();
  retranslate();  // the texts of every control and action, in the language chosen
}

Form1::~Form1() {
  delete menu_;  // a menu has no parent, so that the window holds only its 31 controls
}

void Form1::setLanguage(Language language) {
  if (language == language_) {
    return;
  }
  language_ = language;
  qtTranslation_.follow(language_);
  retranslate();
}

void Form1::retranslate() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlRow& row = kControls[i];
    if (row.kind == ControlKind::Label) {
      ShowCaption(*static_cast<QLabel*>(controls_[i]), Translated(language_, row.content),
                  FromUtf8(row.content), font());
    } else if (row.kind == ControlKind::Button) {
      static_cast<QPushButton*>(controls_[i])->setText(Translated(language_, row.content));
    } else if (row.kind == ControlKind::PictureBox) {
      static_cast<QLabel*>(controls_[i])
          ->setPixmap(ReadBitmap(FromUtf8(PictureIn(row.content, language_))));
    }
  }
  for (const FormActionRow& row : kFormActions) {
    actions_[IndexOf(row.action)]->setText(Translated(language_, row.caption));
  }
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    languageActions_[i]->setChecked(kLanguages[i].language == language_);
  }
  menuHint_ = QString::fromStdString(ContextMenuHint(language_));
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlKind kind = kControls[i].kind;
    if (kind == ControlKind::Button || kind == ControlKind::PictureBox) {
      controls_[i]->setToolTip(menuHint_);
    }
    if (kind == ControlKind::PictureBox) {
      controls_[i]->setAccessibleName(Translated(language_, kDiagramName));
      controls_[i]->setAccessibleDescription(Translated(language_, kDiagramDescription));
    }
  }
  if (service_ != nullptr) {
    service_->setLanguage(language_);
  }
  showState();  // the title, and the results' tooltips and descriptions
}

void Form1::keepLanguage() {
  const std::optional<QString> problem = SaveLanguage(language_, language_);  // for the next start
  // Said once: a folder that cannot take the settings now will not take them at the next choice.
  if (problem && !languageNotKeptSaid_) {
    languageNotKeptSaid_ = true;
    ShowMessageBox(this, MessageTitle(MessageId::LanguageNotKept, language_),
                   MessageText(MessageId::LanguageNotKept, language_).arg(*problem));
  }
}

void Form1::addLanguageMenu(QMenu& menu) {
  QMenu* languages = menu.addMenu(FromUtf8(kLanguageChoiceCaption));
  languages->setObjectName(QStringLiteral("LanguageMenu"));
  languages->setFont(font());
  for (QAction* action : languageActions_) {
    languages->addAction(action);
  }
}

void Form1::createActions() {
  // Each language in its own name, so that whoever cannot read the one in use finds his own.
  auto* languageGroup = new QActionGroup(this);
  languageGroup->setExclusive(true);
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const LanguageName& entry = kLanguages[i];
    auto* action = new QAction(FromUtf8(entry.name), languageGroup);
    action->setObjectName(QStringLiteral("Language_") + FromUtf8(entry.code));
    action->setCheckable(true);
    action->setChecked(entry.language == language_);
    connect(action, &QAction::triggered, this, [this, language = entry.language] {
      setLanguage(language);
      keepLanguage();
    });
    languageActions_[i] = action;
  }
  for (const FormActionRow& row : kFormActions) {
    auto* action = new QAction(this);  // worded by retranslate
    action->setObjectName(QString::fromUtf8(row.name));
    action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(row.checkable);
    action->setEnabled(!row.needsResults);
    addAction(action);  // the shortcut works without the menu
    if (!row.modelChoice) {
      connect(action, &QAction::triggered, this, [this, which = row.action] { run(which); });
    }
    actions_[IndexOf(row.action)] = action;
  }
  createModelChoice();
  // The keyboard's ways to the menu, over the fields too.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* opener = new QAction(this);
    opener->setShortcut(keys);
    opener->setShortcutContext(Qt::WindowShortcut);
    addAction(opener);
    connect(opener, &QAction::triggered, this, [this] {
      QWidget* focused = focusWidget() != nullptr ? focusWidget() : this;
      const QPoint below = focused->mapToGlobal(QPoint(0, focused->height()));
      if (auto* field = qobject_cast<QLineEdit*>(focused)) {
        popUpFieldMenu(field, below);  // as the right button gives it there
      } else {
        popUpMenu(below);
      }
    });
  }
}

// The three models as one exclusive group, the levels' checked at the start. The group may be
// left with none checked (its optional exclusion), so that the any temperature's shortcut, pressed
// again, goes back to the levels as the switch it was always did; the levels' pressed again stay
// chosen. The heat balance asks for its settings first (chooseBalance): its action is checked
// only once they are given.
void Form1::createModelChoice() {
  auto* group = new QActionGroup(this);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  QAction* levels = actions_[IndexOf(FormAction::Levels)];
  QAction* any = actions_[IndexOf(FormAction::AnyTemperature)];
  QAction* balance = actions_[IndexOf(FormAction::Balance)];
  for (QAction* choice : {levels, any, balance}) {
    group->addAction(choice);
  }
  levels->setChecked(true);
  const auto noneChecked = [levels, any, balance] {
    return !levels->isChecked() && !any->isChecked() && !balance->isChecked();
  };
  // Checked or unchecked, by the menu, a shortcut or a program: each state change is read here,
  // while the group has already unchecked the one it replaces.
  connect(levels, &QAction::toggled, this, [this, levels, noneChecked](bool on) {
    if (on) {
      setModel(TemperatureModel::Levels);
    } else if (noneChecked()) {
      levels->setChecked(true);
    }
  });
  connect(any, &QAction::toggled, this, [this, levels, noneChecked](bool on) {
    if (on) {
      setModel(TemperatureModel::Any);
    } else if (noneChecked()) {
      levels->setChecked(true);  // off, the levels again
    }
  });
  // Checked by the trigger before it is triggered, and checked or not as the settings are given.
  connect(balance, &QAction::triggered, this, [this] { chooseBalance(); });
}

void Form1::showModelChoice() {
  QAction* chosen = actions_[IndexOf(ModelAction(model_))];
  if (!chosen->isChecked()) {
    chosen->setChecked(true);  // the model is already model_: its switch only follows
  }
}

void Form1::chooseBalance() {
  if (!balanceSettingsRestored_) {
    balanceSettings_ = SavedBalanceSettings();
    balanceSettingsRestored_ = true;
  }
  View view(*this);
  const std::optional<BalanceSettings> given =
      RunBalanceSettingsAction(view, balanceSettings_, symbols_);
  if (!given) {
    showModelChoice();  // cancelled: the model stays as it was
    return;
  }
  balanceSettings_ = *given;
  keepBalanceSettings();
  setModel(TemperatureModel::Balance);
}

void Form1::keepBalanceSettings() {
  const std::optional<QString> problem = SaveBalanceSettings(balanceSettings_, language_);
  // Said once, as for the language: the folder that refused them will refuse them again.
  if (problem && !balanceNotKeptSaid_) {
    balanceNotKeptSaid_ = true;
    ShowMessageBox(this, MessageTitle(MessageId::BalanceSettingsNotKept, language_),
                   MessageText(MessageId::BalanceSettingsNotKept, language_).arg(*problem));
  }
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  popUpMenu(event->globalPos());  // children without a menu of their own pass the event here
}

// A field's own menu would leave out the designer's actions, and a window system that turns
// the Menu key into a context menu event would then open another menu than Shift+F10 does.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    const auto field = std::ranges::find(fields_, watched);
    if (field != fields_.end()) {
      popUpFieldMenu(*field, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::popUpMenu(const QPoint& globalPosition) {
  if (menu_ == nullptr) {
    menu_ = new QMenu;
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    menu_->setFont(font());
    menu_->setToolTipsVisible(true);  // Dopasuj says what it does on a wire
    for (QAction* action : actions_) {
      menu_->addAction(action);
    }
    menu_->addSeparator();
    addLanguageMenu(*menu_);
  }
  menu_->popup(globalPosition);
}

// The field's standard edit menu (undo, cut, copy, paste, select all), the designer's actions
// after it under their heading.
void Form1::popUpFieldMenu(QLineEdit* field, const QPoint& globalPosition) {
  QMenu* menu = field->createStandardContextMenu();  // the field's child, gone once closed
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setFont(font());
  menu->setToolTipsVisible(true);
  menu->addSection(Translated(language_, kFormActionsHeading));
  for (QAction* action : actions_) {
    menu->addAction(action);
  }
  menu->addSeparator();
  addLanguageMenu(*menu);
  menu->popup(globalPosition);
}

void Form1::run(FormAction action) {
  View view(*this);
  switch (action) {
    case FormAction::MatchEmission: {
      if (design_ && design_->wireDiameter) {
        // On the wire shown: the emission typed is the real one, the voltage is what is found.
        keep(
            RunMatchEmissionOnWireAction(view, *design_->wireDiameter, symbols_, model_, balanceSettings_));
        break;
      }
      const QString typed = fields_[IndexOf(EntryField::Ie)]->text();
      const std::optional<QString> remembered =
          requirementHolds() ? std::optional(requirement_->emission) : std::nullopt;
      std::optional<Design> design =
          RunMatchEmissionAction(view, symbols_, model_, remembered, balanceSettings_);
      if (design && design->requiredIer) {
        requirement_ = Requirement{remembered.value_or(typed), *design->requiredIer, entryTexts()};
      }
      keep(std::move(design));
      break;
    }
    case FormAction::Levels:
    case FormAction::AnyTemperature:
    case FormAction::Balance:
      break;  // the model's choice (createModelChoice)
    case FormAction::CopyResults:
      RunCopyResultsAction(*design_, symbols_, language_);
      break;
    case FormAction::SaveSheet:
      RunSaveSheetAction(this, *design_, symbols_, language_);
      break;
    case FormAction::PrintSheet:
      RunPrintSheetAction(this, *design_, symbols_, language_);
      break;
    case FormAction::ServiceView:
      showService();
      break;
    case FormAction::StockWire:
      keep(RunStockWireAction(view, *design_, symbols_, model_, balanceSettings_), false);
      break;
  }
}

// The results shown are computed again under the model now chosen, from the entries that gave
// them, so that the labels always follow the model the title names.
void Form1::setModel(TemperatureModel model, const std::optional<BalanceSettings>& balance) {
  if (balance) {
    balanceSettings_ = *balance;
    balanceSettingsRestored_ = true;  // given: the settings file is not read over them
  }
  if (model == model_ && model != TemperatureModel::Balance) {
    showModelChoice();
    return;  // the same model: the design shown is already its own
  }
  model_ = model;
  showModelChoice();
  if (!design_) {
    showState();
    return;
  }
  View view(*this);
  // A design on a stock wire stays on its wire; under the balance, with the settings now given.
  Design earlier = *design_;
  earlier.balanceSettings = balanceSettings_;
  const auto evaluation = Redesign(earlier, model);
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    // Results of the other model must not stand under this title.
    view.showWarning(MessageText(*refusal, language_), MessageTitle(*refusal, language_));
    for (QLabel* label : results_) {
      label->clear();
    }
    design_.reset();
    resultsStale_ = false;
    keep(std::nullopt);
    return;
  }
  const Design& redesigned = std::get<Design>(evaluation);
  if (redesigned.voltageFound) {
    // The voltage the wire now needs for the emission, in its field as Dopasuj writes it.
    view.setEntryText(EntryField::U,
                      QString::fromStdString(EntryFigure(redesigned, EntryField::U, symbols_)));
  }
  ShowDesign(view, redesigned, symbols_);
  keep(redesigned);
}

void Form1::keep(std::optional<Design> design, bool fromTheEntries) {
  if (design) {
    design_ = std::move(design);
    resultsStale_ = resultsStale_ && !fromTheEntries;
    // Oblicz on the fields Dopasuj wrote computes for the same requirement; a stock wire is
    // not chosen for it.
    if (!design_->requiredIer && !design_->wireDiameter && requirementHolds()) {
      design_->requiredIer = requirement_->ier;
    }
  }
  for (const FormActionRow& row : kFormActions) {
    if (row.needsResults) {
      actions_[IndexOf(row.action)]->setEnabled(design_.has_value());
    }
  }
  if (service_ != nullptr) {
    service_->showDesign(design_);
  }
  showState();
}

void Form1::showService() {
  if (service_ == nullptr) {
    service_ = new ServiceWindow(symbols_, this, language_);
    // The form's shortcuts work from this window too: Oblicz's results, the sheet and the wire
    // are what its table follows.
    for (QAction* action : actions_) {
      service_->addAction(action);
    }
    service_->showDesign(design_);
    service_->placeBeside(*this);
  }
  service_->show();
  service_->raise();
  service_->activateWindow();
}

std::array<QString, kEntryCount> Form1::entryTexts() const {
  return {fields_[0]->text(), fields_[1]->text(), fields_[2]->text()};
}

bool Form1::requirementHolds() const {
  return requirement_ && requirement_->written == entryTexts();
}

void Form1::forgetRequirement() {
  if (requirement_) {
    requirement_.reset();
    showState();
  }
}

void Form1::entryEdited() {
  const bool dims = design_.has_value() && !resultsStale_;
  resultsStale_ = resultsStale_ || dims;
  if (dims && !requirement_) {
    showState();
  }
  forgetRequirement();  // and shows the state where it holds one
}

void Form1::showState() {
  const auto requirementText = [this](float ier) {
    return QString::fromStdString(
        TranslateWith(language_, kRequiredEmissionText, {FormatSingle(ier, symbols_)}));
  };
  const QString separator = QString::fromUtf8(kTitleSeparator);
  std::vector<TitlePart> parts;
  if (model_ == TemperatureModel::Any) {
    const QString any = Translated(language_, kAnyTemperatureTitleSuffix);
    parts.push_back({any, any, 2});
  }
  // The balance's settings where they are not the defaults, left out first where there is no
  // room for them.
  if (model_ == TemperatureModel::Balance) {
    const QString balance = Translated(language_, kBalanceTitleSuffix);
    parts.push_back({balance, balance, 2});
    const std::string beside = SettingsBesideDefaults(balanceSettings_, symbols_, language_);
    if (!beside.empty()) {
      const QString settings = separator + QString::fromStdString(beside);
      parts.push_back({settings, settings, 3});
    }
  }
  // Where the designer sees it whatever the pointer and the focus are on: the emission field
  // then holds an assumed emission, and the title says what it stands for. The title bar gives
  // it in the notation of the results, the emission the design gives.
  if (requirementHolds()) {
    parts.push_back({separator + requirementText(requirement_->ier),
                     separator + QStringLiteral("Ier = ") +
                         QString::fromStdString(FormatSingle(requirement_->ier, symbols_)) +
                         QStringLiteral(" mA"),
                     0});
  }
  // The wire the design shown is made on, until a design by the book's method replaces it.
  if (design_ && design_->wireDiameter) {
    const QString wire =
        separator + QString::fromStdString(WireTitle(*design_->wireDiameter, symbols_, language_));
    parts.push_back({wire, wire, 1});
  }
  const QString name = Translated(language_, kWindowTitle);
  QString full = name;
  for (const TitlePart& part : parts) {
    full += part.full;
  }
  const QString title =
      TitleThatFits(name, parts, TitleMeasureFont(), width() - kTitleBarControlsWidth);
  setWindowTitle(title);
  QAction* match = actions_[IndexOf(FormAction::MatchEmission)];
  if (design_ && design_->wireDiameter) {
    match->setToolTip(QString::fromStdString(TranslateWith(
        language_, kMatchOnWireToolTip, {FormatSignificant(*design_->wireDiameter, 6, symbols_)})));
  } else if (model_ == TemperatureModel::Balance) {
    match->setToolTip(Translated(language_, kMatchOnBalanceToolTip));
  } else {
    match->setToolTip(match->text());
  }
  // A title bar has no tooltip: what it leaves out is told over the window, and to screen
  // readers.
  const bool shortened = title != full;
  setToolTip(shortened ? full : QString());
  setAccessibleDescription(shortened ? full : QString());

  // An unusable design keeps its figures, in the warning colour, and says why and what to do.
  const auto marks = design_ ? ResultMarks(*design_, symbols_, language_)
                             : std::array<QStringList, kResultCount>{};
  const QString stale = Translated(language_, kStaleResultsText);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    const auto result = static_cast<ResultLabel>(i);
    const ResultRow& row = ResultRowOf(result);
    QStringList about{Translated(language_, row.caption) + u' ' + FromUtf8(row.unit)};
    QStringList tips;
    // First: whatever else is said of the figures, they are not those of the fields.
    if (resultsStale_) {
      about << stale;
      tips << stale;
    }
    about << marks[i];
    tips << marks[i];
    if (design_ && design_->balance) {
      // Under the balance Temp is the hottest point's, and Ier the emission along the filament.
      if (result == ResultLabel::Ier) {
        about << Translated(language_, kBalanceEmissionNote);
        tips << Translated(language_, kBalanceEmissionNote);
      }
      if (result == ResultLabel::Temp) {
        about << Translated(language_, kBalanceHottestNote);
        tips << Translated(language_, kBalanceHottestNote);
      }
      if (result == ResultLabel::Tteor && !design_->lifetimeKnown()) {
        const QString why = MessageText(MessageId::ThoriatedLifetimeNotComputed, language_);
        about << why;
        tips << why;
      }
    }
    if (result == ResultLabel::Ier && design_ && design_->requiredIer) {
      about << requirementText(*design_->requiredIer);
      tips << requirementText(*design_->requiredIer);
    }
    tips << menuHint_;
    QLabel* label = results_[i];
    label->setAccessibleDescription(about.join(u' '));
    label->setToolTip(tips.join(QStringLiteral("\n\n")));
    label->setPalette(ResultPalette(palette(), !marks[i].isEmpty(), resultsStale_));
  }
}

QWidget* Form1::createControl(const ControlRow& row) {
  QWidget* control = nullptr;
  switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::ResultLabel: {
      auto* label = new QLabel(this);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (const auto* field = std::get_if<EntryField>(&row.role)) {
        fieldCaptions_[IndexOf(*field)] = label;
      }
      if (const auto* result = std::get_if<ResultLabel>(&row.role)) {
        results_[IndexOf(*result)] = label;  // described by showState
      }
      control = label;
      break;
    }
    case ControlKind::TextField: {
      auto* field = new QLineEdit(this);
      field->setMaxLength(kEntryMaxLength);
      fields_[IndexOf(std::get<EntryField>(row.role))] = field;
      control = field;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(this);
      // Enter presses nothing: no button is the window's default.
      button->setAutoDefault(false);
      button->setDefault(false);
      connectButton(button, std::get<ButtonAction>(row.role));
      control = button;
      break;
    }
    case ControlKind::PictureBox: {
      auto* picture = new QLabel(this);  // its picture, in the language, set by retranslate
      picture->setScaledContents(false);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      control = picture;
      break;
    }
  }
  control->setObjectName(QString::fromUtf8(row.name));
  control->setGeometry(ToPixels(row.twips));
  const bool takesFocus = row.kind == ControlKind::TextField || row.kind == ControlKind::Button;
  control->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
  return control;
}

void Form1::connectButton(QPushButton* button, ButtonAction action) {
  switch (action) {
    case ButtonAction::Compute:
      connect(button, &QPushButton::clicked, this, [this] {
        View view(*this);
        keep(RunComputeAction(view, symbols_, model_, balanceSettings_));
      });
      break;
    case ButtonAction::Help:
      connect(button, &QPushButton::clicked, this, [this] { RunHelpAction(this, language_); });
      break;
  }
}

}  // namespace dravelin
