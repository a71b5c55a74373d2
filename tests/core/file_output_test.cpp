// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule both programs write a sheet by, on real files: regular files, links, a FIFO and
// the devices every Linux system has.

#include "core/file_output.h"
#include "core/source_date_epoch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <locale.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace dravelin {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

class FileOutput : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dravelin-file-output-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  // Everything in the folder, links and hidden files included: a temporary left behind shows.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path folder;
};

TEST_F(FileOutput, ReplacesARegularFileKeepingItsPermissions) {
  const fs::path sheet = folder / "karta.svg";
  Write(sheet, "an earlier sheet, longer than the new one");
  fs::permissions(sheet, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(WriteWholeFile(sheet.string(), "new"), std::nullopt);
  EXPECT_EQ(Read(sheet), "new");
  EXPECT_EQ(fs::status(sheet).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(names(), std::vector<std::string>{"karta.svg"});

  EXPECT_EQ(WriteWholeFile((folder / "nowa.svg").string(), "created"), std::nullopt);
  EXPECT_EQ(Read(folder / "nowa.svg"), "created");
}

// A write that fails half-way (here the file size limit, which binds root as well) leaves the
// earlier file whole and no temporary beside it.
TEST_F(FileOutput, AFailedWriteKeepsTheEarlierFile) {
  const fs::path sheet = folder / "karta.svg";
  Write(sheet, "earlier");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 4096;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto problem = WriteWholeFile(sheet.string(), std::string(10000, 'x'));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(problem, "File too large");
  EXPECT_EQ(Read(sheet), "earlier");
  EXPECT_EQ(names(), std::vector<std::string>{"karta.svg"});
}

TEST_F(FileOutput, GivesTheSystemsReason) {
  fs::create_directory(folder / "teczka");
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : {
           Case{(folder / "teczka").string(), "Is a directory"},
           Case{(folder / "brak" / "karta.svg").string(), "No such file or directory"},
           Case{(folder / "teczka" / "karta.svg" / "x").string(), "No such file or directory"},
           Case{"/dev/full", "No space left on device"},
       }) {
    EXPECT_EQ(WriteWholeFile(c.path, "sheet"), c.reason) << c.path;
  }
  EXPECT_EQ(names(), std::vector<std::string>{"teczka"});
  EXPECT_TRUE(fs::is_empty(folder / "teczka"));
  // The device is written in place, never replaced by a file.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(WriteWholeFile("/dev/null", "sheet"), std::nullopt);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The reason in the language of the message it goes into, whatever the user's locale says: the
// C locale's words in English, the Polish locale's in Polish (where the system has it).
TEST_F(FileOutput, WordsTheReasonInTheLanguageAsked) {
  const std::string missing = (folder / "brak" / "karta.svg").string();
  const char* const before = std::getenv("LC_ALL");
  const std::string saved = before != nullptr ? before : "";
  const locale_t polish = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "pl_PL.UTF-8", nullptr);
  const std::string polishWords =
      polish != nullptr ? ::strerror_l(ENOENT, polish) : std::string("No such file or directory");
  if (polish != nullptr) {
    ::freelocale(polish);
  }
  for (const char* userLocale : {"C", "pl_PL.UTF-8", "en_US.UTF-8"}) {
    ::setenv("LC_ALL", userLocale, 1);
    EXPECT_EQ(WriteWholeFile(missing, "sheet", Language::English), "No such file or directory")
        << userLocale;
    EXPECT_EQ(SystemReason(ENOSPC, Language::English), "No space left on device") << userLocale;
    EXPECT_EQ(WriteWholeFile(missing, "sheet", Language::Polish), polishWords) << userLocale;
  }
  before != nullptr ? ::setenv("LC_ALL", saved.c_str(), 1) : ::unsetenv("LC_ALL");
  if (polishWords == "No such file or directory") {
    GTEST_SKIP() << "no Polish locale or no Polish C library messages here (libc-l10n)";
  }
  EXPECT_EQ(polishWords, "Nie ma takiego pliku ani katalogu");
}

// A FIFO gets the document through itself, to the reader at its other end, and stays a FIFO.
TEST_F(FileOutput, WritesThroughAFifo) {
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string sheet(200000, 's');  // more than a pipe holds at once
  std::string received;
  std::thread reader([&] {
    const int fd = open(fifo.c_str(), O_RDONLY);
    char block[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, block, sizeof block)) > 0;) {
      received.append(block, static_cast<std::size_t>(n));
    }
    close(fd);
  });
  const auto problem = WriteWholeFile(fifo.string(), sheet);
  if (problem) {
    // Nothing opened the FIFO for writing: let the reader go.
    close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
  }
  reader.join();
  EXPECT_EQ(problem, std::nullopt);
  EXPECT_EQ(received.size(), sheet.size());
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_EQ(names(), std::vector<std::string>{"fifo"});
}

