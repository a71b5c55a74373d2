// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/balance_dialog.h"

#include "core/captions.h"
#include "core/evaluation.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "window/form_actions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <string_view>
#include <variant>

namespace dravelin {

namespace {

// The view built from this result in RunBalanceSettingsAction points into the `texts` passed in,
// so those must outlive it. Only the typed fields have a text to return; Material gives the empty
// one.
const std::string& TextOf(const BalanceSettingsTexts& texts, BalanceField field) {
  // Static, because the function returns a reference and a local string would be gone by the time
  // the caller reads it.
  static const std::string kNone;
  switch (field) {
    case BalanceField::SupportKelvin:
      return texts.supportKelvin;
    case BalanceField::Spans:
      return texts.spans;
    case BalanceField::Strands:
      return texts.strands;
    case BalanceField::HottestKelvin:
      return texts.hottestKelvin;
    case BalanceField::Material:
      break;
  }
  return kNone;
}

// The enumerator's value is the index into kBalanceFieldCaptions, so the table must keep the order
// of BalanceField.
QString Caption(Language language, BalanceField field) {
  return Translated(language, kBalanceFieldCaptions[static_cast<std::size_t>(field)]);
}

}  // namespace

std::optional<BalanceSettings> RunBalanceSettingsAction(BalanceSettingsView& view,
                                                        const BalanceSettings& shown,
                                                        const NumberSymbols& symbols) {
  if (!view.isEnabled()) {
    return std::nullopt;
  }
  // The loop's state is `texts` and `focused`: first the settings in use with the focus on the
  // support temperature, then whatever was last typed and refused. If Spans is refused, the
  // warning quotes texts.spans, and the next dialog opens with all the typed texts and the focus
  // on Spans.
  BalanceSettingsTexts texts = TextsOf(shown, symbols);
  BalanceField focused = BalanceField::SupportKelvin;
  for (;;) {
    const std::optional<BalanceSettingsTexts> given = view.askBalanceSettings(texts, focused);
    if (!given) {
      return std::nullopt;
    }
    texts = *given;  // offered again, to be put right, when they are refused
    const auto read = ReadBalanceSettings(texts, symbols);
    if (const auto* settings = std::get_if<BalanceSettings>(&read)) {
      return *settings;
    }
    const BalanceSettingsRefusal refusal = std::get<BalanceSettingsRefusal>(read);
    // The field's text, for the reason a number is none (a thousands dot).
    const std::string_view refused = TextOf(texts, refusal.field);
    // `refused` is passed as a span of one and views into `texts`, which stays unchanged until the
    // next answer replaces it.
    view.showWarning(QString::fromStdString(
                         RefusalText(refusal.message, {&refused, 1}, symbols, view.language())),
                     MessageTitle(refusal.message, view.language()));
    focused = refusal.field;
  }
}

// Each control has the dialog as its parent, so Qt deletes them with it and the members are plain
// pointers. The shared parent also makes the two radio buttons exclusive: checking one unchecks
// the other. An empty hottestKelvin stands for the choice thatLasts_, here and in texts().
BalanceDialog::BalanceDialog(const BalanceSettingsTexts& texts, BalanceField focused,
                             Language language, QWidget* parent)
    : QDialog(parent),
      support_(new QLineEdit(QString::fromStdString(texts.supportKelvin), this)),
      spans_(new QLineEdit(QString::fromStdString(texts.spans), this)),
      strands_(new QLineEdit(QString::fromStdString(texts.strands), this)),
      material_(new QComboBox(this)),
      thatLasts_(new QRadioButton(Translated(language, kHottestThatLastsCaption), this)),
      typed_(new QRadioButton(Caption(language, BalanceField::HottestKelvin), this)),
      hottest_(new QLineEdit(QString::fromStdString(texts.hottestKelvin), this)) {
  setObjectName(QStringLiteral("BalanceDialog"));
  setWindowTitle(FromUtf8(
      CaptionWithoutEllipsis(Translate(language, ActionRow(FormAction::Balance).caption))));
  support_->setObjectName(QStringLiteral("Tsupport"));
  spans_->setObjectName(QStringLiteral("Spans"));
  strands_->setObjectName(QStringLiteral("Strands"));
  material_->setObjectName(QStringLiteral("Material"));
  thatLasts_->setObjectName(QStringLiteral("HottestThatLasts"));
  typed_->setObjectName(QStringLiteral("HottestTyped"));
  hottest_->setObjectName(QStringLiteral("AtTemperature"));
  for (const FilamentMaterial material :
       {FilamentMaterial::Tungsten, FilamentMaterial::Thoriated}) {
    // The enumerator travels as the item's data, so texts() reads the material back without
    // depending on the row or on the translated name.
    material_->addItem(QString::fromStdString(MaterialName(material, language)),
                       static_cast<int>(material));
  }
  // findData gives -1 for a value not in the list, which would leave nothing selected, so a new
  // material has to be added to the loop above too.
  material_->setCurrentIndex(material_->findData(static_cast<int>(texts.material)));

  const QString note = Translated(language, kHottestThatLastsNote);
  thatLasts_->setToolTip(note);
  thatLasts_->setAccessibleDescription(note);
  (texts.hottestKelvin.empty() ? thatLasts_ : typed_)->setChecked(true);
  // A temperature typed is the one chosen.
  connect(hottest_, &QLineEdit::textEdited, typed_, [this] { typed_->setChecked(true); });
  // The field has no label of its own; the radio button beside it serves as its caption, so screen
  // readers are given that text.
  hottest_->setAccessibleName(typed_->text());

  auto* form = new QFormLayout;
  // The order here is the order on screen. The hottest point is left out because its caption is a
  // radio button, laid out in a row of its own below.
  const std::array<std::pair<BalanceField, QWidget*>, 4> rows{{
      {BalanceField::SupportKelvin, support_},
      {BalanceField::Spans, spans_},
      {BalanceField::Strands, strands_},
      {BalanceField::Material, material_},
  }};
  for (const auto& [field, control] : rows) {
    auto* caption = new QLabel(Caption(language, field), this);
    caption->setBuddy(control);  // the caption names the field to screen readers
    form->addRow(caption, control);
  }
  auto* hottestRow = new QHBoxLayout;
  hottestRow->addWidget(typed_);
  hottestRow->addWidget(hottest_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(Translated(language, kCancelCaption));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Constructed with `this`, it becomes the dialog's layout; form and hottestRow were made without
  // a parent and pass to its ownership when added.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(thatLasts_);
  layout->addLayout(hottestRow);
  layout->addWidget(buttons);

  // The casts give the branches one common type, which QComboBox* and QLineEdit* lack. The support
  // field is the fallback.
  QWidget* focus = focused == BalanceField::Material        ? static_cast<QWidget*>(material_)
                   : focused == BalanceField::HottestKelvin ? static_cast<QWidget*>(hottest_)
                   : focused == BalanceField::Spans         ? static_cast<QWidget*>(spans_)
                   : focused == BalanceField::Strands       ? static_cast<QWidget*>(strands_)
                                                            : static_cast<QWidget*>(support_);
  focus->setFocus();
  // The cast is null for the material's list, which has no text to select. In a line edit the
  // selection lets the first key typed replace the old text.
  if (auto* field = qobject_cast<QLineEdit*>(focus)) {
    field->selectAll();
  }
}

BalanceSettingsTexts BalanceDialog::texts() const {
  // The values follow the member order of BalanceSettingsTexts. A temperature left in the field
  // counts only while typed_ is checked: with "2400" typed and thatLasts_ chosen afterwards,
  // hottestKelvin comes back empty.
  return {support_->text().toStdString(), spans_->text().toStdString(),
          strands_->text().toStdString(),
          static_cast<FilamentMaterial>(material_->currentData().toInt()),
          typed_->isChecked() ? hottest_->text().toStdString() : std::string()};
}

}  // namespace dravelin
