// SPDX-License-Identifier: GPL-3.0-or-later
// The manual pages quote the programs' messages in their DIAGNOSTICS sections; a quote that is
// not the message shown sends a user looking for a text that never appears. Each quoted message
// must be one of the message table's, word for word (a quote ending in "…" stands for a text
// that a figure or a reason completes).

#include "core/messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// roff's escapes as the DIAGNOSTICS sections use them, as they print.
std::string Printed(std::string roff) {
  const std::vector<std::pair<std::string, std::string>> escapes{{"\\-", "-"}, {"\\~", " "}};
  for (const auto& [escape, printed] : escapes) {
    for (std::size_t at = roff.find(escape); at != std::string::npos;
         at = roff.find(escape, at + printed.size())) {
      roff.replace(at, escape.size(), printed);
    }
  }
  return roff;
}

// The bold first line of each tagged paragraph of the DIAGNOSTICS section.
std::vector<std::string> QuotedMessages(const std::string& path) {
  std::ifstream page(path);
  EXPECT_TRUE(page) << path;
  std::vector<std::string> quotes;
  bool inDiagnostics = false;
  bool tagFollows = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with(".SH ")) {
      inDiagnostics = line == ".SH DIAGNOSTICS";
    } else if (inDiagnostics && tagFollows && line.starts_with(".B ")) {
      quotes.push_back(Printed(line.substr(3)));
    }
    tagFollows = line == ".TP";
  }
  return quotes;
}

bool IsAMessage(const std::string& quote) {
  constexpr std::string_view kCompleted = "…";
  for (const Message& message : AllMessages()) {
    if (quote == message.text) {
      return true;
    }
    const std::size_t figure = message.text.find("%1");
    if (quote.ends_with(kCompleted) && figure != std::string_view::npos) {
      const std::string_view stem(quote.data(), quote.size() - kCompleted.size());
      if (!stem.empty() && message.text.substr(0, figure).starts_with(stem)) {
        return true;
      }
    }
  }
  return false;
}

TEST(ManualPages, QuoteTheMessagesAsTheProgramsShowThem) {
  for (const char* page : {"dravelin.1.in", "dravelin-calc.1.in"}) {
    SCOPED_TRACE(page);
    const auto quotes = QuotedMessages(std::string(DRAVELIN_MAN_DIR) + "/" + page);
    EXPECT_GE(quotes.size(), 5u) << "the DIAGNOSTICS section was not found";
    for (const std::string& quote : quotes) {
      EXPECT_TRUE(IsAMessage(quote)) << "not a message the programs show: " << quote;
    }
  }
}

}  // namespace
}  // namespace dravelin
