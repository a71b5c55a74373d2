// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for the whole test program, alive while the tests run.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

class QtApplicationEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    // The user's settings (a language chosen in the menu) stay out of the tests, and what the
    // tests choose stays out of the user's: an empty configuration folder of the test's own.
    config_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(config_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    static int argc = 1;
    static char name[] = "dravelin_window_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    app_.reset();
    config_.reset();
  }

 private:
  std::unique_ptr<QTemporaryDir> config_;
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const kQtApplication =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
