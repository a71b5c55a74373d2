// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include "core/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dravelin::cli {

namespace {

// One byte more than the longest line, to tell a line of the longest length from a longer one.
constexpr std::size_t kKept = LineReader::kLongestLine + 1;

// Lines are found in blocks read with fread and handed out without a copy: reading a byte at a
// time with getc cost a batch a quarter of its speed (cli_bench BatchRows).
constexpr std::size_t kBlockSize = 4 * kKept;

// The first `byte` in data[first, last), or `last`.
std::size_t Find(const std::vector<char>& data, char byte, std::size_t first, std::size_t last) {
  const void* found = std::memchr(data.data() + first, byte, last - first);
  return found == nullptr ? last
                          : static_cast<std::size_t>(static_cast<const char*>(found) - data.data());
}

bool EndsLine(char c) {
  return c == '\n' || c == '\r';
}

// The first byte from `first` on that ends a line or is a NUL, or `last`: in the part of a line
// too long to be kept, where speed matters less.
std::size_t FindLineEnd(const char* data, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    if (EndsLine(data[i]) || data[i] == '\0') {
      return i;
    }
  }
  return last;
}

// UTF-16 code units to UTF-8. A surrogate without its partner, or a byte left alone at the end
// of the file, is written as U+FFFD, which no number holds.
class Utf16ToUtf8 {
 public:
  explicit Utf16ToUtf8(char* out) : out_(out) {}

  void put(char32_t c) { out_ = EncodeUtf8(c, out_); }

  char* end() const { return out_; }

 private:
  char* out_;
};

constexpr char32_t kReplacement = U'\uFFFD';

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

LineReader::LineReader(std::FILE* file, std::string_view padding)
    : file_(file), block_(kBlockSize) {
  for (const char c : padding) {
    padding_[static_cast<unsigned char>(c)] = true;
  }
}

std::size_t LineReader::readText(char* to, std::size_t room) {
  if (encoding_ != Encoding::Utf8) {
    return readUtf16(to, room);
  }
  const std::size_t read = std::fread(to, 1, room, file_);
  if (read < room && std::ferror(file_)) {
    failed_ = true;
    error_ = errno;
  }
  return read;
}

