// Any bytes in pelk.par, through everything they reach: the reader, start-up applying what
// was read, the code page 932 conversion and the file written back at exit; and the same bytes
// as a history of runs, through its reader and the progress window's statistics; and the same
// bytes as a pupil's folder, name and settings, through the teacher's table as text and CSV.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/trainer.h"
#include "records/cp932.h"
#include "records/history.h"
#include "records/progress.h"
#include "records/report.h"
#include "records/settings_file.h"
#include "support/fake_platform.h"

namespace {

using pelko::Trainer;
using pelko::testing::FakePlatform;

// A sanitizer reports crashes and undefined behaviour itself; a broken promise of the file
// format needs its own report.
void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    std::abort();
  }
}

// What the close box writes.
std::string Saved(Trainer& trainer, const FakePlatform& platform) {
  trainer.Unload();
  Require(platform.file.has_value(), "the close box wrote nothing");
  return *platform.file;
}

// Start-up as the program runs it, with `file` as pelk.par; then the file the close box
// would write.
std::string StartAndSave(const std::string& file) {
  FakePlatform platform;
  platform.file = file;
  Trainer trainer(platform);
  trainer.Load();
  Require(!trainer.Ended(), "start-up ended the program");
  trainer.Resize(trainer.window.window.width, trainer.window.window.height);
  return Saved(trainer, platform);
}

// Only what the file holds, read and applied on a fresh trainer: the file written back must
// carry all of it.
std::string ReadAndWriteAgain(const std::string& file) {
  FakePlatform platform;
  Trainer trainer(platform);
  const pelko::LoadedSettings loaded = pelko::ParseSettings(file, trainer.shared.BestScores);
  Require(loaded.fileComplete, "the written file is not complete");
  pelko::ApplySettings(trainer, loaded);
  return Saved(trainer, platform);
}

// The teacher's terminal and spreadsheet must get no control character but the line ends.
void RequirePrintable(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    Require(byte >= 0x20 || c == '\r' || c == '\n', "--report printed a control character");
    Require(byte != 0x7F, "--report printed DEL");
  }
}

// U+FFFD stands for bytes the code page cannot read; written back, it becomes "?".
std::u16string AsWritten(std::u16string text) {
  for (char16_t& c : text) {
    if (c == u'\uFFFD') {
      c = u'?';
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // Whatever a damaged file held, what the program writes must read back as itself: the next
  // start-up sees exactly the settings and records this one ended with.
  const std::string written = StartAndSave(bytes);
  Require(ReadAndWriteAgain(written) == written, "the written file does not read back as itself");

  // The same bytes as a history file: every line is read, kept or passed over, and what is
  // kept writes back as itself and feeds the progress window.
  pelko::ProgressCollector collector(true, 5);
  pelko::PupilReportBuilder report(bytes, bytes, "2026-12-06T00:00:00");
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (std::optional<pelko::RunRecord> record = pelko::ParseHistoryLine(line)) {
      // A foreign line's name may hold what the program never writes (a control character);
      // from the first write on, a record reads back as itself.
      const std::optional<pelko::RunRecord> once =
          pelko::ParseHistoryLine(pelko::FormatHistoryLine(*record));
      Require(once.has_value(), "a written history record is not read back");
      const std::optional<pelko::RunRecord> again =
          pelko::ParseHistoryLine(pelko::FormatHistoryLine(*once));
      Require(again && again->keyErrors == record->keyErrors && again->name == once->name,
              "a history record does not read back as itself");
      report.Add(*record);
      record->kanaInput = true;
      record->mode = 5;
      collector.Add(std::move(*record));
    }
  }
  pelko::ProgressDialogModel model;
  collector.Fill(model);
  const std::vector<pelko::PupilReport> reports = {report.Result()};
  RequirePrintable(pelko::ReportTable(reports));
  RequirePrintable(pelko::ReportCsv(reports));

  const std::u16string text = pelko::FromCp932(bytes);
  Require(pelko::FromCp932(pelko::ToCp932(text)) == AsWritten(text),
          "code page 932 text does not survive a round trip");
  return 0;
}
