// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Oblicz" does: read the three entries, check them, run the calculation and show the
// seven results. Written against ComputeView so that it runs the same on the real window and
// on a test's fake.

#include "calculation/cathode.h"
#include "window/messages.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <variant>

namespace dravelin {

enum class EntryField { Ie, T, U };

// In the order in which the action writes them.
enum class ResultLabel { Tteor, Temp, I, d, Lk, Ls, Ier };
inline constexpr std::size_t kResultCount = 7;

class ComputeView {
 public:
  // The window's own enabled state: a disabled window ignores the click altogether.
  virtual bool isEnabled() const = 0;
  virtual QString entryText(EntryField field) const = 0;
  virtual void setResultText(ResultLabel label, const QString& text) = 0;
  // Modal: returns once the user has closed the box.
  virtual void showWarning(const QString& prompt, const QString& title) = 0;

 protected:
  ~ComputeView() = default;
};

// The entry checks, in order: all three texts must be numbers, then all three singles greater
// than zero. Gives the inputs, or the message that refuses them.
std::variant<CathodeInputs, MessageId> ReadEntries(const std::array<QStringView, 3>& texts,
                                                   const QLocale& locale);

// The seven result texts, in ResultLabel order.
std::array<QString, kResultCount> FormatResults(const CathodeResults& results,
                                                const QLocale& locale);

void RunComputeAction(ComputeView& view, const QLocale& locale);

}  // namespace dravelin
