// Where the settings and records live on this desktop.
#include "app/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pelko {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string Absolute(const std::string& path) {
  std::string absolute = path;
  if (absolute.empty() || absolute.front() != '/') {
    std::string here(4096, '\0');
    while (getcwd(here.data(), here.size()) == nullptr && errno == ERANGE) {
      here.resize(here.size() * 2);
    }
    here.resize(here.find('\0'));
    absolute = here + '/' + absolute;
  }
  // One name, however it was typed: the lock and the messages see the same folder.
  std::string clean;
  for (std::size_t i = 0; i < absolute.size(); ++i) {
    if (absolute[i] == '/' && !clean.empty() && clean.back() == '/') {
      continue;
    }
    clean += absolute[i];
  }
  while (clean.size() > 1 && clean.back() == '/') {
    clean.pop_back();
  }
  return clean;
}

std::string Home() {
  if (std::string home = Environment("HOME"); !home.empty()) {
    return home;
  }
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? std::string(user->pw_dir) : std::string("/");
}

}  // namespace

std::string DataFolder(const std::string& commandLineFolder) {
  if (!commandLineFolder.empty()) {
    return Absolute(commandLineFolder);
  }
  if (const std::string fromEnvironment = Environment("PELKO_DATA_DIR"); !fromEnvironment.empty()) {
    return Absolute(fromEnvironment);
  }
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  const std::string dataHome = Environment("XDG_DATA_HOME");
  const std::string base =
      !dataHome.empty() && dataHome.front() == '/' ? dataHome : Home() + "/.local/share";
  return Absolute(base + "/pelko");
}

bool MakeDataFolder(const std::string& folder) {
  // mkdir's mode is narrowed by the umask but never widened: 0700 stays private even under
  // umask 000, where a recursive make of the toolkit's would make every folder 0777.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    struct stat info {};
    // A folder that exists is passed even where making it would be refused (a read-only /).
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST &&
        (stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
      return false;
    }
    if (slash == std::string::npos) {
      break;
    }
  }
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WritableByOthers(const std::string& folder) {
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace pelko
