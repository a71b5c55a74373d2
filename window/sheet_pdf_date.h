// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The date inside the sheet's PDF. Qt's PDF writer dates the document by the clock, with no way
// to say otherwise; a PDF meant to be the same file each time gets its date set afterwards.

#include <ctime>
#include <string>

namespace dravelin {

// `pdf`, as Qt's PDF writer writes it, with the creation date of its document information set to
// `when` (in UTC), and the cross-reference table and its start moved by as many bytes as the date
// grew or shrank, so that the file stays valid. A PDF without that date, or whose
// cross-reference table is not the plain one Qt writes, is given back as it is.
std::string WithCreationDate(std::string pdf, std::time_t when);

}  // namespace dravelin
