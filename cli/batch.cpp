// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "core/evaluation.h"

#include <algorithm>
#include <array>

namespace dravelin::cli {

namespace {

// What may stand around the fields; a tab is no blank where it separates them.
constexpr std::string_view kBlanks = " \t";
// What pads a line that holds no row: blanks and separators.
constexpr std::string_view kPadding = " \t,;";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Where the row of a line starts; nothing for a line that holds none, whatever its length:
// blank, separators only, or a comment.
std::optional<std::size_t> RowStart(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kPadding);
  if (first == std::string_view::npos || line[first] == '#') {
    return std::nullopt;
  }
  return first;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsHeader(const EntryTexts& fields) {
  constexpr std::array<std::string_view, 3> kNames{"ie", "t", "u"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (!std::ranges::equal(Trimmed(fields[i]), kNames[i], {}, Lower)) {
      return false;
    }
  }
  return true;
}

// The three fields of a line split at its separators, those of quoted fields aside; nothing
// unless there are exactly three, or when a quote is left open or followed by more than blanks.
// A quoted field, its doubled quotes made single, is written to `unquoted`.
class FieldSplitter {
 public:
  FieldSplitter(std::string_view line, char separator) : line_(line), separator_(separator) {}

  std::optional<EntryTexts> split() {
    EntryTexts fields;
    std::size_t count = 0;
    while (true) {
      if (count == fields.size()) {
        return std::nullopt;  // a fourth field
      }
      const std::size_t start = at_;
      while (at_ < line_.size() && isBlank(line_[at_])) {
        ++at_;
      }
      if (at_ < line_.size() && line_[at_] == '"') {
        const auto field = quoted();
        if (!field) {
          return std::nullopt;
        }
        fields[count++] = *field;
      } else {
        const std::size_t end = std::min(line_.find(separator_, at_), line_.size());
        fields[count++] = line_.substr(start, end - start);
        at_ = end;
      }
      if (at_ == line_.size()) {
        break;
      }
      ++at_;  // the separator
    }
    if (count < fields.size()) {
      return std::nullopt;
    }
    return fields;
  }

 private:
  bool isBlank(char c) const { return c == ' ' || (c == '\t' && separator_ != '\t'); }

  // The quoted field that starts at at_, and at_ after it: at the separator or the line's end.
  std::optional<std::string_view> quoted() {
    if (unquoted_.capacity() < line_.size()) {
      unquoted_.reserve(line_.size());  // never more: the views into it stay valid
    }
    const std::size_t first = unquoted_.size();
    ++at_;
    while (true) {
      const std::size_t quote = line_.find('"', at_);
      if (quote == std::string_view::npos) {
        return std::nullopt;
      }
      unquoted_.append(line_.substr(at_, quote - at_));
      at_ = quote + 1;
      if (at_ < line_.size() && line_[at_] == '"') {
        unquoted_.push_back('"');
        ++at_;
      } else {
        break;
      }
    }
    while (at_ < line_.size() && isBlank(line_[at_])) {
      ++at_;
    }
    if (at_ < line_.size() && line_[at_] != separator_) {
      return std::nullopt;
    }
    return std::string_view(unquoted_).substr(first);
  }

  std::string_view line_;
  char separator_;
  std::size_t at_ = 0;
  std::string unquoted_;
};

// Follows the quotes of a row line by line as FieldSplitter reads them, to find where a record
// ends: a quote opens a field only at its start, blanks aside, and closes it unless doubled.
class QuoteTracker {
 public:
  explicit QuoteTracker(char separator) : separator_(separator) {}

  // Reads on through one more line of the row; whether a quoted field is open at its end, so
  // that the line break belongs to the field.
  bool openAfter(std::string_view line) {
    openedOnLine_ = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted_) {
        if (c == '"') {
          const bool doubled = i + 1 < line.size() && line[i + 1] == '"';
          i += doubled ? 1 : 0;
          quoted_ = doubled;
        }
      } else if (c == separator_) {
        fieldStart_ = true;
      } else if (fieldStart_ && c == '"') {
        quoted_ = true;
        openedOnLine_ = true;
        fieldStart_ = false;
      } else if (c != ' ' && (c != '\t' || separator_ == '\t')) {
        fieldStart_ = false;
      }
    }
    openedOnLine_ = openedOnLine_ && quoted_;
    return quoted_;
  }

