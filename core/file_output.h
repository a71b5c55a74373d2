// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing a whole document to a name the user gave, by one rule for both programs: a regular
// file is replaced whole or not at all, anything else (a terminal, a pipe, a device) is written
// where it is, and nothing that is not a regular file is ever removed or renamed over. Plain
// C++ on POSIX calls; the web edition saves nothing and leaves this out.

#include "core/language.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// The name that stands for the standard output, as it stands for the standard input in
// `--batch -`.
inline constexpr std::string_view kStandardStreamName = "-";

// Writes `content` to `path`; the system's reason when it fails ("Permission denied", "Is a
// directory", "No space left on device").
// - A symbolic link stays as it is: the file it leads to (through any chain of links) is
//   written, and created when the link dangles.
// - A regular file, or a name that does not exist yet, gets a new file beside it that takes its
//   place only once complete, so that a failure leaves no half-written document and any earlier
//   file as it was. The new file keeps the permissions of the one it replaces, or gets those of
//   a plain create (0666 less the umask, or the folder's default ACL); a file the user may not
//   write is not replaced behind his back. How the new file is made: NewFile.
// - Anything else (a FIFO, a terminal, /dev/null, /dev/full) is opened and written in place.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content);

// How the new file that takes a regular file's place is made. Either way its name, if it has one,
// is short and unguessable (".dravelin-" and six random letters, created only where no file of
// that name is), so that neither a long name nor files someone else left in a shared folder keep
// the document from being written.
enum class NewFile {
  // Unnamed (O_TMPFILE) where the folder's file system has such files: it gets a name only once
  // complete and on disk, for the moment before it is renamed over the target, so that a crash
  // while it is written leaves nothing behind. A named file where it has none.
  UnnamedWherePossible,
  // Named from the start: what a file system without unnamed files gets.
  Named,
};

// WriteWholeFile with the new file made as `newFile` says, the system's reason worded in
// `language` (SystemReason).
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content,
                                          Language language, NewFile newFile);

// The same, the system's reason worded in `language` (SystemReason).
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content,
                                          Language language);

// Writes `content` to `stream` and flushes it; the system's reason when it fails.
std::optional<std::string> WriteToStream(std::FILE* stream, std::string_view content);

// `content` to `standardOutput` when `path` is kStandardStreamName, otherwise to `path` as
// WriteWholeFile writes it: the rule both programs give a sheet's name.
std::optional<std::string> WriteDocument(const std::string& path, std::string_view content,
                                         std::FILE* standardOutput);

// The same, the system's reason worded in `language` (SystemReason).
std::optional<std::string> WriteDocument(const std::string& path, std::string_view content,
                                         std::FILE* standardOutput, Language language);

// The system's reason for errno `error`, as the C library words it in the user's locale.
std::string SystemReason(int error);

// The same reason worded by the C library in `language`, in UTF-8, so that a message and its
// reason read in one language: in English its own words; in Polish those of the user's Polish
// locale, or of pl_PL.UTF-8 when the user's is not Polish. Where the system has no Polish locale,
// or no Polish messages (Debian's libc-l10n), or LANGUAGE puts another language first, the C
// library's own wording is what there is.
std::string SystemReason(int error, Language language);

// Whether `path` ends in `extension` (".svg"), ASCII letters in either case.
bool HasExtension(std::string_view path, std::string_view extension);

}  // namespace dravelin
