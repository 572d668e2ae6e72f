// The single-instance rule: one program per user, and one per folder of settings.
#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

namespace pelko {

namespace {

QString UserLockPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) {
    return runtime + QStringLiteral("/pelko.lock");
  }
  return QDir::tempPath() + QStringLiteral("/pelko-%1.lock").arg(getuid());
}

// False only when another process holds the lock. A lock that cannot be taken for any other
// reason (no such file, a file system without locks) cannot tell us anything, and refusing to
// start then would lock the user out.
bool Lock(int fd) {
  if (fd < 0) {
    return true;
  }
  int result = 0;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 || errno != EWOULDBLOCK;
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(const std::string& settingsFolder) {
  // O_NOFOLLOW: the fallback folder is shared, and a planted link must not redirect us.
  userFd_ = open(QFile::encodeName(UserLockPath()).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // The folder itself is locked, not a file in it: nothing is left behind, and a folder where
  // no file may be made still has its lock.
  folderFd_ = open(settingsFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  acquired_ = Lock(userFd_) && Lock(folderFd_);
}

SingleInstanceLock::~SingleInstanceLock() {
  for (int fd : {userFd_, folderFd_}) {
    if (fd >= 0) {
      close(fd);
    }
  }
}

}  // namespace pelko
