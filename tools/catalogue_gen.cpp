// SPDX-License-Identifier: GPL-3.0-or-later
// Turns Qt Linguist's catalogue (a .ts file) into the C++ table core/catalogue.h reads, so that
// the window, dravelin-calc and the page's WebAssembly all read the one catalogue without Qt.
//
//   dravelin_catalogue_gen dravelin_en.ts catalogue_en.cpp
//
// A text marked in several places is one entry; two different translations of it are an error.
// Obsolete and vanished messages are left out; an unfinished one keeps its English form empty,
// which the catalogue's test reports.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string Unescape(std::string_view xml) {
  static const std::pair<std::string_view, char> kNamed[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string text;
  for (std::size_t i = 0; i < xml.size();) {
    if (xml[i] != '&') {
      text += xml[i++];
      continue;
    }
    bool named = false;
    for (const auto& [entity, character] : kNamed) {
      if (xml.substr(i, entity.size()) == entity) {
        text += character;
        i += entity.size();
        named = true;
        break;
      }
    }
    if (named) {
      continue;
    }
    const std::size_t end = xml.find(';', i);
    if (xml.substr(i, 2) != "&#" || end == std::string_view::npos) {
      std::string complaint = "unknown entity at ";
      complaint += xml.substr(i, 12);
      throw std::runtime_error(complaint);
    }
    const bool hex = xml[i + 2] == 'x';
    const unsigned long code =
        std::stoul(std::string(xml.substr(i + (hex ? 3 : 2), end - i - (hex ? 3 : 2))), nullptr,
                   hex ? 16 : 10);
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
    i = end + 1;
  }
  return text;
}

// The text between <tag ...> and </tag> inside `block`, and the opening tag itself; nothing
// for an empty <tag/>.
bool Element(std::string_view block, std::string_view tag, std::string& openTag,
             std::string& content) {
  std::string open = "<";
  open += tag;
  const std::size_t start = block.find(open);
  if (start == std::string_view::npos) {
    return false;
  }
  const std::size_t openEnd = block.find('>', start);
  openTag = std::string(block.substr(start, openEnd - start + 1));
  content.clear();
  if (block[openEnd - 1] == '/') {
    return true;
  }
  std::string close = "</";
  close.append(tag).append(">");
  const std::size_t closeAt = block.find(close, openEnd);
  content = Unescape(block.substr(openEnd + 1, closeAt - openEnd - 1));
  return true;
}

// A C++ string literal of `text` whose bytes beyond ASCII are octal escapes, which end after
// three digits and so never swallow the character that follows.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      literal += escaped;
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dravelin_catalogue_gen CATALOGUE.ts OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 2;
  }
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string ts = whole.str();

  std::map<std::string, std::string> entries;  // sorted by the Polish text's bytes
  try {
    for (std::size_t at = ts.find("<message"); at != std::string::npos;
         at = ts.find("<message", at + 1)) {
      const std::size_t end = ts.find("</message>", at);
      const std::string_view block = std::string_view(ts).substr(at, end - at);
      std::string tag, source, translation;
      if (!Element(block, "source", tag, source)) {
        continue;
      }
      Element(block, "translation", tag, translation);
      if (tag.find("obsolete") != std::string::npos || tag.find("vanished") != std::string::npos) {
        continue;
      }
      if (tag.find("unfinished") != std::string::npos) {
        translation.clear();
      }
      const auto [known, added] = entries.emplace(source, translation);
      if (!added && known->second != translation) {
        std::cerr << argv[1] << ": two English forms of \"" << source << "\": \"" << known->second
                  << "\" and \"" << translation << "\"\n";
        return 1;
      }
    }
  } catch (const std::exception& fault) {
    std::cerr << argv[1] << ": " << fault.what() << '\n';
    return 1;
  }

  std::ostringstream out;
  out << "// Generated by dravelin_catalogue_gen from "
      << "dravelin_en.ts; do not edit.\n"
      << "#include \"core/catalogue.h\"\n\n#include <array>\n\nnamespace dravelin {\nnamespace {\n"
      << "constexpr std::array<CatalogueEntry, " << entries.size() << "> kEnglish{{\n";
  for (const auto& [polish, english] : entries) {
    out << "    {" << Literal(polish) << ",\n     " << Literal(english) << "},\n";
  }
  out << "}};\n}  // namespace\n\nstd::span<const CatalogueEntry> EnglishCatalogue() { return "
         "kEnglish; }\n\n}  // namespace dravelin\n";

  // Written only when it changes, so that the build recompiles nothing after a touch.
  std::ifstream previous(argv[2], std::ios::binary);
  std::ostringstream old;
  old << previous.rdbuf();
  if (old.str() == out.str()) {
    return 0;
  }
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out.str();
  return file ? 0 : 1;
}
