#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace pelko {

namespace {

QString LockPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) {
    return runtime + QStringLiteral("/pelko.lock");
  }
  return QDir::tempPath() + QStringLiteral("/pelko-%1.lock").arg(getuid());
}

}  // namespace

SingleInstanceLock::SingleInstanceLock() {
  // O_NOFOLLOW: the fallback folder is shared, and a planted link must not redirect us.
  const QByteArray path = QFile::encodeName(LockPath());
  fd_ = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    // Without a lock file we cannot tell; refusing to start would lock the user out.
    acquired_ = true;
    return;
  }
  acquired_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

}  // namespace pelko
