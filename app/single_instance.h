// The single-instance rule: one program per user, and one per folder of settings.
#pragma once

#include <string>

namespace pelko {

// Holds two locks for the life of the process: one per user, and one on the folder that holds
// the settings file, so that two programs never write the same file whatever their
// environment says. The locks are the kernel's, so an instance that crashed never leaves
// them stuck.
class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(const std::string& settingsFolder);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another instance holds either lock.
  bool Acquired() const { return acquired_; }

 private:
  int userFd_ = -1;
  int folderFd_ = -1;
  bool acquired_ = false;
};

}  // namespace pelko
