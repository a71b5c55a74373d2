// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf8.h"

namespace dravelin {

std::optional<Utf8CodePoint> DecodeUtf8At(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return Utf8CodePoint{lead, 1};
  }
  // The length a lead byte announces, and the range its first continuation byte must fall in:
  // the narrower ranges after E0, ED, F0 and F4 are what leave out overlong forms, surrogates and
  // values beyond U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return std::nullopt;  // a continuation byte, or C0, C1, F5 to FF
  }
  if (text.size() - at < length) {
    return std::nullopt;
  }
  if (byte(1) < low || byte(1) > high) {
    return std::nullopt;
  }
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    value = (value << 6) | (byte(i) & 0x3F);
  }
  return Utf8CodePoint{value, length};
}

std::size_t WellFormedUtf8Length(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;  // ASCII, most of what comes in, without the call
      continue;
    }
    const std::optional<Utf8CodePoint> c = DecodeUtf8At(text, at);
    if (!c) {
      break;
    }
    at += c->length;
  }
  return at;
}

char* EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  char encoded[kLongestUtf8];
  out.append(encoded, EncodeUtf8(c, encoded));
}

}  // namespace dravelin
