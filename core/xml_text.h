// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text inside XML and HTML markup: the design sheet's SVG and the web page.

#include <string>
#include <string_view>

namespace dravelin {

// `text` (UTF-8) as element content or an attribute value in quotes: the five markup characters
// as entities, and the control characters XML does not allow at all (other than tab and line
// breaks) left out.
std::string XmlEscaped(std::string_view text);

}  // namespace dravelin
