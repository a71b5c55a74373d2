// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "tests/core/number_symbols.h"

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

using namespace std::string_literals;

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
constexpr FieldSeparator kTab = FieldSeparator::Tab;

const NumberSymbols& kPolish = SymbolsFor("pl_PL");
const NumberSymbols& kEnglish = SymbolsFor("en_US");

// The rows of a file of `separator`-separated rows read by a user whose numbers are `user`.
struct FileKind {
  FieldSeparator separator = kComma;
  const NumberSymbols* user = &kEnglish;
};
const FileKind kPolishTabs{kTab, &kPolish};
const FileKind kEnglishTabs{kTab, &kEnglish};

struct LineCase {
  std::string line;
  BatchLine expected;
  FileKind kind = {};
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << '"' << c.line.substr(0, 40) << (c.line.size() > 40 ? "...\" (" : "\" (") << c.line.size()
       << " bytes, '" << static_cast<char>(c.kind.separator) << "', decimal point "
       << c.kind.user->decimalPoint << ")";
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
  const BatchLine parsed = ParseBatchLine(c.line, RowForm::Of(c.kind.separator, *c.kind.user));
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
    testing::Values(LineCase{"1,5;1000;4", CathodeInputs{1.5f, 1000, 4}, {kSemicolon}},
                    LineCase{" 7,5 ; 300 ;\t6.3 ", CathodeInputs{7.5f, 300, 6.3f}, {kSemicolon}},
                    LineCase{"+1e2;1E3;,5", CathodeInputs{100, 1000, 0.5f}, {kSemicolon}},
                    LineCase{"0,1;0,2;0,3", CathodeInputs{0.1f, 0.2f, 0.3f}, {kSemicolon}},
                    // A dot before other than three digits is a decimal point.
                    LineCase{"1.5;1000;4", CathodeInputs{1.5f, 1000, 4}, {kSemicolon}},
                    LineCase{
                        "1.0005;1000;0.125", CathodeInputs{1.0005f, 1000, 0.125f}, {kSemicolon}},
                    LineCase{"1234.567;1000;4", CathodeInputs{1234.567f, 1000, 4}, {kSemicolon}},
                    LineCase{"Ie;T;U", HeaderLine{}, {kSemicolon}},
                    LineCase{" ie ; t ; U", HeaderLine{}, {kSemicolon}},
                    LineCase{"# Ie;T;U", SkippedLine{}, {kSemicolon}}));

// A tab-separated file says nothing of its decimal separator: its numbers are the user's, with
// the dot taken as a decimal point too.
INSTANTIATE_TEST_SUITE_P(
    TabRows, ParseBatchLineTest,
    testing::Values(LineCase{"1,5\t1000\t4", CathodeInputs{1.5f, 1000, 4}, kPolishTabs},
                    LineCase{"1.5\t1000\t4", CathodeInputs{1.5f, 1000, 4}, kPolishTabs},
                    LineCase{" 7,5 \t 300\t6,3 ", CathodeInputs{7.5f, 300, 6.3f}, kPolishTabs},
                    LineCase{"1.5\t1000\t4", CathodeInputs{1.5f, 1000, 4}, kEnglishTabs},
                    // Where the dot is the user's decimal point, it is one before three digits
                    // too.
                    LineCase{"1.000\t2.500\t4", CathodeInputs{1, 2.5f, 4}, kEnglishTabs},
                    LineCase{"1,5\t1000\t4", MessageId::NotANumber, kEnglishTabs},
                    LineCase{"1.000\t1000\t4", MessageId::ThousandsSeparator, kPolishTabs},
                    LineCase{"Ie\tT\tU", HeaderLine{}, kPolishTabs},
                    LineCase{"1,5\t1000", MessageId::MalformedRow, kPolishTabs},
                    LineCase{"1,5;1000;4", MessageId::MalformedRow, kPolishTabs}));

