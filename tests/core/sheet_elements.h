// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet's SVG read back for its tests: each element with its attributes and text, as
// a real XML parser (svg_elements.py) gives them, and the few look-ups the tests make.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin {

// One element of the parsed sheet: its tag, its attributes and its whole text.
struct Element {
  std::string tag;
  std::map<std::string, std::string> attributes;
  std::string text;
  // Measured (ParseSheet's `measured`): the sum of the ancestors' translations [mm], and a
  // text's advance width in ems in the sheet's font.
  std::array<double, 2> offset{};
  double em = -1;

  std::string attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
  }
  double number(const std::string& name) const { return std::stod(attribute(name)); }
};

// The sheet parsed by Python's XML parser (svg_elements.py); a parse error fails the test.
inline std::vector<Element> ParseSheet(const std::string& svg, bool measured = false) {
  // The process's own name: test programs of other builds may run the same test beside it.
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) /
      (std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." +
       testing::UnitTest::GetInstance()->current_test_info()->name() + "." +
       std::to_string(getpid()) + ".svg");  // other builds run the same test at the same time
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << svg;
  std::string command =
      std::string(DRAVELIN_XML_PYTHON) + " " + DRAVELIN_SVG_ELEMENTS + " '" + file.string() + "'";
#ifdef DRAVELIN_SHEET_FONT
  if (measured) {
    command += " --font '";
    command += DRAVELIN_SHEET_FONT;
    command += '\'';
  }
#else
  (void)measured;
#endif
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return {};
  }
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), read);
  }
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << "the sheet is not well-formed XML (" << file << ")";
  if (status == 0) {
    std::filesystem::remove(file);  // kept to be looked at only when it fails
  }
  std::vector<Element> elements;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    Element element;
    std::istringstream fields(line);
    std::getline(fields, element.tag, '\t');
    for (std::string field; std::getline(fields, field, '\t');) {
      const std::size_t equals = field.find('=');
      const std::string key = field.substr(0, equals);
      const std::string value = field.substr(equals + 1);
      if (key == "text") {
        element.text = value;
      } else if (key == "em" && measured) {
        element.em = std::stod(value);
      } else if (key == "offset" && measured) {
        const std::size_t comma = value.find(',');
        element.offset = {std::stod(value.substr(0, comma)), std::stod(value.substr(comma + 1))};
      } else {
        element.attributes[key] = value;
      }
    }
    elements.push_back(std::move(element));
  }
  return elements;
}

inline const Element* ById(const std::vector<Element>& elements, const std::string& id) {
  const auto found = std::find_if(elements.begin(), elements.end(),
                                  [&](const Element& e) { return e.attribute("id") == id; });
  return found == elements.end() ? nullptr : &*found;
}

inline std::vector<const Element*> ByClass(const std::vector<Element>& elements,
                                           const std::string& name) {
  std::vector<const Element*> found;
  for (const Element& element : elements) {
    if (element.attribute("class") == name) {
      found.push_back(&element);
    }
  }
  return found;
}

inline std::string TextOf(const std::vector<Element>& elements, const std::string& id) {
  const Element* element = ById(elements, id);
  return element != nullptr ? element->text : "(no element " + id + ")";
}

// The curve's height at x, between the two points of the polyline around it.
inline std::optional<double> CurveAt(const Element& polyline, double x) {
  std::vector<std::array<double, 2>> points;
  std::istringstream pairs(polyline.attribute("points"));
  for (std::string pair; pairs >> pair;) {
    const std::size_t comma = pair.find(',');
    points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto& [x0, y0] = points[i - 1];
    const auto& [x1, y1] = points[i];
    if (x >= std::min(x0, x1) && x <= std::max(x0, x1)) {
      return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
  }
  return std::nullopt;
}

// Every text, and every attribute a figure is written into, free of inf and nan.
inline void ExpectNoInfinityOrNan(const std::vector<Element>& elements) {
  for (const Element& element : elements) {
    std::string written = element.tag == "svg" || element.tag == "g" ? "" : element.text;
    for (const auto& [name, value] : element.attributes) {
      written += ' ';
      written += value;
    }
    std::transform(written.begin(), written.end(), written.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(written.find("inf"), std::string::npos) << element.tag << ": " << written;
    EXPECT_EQ(written.find("nan"), std::string::npos) << element.tag << ": " << written;
  }
}

inline std::vector<std::array<double, 2>> PointsOf(const Element& polyline) {
  std::vector<std::array<double, 2>> points;
  std::istringstream pairs(polyline.attribute("points"));
  for (std::string pair; pairs >> pair;) {
    const std::size_t comma = pair.find(',');
    points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  return points;
}

// The first page's model line as one text: the model's name, then on the balance its settings,
// which run over lines of their own.
inline std::string ModelLineOf(const std::vector<Element>& elements) {
  std::string line = TextOf(elements, "model");
  for (int i = 1;; ++i) {
    const Element* settings =
        ById(elements, i == 1 ? "model-settings" : "model-settings-" + std::to_string(i));
    if (settings == nullptr) {
      return line;
    }
    line += ' ';
    line += settings->text;
  }
}

}  // namespace dravelin
