// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace dravelin {

bool operator==(const CathodeInputs& a, const CathodeInputs& b) {
  return a.Ie == b.Ie && a.T == b.T && a.U == b.U;
}

namespace cli {

bool operator==(SkippedLine, SkippedLine) {
  return true;
}
bool operator==(HeaderLine, HeaderLine) {
  return true;
}

namespace {

// A file in memory for the readers.
class MemoryFile {
 public:
  explicit MemoryFile(std::string text)
      : text_(std::move(text)), file_(fmemopen(text_.data(), text_.size(), "r")) {}
  ~MemoryFile() { std::fclose(file_); }
  std::FILE* get() const { return file_; }

 private:
  std::string text_;
  std::FILE* file_;
};

constexpr std::size_t kLongest = LineReader::kLongestLine;
constexpr FieldSeparator kComma = FieldSeparator::Comma;
constexpr FieldSeparator kSemicolon = FieldSeparator::Semicolon;

struct LineCase {
  std::string line;
  BatchLine expected;
  FieldSeparator separator = kComma;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << '"' << c.line.substr(0, 40) << (c.line.size() > 40 ? "...\" (" : "\" (") << c.line.size()
       << " bytes, '" << static_cast<char>(c.separator) << "')";
}

// "100,1000,4." padded with zeros to `length` bytes.
std::string PaddedRow(std::size_t length) {
  std::string row = "100,1000,4.";
  row.resize(length, '0');
  return row;
}

class ParseBatchLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParseBatchLineTest, ReadsOneLine) {
  const LineCase& c = GetParam();
  const BatchLine parsed = ParseBatchLine(c.line, c.separator);
  EXPECT_TRUE(parsed == c.expected) << "index " << parsed.index();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParseBatchLineTest,
    testing::Values(LineCase{"100,1000,4", CathodeInputs{100, 1000, 4}},
                    LineCase{" 7.5 , 300 ,\t6.3 \r", CathodeInputs{7.5f, 300, 6.3f}},
                    LineCase{"+1e2,1E3,.5", CathodeInputs{100, 1000, 0.5f}},
                    // Not rounded twice: read as a double, then stored as a single.
                    LineCase{"0.1,0.2,0.3", CathodeInputs{0.1f, 0.2f, 0.3f}},
                    // Rows of any length up to the longest line are read whole.
                    LineCase{PaddedRow(1025), CathodeInputs{100, 1000, 4}},
                    LineCase{PaddedRow(kLongest), CathodeInputs{100, 1000, 4}}));

// A spreadsheet where the comma is the decimal separator: the semicolon separates, the comma or
// a dot is the decimal separator.
INSTANTIATE_TEST_SUITE_P(
    SemicolonRows, ParseBatchLineTest,
    testing::Values(LineCase{"1,5;1000;4", CathodeInputs{1.5f, 1000, 4}, kSemicolon},
                    LineCase{" 7,5 ; 300 ;\t6.3 \r", CathodeInputs{7.5f, 300, 6.3f}, kSemicolon},
                    LineCase{"+1e2;1E3;,5", CathodeInputs{100, 1000, 0.5f}, kSemicolon},
                    LineCase{"0,1;0,2;0,3", CathodeInputs{0.1f, 0.2f, 0.3f}, kSemicolon},
                    // Never a group separator: "1.000" is one.
                    LineCase{"1.000;1000;4", CathodeInputs{1, 1000, 4}, kSemicolon},
                    LineCase{"Ie;T;U", HeaderLine{}, kSemicolon},
                    LineCase{" ie ; t ; U\r", HeaderLine{}, kSemicolon},
                    LineCase{"# Ie;T;U", SkippedLine{}, kSemicolon}));

INSTANTIATE_TEST_SUITE_P(
    NotRows, ParseBatchLineTest,
    testing::Values(LineCase{"", SkippedLine{}}, LineCase{" \t\r", SkippedLine{}},
                    LineCase{"# Ie,T,U", SkippedLine{}}, LineCase{"  #100,1000,4", SkippedLine{}},
                    LineCase{"Ie,T,U", HeaderLine{}}, LineCase{" ie , t , U\r", HeaderLine{}},
                    // A comment may be of any length.
                    LineCase{std::string(2 * kLongest, 'x').insert(0, 1, '#'), SkippedLine{}}));

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseBatchLineTest,
    testing::Values(LineCase{"100,1000", MessageId::MalformedRow},
                    LineCase{"100,1000,4,", MessageId::MalformedRow},
                    // The first row of the file decided on commas.
                    LineCase{"100;1000;4", MessageId::MalformedRow},
                    LineCase{"Ie;T;U", MessageId::MalformedRow},
                    // Machine form: a comma always separates, never a decimal separator.
                    LineCase{"1,5,1000,4", MessageId::MalformedRow},
                    LineCase{"Ie,T", MessageId::MalformedRow},
                    LineCase{"abc,1000,4", MessageId::NotANumber},
                    LineCase{"100,,4", MessageId::NotANumber},
                    LineCase{"100,1000,4 V", MessageId::NotANumber},
                    LineCase{"100,1000,4\xc5\xbc", MessageId::NotANumber},
                    LineCase{"Ie,T,U,x", MessageId::MalformedRow},
                    LineCase{"100,-1000,4", MessageId::InvalidValues},
                    LineCase{"1e39,1000,4", MessageId::InvalidValues},
                    LineCase{"100,1000,0", MessageId::InvalidValues},
                    // One byte too many, even of blanks.
                    LineCase{PaddedRow(kLongest + 1), MessageId::RowTooLong},
                    LineCase{std::string(kLongest + 1, ' '), MessageId::RowTooLong}));