// A reader that goes away before the document is through (`| head -c 10`) is a broken pipe, said
// as the system words it, to a FIFO as to the standard output; the signal the system sends for
// it, which would end the program without a word, is not left to end it later either.
TEST_F(FileOutput, AReaderThatLeavesEarlyIsABrokenPipe) {
  // As a shell starts a program, whatever the test runner set.
  const auto previousHandler = std::signal(SIGPIPE, SIG_DFL);
  const std::string sheet(200000, 's');  // more than a pipe holds at once

  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread reader([&] {
    char block[10];
    const int fd = open(fifo.c_str(), O_RDONLY);
    if (fd >= 0) {
      [[maybe_unused]] const ssize_t ignored = read(fd, block, sizeof block);
      close(fd);
    }
  });
  const auto throughFifo = WriteWholeFile(fifo.string(), sheet);
  reader.join();
  EXPECT_EQ(throughFifo, std::strerror(EPIPE));
  EXPECT_EQ(names(), std::vector<std::string>{"fifo"});

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // no reader at all
  std::FILE* stream = fdopen(ends[1], "wb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(WriteToStream(stream, sheet), std::strerror(EPIPE));
  EXPECT_EQ(WriteDocument(std::string(kStandardStreamName), "x", stream, Language::English),
            "Broken pipe");
  std::fclose(stream);  // finds nothing left to write

  sigset_t pending;
  ASSERT_EQ(sigpending(&pending), 0);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE is left pending";
  std::signal(SIGPIPE, previousHandler);
}

// /dev/stdout and /proc/self/fd/N lead to a pipe through links of the system's own, whose text
// ("pipe:[1234]") names nothing: the pipe is written through the name given, as a FIFO is.
TEST_F(FileOutput, WritesThroughTheSystemsNameOfAPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string name = "/proc/self/fd/";  // appends: GCC 12 misreads "literal" + string
  name += std::to_string(ends[1]);
  EXPECT_EQ(WriteWholeFile(name, "sheet"), std::nullopt);
  close(ends[1]);
  char received[16] = {};
  EXPECT_EQ(read(ends[0], received, sizeof received), 5);
  close(ends[0]);
  EXPECT_EQ(std::string(received), "sheet");
}

// The link stays as the user made it; what it leads to is replaced, and created when missing.
TEST_F(FileOutput, FollowsSymbolicLinks) {
  fs::create_directory(folder / "karty");
  Write(folder / "karty" / "stara.svg", "old");
  struct Case {
    const char* link;
    std::string leadsTo;  // as the link holds it
    fs::path target;      // the file written
  };
  const std::vector<Case> cases{
      {"link.svg", "karty/stara.svg", folder / "karty" / "stara.svg"},
      {"absolute.svg", (folder / "karty" / "abs.svg").string(), folder / "karty" / "abs.svg"},
      {"chain.svg", "link.svg", folder / "karty" / "stara.svg"},
      {"dangling.svg", "karty/nowa.svg", folder / "karty" / "nowa.svg"},
      // Relative to the link's own folder, not to the working directory.
      {"karty/up.svg", "../top.svg", folder / "top.svg"},
  };
  for (const Case& c : cases) {
    fs::create_symlink(c.leadsTo, folder / c.link);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string content = std::string("sheet through ") + c.link;
    EXPECT_EQ(WriteWholeFile((folder / c.link).string(), content), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder / c.link));
    EXPECT_EQ(fs::read_symlink(folder / c.link), fs::path(c.leadsTo));
    EXPECT_EQ(Read(c.target), content);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.target)));
  }
  // A link leading into a folder that does not exist, and links in a loop, are not written.
  fs::create_symlink("brak/karta.svg", folder / "nowhere.svg");
  EXPECT_EQ(WriteWholeFile((folder / "nowhere.svg").string(), "x"), "No such file or directory");
  fs::create_symlink("loop-b.svg", folder / "loop-a.svg");
  fs::create_symlink("loop-a.svg", folder / "loop-b.svg");
  EXPECT_EQ(WriteWholeFile((folder / "loop-a.svg").string(), "x"),
            "Too many levels of symbolic links");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos)
        << entry.path() << " was left";
  }
}