// Any field may be quoted, as RFC 4180 allows: the separators and doubled quotes inside are
// text of the field.
INSTANTIATE_TEST_SUITE_P(
    QuotedFields, ParseBatchLineTest,
    testing::Values(LineCase{"\"100\",\"1000\",\"4\"", CathodeInputs{100, 1000, 4}},
                    LineCase{"\"Ie\",\"T\",\"U\"", HeaderLine{}},
                    LineCase{"\"1,5\";\"1000\";4", CathodeInputs{1.5f, 1000, 4}, {kSemicolon}},
                    LineCase{"\"Ie\";\"T\";\"U\"", HeaderLine{}, {kSemicolon}},
                    LineCase{"\"1,5\"\t\"1000\"\t\"4\"", CathodeInputs{1.5f, 1000, 4}, kPolishTabs},
                    LineCase{" \"100\" ,\" 1000 \", 4", CathodeInputs{100, 1000, 4}},
                    // The comma inside the quotes separates nothing, and is no decimal point in the
                    // machine form.
                    LineCase{"\"1,5\",1000,4", MessageId::NotANumber},
                    LineCase{"\"1\"\"5\",1000,4", MessageId::NotANumber},
                    LineCase{"\"100\",\"1000\"", MessageId::MalformedRow},
                    LineCase{"\"100,1000,4", MessageId::MalformedRow},
                    LineCase{"\"100\"0,1000,4", MessageId::MalformedRow},
                    LineCase{"\"100\",\"1000\",\"4\",", MessageId::MalformedRow}));

// Where the comma is the decimal separator, a dot before three digits groups thousands as
// spreadsheets write them: refused, not read a thousand times too small.
INSTANTIATE_TEST_SUITE_P(
    ThousandsSeparator, ParseBatchLineTest,
    testing::Values(LineCase{"1.000;20.000;4", MessageId::ThousandsSeparator, {kSemicolon}},
                    LineCase{"100;1000;2.500", MessageId::ThousandsSeparator, {kSemicolon}},
                    LineCase{"2.500,5;1000;4", MessageId::ThousandsSeparator, {kSemicolon}},
                    LineCase{"1.000.000;1;1", MessageId::ThousandsSeparator, {kSemicolon}},
                    LineCase{"-100.000;1;1", MessageId::ThousandsSeparator, {kSemicolon}},
                    LineCase{"\"1.000\";1000;4", MessageId::ThousandsSeparator, {kSemicolon}},
                    LineCase{"1\t1\t20.000", MessageId::ThousandsSeparator, kPolishTabs},
                    // Outside such files the dot is the decimal point.
                    LineCase{"1.000,20.000,4", CathodeInputs{1, 20, 4}},
                    LineCase{"2.500,1000,4", CathodeInputs{2.5f, 1000, 4}}));

INSTANTIATE_TEST_SUITE_P(
    NotRows, ParseBatchLineTest,
    testing::Values(LineCase{"", SkippedLine{}}, LineCase{" \t ", SkippedLine{}},
                    LineCase{"# Ie,T,U", SkippedLine{}}, LineCase{"  #100,1000,4", SkippedLine{}},
                    LineCase{"Ie,T,U", HeaderLine{}}, LineCase{" ie , t , U ", HeaderLine{}},
                    // Rows of separators only, as spreadsheets write empty rows, in any file.
                    LineCase{",,", SkippedLine{}}, LineCase{";;", SkippedLine{}, {kSemicolon}},
                    LineCase{"\t\t", SkippedLine{}, kPolishTabs}, LineCase{" ; ; ", SkippedLine{}},
                    LineCase{";;# a comment in the third column", SkippedLine{}, {kSemicolon}},
                    // Comments and blank lines may be of any length.
                    LineCase{std::string(2 * kLongest, 'x').insert(0, 1, '#'), SkippedLine{}},
                    LineCase{std::string(kLongest + 1, ' '), SkippedLine{}},
                    LineCase{std::string(2 * kLongest, ';'), SkippedLine{}, {kSemicolon}}));

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseBatchLineTest,
    testing::Values(
        LineCase{"100,1000", MessageId::MalformedRow},
        LineCase{"100,1000,4,", MessageId::MalformedRow},
        // The first row of the file decided on commas.
        LineCase{"100;1000;4", MessageId::MalformedRow},
        LineCase{"Ie;T;U", MessageId::MalformedRow},
        // Machine form: a comma always separates, never a decimal separator.
        LineCase{"1,5,1000,4", MessageId::MalformedRow}, LineCase{"Ie,T", MessageId::MalformedRow},
        LineCase{"abc,1000,4", MessageId::NotANumber}, LineCase{"100,,4", MessageId::NotANumber},
        LineCase{"100,1000,4 V", MessageId::NotANumber},
        LineCase{"100,1000,4\xc5\xbc", MessageId::NotANumber},
        LineCase{",1000,4", MessageId::NotANumber}, LineCase{"Ie,T,U,x", MessageId::MalformedRow},
        LineCase{"100,-1000,4", MessageId::InvalidValues},
        LineCase{"1e39,1000,4", MessageId::InvalidValues},
        LineCase{"100,1000,0", MessageId::InvalidValues},
        // One byte too many.
        LineCase{PaddedRow(kLongest + 1), MessageId::RowTooLong},
        LineCase{std::string(kLongest, ' ') + "1,1,1", MessageId::RowTooLong}));