std::size_t LineReader::readUtf16(char* to, std::size_t room) {
  // A code unit gives at most three bytes of UTF-8 (a surrogate pair four for its two units),
  // and a byte left alone at the end of the file one replacement more.
  const std::size_t units = room / 3 - 1;
  if (rawHeld_ < 2 * units && !rawEnded_) {
    const std::size_t wanted = 2 * units - rawHeld_;
    const std::size_t read = std::fread(raw_.data() + rawHeld_, 1, wanted, file_);
    if (read < wanted) {
      if (std::ferror(file_)) {
        failed_ = true;
        error_ = errno;
        return 0;
      }
      rawEnded_ = true;
    }
    rawHeld_ += read;
  }
  const std::size_t usable = std::min(rawHeld_, 2 * units);
  const bool last = rawEnded_ && usable == rawHeld_;
  const auto* raw = reinterpret_cast<const unsigned char*>(raw_.data());
  const bool little = encoding_ == Encoding::Utf16LittleEndian;
  const auto unitAt = [&](std::size_t i) -> char32_t {
    return little ? raw[i] | (raw[i + 1] << 8) : (raw[i] << 8) | raw[i + 1];
  };
  Utf16ToUtf8 out(to);
  std::size_t i = 0;
  while (i + 2 <= usable) {
    const char32_t unit = unitAt(i);
    if (IsHighSurrogate(unit)) {
      if (i + 4 > usable && !last) {
        break;  // its partner is still to be read
      }
      if (i + 4 <= usable && IsLowSurrogate(unitAt(i + 2))) {
        out.put(0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
        i += 4;
        continue;
      }
    }
    out.put(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit);
    i += 2;
  }
  if (last && i < usable) {
    out.put(kReplacement);  // half a code unit
    i = usable;
  }
  rawHeld_ -= i;
  std::memmove(raw_.data(), raw_.data() + i, rawHeld_);
  return static_cast<std::size_t>(out.end() - to);
}

bool LineReader::refill() {
  // Move what is left of the current line to the front, so that a whole line always fits.
  if (begin_ > 0) {
    std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    carriageReturn_ -= begin_;
    nul_ -= begin_;
    begin_ = 0;
  }
  const std::size_t held = end_;
  const std::size_t read = readText(block_.data() + end_, block_.size() - end_);
  end_ += read;
  if (carriageReturn_ == held) {
    carriageReturn_ = Find(block_, '\r', held, end_);
  }
  if (nul_ == held) {
    nul_ = Find(block_, '\0', held, end_);
  }
  return read > 0;
}

void LineReader::findMarks() {
  carriageReturn_ = Find(block_, '\r', begin_, end_);
  nul_ = Find(block_, '\0', begin_, end_);
}

// The first block tells the encoding by its byte order mark, which is no part of the text.
void LineReader::startReading() {
  started_ = true;
  if (!refill()) {
    return;
  }
  const std::string_view start(block_.data(), end_);
  // Checked before UTF-16: the little-endian mark of UTF-32 starts with that of UTF-16, and
  // UTF-16 text that opened so would open with a NUL, no text either.
  using std::string_view_literals::operator""sv;
  if (start.starts_with("\xFF\xFE\0\0"sv) || start.starts_with("\0\0\xFE\xFF"sv)) {
    utf32_ = true;
    stopped_ = true;
    return;
  }
  if (start.starts_with("\xEF\xBB\xBF")) {
    begin_ = 3;
  }
  const bool little = start.starts_with("\xFF\xFE");
  if (!little && !start.starts_with("\xFE\xFF")) {
    findMarks();
    return;
  }
  encoding_ = little ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
  raw_.resize(kBlockSize);
  rawHeld_ = end_ - 2;
  rawEnded_ = std::feof(file_) != 0;
  std::memcpy(raw_.data(), block_.data() + 2, rawHeld_);
  begin_ = end_ = 0;
  refill();
  findMarks();
}

std::optional<LineReader::Line> LineReader::next() {
  if (!started_) {
    startReading();
  }
  if (stopped_ || failed_) {
    return std::nullopt;
  }
  // Most lines end in a line feed within the block: one search, no more.
  if (!afterCarriageReturn_) {
    const std::size_t newline = Find(block_, '\n', begin_, end_);
    if (newline < std::min(carriageReturn_, nul_) && newline - begin_ <= kLongestLine) {
      const std::string_view text(block_.data() + begin_, newline - begin_);
      begin_ = newline + 1;
      return Line{text, false, false};
    }
  }
  bool paddingSkipped = false;    // the line went on beyond kKept bytes of padding
  std::size_t searched = begin_;  // no end of line before this
  while (true) {
    if (afterCarriageReturn_ && begin_ < end_) {
      afterCarriageReturn_ = false;
      if (block_[begin_] == '\n') {
        searched = ++begin_;
      }
    }
    const std::size_t found = std::min({Find(block_, '\n', searched, end_), carriageReturn_, nul_});
    if (found < end_) {
      if (found == nul_) {
        return nulLine(found);
      }
      return endLine(found, paddingSkipped || found - begin_ > kLongestLine);
    }
    if (end_ - begin_ > kKept) {
      if (!padding_[static_cast<unsigned char>(block_[begin_])]) {
        return tooLongLine();
      }
      // The line goes on beyond what may be kept: drop its padding, whatever its length.
      while (begin_ < end_ && padding_[static_cast<unsigned char>(block_[begin_])]) {
        ++begin_;
      }
      paddingSkipped = true;
      searched = begin_;
      continue;
    }
    searched = end_ - begin_;  // after the move to the front that refill makes
    if (!refill()) {
      if (failed_) {
        stopped_ = true;
        return std::nullopt;
      }
      if (begin_ == end_ && !paddingSkipped) {
        return std::nullopt;
      }
      return endLine(end_, paddingSkipped || end_ - begin_ > kLongestLine);  // no end of line
    }
  }
}

LineReader::Line LineReader::endLine(std::size_t lineEnd, bool tooLong) {
  std::size_t first = begin_;
  if (tooLong) {
    while (first < lineEnd && padding_[static_cast<unsigned char>(block_[first])]) {
      ++first;
    }
  }
  const std::size_t length = lineEnd - first;
  const std::string_view text(block_.data() + first, tooLong ? std::min(length, kKept) : length);
  if (lineEnd < end_) {
    begin_ = lineEnd + 1;
    afterCarriageReturn_ = lineEnd == carriageReturn_;
    if (afterCarriageReturn_) {
      carriageReturn_ = Find(block_, '\r', begin_, end_);
    }
  } else {
    begin_ = end_;
  }
  return {text, tooLong, false};
}

LineReader::Line LineReader::nulLine(std::size_t nul) {
  stopped_ = true;
  const std::size_t last = std::min(end_, begin_ + kKept);
  std::size_t lineEnd = std::min(nul, last);
  while (lineEnd < last && !EndsLine(block_[lineEnd])) {
    ++lineEnd;
  }
  return {std::string_view(block_.data() + begin_, lineEnd - begin_), false, true};
}

// The start of a line that goes on beyond kKept bytes is kept; the rest of it is read and
// dropped, up to its end or to a NUL.
std::optional<LineReader::Line> LineReader::tooLongLine() {
  std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  const std::string_view start(block_.data(), kKept);
  std::size_t from = kKept;
  while (true) {
    const std::size_t found = FindLineEnd(block_.data(), from, end_);
    if (found < end_) {
      if (block_[found] == '\0') {
        stopped_ = true;
        return Line{start, true, true};
      }
      // The start stays where it is; what follows the line stays for the next call.
      afterCarriageReturn_ = block_[found] == '\r';
      const std::size_t after = found + 1;
      std::memmove(block_.data() + kKept, block_.data() + after, end_ - after);
      end_ = kKept + (end_ - after);
      begin_ = kKept;
      findMarks();
      return Line{start, true, false};
    }
    end_ = kKept;  // drop what was searched
    const std::size_t read = readText(block_.data() + end_, block_.size() - end_);
    if (read == 0) {
      begin_ = end_;
      findMarks();
      if (failed_) {
        stopped_ = true;
        return std::nullopt;
      }
      return Line{start, true, false};
    }
    end_ += read;
    from = kKept;
  }
}

}  // namespace dravelin::cli
