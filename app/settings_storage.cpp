// The files of the data folder on disk: read safely and boundedly, replaced so that no failure
// loses them, and never through a link or into a file somebody else planted.
#include "app/settings_storage.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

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

// O_NOFOLLOW: in a folder others can write to, a link planted in a file's place would make us
// read or write whatever it points at. O_NONBLOCK: opening a FIFO would otherwise wait for its
// other end forever.
int OpenFile(const std::string& path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool Acceptable(int fd, Owner owner, struct stat& info) {
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
         (owner == Owner::Anyone || info.st_uid == geteuid());
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char random[8] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // O_EXCL still keeps two writers apart; only the name becomes guessable.
    const auto seed = static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(time(nullptr));
    for (std::size_t i = 0; i < sizeof random; ++i) {
      random[i] = static_cast<unsigned char>(seed >> (i * 4));
    }
  }
  std::string suffix;
  for (const unsigned char byte : random) {
    suffix += kLetters[byte % (sizeof kLetters - 1)];
  }
  return suffix;
}

// A file-size limit would cut the write short (and raise SIGXFSZ) after it began.
bool WithinFileSizeLimit(std::size_t size) {
  rlimit limit{};
  return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
         size <= limit.rlim_cur;
}

// In a folder where no new file can be made. Never truncated: the text is made at least as long
// as the old one, its blocks are reserved before a byte is written, and it goes in with one
// write of one page, which a full disk, a size limit or kill -9 cannot cut in two.
bool RewriteInPlace(const std::string& path, std::string_view bytes) {
  const FileDescriptor fd(OpenFile(path, O_RDWR));
  struct stat info {};
  if (fd.get() < 0 || !Acceptable(fd.get(), Owner::User, info)) {
    return false;
  }
  const auto oldSize = static_cast<std::size_t>(info.st_size);
  std::string text(bytes);
  if (text.size() < oldSize) {
    text.append(oldSize - text.size(), ' ');
  }
  if (text.size() > kInPlaceLimit || !WithinFileSizeLimit(text.size())) {
    return false;
  }
  std::string old(oldSize, '\0');
  if (pread(fd.get(), old.data(), old.size(), 0) != static_cast<ssize_t>(old.size())) {
    return false;
  }
  const auto length = static_cast<off_t>(text.size());
  if (fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, length) != 0) {
    // Where reserving is not supported, overwriting blocks the file already has is still safe;
    // growing it is not.
    if (errno != EOPNOTSUPP || text.size() > oldSize) {
      return false;
    }
  }
  ssize_t written = 0;
  do {
    written = pwrite(fd.get(), text.data(), text.size(), 0);
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(text.size())) {
    if (written > 0) {
      [[maybe_unused]] const ssize_t restored = pwrite(fd.get(), old.data(), old.size(), 0);
      [[maybe_unused]] const int cut = ftruncate(fd.get(), info.st_size);
    }
    return false;
  }
  return fsync(fd.get()) == 0;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::optional<std::string> ReadSettingsBytes(const std::string& path, Owner owner) {
  const FileDescriptor fd(OpenFile(path, O_RDONLY));
  struct stat info {};
  if (fd.get() < 0 || !Acceptable(fd.get(), owner, info) || info.st_size > kSettingsSizeLimit) {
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

bool WriteSettingsBytes(const std::string& path, std::string_view bytes) {
  struct stat existing {};
  bool exists = false;
  {
    const FileDescriptor fd(OpenFile(path, O_RDONLY));
    if (fd.get() >= 0) {
      // A read-only file is the user's way of saying "do not write"; the rename below would
      // otherwise go around it. Anything that is not a plain file of ours is left alone.
      if (!Acceptable(fd.get(), Owner::User, existing) || (existing.st_mode & S_IWUSR) == 0 ||
          existing.st_size > kSettingsSizeLimit) {
        return false;
      }
      exists = true;
    } else if (errno != ENOENT) {
      return false;  // a link (ELOOP), or a file we may not even read
    }
  }

  std::string temporary;
  int created = -1;
  for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
    temporary = path + '.' + RandomSuffix();
    created = OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (created < 0 && errno != EEXIST) {
      break;
    }
  }
  if (created < 0) {
    // The folder takes no new file: rewrite in place, as the program always could.
    return exists && (errno == EACCES || errno == EPERM) && RewriteInPlace(path, bytes);
  }
  const FileDescriptor fd(created);
  // The records are the user's own; a file that exists keeps whatever permissions it was given.
  const bool written = WriteAll(fd.get(), bytes) && fsync(fd.get()) == 0 &&
                       (!exists || fchmod(fd.get(), existing.st_mode & 07777) == 0) &&
                       rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    unlink(temporary.c_str());
    return false;
  }
  // The rename itself must reach the disk, or a crash could bring back the old file.
  const FileDescriptor folder(
      open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
  if (folder.get() >= 0) {
    fsync(folder.get());
  }
  return true;
}

bool AppendLine(const std::string& path, std::string_view header, std::string_view line) {
  const FileDescriptor fd(OpenFile(path, O_RDWR | O_APPEND | O_CREAT, 0600));
  struct stat info {};
  if (fd.get() < 0 || !Acceptable(fd.get(), Owner::User, info)) {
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

void ReadLines(const std::string& path, std::size_t longest,
               const std::function<void(std::string_view)>& visit, Owner owner) {
  const FileDescriptor fd(OpenFile(path, O_RDONLY));
  struct stat info {};
  if (fd.get() < 0 || !Acceptable(fd.get(), owner, info)) {
    return;
  }
  // Reading starts one byte early, to learn whether the first byte kept begins a line.
  long long left = kHistoryReadLimit + 1;
  bool skipping = false;
  if (info.st_size > kHistoryReadLimit) {
    if (lseek(fd.get(), info.st_size - kHistoryReadLimit - 1, SEEK_SET) < 0) {
      return;
    }
    skipping = true;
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
  while (left > 0) {
    const ssize_t n =
        read(fd.get(), buffer, static_cast<std::size_t>(std::min<long long>(left, sizeof buffer)));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    left -= n;
    for (ssize_t i = 0; i < n; ++i) {
      if (skipping) {
        skipping = buffer[i] != '\n';
      } else if (buffer[i] == '\n') {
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
