// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8 as Unicode defines its well-formed byte sequences: the one decoder of the text that comes
// in, from entries, arguments and files. Nothing malformed decodes as anything: not an overlong
// form ("\xC0\xB1" is not "1"), not a surrogate, nothing beyond U+10FFFF, no sequence cut short
// and no continuation byte on its own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// One code point and the bytes its encoding takes (1 to 4).
struct Utf8CodePoint {
  char32_t value = 0;
  std::size_t length = 0;
};

// The code point whose encoding starts at `at` (below text.size()); nothing where the bytes from
// there are not a well-formed sequence: a continuation byte (0x80 to 0xBF), a lead byte that never
// starts one (0xC0, 0xC1, 0xF5 to 0xFF), a sequence that ends early or runs into the end of the
// text, an overlong form, a surrogate (U+D800 to U+DFFF) or a value beyond U+10FFFF.
std::optional<Utf8CodePoint> DecodeUtf8At(std::string_view text, std::size_t at);

// The length of the longest well-formed start of `text`: where the first malformed sequence
// begins, or text.size() when there is none.
std::size_t WellFormedUtf8Length(std::string_view text);

inline bool IsWellFormedUtf8(std::string_view text) {
  return WellFormedUtf8Length(text) == text.size();
}

inline constexpr std::size_t kLongestUtf8 = 4;  // bytes of the longest encoding

// Writes the encoding of `c`, a scalar value (at most U+10FFFF and not a surrogate), at `out`,
// which has room for kLongestUtf8 bytes; gives the end of what it wrote.
char* EncodeUtf8(char32_t c, char* out);

// Appends the encoding of `c`, as EncodeUtf8 writes it.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace dravelin