  // The quote open after the last line read was opened on that line, not before it.
  bool openedOnLastLine() const { return openedOnLine_; }

 private:
  char separator_;
  bool quoted_ = false;
  bool fieldStart_ = true;
  bool openedOnLine_ = false;
};

// Where the semicolon separates the fields, the comma is the decimal separator; a dot is taken
// as one too, as in the user's entries in such a locale.
const NumberSymbols& DecimalCommaSymbols() {
  static const NumberSymbols symbols{.decimalPoint = ","};
  return symbols;
}

// A first line that holds NUL bytes at every other place, and only there, is UTF-16 text
// (ASCII, mostly) read without its byte order mark.
bool LooksLikeUtf16(std::string_view line) {
  std::array<std::size_t, 2> nuls{};
  for (std::size_t i = 0; i < line.size(); ++i) {
    nuls[i % 2] += line[i] == '\0' ? 1 : 0;
  }
  const std::array<std::size_t, 2> places{(line.size() + 1) / 2, line.size() / 2};
  for (std::size_t parity = 0; parity < 2; ++parity) {
    if (nuls[1 - parity] == 0 && places[parity] > 0 && 2 * nuls[parity] >= places[parity]) {
      return true;
    }
  }
  return false;
}

}  // namespace

RowForm RowForm::Of(FieldSeparator separator, const NumberSymbols& user) {
  switch (separator) {
    case FieldSeparator::Semicolon:
      return {separator, &DecimalCommaSymbols()};
    case FieldSeparator::Tab:
      return {separator, &user};
    case FieldSeparator::Comma:
      break;
  }
  return {FieldSeparator::Comma, &MachineSymbols()};
}

FieldSeparator SeparatorOf(std::string_view line) {
  std::size_t semicolons = 0;
  std::size_t tabs = 0;
  std::size_t commas = 0;
  bool quoted = false;
  for (const char c : line) {
    quoted ^= c == '"';
    if (!quoted) {
      semicolons += c == ';' ? 1 : 0;
      tabs += c == '\t' ? 1 : 0;
      commas += c == ',' ? 1 : 0;
    }
  }
  if (semicolons > 0) {
    return FieldSeparator::Semicolon;
  }
  // Tabs may be blanks around three comma-separated fields.
  if (tabs > 0 && (tabs == 2 || commas != 2)) {
    return FieldSeparator::Tab;
  }
  return FieldSeparator::Comma;
}

std::optional<FieldSeparator> SeparatorNamedBy(std::string_view line) {
  if (line.size() != 5 ||
      !std::ranges::equal(line.substr(0, 4), std::string_view("sep="), {}, Lower)) {
    return std::nullopt;
  }
  for (const FieldSeparator separator :
       {FieldSeparator::Comma, FieldSeparator::Semicolon, FieldSeparator::Tab}) {
    if (line[4] == static_cast<char>(separator)) {
      return separator;
    }
  }
  return std::nullopt;
}

std::variant<CathodeInputs, MessageId> ReadEntriesNamingThousandsDots(
    const EntryTexts& texts, const NumberSymbols& numbers) {
  // Named before anything else is refused: it is the likeliest reason a whole file is refused.
  if (const auto reason = EntryRefusalReason(texts, numbers)) {
    return *reason;
  }
  return ReadEntries(texts, numbers);
}

BatchLine ParseBatchLine(std::string_view line, const RowForm& form) {
  const auto start = RowStart(line);
  if (!start) {
    return SkippedLine{};
  }
  if (line.size() > LineReader::kLongestLine) {
    return MessageId::RowTooLong;
  }
  FieldSplitter splitter(line, static_cast<char>(form.separator));
  const auto fields = splitter.split();
  if (!fields) {
    return MessageId::MalformedRow;
  }
  if ((Lower(line[*start]) == 'i' || line[*start] == '"') && IsHeader(*fields)) {
    return HeaderLine{};
  }
  auto entries = ReadEntriesNamingThousandsDots(*fields, *form.numbers);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return *refusal;
  }
  return std::get<CathodeInputs>(entries);
}

BatchReader::BatchReader(std::FILE* file, const NumberSymbols& user)
    : lines_(file, kPadding), user_(user) {}