INSTANTIATE_TEST_SUITE_P(
    SemicolonRefused, ParseBatchLineTest,
    testing::Values(LineCase{"100,1000,4", MessageId::MalformedRow, {kSemicolon}},
                    LineCase{"1,5;1000", MessageId::MalformedRow, {kSemicolon}},
                    LineCase{"1,5;1000;4;", MessageId::MalformedRow, {kSemicolon}},
                    LineCase{"Ie,T,U", MessageId::MalformedRow, {kSemicolon}},
                    // Two decimal separators in one number.
                    LineCase{"1,5,0;1000;4", MessageId::NotANumber, {kSemicolon}},
                    LineCase{"1.5,0;1000;4", MessageId::NotANumber, {kSemicolon}},
                    LineCase{"1,5;-1000;4", MessageId::InvalidValues, {kSemicolon}}));

TEST(SeparatorOf, SemicolonWhereverTheRowHoldsOneThenTab) {
  EXPECT_EQ(SeparatorOf("100,1000,4"), kComma);
  EXPECT_EQ(SeparatorOf("Ie,T,U"), kComma);
  EXPECT_EQ(SeparatorOf("abc"), kComma);
  EXPECT_EQ(SeparatorOf("Ie;T;U"), kSemicolon);
  EXPECT_EQ(SeparatorOf("1,5;1000;4"), kSemicolon);
  EXPECT_EQ(SeparatorOf("100;1000"), kSemicolon);
  EXPECT_EQ(SeparatorOf("Ie\tT\tU"), kTab);
  EXPECT_EQ(SeparatorOf("1,5\t2,5\t4"), kTab);
  EXPECT_EQ(SeparatorOf("100\t1000"), kTab);
  // Tabs as blanks around three comma-separated fields.
  EXPECT_EQ(SeparatorOf(" 7.5 , 300 ,\t6.3"), kComma);
  EXPECT_EQ(SeparatorOf("100\t,\t1000\t,\t4"), kComma);
  // Quoted separators separate nothing.
  EXPECT_EQ(SeparatorOf("\"Ie;a\",T,U"), kComma);
  EXPECT_EQ(SeparatorOf("\"1,5\"\t\"1000\"\t4"), kTab);
}

TEST(SeparatorNamedBy, TheSpreadsheetsFirstLine) {
  EXPECT_EQ(SeparatorNamedBy("sep=;"), kSemicolon);
  EXPECT_EQ(SeparatorNamedBy("sep=,"), kComma);
  EXPECT_EQ(SeparatorNamedBy("sep=\t"), kTab);
  EXPECT_EQ(SeparatorNamedBy("SEP=;"), kSemicolon);
  EXPECT_EQ(SeparatorNamedBy("sep=|"), std::nullopt);
  EXPECT_EQ(SeparatorNamedBy("sep=;;"), std::nullopt);
  EXPECT_EQ(SeparatorNamedBy("sep="), std::nullopt);
  EXPECT_EQ(SeparatorNamedBy("Ie;T;U"), std::nullopt);
}

TEST(RowTooLong, TheMessageNamesTheLongestLine) {
  EXPECT_THAT(std::string(MessageFor(MessageId::RowTooLong).text),
              testing::HasSubstr(std::string(" ").append(std::to_string(kLongest)).append(" ")));
}

struct Row {
  LineNumber line;
  std::variant<CathodeInputs, MessageId> entries;
  LineNumber quoteLine = 0;  // the line a quote never closed opened on
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "line " << row.line << ": ";
  if (const auto* inputs = std::get_if<CathodeInputs>(&row.entries)) {
    *out << inputs->Ie << ", " << inputs->T << ", " << inputs->U;
  } else {
    *out << "refused " << static_cast<int>(std::get<MessageId>(row.entries));
  }
  if (row.quoteLine > 0) {
    *out << ", quote opened on line " << row.quoteLine;
  }
}