INSTANTIATE_TEST_SUITE_P(
    SemicolonRefused, ParseBatchLineTest,
    testing::Values(LineCase{"100,1000,4", MessageId::MalformedRow, kSemicolon},
                    LineCase{"1,5;1000", MessageId::MalformedRow, kSemicolon},
                    LineCase{"1,5;1000;4;", MessageId::MalformedRow, kSemicolon},
                    LineCase{"Ie,T,U", MessageId::MalformedRow, kSemicolon},
                    // Both separators in one number: a group separator, which no number has.
                    LineCase{"1.000,5;1000;4", MessageId::NotANumber, kSemicolon},
                    LineCase{"1,5,0;1000;4", MessageId::NotANumber, kSemicolon},
                    LineCase{"1,5;-1000;4", MessageId::InvalidValues, kSemicolon}));

TEST(SeparatorOf, SemicolonWhereverTheRowHoldsOne) {
  EXPECT_EQ(SeparatorOf("100,1000,4"), kComma);
  EXPECT_EQ(SeparatorOf("Ie,T,U"), kComma);
  EXPECT_EQ(SeparatorOf("abc"), kComma);
  EXPECT_EQ(SeparatorOf("Ie;T;U"), kSemicolon);
  EXPECT_EQ(SeparatorOf("1,5;1000;4"), kSemicolon);
  EXPECT_EQ(SeparatorOf("100;1000"), kSemicolon);
}

TEST(RowTooLong, TheMessageNamesTheLongestLine) {
  EXPECT_THAT(std::string(MessageFor(MessageId::RowTooLong).text),
              testing::HasSubstr(std::string(" ").append(std::to_string(kLongest)).append(" ")));
}

struct Row {
  LineNumber line;
  std::variant<CathodeInputs, MessageId> entries;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "line " << row.line << ": ";
  if (const auto* inputs = std::get_if<CathodeInputs>(&row.entries)) {
    *out << inputs->Ie << ", " << inputs->T << ", " << inputs->U;
  } else {
    *out << "refused " << static_cast<int>(std::get<MessageId>(row.entries));
  }
}

std::vector<Row> ReadAll(std::string text) {
  MemoryFile file(std::move(text));
  BatchReader reader(file.get());
  std::vector<Row> rows;
  while (const auto row = reader.next()) {
    rows.push_back({row->line, row->entries});
  }
  EXPECT_FALSE(reader.failed());
  return rows;
}

MATCHER_P2(RowIs, line, entries, "") {
  return arg.line == LineNumber{line} &&
         arg.entries == std::variant<CathodeInputs, MessageId>(entries);
}

TEST(BatchReader, EveryRowInOrderWithItsLineNumber) {
  const std::string longComment = std::string(3 * kLongest, 'x').insert(0, 1, '#');
  const std::string longRow = PaddedRow(3000);
  const std::string tooLongRow = PaddedRow(70 * 1024);
  const std::vector<Row> rows = ReadAll(
      "Ie,T,U\r\n"
      "100,1000,4\r\n"
      "\n"
      "# a comment\n"
      "20,20000,4\n"
      "abc,1,2\n" +
      longComment + "\n" + longRow + "\n" + tooLongRow +
      "\n"
      "Ie,T,U\n"  // the column names amid the rows are no header
      "100,1000\n"
      "7.5,300,6.3");  // no end of line after the last row
  EXPECT_THAT(rows,
              testing::ElementsAre(
                  RowIs(2, CathodeInputs{100, 1000, 4}), RowIs(5, CathodeInputs{20, 20000, 4}),
                  RowIs(6, MessageId::NotANumber), RowIs(8, CathodeInputs{100, 1000, 4}),
                  RowIs(9, MessageId::RowTooLong), RowIs(10, MessageId::NotANumber),
                  RowIs(11, MessageId::MalformedRow), RowIs(12, CathodeInputs{7.5f, 300, 6.3f})));
}

TEST(BatchReader, HeaderOnlyBeforeTheFirstRow) {
  EXPECT_THAT(ReadAll("# made by hand\n\nIe,T,U\n100,1000,4\n"),
              testing::ElementsAre(RowIs(4, CathodeInputs{100, 1000, 4})));
  EXPECT_THAT(ReadAll("abc,1,2\nIe,T,U\n"), testing::ElementsAre(RowIs(1, MessageId::NotANumber),
                                                                 RowIs(2, MessageId::NotANumber)));
}

