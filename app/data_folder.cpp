// Where the settings and records live on this desktop.
#include "app/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelko {

QString DataFolder(const QString& commandLineFolder) {
  if (!commandLineFolder.isEmpty()) {
    return QDir::cleanPath(QFileInfo(commandLineFolder).absoluteFilePath());
  }
  const QString fromEnvironment = qEnvironmentVariable("PELKO_DATA_DIR");
  if (!fromEnvironment.isEmpty()) {
    return QDir::cleanPath(QFileInfo(fromEnvironment).absoluteFilePath());
  }
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  const QString base = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome)
                           ? dataHome
                           : QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(base + QStringLiteral("/pelko"));
}

bool MakeDataFolder(const QString& folder) {
  if (QFileInfo(folder).isDir()) {
    return true;
  }
  const QFileInfo info(folder);
  if (!QDir().mkpath(info.absolutePath())) {
    return false;
  }
  return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace pelko