std::vector<Row> ReadAll(std::string text, const NumberSymbols& user = kEnglish) {
  MemoryFile file(std::move(text));
  BatchReader reader(file.get(), user);
  std::vector<Row> rows;
  while (const auto row = reader.next()) {
    rows.push_back({row->line, row->entries, row->quoteLine});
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
  const NumberSymbols* user = &kEnglish;
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.name;
}

class BatchFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(BatchFileTest, GivesItsRows) {
  const FileCase& c = GetParam();
  const std::vector<Row> rows = ReadAll(c.text, *c.user);
  ASSERT_EQ(rows.size(), c.rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_THAT(rows[i], RowIs(c.rows[i].line, c.rows[i].entries)) << "row " << i;
    EXPECT_EQ(rows[i].quoteLine, c.rows[i].quoteLine) << "row " << i;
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

// The line ends of every system, the lone carriage return of "CSV (Macintosh)" among them.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, BatchFileTest,
    testing::Values(FileCase{"CarriageReturns",
                             "Ie;T;U\r1,5;1000;4\r\r7,5;300;6,3\r",
                             {{2, CathodeInputs{1.5f, 1000, 4}},
                              {4, CathodeInputs{7.5f, 300, 6.3f}}}},
                    FileCase{"Mixed",
                             "100,1000,4\r\r\n20,20000,4\n\r100,1000\r\n7.5,300,6.3",
                             {{1, CathodeInputs{100, 1000, 4}},
                              {3, CathodeInputs{20, 20000, 4}},
                              {5, MessageId::MalformedRow},
                              {6, CathodeInputs{7.5f, 300, 6.3f}}}},
                    FileCase{"CarriageReturnLineFeedAfterALongComment",
                             std::string(4 * kLongest + 4, '#') + "\r\n100,1000,4\r\n",
                             {{2, CathodeInputs{100, 1000, 4}}}}),
    [](const auto& info) { return info.param.name; });

// A NUL byte makes a file no text, be it all zeros or UTF-16 without its byte order mark: said
// once, and nothing after it is read.
INSTANTIATE_TEST_SUITE_P(
    NotText, BatchFileTest,
    testing::Values(
        FileCase{"NulInARow",
                 "100,1000,4\n1\0\n100,1000,4\n"s,
                 {{1, CathodeInputs{100, 1000, 4}}, {2, MessageId::NotText}}},
        FileCase{"Zeros", std::string(1 << 20, '\0'), {{1, MessageId::NotText}}},
        FileCase{"NulBeyondTheLongestLine",
                 "100,1000,4\n"s + std::string(3 * kLongest, '1') + '\0' + "\n100,1000,4\n"s,
                 {{1, CathodeInputs{100, 1000, 4}}, {2, MessageId::NotText}}},
        // A line with no end, over the limit: refused once, however long.
        FileCase{"LongLineWithNoEnd", std::string(1000000, 'a'), {{1, MessageId::RowTooLong}}},
        FileCase{"Utf16LittleEndianWithoutMark",
                 "I\0e\0\t\0T\0\t\0U\0\r\0\n\0"
                 "1\0\t\0"
                 "1\0\t\0"
                 "1\0\r\0\n\0"s,
                 {{1, MessageId::Utf16WithoutByteOrderMark}}},
        FileCase{"Utf16BigEndianWithoutMark",
                 "\0"
                 "1\0,\0"
                 "1\0,\0"
                 "1\0\n"s,
                 {{1, MessageId::Utf16WithoutByteOrderMark}}},
        // UTF-16 is told only by the first line.
        FileCase{"AlternateNulsLater",
                 "100,1000,4\n1\0"
                 "1\0"s,
                 {{1, CathodeInputs{100, 1000, 4}}, {2, MessageId::NotText}}}),
    [](const auto& info) { return info.param.name; });

// UTF-32 is read by nothing here: said once, whatever its byte order, and nothing is read.
INSTANTIATE_TEST_SUITE_P(
    Utf32, BatchFileTest,
    testing::Values(FileCase{"LittleEndian",
                             "\xFF\xFE\0\0"
                             "1\0\0\0,\0\0\0"
                             "1\0\0\0,\0\0\0"
                             "1\0\0\0\n\0\0\0"s,
                             {{1, MessageId::Utf32NotRead}}},
                    FileCase{"BigEndian",
                             "\0\0\xFE\xFF"
                             "\0\0\0"
                             "1\0\0\0,\0\0\0"
                             "1\0\0\0,\0\0\0"
                             "1\0\0\0\n"s,
                             {{1, MessageId::Utf32NotRead}}},
                    FileCase{"MarkAlone", "\0\0\xFE\xFF"s, {{1, MessageId::Utf32NotRead}}}),
    [](const auto& info) { return info.param.name; });

// "\"100" followed by `breaks` line breaks, then the rest of the row and a row after it.
std::string QuotedFieldOfLineBreaks(std::size_t breaks) {
  return "\"100" + std::string(breaks, '\n') + "\",1000,4\n7.5,300,6.3\n";
}

// A quoted field may hold a line break, as RFC 4180 allows: the record runs on to the line that
// closes the quote, is read as one row and refused at most once, under the number of its first
// line. A quote opens a field only at its start.
INSTANTIATE_TEST_SUITE_P(
    LineBreakInAQuotedField, BatchFileTest,
    testing::Values(FileCase{"RefusedOnce",
                             "\"10\n0\",1000,4\n100,1000,4\n",
                             {{1, MessageId::NotANumber}, {3, CathodeInputs{100, 1000, 4}}}},
                    FileCase{"CarriageReturnsLineFeeds",
                             "Ie;T;U\r\n\"1\r\n5\";1000;4\r\n1,5;1000;4\r\n",
                             {{2, MessageId::NotANumber}, {4, CathodeInputs{1.5f, 1000, 4}}}},
                    FileCase{"BlankLineAndCommentInside",
                             "100,\"1000\n\n# 1000\n\",4\n7.5,300,6.3\n",
                             {{1, MessageId::NotANumber}, {5, CathodeInputs{7.5f, 300, 6.3f}}}},
                    // A line break is a blank around the number, as any other.
                    FileCase{
                        "AfterTheNumber", "\"100\n\",1000,4\n", {{1, CathodeInputs{100, 1000, 4}}}},
                    // The whole record decides the separator of the file.
                    FileCase{"DecidesTheSeparator",
                             "\"1\n\";1000;4\n1,5;1000;4\n",
                             {{1, CathodeInputs{1, 1000, 4}}, {3, CathodeInputs{1.5f, 1000, 4}}}},
                    FileCase{"QuoteAmidAFieldOpensNothing",
                             "100\",1000,4\n100,1000,4\n",
                             {{1, MessageId::NotANumber}, {2, CathodeInputs{100, 1000, 4}}}},
                    FileCase{"MostLineBreaks",
                             QuotedFieldOfLineBreaks(kLineBreaksInAQuotedField),
                             {{1, CathodeInputs{100, 1000, 4}},
                              {kLineBreaksInAQuotedField + 2, CathodeInputs{7.5f, 300, 6.3f}}}},
                    // Within the line breaks allowed, and more than the longest row in all.
                    FileCase{"TooLong",
                             "\"1" +
                                 [] {
                                   std::string lines;
                                   for (int i = 0; i < 10; ++i) {
                                     lines += '\n' + std::string(7000, 'x');
                                   }
                                   return lines;
                                 }() +
                                 "\n\",1,1\n100,1000,4\n",
                             {{1, MessageId::RowTooLong}, {13, CathodeInputs{100, 1000, 4}}}}),
    [](const auto& info) { return info.param.name; });

// A quote left open refuses its row, which ends at the quote's line: the lines after it are rows
// of their own, with their own numbers. The message names the quote's line.
INSTANTIATE_TEST_SUITE_P(
    QuoteNeverClosed, BatchFileTest,
    testing::Values(
        FileCase{"BeforeTheRows",
                 "\"100,1000,4\n20,20000,4\n7.5,300,6.3\n",
                 {{1, MessageId::UnclosedQuote, 1},
                  {2, CathodeInputs{20, 20000, 4}},
                  {3, CathodeInputs{7.5f, 300, 6.3f}}}},
        FileCase{"InALaterField",
                 "100,1000,4\n100,\"1000,4\n100,1000,4",
                 {{1, CathodeInputs{100, 1000, 4}},
                  {2, MessageId::UnclosedQuote, 2},
                  {3, CathodeInputs{100, 1000, 4}}}},
        // Line 18 opens a quote of its own, which the end of the file leaves open too.
        FileCase{"OneLineBreakTooMany",
                 QuotedFieldOfLineBreaks(kLineBreaksInAQuotedField + 1),
                 {{1, MessageId::UnclosedQuote, 1},
                  {18, MessageId::UnclosedQuote, 18},
                  {19, CathodeInputs{7.5f, 300, 6.3f}}}},
        // The first field closes on line 2, where the second opens and is never closed: the row
        // holds lines 1 and 2.
        FileCase{"OpenedOnTheRowsSecondLine",
                 "\"100\n\", \"1000\n20,20000,4\n",
                 {{1, MessageId::UnclosedQuote, 2}, {3, CathodeInputs{20, 20000, 4}}}},
        // The file ends at its NUL: the quote is not closed, and the NUL's line is no text.
        FileCase{"NulInside",
                 "\"1\n\0\n\",1,1\n"s,
                 {{1, MessageId::UnclosedQuote, 1}, {2, MessageId::NotText}}},
        // Nor is a header after it taken for a row, nor the separator taken from it.
        FileCase{"BeforeTheHeader",
                 "\"\nIe;T;U\n1,5;1000;4\n",
                 {{1, MessageId::UnclosedQuote, 1}, {3, CathodeInputs{1.5f, 1000, 4}}}},
        FileCase{"LinesReadAgainAcrossTheLongestLine",
                 "\"\n" + std::string(kLongest + 10, 'x') + "\n100,1000,4\n",
                 {{1, MessageId::UnclosedQuote, 1},
                  {2, MessageId::RowTooLong},
                  {3, CathodeInputs{100, 1000, 4}}}}),
    [](const auto& info) { return info.param.name; });

// A quote typed by mistake before a file of a million rows costs its own row and no other.
TEST(BatchReader, StrayQuoteBeforeAMillionRowsCostsOneRow) {
  constexpr LineNumber kRows = 1000000;
  std::string text = "\"";
  for (LineNumber i = 0; i < kRows; ++i) {
    text += "100,1000,4\n";
  }
  MemoryFile file(std::move(text));
  BatchReader reader(file.get(), kEnglish);
  LineNumber accepted = 0;
  std::vector<Row> refused;
  LineNumber expectedLine = 1;
  while (const auto row = reader.next()) {
    EXPECT_EQ(row->line, expectedLine++);
    if (std::holds_alternative<CathodeInputs>(row->entries)) {
      ++accepted;
    } else {
      refused.push_back({row->line, row->entries, row->quoteLine});
    }
  }
  EXPECT_EQ(accepted, kRows - 1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_THAT(refused[0], RowIs(1, MessageId::UnclosedQuote));
  EXPECT_EQ(refused[0].quoteLine, 1);
}

// "sep=" on the first line names the separator; the header after it is still a header. Rows of
// separators only are blank rows, and decide no separator.
INSTANTIATE_TEST_SUITE_P(
    SeparatorLine, BatchFileTest,
    testing::Values(
        FileCase{"Semicolon",
                 "sep=;\r\nIe;T;U\r\n1,5;1000;4\r\n;;\r\n",
                 {{3, CathodeInputs{1.5f, 1000, 4}}}},
        FileCase{"AfterTheByteOrderMark",
                 kBom + "sep=,\nIe,T,U\n100,1000,4\n",
                 {{3, CathodeInputs{100, 1000, 4}}}},
        FileCase{"Tab", "sep=\t\n1,5\t1000\t4\n", {{2, CathodeInputs{1.5f, 1000, 4}}}, &kPolish},
        FileCase{"HoldsOverTheRows",
                 "sep=;\n100,1000,4\n1,5;1000;4\n",
                 {{2, MessageId::MalformedRow}, {3, CathodeInputs{1.5f, 1000, 4}}}},
        FileCase{"OnlyOnTheFirstLine", "Ie,T,U\nsep=;\n", {{2, MessageId::MalformedRow}}},
        FileCase{"SeparatorsOnlyBeforeTheHeader",
                 ",,\n\t\t\nIe;T;U\n1,5;1000;4\n;;\n",
                 {{4, CathodeInputs{1.5f, 1000, 4}}}}),
    [](const auto& info) { return info.param.name; });

// Tab-separated rows read as the user's entries; semicolon rows with a decimal comma whatever
// the user's locale; comma rows in the machine form.
INSTANTIATE_TEST_SUITE_P(
    NumbersOfTheFile, BatchFileTest,
    testing::Values(FileCase{"PolishTabs",
                             "Ie\tT\tU\n1,5\t1000\t4\n1.5\t1000\t4\n1.000\t1000\t4\n",
                             {{2, CathodeInputs{1.5f, 1000, 4}},
                              {3, CathodeInputs{1.5f, 1000, 4}},
                              {4, MessageId::ThousandsSeparator}},
                             &kPolish},
                    FileCase{"EnglishTabs",
                             "Ie\tT\tU\n1,5\t1000\t4\n1.000\t1000\t4\n",
                             {{2, MessageId::NotANumber}, {3, CathodeInputs{1, 1000, 4}}},
                             &kEnglish},
                    FileCase{
                        "SemicolonsForAnEnglishUser",
                        "1,5;1000;4\n1.000;1000;4\n",
                        {{1, CathodeInputs{1.5f, 1000, 4}}, {2, MessageId::ThousandsSeparator}},
                        &kEnglish},
                    FileCase{"CommasForAPolishUser",
                             "1.5,1000,4\n1.000,1000,4\n",
                             {{1, CathodeInputs{1.5f, 1000, 4}}, {2, CathodeInputs{1, 1000, 4}}},
                             &kPolish}),
    [](const auto& info) { return info.param.name; });

// Blank lines, rows of separators and comments are skipped whatever their length; a row is too
// long however its length is made up.
INSTANTIATE_TEST_SUITE_P(
    LongLines, BatchFileTest,
    testing::Values(FileCase{"Blank",
                             std::string(3 * kLongest, ' ') + "\n100,1000,4\n",
                             {{2, CathodeInputs{100, 1000, 4}}}},
                    FileCase{"BlankWithNoEnd",
                             "100,1000,4\n" + std::string(5 * kLongest, '\t'),
                             {{1, CathodeInputs{100, 1000, 4}}}},
                    FileCase{"IndentedComment",
                             std::string(kLongest, ' ') + "# 100,1000,4\n100,1000,4\n",
                             {{2, CathodeInputs{100, 1000, 4}}}},
                    FileCase{"FarIndentedComment",
                             std::string(6 * kLongest, ' ') + "# " +
                                 std::string(6 * kLongest, 'x') + "\r\n100,1000,4\n",
                             {{2, CathodeInputs{100, 1000, 4}}}},
                    FileCase{"Separators",
                             "Ie;T;U\n" + std::string(5 * kLongest, ';') + "\r1,5;1000;4\n",
                             {{3, CathodeInputs{1.5f, 1000, 4}}}},
                    FileCase{"IndentedRow",
                             std::string(kLongest, ' ') + "100,1000,4\n" +
                                 std::string(5 * kLongest, ' ') + "100,1000,4\n100,1000,4\n",
                             {{1, MessageId::RowTooLong},
                              {2, MessageId::RowTooLong},
                              {3, CathodeInputs{100, 1000, 4}}}}),
    [](const auto& info) { return info.param.name; });

// UTF-16 with its byte order mark, as spreadsheets save "Unicode text": tab-separated, CRLF.
std::string Utf16(std::u16string_view text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

constexpr std::u16string_view kUnicodeText =
    u"Ie\tT\tU\r\n1,5\t1000\t4\r\n# lampa \u0105 \U0001F4A1\r\n7,5\t300\t6,3\r\n\xD83D\t1\t1\r\n";

INSTANTIATE_TEST_SUITE_P(Utf16, BatchFileTest,
                         testing::Values(FileCase{"LittleEndian",
                                                  Utf16(kUnicodeText, true),
                                                  {{2, CathodeInputs{1.5f, 1000, 4}},
                                                   {4, CathodeInputs{7.5f, 300, 6.3f}},
                                                   {5, MessageId::NotANumber}},
                                                  &kPolish},
                                         FileCase{"BigEndian",
                                                  Utf16(kUnicodeText, false),
                                                  {{2, CathodeInputs{1.5f, 1000, 4}},
                                                   {4, CathodeInputs{7.5f, 300, 6.3f}},
                                                   {5, MessageId::NotANumber}},
                                                  &kPolish},
                                         FileCase{"EnglishUser",
                                                  Utf16(u"1.5\t1000\t4\r\n", true),
                                                  {{1, CathodeInputs{1.5f, 1000, 4}}},
                                                  &kEnglish},
                                         FileCase{"AnyOtherSeparator",
                                                  Utf16(u"Ie;T;U\r\n1,5;1000;4", false),
                                                  {{2, CathodeInputs{1.5f, 1000, 4}}}},
                                         FileCase{
                                             "NulCharacter",
                                             Utf16(std::u16string_view(u"1\t1\t1\r\n\0", 8), true),
                                             {{1, CathodeInputs{1, 1, 1}}, {2, MessageId::NotText}},
                                             &kPolish},
                                         FileCase{"HalfAUnitAtTheEnd",
                                                  Utf16(u"1\t1\t1", true) + '\0',
                                                  {{1, MessageId::NotANumber}},
                                                  &kPolish},
                                         FileCase{"MarkAlone", Utf16(u"", true), {}}),
                         [](const auto& info) { return info.param.name; });

// A long "Unicode text" file streams through the reader: every row and line number, across
// every block.
TEST(BatchReader, LongUtf16FileGivesEveryRow) {
  std::u16string text = u"Ie\tT\tU\r\n";
  constexpr int kRows = 60000;
  for (int i = 0; i < kRows; ++i) {
    text += i % 2 == 0 ? u"1,5\t1000\t4\r\n" : u"# \U0001F4A1\U0001F4A1\U0001F4A1\r\n";
  }
  const std::vector<Row> rows = ReadAll(Utf16(text, true), kPolish);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows / 2));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_THAT(rows[i], RowIs(static_cast<LineNumber>(2 + 2 * i), CathodeInputs{1.5f, 1000, 4}))
        << i;
  }
}

// Lines of every length around the longest, with every end of line, come back whole and in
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
  for (const char* end : {"\n", "\r\n", "\r"}) {
    for (std::size_t length : lengths) {
      std::string line(length, static_cast<char>('a' + expected.size() % 26));
      file += line + end;
      expected.push_back({line.substr(0, kLongest + 1), length > kLongest});
    }
  }
  file += std::string(kLongest, 'z');  // the longest, last, unended
  expected.push_back({std::string(kLongest, 'z'), false});

  MemoryFile memory(file);
  LineReader reader(memory.get(), " ");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto line = reader.next();
    ASSERT_TRUE(line.has_value()) << "line " << i;
    EXPECT_EQ(line->tooLong, expected[i].tooLong) << "line " << i;
    EXPECT_EQ(line->text, expected[i].text) << "line " << i;
    EXPECT_FALSE(line->holdsNul) << "line " << i;
  }
  EXPECT_FALSE(reader.next().has_value());
  EXPECT_FALSE(reader.failed());
}

