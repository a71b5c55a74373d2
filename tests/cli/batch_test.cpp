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

struct LineCase {
  const char* line;
  BatchLine expected;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << '"' << c.line << '"';
}

class ParseBatchLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParseBatchLineTest, ReadsOneLine) {
  const LineCase& c = GetParam();
  EXPECT_TRUE(ParseBatchLine(c.line) == c.expected) << "index " << ParseBatchLine(c.line).index();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParseBatchLineTest,
    testing::Values(LineCase{"100,1000,4", CathodeInputs{100, 1000, 4}},
                    LineCase{" 7.5 , 300 ,\t6.3 \r", CathodeInputs{7.5f, 300, 6.3f}},
                    LineCase{"+1e2,1E3,.5", CathodeInputs{100, 1000, 0.5f}},
                    // Not rounded twice: read as a double, then stored as a single.
                    LineCase{"0.1,0.2,0.3", CathodeInputs{0.1f, 0.2f, 0.3f}}));

INSTANTIATE_TEST_SUITE_P(
    NotRows, ParseBatchLineTest,
    testing::Values(LineCase{"", SkippedLine{}}, LineCase{" \t\r", SkippedLine{}},
                    LineCase{"# Ie,T,U", SkippedLine{}}, LineCase{"  #100,1000,4", SkippedLine{}},
                    LineCase{"Ie,T,U", HeaderLine{}}, LineCase{" ie , t , U\r", HeaderLine{}}));

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseBatchLineTest,
    testing::Values(LineCase{"100,1000", MessageId::MalformedRow},
                    LineCase{"100,1000,4,", MessageId::MalformedRow},
                    LineCase{"100;1000;4", MessageId::MalformedRow},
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
                    LineCase{"100,1000,0", MessageId::InvalidValues}));

struct Row {
  LineNumber line;
  std::variant<CathodeInputs, MessageId> entries;
};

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
  const std::string longComment = "#" + std::string(3000, 'x');
  const std::string longRow = "100,1000," + std::string(3000, '4');
  const std::vector<Row> rows = ReadAll(
      "Ie,T,U\r\n"
      "100,1000,4\r\n"
      "\n"
      "# a comment\n"
      "20,20000,4\n"
      "abc,1,2\n" +
      longComment + "\n" + longRow +
      "\n"
      "Ie,T,U\n"  // the column names amid the rows are no header
      "100,1000\n"
      "7.5,300,6.3");  // no end of line after the last row
  EXPECT_THAT(rows,
              testing::ElementsAre(
                  RowIs(2, CathodeInputs{100, 1000, 4}), RowIs(5, CathodeInputs{20, 20000, 4}),
                  RowIs(6, MessageId::NotANumber), RowIs(8, MessageId::MalformedRow),
                  RowIs(9, MessageId::NotANumber), RowIs(10, MessageId::MalformedRow),
                  RowIs(11, CathodeInputs{7.5f, 300, 6.3f})));
}

TEST(BatchReader, HeaderOnlyBeforeTheFirstRow) {
  EXPECT_THAT(ReadAll("# made by hand\n\nIe,T,U\n100,1000,4\n"),
              testing::ElementsAre(RowIs(4, CathodeInputs{100, 1000, 4})));
  EXPECT_THAT(ReadAll("abc,1,2\nIe,T,U\n"), testing::ElementsAre(RowIs(1, MessageId::NotANumber),
                                                                 RowIs(2, MessageId::NotANumber)));
}

// Lines cross the boundaries of the blocks the reader fetches; none may be lost, split or
// merged, and only lines beyond the longest allowed are cut.
TEST(LineReader, LinesAcrossBlocksComeBackWhole) {
  std::vector<std::string> lines;
  std::string text;
  for (std::size_t i = 0; text.size() < 300 * 1024; ++i) {
    const std::size_t length = (i * 7919) % (LineReader::kLongestLine + 40);
    lines.push_back(std::string(length, static_cast<char>('a' + i % 26)));
    text += lines.back() + '\n';
  }
  lines.push_back(std::string(LineReader::kLongestLine, 'z'));  // the longest, last, unended
  text += lines.back();

  MemoryFile file(text);
  LineReader reader(file.get());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto line = reader.next();
    ASSERT_TRUE(line.has_value()) << "line " << i;
    const bool tooLong = lines[i].size() > LineReader::kLongestLine;
    EXPECT_EQ(line->tooLong, tooLong) << "line " << i;
    EXPECT_EQ(line->text, std::string_view(lines[i]).substr(0, LineReader::kLongestLine))
        << "line " << i;
  }
  EXPECT_FALSE(reader.next().has_value());
  EXPECT_FALSE(reader.failed());
}

}  // namespace
}  // namespace cli
}  // namespace dravelin
