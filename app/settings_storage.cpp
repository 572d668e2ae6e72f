// The settings file on disk: read whole and safely, replaced so that no failure loses it.
#include "app/settings_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace pelko {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadSettingsBytes(const QString& path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
  const FileDescriptor fd(
      open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kSettingsSizeLimit) {
    return std::nullopt;
  }
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return std::nullopt;
    }
    if (n == 0) {
      return bytes;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    // The file may have grown since it was measured.
    if (static_cast<long long>(bytes.size()) > kSettingsSizeLimit) {
      return std::nullopt;
    }
  }
}

bool WriteSettingsBytes(const QString& path, std::string_view bytes) {
  const QFileInfo existing(path);
  if (existing.exists()) {
    // A read-only file is the user's way of saying "do not write"; the rename below would
    // otherwise go around it. Anything that is not a plain file of ours is left alone.
    if (!existing.isFile() || !existing.isWritable() || existing.size() > kSettingsSizeLimit) {
      return false;
    }
  }
  QSaveFile file(path);
  // In a folder where no new file can be made the file is rewritten in place, as it always
  // was; only a real failure of that write is reported.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  // The records are the user's own; a file that exists keeps whatever permissions it was given.
  if (!existing.exists()) {
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  const auto size = static_cast<qint64>(bytes.size());
  // write() only fills Qt's buffer, and commit() does not report a failed final flush: a full
  // disk must be caught here, before the new file is renamed over the old one.
  const bool written = file.write(bytes.data(), size) == size && file.flush() &&
                       fsync(file.handle()) == 0 && file.error() == QFileDevice::NoError;
  if (!written) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool AppendLine(const QString& path, std::string_view header, std::string_view line) {
  const FileDescriptor fd(open(QFile::encodeName(path).constData(),
                               O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                               0600));
  struct stat info {};
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return false;
  }
  std::string bytes;
  if (info.st_size == 0) {
    bytes.append(header).append("\r\n");
  } else {
    char last = '\n';
    if (pread(fd.get(), &last, 1, info.st_size - 1) == 1 && last != '\n') {
      bytes += "\r\n";
    }
  }
  bytes.append(line);
  // One write: a reader, or a crash, sees the whole line or none of it.
  ssize_t written = 0;
  do {
    written = write(fd.get(), bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(bytes.size())) {
    // A partial line would be passed over on reading anyway; cut it off so the file ends as
    // it did. Should that fail too, the next append ends the partial line first.
    if (written > 0) {
      [[maybe_unused]] const int cut = ftruncate(fd.get(), info.st_size);
    }
    return false;
  }
  return fdatasync(fd.get()) == 0;
}

void ReadLines(const QString& path, std::size_t longest,
               const std::function<void(std::string_view)>& visit) {
  const FileDescriptor fd(
      open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return;
  }
  std::string line;
  bool tooLong = false;
  const auto finish = [&] {
    if (!tooLong) {
      std::string_view text = line;
      if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
      }
      visit(text);
    }
    line.clear();
    tooLong = false;
  };
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        finish();
      } else if (!tooLong) {
        line += buffer[i];
        if (line.size() > longest) {
          tooLong = true;
          line.clear();
        }
      }
    }
  }
  if (!line.empty() || tooLong) {
    finish();
  }
}

}  // namespace pelko
