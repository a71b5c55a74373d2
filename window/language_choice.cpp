// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/language_choice.h"

#include "core/balance_settings.h"
#include "core/file_output.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <cerrno>
#include <filesystem>

namespace dravelin {

namespace {

// The key and its values are the settings' own machine form: the language's code.
constexpr char kLanguageKey[] = "language";
// The balance's settings, in StoredBalanceSettings' line.
constexpr char kBalanceKey[] = "balance";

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

namespace {

// QSettings says only that it could not write its file, not why: the system's reason is found by
// doing what it does, making the folder and opening the file for writing, without changing
// either. A file it could open but not fill is on a full disk, or failed writing.
int WhySettingsCannotBeWritten(const QString& fileName) {
  namespace fs = std::filesystem;
  const fs::path file(QFile::encodeName(fileName).toStdString());
  std::error_code folderProblem;
  fs::create_directories(file.parent_path(), folderProblem);
  if (folderProblem) {
    return folderProblem.value();
  }
  const bool existed = fs::exists(file);
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    return errno;
  }
  ::close(fd);
  if (!existed) {
    ::unlink(file.c_str());  // left as it was: not there
  }
  struct statvfs room {};
  if (::statvfs(file.parent_path().c_str(), &room) == 0 && room.f_bavail == 0) {
    return ENOSPC;
  }
  return EIO;
}

}  // namespace

namespace {

// Keeps `value` under `key`: nothing, or where and why it was not kept.
std::optional<QString> Save(const char* key, std::string_view value, Language wording) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(key),
                    QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())));
  settings.sync();  // written now, so that a failure is known while the user is there
  if (settings.status() == QSettings::NoError) {
    return std::nullopt;
  }
  return settings.fileName() + QStringLiteral(": ") +
         QString::fromStdString(
             SystemReason(WhySettingsCannotBeWritten(settings.fileName()), wording));
}

}  // namespace

std::optional<QString> SaveLanguage(Language language, Language wording) {
  return Save(kLanguageKey, LanguageCode(language), wording);
}

BalanceSettings SavedBalanceSettings() {
  // A value of another type (a list, a number written by hand) reads as no text: the defaults.
  const QByteArray line =
      UserSettings().value(QString::fromLatin1(kBalanceKey)).toString().toUtf8();
  return RestoredBalanceSettings(
      std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
}

std::optional<QString> SaveBalanceSettings(const BalanceSettings& settings, Language wording) {
  return Save(kBalanceKey, StoredBalanceSettings(settings), wording);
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