// ---------------------------------------------------------------------------------------------
// The new file that takes a regular file's place, made either way: unnamed where the folder's file
// system allows it, named otherwise.

class NewFileTest : public FileOutput, public testing::WithParamInterface<NewFile> {
 protected:
  std::optional<std::string> write(const fs::path& path, std::string_view content) const {
    return WriteWholeFile(path.string(), content, Language::English, GetParam());
  }
};

// `write` run while no file may grow beyond `bytes` (a limit that binds root as well), as a full
// disk would stop it half-way.
template <typename Write>
std::optional<std::string> UnderFileSizeLimit(rlim_t bytes, const Write& write) {
  rlimit before{};
  if (getrlimit(RLIMIT_FSIZE, &before) != 0) {
    return "getrlimit failed";
  }
  rlimit small = before;
  small.rlim_cur = bytes;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
    std::signal(SIGXFSZ, previousHandler);
    return "setrlimit failed";
  }
  auto problem = write();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  return problem;
}

// Temporaries an earlier run left behind, or another user made in a shared folder, under the
// names a sheet's temporary once had: they neither block the write nor are touched by it.
TEST_P(NewFileTest, IsNotBlockedByFilesLeftInTheFolder) {
  std::vector<std::string> expected{"karta.svg", "nowa.svg"};
  for (const char* target : {"karta.svg", "nowa.svg"}) {
    for (int n = 0; n < 100; ++n) {
      const std::string stale = std::string(".") + target + ".part" + std::to_string(n);
      Write(folder / stale, "left behind");
      // Another user's, where this test may give it away.
      [[maybe_unused]] const int given = chown((folder / stale).c_str(), 65534, 65534);
      expected.push_back(stale);
    }
  }
  std::sort(expected.begin(), expected.end());
  Write(folder / "karta.svg", "earlier");
  EXPECT_EQ(write(folder / "karta.svg", "replaced"), std::nullopt);
  EXPECT_EQ(write(folder / "nowa.svg", "created"), std::nullopt);
  EXPECT_EQ(Read(folder / "karta.svg"), "replaced");
  EXPECT_EQ(Read(folder / "nowa.svg"), "created");
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(Read(folder / ".karta.svg.part99"), "left behind");
}

// Names up to the longest a folder holds (255 bytes), new and replaced: the temporary's name
// does not grow with the target's.
TEST_P(NewFileTest, WritesNamesOfTheLongestLength) {
  for (const std::size_t length : {std::size_t{249}, std::size_t{255}}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'k') + ".svg";
    EXPECT_EQ(write(folder / name, "first"), std::nullopt);
    EXPECT_EQ(Read(folder / name), "first");
    fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(write(folder / name, "second"), std::nullopt);
    EXPECT_EQ(Read(folder / name), "second");
    EXPECT_EQ(fs::status(folder / name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names(), std::vector<std::string>{name});
    fs::remove(folder / name);
  }
  // One byte more is the system's to refuse, and nothing is made.
  EXPECT_EQ(write(folder / (std::string(252, 'k') + ".svg"), "x"), "File name too long");
  EXPECT_TRUE(names().empty());
}

