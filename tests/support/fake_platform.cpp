// The fake platform's message boxes and file.
#include "support/fake_platform.h"

#include "records/history.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace pelko::testing {

// Each call is counted. Only with a seed set does it restart the generator, so every Randomize
// replays the same sequence.
void FakePlatform::Randomize() {
  ++randomizeCount;
  if (seed) {
    engine_.seed(*seed);
  }
}

float FakePlatform::NextRandom() {
  // Queued draws come first. Once the queue is empty, a seeded generator supplies draws, or 0
  // without a seed.
  if (randoms.empty()) {
    return seed ? uniform_(engine_) : 0;
  }
  const float r = randoms.front();
  randoms.pop_front();
  return r;
}

// A list draws round(r × (last - first) + first); the r that lands exactly on a row is its
// offset over the range's span.
void FakePlatform::AskRowRepeatedly(int first, int last, int row, int count) {
  // Computed in double, then narrowed to float. Example: first 1, last 63, row 26 gives r = 25/62
  // ≈ 0.403, and 0.403 × 62 + 1 rounds to 26.
  const float r = static_cast<float>((row - first) / static_cast<double>(last - first));
  randoms.insert(randoms.end(), static_cast<std::size_t>(count), r);
}

void FakePlatform::AskRows(int first, int last, const std::vector<int>& rows) {
  for (int row : rows) {
    AskRowRepeatedly(first, last, row, 1);
  }
}

void FakePlatform::AskRowsInOrder(int first, int last, int count) {
  for (int i = 0; i < count; ++i) {
    AskRowRepeatedly(first, last, first + i, 1);
  }
}

// Every request is recorded before it is answered, including those given the default answer.
MessageAnswer FakePlatform::ShowMessageBox(const MessageBoxRequest& request) {
  messageBoxes.push_back(request);
  if (answers.empty()) {
    return request.defaultAnswer;
  }
  const MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

// writeCount counts failed attempts too; a failed write leaves `file` as it was.
bool FakePlatform::WriteSettingsFile(std::string_view bytes) {
  ++writeCount;
  if (writeFails) {
    return false;
  }
  file = std::string(bytes);
  return true;
}

// The header and CR LF are added only on the first successful append; callers supply each line's
// own ending.
bool FakePlatform::AppendHistory(std::string_view line) {
  if (historyFails) {
    return false;
  }
  if (history.empty()) {
    history = std::string(HistoryHeader()) + "\r\n";
  }
  history += line;
  return true;
}

// Splits on LF and drops a trailing CR. A last line without LF is still delivered, and a final CR
// LF yields no extra empty line.
void FakePlatform::ReadHistory(const std::function<void(std::string_view line)>& line) {
  std::string_view rest = history;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view one = rest.substr(0, end);
    if (!one.empty() && one.back() == '\r') {
      one.remove_suffix(1);
    }
    line(one);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
}

// A failed write keeps the earlier bytes.
bool FakePlatform::WritePreferencesFile(std::string_view bytes) {
  if (preferencesWriteFails) {
    return false;
  }
  preferences = std::string(bytes);
  return true;
}

}  // namespace pelko::testing