// A carriage return and a line feed are one end of line wherever the blocks read part them:
// shifted by one byte and two, some carriage return is the last byte of a block.
TEST(LineReader, CarriageReturnLineFeedAcrossBlocks) {
  constexpr std::size_t kLines = 200000;
  for (const std::string first : {"", "b", "bc"}) {
    std::string file = first + "\n";
    for (std::size_t i = 0; i < kLines; ++i) {
      file += "a\r\n";
    }
    MemoryFile memory(file);
    LineReader reader(memory.get(), " ");
    const auto firstLine = reader.next();
    ASSERT_TRUE(firstLine.has_value());
    EXPECT_EQ(firstLine->text, first);
    std::size_t count = 0;
    while (const auto line = reader.next()) {
      ASSERT_EQ(line->text, "a") << "line " << count + 2 << " after \"" << first << '"';
      ++count;
    }
    EXPECT_EQ(count, kLines);
  }
}

// A line too long to be kept is shown from where its padding ends, that being what tells a
// blank line or a comment from a row.
TEST(LineReader, TooLongLinesShowWhatFollowsTheirPadding) {
  const std::string far(5 * kLongest, ' ');
  MemoryFile memory(far + "# note\n" + far + "\n" + " x" + std::string(2 * kLongest, 'y') + "\n" +
                    far);
  LineReader reader(memory.get(), " ");
  const std::pair<std::string, bool> expected[] = {
      {"# note", true}, {"", true}, {"x"s + std::string(kLongest, 'y'), true}, {"", true}};
  for (const auto& [text, tooLong] : expected) {
    const auto line = reader.next();
    ASSERT_TRUE(line.has_value()) << text;
    EXPECT_EQ(line->text, text);
    EXPECT_EQ(line->tooLong, tooLong);
  }
  EXPECT_FALSE(reader.next().has_value());
}