namespace {

// The refusal of a line that holds a NUL byte: no text, or UTF-16 read without its byte order
// mark where the first line shows it.
BatchRow NulRow(LineNumber line, std::string_view text) {
  const bool utf16 = line == 1 && LooksLikeUtf16(text);
  return {line, utf16 ? MessageId::Utf16WithoutByteOrderMark : MessageId::NotText};
}

}  // namespace

LineReader::Line BatchReader::lineReadAgain() {
  HeldLine& line = again_.front();
  againText_ = std::move(line.text);
  const LineReader::Line taken{againText_, line.tooLong, line.holdsNul};
  again_.pop_front();
  return taken;
}

std::optional<BatchRow> BatchReader::readRecordOn(std::string_view first, LineNumber rowLine,
                                                  char separator, bool& tooLong) {
  QuoteTracker quotes(separator);
  record_.assign(first);
  held_.clear();
  LineNumber quoteLine = rowLine;
  bool open = quotes.openAfter(first);
  while (open && held_.size() < kLineBreaksInAQuotedField) {
    const auto line = nextLine();  // `first` may no longer be valid from here on
    if (!line) {
      break;  // the end of the file
    }
    held_.push_back({std::string(line->text), line->tooLong, line->holdsNul});
    if (line->holdsNul) {
      break;  // the file ends at the NUL, refused when read again
    }
    open = quotes.openAfter(line->text);
    if (quotes.openedOnLastLine()) {
      // A quote closed and another opened: the lines up to here belong to the row whatever
      // follows, and the new quote may hold line breaks of its own.
      quoteLine = lineNumber_;
      held_.clear();
    }
    tooLong = tooLong || line->tooLong ||
              record_.size() + 1 + line->text.size() > LineReader::kLongestLine;
    if (!tooLong) {
      record_ += '\n';
      record_ += line->text;
    }
  }
  if (!open) {
    held_.clear();
    return std::nullopt;
  }
  // The quote is never closed: the row ends at the quote's line, and what follows it is read
  // again, before anything else the file holds.
  for (auto line = held_.rbegin(); line != held_.rend(); ++line) {
    again_.push_front(std::move(*line));
  }
  held_.clear();
  lineNumber_ = quoteLine;
  return BatchRow{rowLine, MessageId::UnclosedQuote, quoteLine};
}

std::optional<BatchRow> BatchReader::next() {
  while (const auto line = nextLine()) {
    const LineNumber rowLine = lineNumber_;
    std::string_view text = line->text;
    bool tooLong = line->tooLong;
    if (line->holdsNul) {
      return NulRow(lineNumber_, text);
    }
    if (lineNumber_ == 1) {
      if (const auto named = SeparatorNamedBy(text)) {
        form_ = RowForm::Of(*named, user_);
        continue;
      }
    }
    // A quoted field that holds a line break: the row runs on over the next lines. A quote never
    // closed decides neither the separator nor where the rows begin: what follows it is read as
    // though it were not there.
    if (!tooLong && text.find('"') != std::string_view::npos && RowStart(text)) {
      const char separator = static_cast<char>(form_ ? form_->separator : SeparatorOf(text));
      if (auto refused = readRecordOn(text, rowLine, separator, tooLong)) {
        return refused;
      }
      text = record_;
    }
    const RowForm form = form_ ? *form_ : RowForm::Of(SeparatorOf(text), user_);
    // Of a line too long to be kept, the reader keeps what follows its padding.
    BatchLine parsed = !tooLong          ? ParseBatchLine(text, form)
                       : !RowStart(text) ? BatchLine(SkippedLine{})
                                         : BatchLine(MessageId::RowTooLong);
    if (std::holds_alternative<SkippedLine>(parsed)) {
      continue;
    }
    form_ = form;
    const bool firstRow = !rowsBegun_;
    rowsBegun_ = true;
    if (std::holds_alternative<HeaderLine>(parsed)) {
      if (firstRow) {
        continue;
      }
      parsed = MessageId::NotANumber;  // the column names again, amid the rows
    }
    if (const auto* inputs = std::get_if<CathodeInputs>(&parsed)) {
      return BatchRow{rowLine, *inputs};
    }
    return BatchRow{rowLine, std::get<MessageId>(parsed)};
  }
  if (lines_.utf32() && lineNumber_ == 0) {
    lineNumber_ = 1;
    return BatchRow{1, MessageId::Utf32NotRead};
  }
  return std::nullopt;
}

}  // namespace dravelin::cli
