// The settings file on disk: read whole and safely, replaced so that no failure loses it.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelko {

// Far beyond any file the program writes; a larger file is somebody else's and is neither
// read nor replaced.
inline constexpr long long kSettingsSizeLimit = 16LL * 1024 * 1024;

// The whole file, or nothing when it is missing, unreadable, not a regular file (a FIFO or a
// device would block or never end) or larger than the limit.
std::optional<std::string> ReadSettingsBytes(const QString& path);

// Replaces the file with the bytes: through a new file renamed over the old one where the
// folder allows it, by rewriting the file in place where it does not. False when anything
// failed, including a full disk noticed only when the data reaches it; the atomic path then
// leaves the old file byte for byte. A read-only file, a file that is not a regular file and
// one over the size limit are never replaced.
bool WriteSettingsBytes(const QString& path, std::string_view bytes);

// Adds the line to the end of the file in one write, the header first when the file is new or
// empty; a last line left without its end by a crash is ended first, so the new line stands on
// its own. False when the line could not be written whole or the file is not a regular file.
bool AppendLine(const QString& path, std::string_view header, std::string_view line);

// Hands each line of the file to `visit`, without its line end, holding one line at a time; a
// line longer than `longest` is passed over. Nothing for a missing or irregular file.
void ReadLines(const QString& path, std::size_t longest,
               const std::function<void(std::string_view)>& visit);

}  // namespace pelko