struct FileCase {
  std::string name;
  std::string text;
  std::vector<Row> rows;
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.name;
}

class BatchFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(BatchFileTest, GivesItsRows) {
  const FileCase& c = GetParam();
  const std::vector<Row> rows = ReadAll(c.text);
  ASSERT_EQ(rows.size(), c.rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_THAT(rows[i], RowIs(c.rows[i].line, c.rows[i].entries)) << "row " << i;
  }
}

const std::string kBom = "\xEF\xBB\xBF";

// A byte order mark before the first line is no part of it, whatever the line holds.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMark, BatchFileTest,
    testing::Values(
        FileCase{
            "BeforeTheHeader", kBom + "Ie,T,U\n100,1000,4\n", {{2, CathodeInputs{100, 1000, 4}}}},
        FileCase{"BeforeARow", kBom + "100,1000,4\n", {{1, CathodeInputs{100, 1000, 4}}}},
        FileCase{"BeforeAComment",
                 kBom + "# tubes\nIe,T,U\n7.5,300,6.3\n",
                 {{3, CathodeInputs{7.5f, 300, 6.3f}}}},
        FileCase{"BeforeABlankLine",
                 kBom + "\r\nIe;T;U\r\n1,5;1000;4\r\n",
                 {{3, CathodeInputs{1.5f, 1000, 4}}}},
        FileCase{"AloneIsAnEmptyFile", kBom, {}},
        // Only at the start of the file: later it is text that is not a number.
        FileCase{"OnALaterLine",
                 "100,1000,4\n" + kBom + "100,1000,4\n",
                 {{1, CathodeInputs{100, 1000, 4}}, {2, MessageId::NotANumber}}}),
    [](const auto& info) { return info.param.name; });

// The first header or data row decides the separator of the whole file; comments and blank
// lines before it do not.
INSTANTIATE_TEST_SUITE_P(
    Separator, BatchFileTest,
    testing::Values(
        FileCase{"SemicolonHeader",
                 "Ie;T;U\n1,5;1000;4\n100,1000,4\n7.5;300;6,3\n",
                 {{2, CathodeInputs{1.5f, 1000, 4}},
                  {3, MessageId::MalformedRow},
                  {4, CathodeInputs{7.5f, 300, 6.3f}}}},
        FileCase{"SemicolonRow",
                 "# a;b;c\n\n1,5;1000;4\nIe;T;U\n",
                 {{3, CathodeInputs{1.5f, 1000, 4}}, {4, MessageId::NotANumber}}},
        FileCase{"CommaAfterASemicolonComment",
                 "# a;b;c\nIe,T,U\n100,1000,4\n1,5;1000;4\n",
                 {{3, CathodeInputs{100, 1000, 4}}, {4, MessageId::MalformedRow}}},
        FileCase{"RefusedFirstRowDecidesToo",
                 "abc;def\n1,5;1000;4\n",
                 {{1, MessageId::MalformedRow}, {2, CathodeInputs{1.5f, 1000, 4}}}},
        // The longest row is as long in either kind of file, and a longer one is refused.
        FileCase{"LongSemicolonRows",
                 "1,5;1000;4\n1,5;1000;" + std::string(kLongest - 9, '4') + "\n1;1;" +
                     std::string(kLongest, '1') + "\n",
                 {{1, CathodeInputs{1.5f, 1000, 4}},
                  {2, MessageId::InvalidValues},
                  {3, MessageId::RowTooLong}}}),
    [](const auto& info) { return info.param.name; });

// Lines of every length around the longest, with either end of line, come back whole and in
// order; longer ones come back cut to their start and marked, and cost no more memory.
TEST(LineReader, LinesComeBackWholeUpToTheLongest) {
  struct Expected {
    std::string text;
    bool tooLong;
  };
  std::vector<Expected> expected;
  std::string file;
  const std::size_t lengths[] = {
      0, 1, 20, kLongest - 1, kLongest, kLongest + 1, kLongest + 2, 3 * kLongest + 7};
  for (const char* end : {"\n", "\r\n"}) {
    for (std::size_t length : lengths) {
      std::string line(length, static_cast<char>('a' + expected.size() % 26));
      if (length > 10) {
        line[3] = '\0';  // a byte like any other
        line[5] = '\r';
      }
      file += line + end;
      expected.push_back({line.substr(0, kLongest + 1), length > kLongest});
    }
  }
  file += std::string(kLongest, 'z');  // the longest, last, unended
  expected.push_back({std::string(kLongest, 'z'), false});

  MemoryFile memory(file);
  LineReader reader(memory.get());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto line = reader.next();
    ASSERT_TRUE(line.has_value()) << "line " << i;
    EXPECT_EQ(line->tooLong, expected[i].tooLong) << "line " << i;
    EXPECT_EQ(line->text, expected[i].text) << "line " << i;
  }
  EXPECT_FALSE(reader.next().has_value());
  EXPECT_FALSE(reader.failed());
}

}  // namespace
}  // namespace cli
}  // namespace dravelin
