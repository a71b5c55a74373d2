// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/language_choice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace dravelin {

namespace {

// The key and its values are the settings' own machine form: the language's code.
constexpr char kLanguageKey[] = "language";

// QSettings cannot be copied; returning it as a temporary builds it directly in the caller, for
// one statement's use.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                   QString::fromLatin1(kSettingsOrganization),
                   QString::fromLatin1(kSettingsApplication));
}

}  // namespace

Language SavedLanguage() {
  const QByteArray code =
      UserSettings().value(QString::fromLatin1(kLanguageKey)).toString().toUtf8();
  return LanguageFromCode(std::string_view(code.constData(), static_cast<std::size_t>(code.size())))
      .value_or(Language::Polish);
}

void SaveLanguage(Language language) {
  const std::string_view code = LanguageCode(language);
  // The temporary's destructor, at the end of this statement, writes the change out.
  UserSettings().setValue(QString::fromLatin1(kLanguageKey),
                          QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

QtTranslation::QtTranslation() = default;

QtTranslation::~QtTranslation() {
  // Uninstalls the translator if it is installed, before polish_ is destroyed with the members.
  follow(Language::English);
}

void QtTranslation::follow(Language language) {
  const bool wanted = language == Language::Polish;
  if (wanted == installed_) {
    return;
  }
  if (!wanted) {
    // polish_ keeps its loaded catalogue, so a return to Polish installs it without reading the
    // file.
    QCoreApplication::removeTranslator(polish_.get());
    installed_ = false;
    return;
  }
  if (polish_ == nullptr) {
    polish_ = std::make_unique<QTranslator>();
    if (!polish_->load(QStringLiteral("qtbase_pl"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      // polish_ stays set but empty, so a later call for Polish skips the load, fails the isEmpty
      // test below and leaves installed_ false.
      return;  // not installed: Qt's texts stay English
    }
  }
  if (!polish_->isEmpty()) {
    installed_ = QCoreApplication::installTranslator(polish_.get());
  }
}

}  // namespace dravelin
