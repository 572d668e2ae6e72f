// The files of the data folder on disk: read safely and boundedly, replaced so that no failure
// loses them, and never through a link or into a file somebody else planted.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelko {

// Paths are the bytes the system gave (a folder name need not be valid UTF-8).

// Far beyond any file the program writes; a larger file is somebody else's and is neither
// read nor replaced.
inline constexpr long long kSettingsSizeLimit = 16LL * 1024 * 1024;

// The history is read from its newest end, this far back at most: some ten thousand runs, far
// more than any window or table shows, and read in a few milliseconds however large the file.
inline constexpr long long kHistoryReadLimit = 1024LL * 1024;

// The largest text rewritten in place: one page of the page cache, which a write fills whole
// or not at all, even when the process is killed during it.
inline constexpr std::size_t kInPlaceLimit = 4096;

// Whose files may be read. The program's own data folder holds only the user's own files: a
// file owned by anybody else was planted there. A teacher's report reads the pupils' files.
enum class Owner { User, Anyone };

// The whole file, or nothing when it is missing, unreadable, a link, not a regular file (a
// FIFO or a device would block or never end), not owned as `owner` says, or larger than the
// limit.
std::optional<std::string> ReadSettingsBytes(const std::string& path, Owner owner = Owner::User);

// Replaces the file with the bytes: through a new file renamed over the old one where the
// folder allows it, by rewriting the file in place where it does not. False when anything
// failed; the old file is then left byte for byte. In place, the text is padded with trailing
// spaces to the old file's length (the readers pass over them), written with one write of at
// most kInPlaceLimit bytes into space reserved first; a text that cannot be written so is
// refused. A read-only file, a link, a file that is not a regular file owned by the user and
// one over the size limit are never replaced.
bool WriteSettingsBytes(const std::string& path, std::string_view bytes);

// Adds the line to the end of the file in one write, the header first when the file is new or
// empty; a last line left without its end by a crash is ended first, so the new line stands on
// its own. False when the line could not be written whole or the file is a link or not a
// regular file owned by the user.
bool AppendLine(const std::string& path, std::string_view header, std::string_view line);

// Hands each line of the file to `visit`, oldest first, without its line end, holding one line
// at a time; a line longer than `longest` is passed over. Only the last kHistoryReadLimit bytes
// are read, from the first whole line among them. Nothing for a missing or irregular file, a
// link, or one not owned as `owner` says.
void ReadLines(const std::string& path, std::size_t longest,
               const std::function<void(std::string_view)>& visit, Owner owner = Owner::User);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace pelko
