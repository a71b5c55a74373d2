// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_output.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace dravelin {

namespace {

// The errno of what failed; a call that failed without saying why is counted an I/O error.
using Problem = int;

Problem Reason(int error) {
  return error != 0 ? error : EIO;
}

// Closes a descriptor this file opened, once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes it now: close() reports a write that failed late (NFS, a full quota).
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A reader that goes away early (`| head -c 10`) turns the next write into SIGPIPE, which ends
// the program without a word before write() can return EPIPE. While this lives, the signal is
// held back for the calling thread, and one that a write raised is taken away before the mask is
// restored: the broken pipe is then reported as any other failure. A SIGPIPE that was pending
// already is left as it was.
class SigpipeHeldBack {
 public:
  SigpipeHeldBack() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    pendingBefore_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    held_ = ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_) == 0;
  }
  SigpipeHeldBack(const SigpipeHeldBack&) = delete;
  SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;
  ~SigpipeHeldBack() {
    if (!held_) {
      return;
    }
    sigset_t pending;
    if (!pendingBefore_ && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
      const timespec now{};
      while (::sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }

 private:
  sigset_t pipe_{};
  sigset_t previous_{};
  bool pendingBefore_ = false;
  bool held_ = false;
};

// All of `content`, through short writes and interrupted calls.
std::optional<Problem> WriteAll(int fd, std::string_view content) {
  const SigpipeHeldBack quiet;
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Reason(errno);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

std::optional<Problem> WriteAndClose(Descriptor& file, std::string_view content) {
  if (auto problem = WriteAll(file.get(), content)) {
    return problem;
  }
  if (file.close() != 0) {
    return Reason(errno);
  }
  return std::nullopt;
}

// Sets `target` to the file that `path` names once every symbolic link on the way to it is
// followed: a link is kept as the user made it and what it leads to is replaced. A link that
// dangles leads to the name it holds, which is then created. The system's reason when the links
// cannot be read, or run in a loop.
std::optional<Problem> FollowLinks(const std::string& path, std::string& target) {
  namespace fs = std::filesystem;
  constexpr int kMostLinks = 40;  // as the kernel allows before ELOOP
  fs::path current(path);
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      target = current.string();
      return std::nullopt;
    }
    std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 256), '\0');
    for (;;) {
      const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
      if (length < 0) {
        return Reason(errno);
      }
      if (static_cast<std::size_t>(length) < link.size()) {
        link.resize(static_cast<std::size_t>(length));
        break;
      }
      link.resize(link.size() * 2);  // the link grew since lstat
    }
    const fs::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return Reason(ELOOP);
}

// Writes `content` to a new file beside `target` and renames it over `target`. `replaced`: the
// status of the file replaced, whose permissions (and owner, where the user may give it) the new
// one keeps; nothing for a new file, whose permissions the umask decides.
std::optional<Problem> ReplaceWhole(const std::string& target, std::string_view content,
                                    const std::optional<struct stat>& replaced) {
  namespace fs = std::filesystem;
  const fs::path place(target);
  std::string temporary;
  int fd = -1;
  // In the same directory, so that the rename replaces the old file in one step.
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    // Appends, not "." + string: GCC 12 at -O3 misreads that as an overlapping copy.
    std::string name = ".";
    name += place.filename().string();
    name += ".part";
    name += std::to_string(attempt);
    temporary = (place.parent_path() / name).string();
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      return Reason(errno);
    }
  }
  if (fd < 0) {
    return Reason(EEXIST);
  }
  Descriptor file(fd);
  std::optional<Problem> problem;
  if (replaced) {
    // Only the superuser may give a file away; anyone else's new file is his own.
    [[maybe_unused]] const int ignored = ::fchown(file.get(), replaced->st_uid, replaced->st_gid);
    if (::fchmod(file.get(), replaced->st_mode & 07777) != 0) {
      problem = Reason(errno);
    }
  }
  if (!problem) {
    problem = WriteAll(file.get(), content);
  }
  // On disk before it takes the old file's name: a crash then leaves the old file or the new
  // one, never an empty one.
  if (!problem && ::fsync(file.get()) != 0) {
    problem = Reason(errno);
  }
  if (!problem && file.close() != 0) {
    problem = Reason(errno);
  }
  if (!problem && ::rename(temporary.c_str(), target.c_str()) != 0) {
    problem = Reason(errno);
  }
  if (problem) {
    ::unlink(temporary.c_str());
  }
  return problem;
}

// Opened as it is: never truncated by name, never created, never renamed over. A FIFO waits here
// for its reader.
std::optional<int> WriteInPlace(const std::string& path, std::string_view content) {
  Descriptor device(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!device.valid()) {
    return Reason(errno);
  }
  return WriteAndClose(device, content);
}

