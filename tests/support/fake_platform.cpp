// The fake platform's message boxes and file.
#include "support/fake_platform.h"

#include <string_view>

namespace pelko::testing {

float FakePlatform::NextRandom() {
  if (randoms.empty()) {
    return 0;
  }
  const float r = randoms.front();
  randoms.pop_front();
  return r;
}

MessageAnswer FakePlatform::ShowMessageBox(const MessageBoxRequest& request) {
  messageBoxes.push_back(request);
  if (answers.empty()) {
    return request.defaultAnswer;
  }
  const MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

bool FakePlatform::WriteSettingsFile(std::string_view bytes) {
  ++writeCount;
  if (writeFails) {
    return false;
  }
  file = std::string(bytes);
  return true;
}

bool FakePlatform::WritePreferencesFile(std::string_view bytes) {
  if (preferencesWriteFails) {
    return false;
  }
  preferences = std::string(bytes);
  return true;
}

}  // namespace pelko::testing
