// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for the whole test program, alive while the tests run.

#include <gtest/gtest.h>
#include <QApplication>

#include <memory>

namespace {

class QtApplicationEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "dravelin_window_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const kQtApplication =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