// A NUL ends the reading at its line, which comes back whole, NULs included.
TEST(LineReader, NulEndsTheReading) {
  MemoryFile memory(std::string("ab\ncd\0ef\r\ngh\n", 13));
  LineReader reader(memory.get(), " ");
  const auto first = reader.next();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->text, "ab");
  EXPECT_FALSE(first->holdsNul);
  const auto second = reader.next();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->text, std::string_view("cd\0ef", 5));
  EXPECT_TRUE(second->holdsNul);
  EXPECT_FALSE(reader.next().has_value());
  EXPECT_FALSE(reader.failed());
}

// UTF-16 of either byte order comes out as UTF-8, however its characters fall across the
// blocks read: lines of characters outside the basic plane (surrogate pairs) and of others.
TEST(LineReader, Utf16ComesOutAsUtf8) {
  for (const bool littleEndian : {true, false}) {
    std::u16string text;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < 4000; ++i) {
      const std::size_t length = i % 97;
      const bool beyondThePlane = i % 3 == 0;
      std::string line;
      for (std::size_t j = 0; j < length; ++j) {
        text += beyondThePlane ? u"\U0001F4A1" : u"\u0105";
        line += beyondThePlane ? "\xF0\x9F\x92\xA1" : "\xC4\x85";
      }
      text += u"\r\n";
      expected.push_back(line);
    }
    MemoryFile memory(Utf16(text, littleEndian));
    LineReader reader(memory.get(), " ");
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto line = reader.next();
      ASSERT_TRUE(line.has_value()) << i;
      ASSERT_EQ(line->text, expected[i]) << "line " << i << (littleEndian ? " LE" : " BE");
    }
    EXPECT_FALSE(reader.next().has_value());
  }
}

}  // namespace
}  // namespace cli
}  // namespace dravelin