bool IsWrittenInPlace(const struct stat& status) {
  return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

std::optional<int> WholeFileFailure(const std::string& path, std::string_view content) {
  struct stat status {};
  // A pipe or a terminal named through the system's own links (/dev/stdout, /proc/self/fd/1),
  // which lead to no name that could be followed ("pipe:[1234]"): written through the name given.
  if (::stat(path.c_str(), &status) == 0 && IsWrittenInPlace(status)) {
    return WriteInPlace(path, content);
  }
  std::string target;
  if (auto problem = FollowLinks(path, target)) {
    return problem;
  }
  if (::stat(target.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      return Reason(errno);
    }
    return ReplaceWhole(target, content, std::nullopt);
  }
  if (S_ISDIR(status.st_mode)) {
    return Reason(EISDIR);
  }
  if (!S_ISREG(status.st_mode)) {
    return WriteInPlace(target, content);
  }
  // A file the user may not write is not replaced behind his back.
  if (::access(target.c_str(), W_OK) != 0) {
    return Reason(errno);
  }
  return ReplaceWhole(target, content, status);
}

// What the stream holds goes out first; the document is then written to its descriptor, so that
// a failure leaves nothing of it in the stream's buffer for the exit to try again.
std::optional<int> StreamFailure(std::FILE* stream, std::string_view content) {
  {
    const SigpipeHeldBack quiet;
    errno = 0;
    if (std::fflush(stream) != 0) {
      return Reason(errno);
    }
  }
  const int fd = ::fileno(stream);
  if (fd < 0) {
    return Reason(errno);
  }
  return WriteAll(fd, content);
}

std::optional<int> DocumentFailure(const std::string& path, std::string_view content,
                                   std::FILE* standardOutput) {
  return path == kStandardStreamName ? StreamFailure(standardOutput, content)
                                     : WholeFileFailure(path, content);
}

}  // namespace

std::string SystemReason(int error) {
  return std::strerror(error);
}

namespace {

// The first of LC_ALL, LC_MESSAGES and LANG that is set: the locale the user's messages follow.
std::string_view MessagesLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

bool IsUtf8Polish(std::string_view name) {
  const auto dot = name.find('.');
  if (!name.starts_with("pl") || dot == std::string_view::npos) {
    return false;
  }
  std::string codeset(name.substr(dot + 1));
  codeset = codeset.substr(0, codeset.find('@'));  // pl_PL.UTF-8@euro names a variant
  for (char& c : codeset) {
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return codeset == "utf-8" || codeset == "utf8";
}

// The locale whose C library messages word a reason in `language`, in UTF-8; nothing where the
// system has none (no Polish locale generated).
locale_t WordingLocale(Language language) {
  constexpr int kCategories = LC_CTYPE_MASK | LC_MESSAGES_MASK;
  if (language == Language::English) {
    return ::newlocale(kCategories, "C.UTF-8", static_cast<locale_t>(nullptr));
  }
  // The user's own Polish locale first (pl_PL, or another Polish one), then the usual one.
  const std::string_view own = MessagesLocaleName();
  if (IsUtf8Polish(own)) {
    if (locale_t words = ::newlocale(kCategories, std::string(own).c_str(), nullptr)) {
      return words;
    }
  }
  return ::newlocale(kCategories, "pl_PL.UTF-8", static_cast<locale_t>(nullptr));
}

}  // namespace

std::string SystemReason(int error, Language language) {
  const locale_t words = WordingLocale(language);
  if (words == static_cast<locale_t>(nullptr)) {
    return SystemReason(error);  // no Polish locale: the system's own words
  }
  std::string reason = ::strerror_l(error, words);
  ::freelocale(words);
  return reason;
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content) {
  const auto failure = WholeFileFailure(path, content);
  return failure ? std::optional(SystemReason(*failure)) : std::nullopt;
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content,
                                          Language language) {
  const auto failure = WholeFileFailure(path, content);
  return failure ? std::optional(SystemReason(*failure, language)) : std::nullopt;
}

std::optional<std::string> WriteToStream(std::FILE* stream, std::string_view content) {
  const auto failure = StreamFailure(stream, content);
  return failure ? std::optional(SystemReason(*failure)) : std::nullopt;
}

std::optional<std::string> WriteDocument(const std::string& path, std::string_view content,
                                         std::FILE* standardOutput) {
  const auto failure = DocumentFailure(path, content, standardOutput);
  return failure ? std::optional(SystemReason(*failure)) : std::nullopt;
}

std::optional<std::string> WriteDocument(const std::string& path, std::string_view content,
                                         std::FILE* standardOutput, Language language) {
  const auto failure = DocumentFailure(path, content, standardOutput);
  return failure ? std::optional(SystemReason(*failure, language)) : std::nullopt;
}

bool HasExtension(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size()) {
    return false;
  }
  const std::string_view end = path.substr(path.size() - extension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(end[i]) != lower(extension[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace dravelin
