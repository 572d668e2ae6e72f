// The teacher's table: one line a pupil's folder of records, as text or as CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/history.h"

namespace pelko {

struct PupilReport {
  std::string folder;
  bool hasRecords = false;
  std::u16string name;
  std::u16string grade;  // as the title bar shows it; empty for no test score
  int bestTestScore = 0;
  int recentRuns = 0;  // scored runs in the last seven days
  double meanTouchesPerSecond = 0;
};

// Gathers one folder's line from its settings file's bytes (none when missing) and its history
// records. `since` is the local date and time seven days before now, ISO 8601.
class PupilReportBuilder {
 public:
  PupilReportBuilder(std::string folder, const std::optional<std::string>& settings,
                     std::string since);
  void Add(const RunRecord& record);
  PupilReport Result() const { return report_; }

 private:
  PupilReport report_;
  std::string since_;
  double rateSum_ = 0;
};

// An aligned table for a terminal (wide characters count twice), and the same as CSV. Names and
// folders are printed with their control characters escaped (a name may carry a terminal's
// escape sequences), and the CSV's text cells are guarded against spreadsheet formulas.
std::string ReportTable(const std::vector<PupilReport>& reports);
std::string ReportCsv(const std::vector<PupilReport>& reports);

}  // namespace pelko