// A new file gets what a plain create gives it under the umask, not a temporary's 0600; a
// replaced one keeps the permissions it had.
TEST_P(NewFileTest, GivesANewFileThePermissionsOfAPlainCreate) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
    SCOPED_TRACE(mask);
    const mode_t before = umask(mask);
    const auto problem = write(folder / "nowa.svg", "created");
    umask(before);
    ASSERT_EQ(problem, std::nullopt);
    struct stat status {};
    ASSERT_EQ(stat((folder / "nowa.svg").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
    fs::remove(folder / "nowa.svg");
  }
  Write(folder / "karta.svg", "earlier");
  ASSERT_EQ(chmod((folder / "karta.svg").c_str(), 0640), 0);
  EXPECT_EQ(write(folder / "karta.svg", "replaced"), std::nullopt);
  struct stat status {};
  ASSERT_EQ(stat((folder / "karta.svg").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A write that fails gives the system's reason, leaves the earlier file as it was and leaves no
// temporary beside it, whether the file was new or replaced.
TEST_P(NewFileTest, AFailureGivesTheSystemsReasonAndLeavesNothing) {
  Write(folder / "karta.svg", "earlier");
  for (const char* target : {"karta.svg", "nowa.svg"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(
        UnderFileSizeLimit(4096, [&] { return write(folder / target, std::string(10000, 'x')); }),
        "File too large");
    EXPECT_EQ(names(), std::vector<std::string>{"karta.svg"});
  }
  EXPECT_EQ(Read(folder / "karta.svg"), "earlier");
  fs::create_directory(folder / "teczka");
  EXPECT_EQ(write(folder / "teczka", "x"), "Is a directory");
  EXPECT_EQ(write(folder / "brak" / "karta.svg", "x"), "No such file or directory");
  EXPECT_EQ(write(folder / "karta.svg" / "x", "x"), "Not a directory");
  EXPECT_EQ(names(), (std::vector<std::string>{"karta.svg", "teczka"}));
  EXPECT_TRUE(fs::is_empty(folder / "teczka"));
}

INSTANTIATE_TEST_SUITE_P(BothWays, NewFileTest,
                         testing::Values(NewFile::UnnamedWherePossible, NewFile::Named),
                         [](const testing::TestParamInfo<NewFile>& info) {
                           return info.param == NewFile::Named ? "Named" : "Unnamed";
                         });

// The names made in `folder` while `action` runs, as the system reports them.
template <typename Action>
std::vector<std::string> NamesCreatedDuring(const fs::path& folder, const Action& action) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
    ADD_FAILURE() << "cannot watch " << folder << ": " << std::strerror(errno);
    return {};
  }
  action();
  std::vector<std::string> created;
  alignas(inotify_event) char buffer[8192];
  for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      created.emplace_back(event->len > 0 ? event->name : "");
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  return created;
}

// Where the file system has unnamed files, the document gets a name only once it is complete: a
// write that fails half-way (as a crash would stop it) names nothing at all, where a named
// temporary shows, under a short name of its own.
TEST_F(FileOutput, AnUnnamedFileIsNamedOnlyOnceComplete) {
  const int probe = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe < 0) {
    GTEST_SKIP() << "no unnamed files in " << folder << ": " << std::strerror(errno);
  }
  close(probe);
  const fs::path sheet = folder / "karta.svg";
  const auto failedWrite = [&](NewFile newFile) {
    return NamesCreatedDuring(folder, [&] {
      EXPECT_EQ(UnderFileSizeLimit(4096,
                                   [&] {
                                     return WriteWholeFile(sheet.string(), std::string(10000, 'x'),
                                                           Language::English, newFile);
                                   }),
                "File too large");
    });
  };
  EXPECT_EQ(failedWrite(NewFile::UnnamedWherePossible), std::vector<std::string>{});
  const std::vector<std::string> named = failedWrite(NewFile::Named);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].rfind(".dravelin-", 0), 0u) << named[0];
  EXPECT_EQ(named[0].size(), 16u) << named[0];

  // Complete, it is linked under such a name and renamed over the target.
  const std::vector<std::string> done = NamesCreatedDuring(folder, [&] {
    EXPECT_EQ(
        WriteWholeFile(sheet.string(), "sheet", Language::English, NewFile::UnnamedWherePossible),
        std::nullopt);
  });
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0].rfind(".dravelin-", 0), 0u) << done[0];
  EXPECT_EQ(done[1], "karta.svg");
  EXPECT_EQ(names(), std::vector<std::string>{"karta.svg"});
}

TEST(StandardStream, WritesAndSaysWhyNot) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(WriteToStream(full, "sheet"), "No space left on device");
  std::fclose(full);
  std::FILE* null = std::fopen("/dev/null", "wb");
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(WriteToStream(null, "sheet"), std::nullopt);
  std::fclose(null);
}

TEST(Extension, IsTheNamesEndInEitherCase) {
  EXPECT_TRUE(HasExtension("karta.svg", ".svg"));
  EXPECT_TRUE(HasExtension("KARTA.SvG", ".svg"));
  EXPECT_TRUE(HasExtension(".svg", ".svg"));
  EXPECT_FALSE(HasExtension("svg", ".svg"));
  EXPECT_FALSE(HasExtension("karta.svgz", ".svg"));
  EXPECT_FALSE(HasExtension("karta.pdf", ".svg"));
}

// The rule the sheet's date is read by: whole seconds, digits only; anything else is unset.
TEST(SourceDateEpoch, IsWholeSecondsOrNothing) {
  EXPECT_EQ(SourceDateEpochOf("1797206400"), std::time_t{1797206400});
  EXPECT_EQ(SourceDateEpochOf("0"), std::time_t{0});
  for (std::string_view malformed :
       {"", "-1", "+5", "12.5", "1e9", " 5", "5 ", "x", "99999999999999999999999"}) {
    EXPECT_EQ(SourceDateEpochOf(malformed), std::nullopt) << malformed;
  }
}

}  // namespace
}  // namespace dravelin
