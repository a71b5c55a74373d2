// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Oblicz" does: read the three entries, check them, run the calculation and show the
// seven results. Written against ComputeView so that it runs the same on the real window and
// on a test's fake.

#include "core/number_text.h"
#include "core/quantities.h"

#include <QString>

namespace dravelin {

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

void RunComputeAction(ComputeView& view, const NumberSymbols& symbols);

}  // namespace dravelin
