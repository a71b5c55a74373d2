// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 decoder on byte strings given in hexadecimal, one a line on the standard input. For
// each it writes one line: the code points decoded, in hexadecimal ("ok 31 20ac"), or where the
// first malformed sequence begins ("malformed 3"). utf8_reference_test.py holds these answers
// to Python's own decoder.

#include "core/utf8.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) {
    return std::nullopt;
  }
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    if (std::sscanf(hex.c_str() + i, "%2x", &value) != 1) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string hex;
  while (std::getline(std::cin, hex)) {
    const std::optional<std::string> bytes = FromHex(hex);
    if (!bytes) {
      std::cerr << "not hexadecimal: " << hex << '\n';
      return 2;
    }
    const std::size_t wellFormed = dravelin::WellFormedUtf8Length(*bytes);
    if (wellFormed != bytes->size()) {
      std::cout << "malformed " << wellFormed << '\n';
      continue;
    }
    // Decoded code point by code point, and encoded again: the same bytes.
    std::string line = "ok";
    std::string encoded;
    for (std::size_t at = 0; at < bytes->size();) {
      const auto c = dravelin::DecodeUtf8At(*bytes, at);
      if (!c) {
        line = "undecodable at " + std::to_string(at) + " in well-formed text";
        break;
      }
      char point[16];
      std::snprintf(point, sizeof point, " %x", static_cast<unsigned>(c->value));
      line += point;
      dravelin::AppendUtf8(encoded, c->value);
      at += c->length;
    }
    if (line.starts_with("ok") && encoded != *bytes) {
      line = "encoded again differently";
    }
    std::cout << line << '\n';
  }
  return std::cout.good() ? 0 : 1;
}
