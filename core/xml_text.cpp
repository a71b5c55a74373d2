// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/xml_text.h"

namespace dravelin {

// Makes one pass over the bytes and adds each entity straight to the result, so text that is
// already escaped is escaped again.
std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up, which are negative where char is signed.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace dravelin
