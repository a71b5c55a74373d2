// SPDX-License-Identifier: GPL-3.0-or-later
// The creation date set in a PDF laid out as Qt's PDF writer lays it out: the date written, and
// every object still where the cross-reference table says it is.

#include "window/sheet_pdf_date.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// A PDF in Qt's layout: the document information first, then the objects, then one section of
// cross-references and its start.
std::string QtLikePdf(const std::string& date) {
  std::vector<std::string> objects{
      "<<\n/Title (Karta)\n/CreationDate (D:" + date + ")\n>>\n",
      "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n",
      "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n>>\n",
      "<<\n/Type /Page\n/Parent 3 0 R\n/Contents 5 0 R\n>>\n",
      "<<\n/Length 8\n>>\nstream\nBT ET q\nendstream\n",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1);
    pdf += " 0 obj\n";
    pdf += objects[i];
    pdf += "endobj\n";
  }
  const std::size_t table = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<<\n/Size 6\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n";
  pdf += std::to_string(table);
  pdf += " \n%%EOF\n";
  return pdf;
}

// Every object where the table says, and the table where startxref says.
void ExpectCrossReferencesHold(const std::string& pdf) {
  // No <regex>: GCC 12 warns inside it under the sanitizers.
  const std::string kStart = "startxref\n";
  const std::string kEnd = " \n%%EOF\n";
  const std::size_t start = pdf.rfind(kStart);
  ASSERT_NE(start, std::string::npos);
  ASSERT_TRUE(pdf.ends_with(kEnd));
  const std::size_t table = std::stoul(pdf.substr(start + kStart.size()));
  ASSERT_EQ(start + kStart.size() + std::to_string(table).size() + kEnd.size(), pdf.size());
  ASSERT_EQ(pdf.compare(table, 10, "xref\n0 6\n0"), 0);
  const std::size_t entries = table + std::string("xref\n0 6\n").size();
  for (std::size_t object = 1; object <= 5; ++object) {
    const std::size_t offset = std::stoul(pdf.substr(entries + object * 20, 10));
    const std::string head = std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << object;
  }
}

TEST(SheetPdfDate, IsSetInUtcWithTheTableMovedToMatch) {
  constexpr std::time_t kWhen = 1797206400 + 3723;  // 2026-12-14 01:02:03 UTC
  // Qt writes the local time with its offset from UTC, or Z in UTC: longer, shorter, as long.
  for (const std::string clock :
       {"20261214131840+01'00'", "20261214121840Z", "2026121412", "20261214121840-09'30'"}) {
    SCOPED_TRACE(clock);
    const std::string dated = WithCreationDate(QtLikePdf(clock), kWhen);
    EXPECT_EQ(dated, QtLikePdf("20261214010203Z"));
    ExpectCrossReferencesHold(dated);
  }
}

TEST(SheetPdfDate, LeavesOtherPdfsAsTheyAre) {
  std::string withoutDate = QtLikePdf("20261214131840+01'00'");
  const std::size_t date = withoutDate.find("/CreationDate (D:");
  withoutDate.erase(date, withoutDate.find(")\n", date) + 2 - date);
  EXPECT_EQ(WithCreationDate(withoutDate, 0), withoutDate);
  // A date key inside a stream is a drawing's or a font's, not the document's.
  std::string inStream = withoutDate;
  inStream.replace(inStream.find("BT ET q"), 7, "/CreationDate (D:1)");
  EXPECT_EQ(WithCreationDate(inStream, 0), inStream);
  // A table that is not where startxref says cannot be moved: the file is left whole.
  std::string lost = QtLikePdf("20261214131840+01'00'");
  lost.replace(lost.rfind("xref\n0 6"), 4, "XREF");
  EXPECT_EQ(WithCreationDate(lost, 0), lost);
}

}  // namespace
}  // namespace dravelin
