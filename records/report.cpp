// The teacher's table: one line a pupil's folder of records, as text or as CSV.
#include "records/report.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/modes.h"
#include "data/text.h"
#include "records/safe_text.h"
#include "records/settings_file.h"
#include "records/title_bar.h"

namespace pelko {

namespace {

std::string Rate(double value) {
  char buffer[32];
  // Two decimals, so 2.345 prints as about "2.35" or "2.34", depending on how the double is
  // stored.
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// Columns of a terminal: East Asian wide and full-width characters take two.
std::size_t DisplayWidth(std::u16string_view text) {
  // Widths are counted per UTF-16 unit, so a character outside the BMP counts as two units of
  // width one each.
  std::size_t width = 0;
  for (char16_t c : text) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    width += wide ? 2 : 1;
  }
  return width;
}

// Quotes a field the same way history.cpp's Quoted does: only when it holds a comma, quote, CR or
// LF.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string out = "\"";
  for (char c : text) {
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  }
  return out + "\"";
}

std::array<std::u16string, 6> Cells(const PupilReport& r) {
  // A folder without records shows its name and a marker, and leaves the other four cells empty.
  if (!r.hasRecords) {
    return {VisibleBytes(r.folder), u"(記録なし / no records)", u"", u"", u"", u""};
  }
  return {VisibleBytes(r.folder),
          VisibleText(r.name),
          r.grade.empty() ? u"-" : r.grade,
          ToU16(r.bestTestScore),
          ToU16(r.recentRuns),
          r.recentRuns > 0 ? Utf8ToU16(Rate(r.meanTouchesPerSecond)) : u"-"};
}

}  // namespace

// With no settings, hasRecords stays false unless Add is called later. The best test score is the
// larger of the two score columns of kTestMode, and a grade is looked up only when that score is
// above 0.
PupilReportBuilder::PupilReportBuilder(std::string folder,
                                       const std::optional<std::string>& settings,
                                       std::string since)
    : since_(std::move(since)) {
  report_.folder = std::move(folder);
  if (!settings) {
    return;
  }
  report_.hasRecords = true;
  BestScoreTable scores{};
  const LoadedSettings loaded = ParseSettings(*settings, scores);
  if (const std::optional<HeldItem>& name = loaded.heldItems[9]) {
    report_.name = name->text;
  }
  report_.bestTestScore = std::max(scores[kTestMode][0], scores[kTestMode][1]);
  if (report_.bestTestScore > 0) {
    report_.grade = std::u16string(Grade(report_.bestTestScore));
  }
}

void PupilReportBuilder::Add(const RunRecord& record) {
  // Any record counts, even an old one, so a folder with history but no settings still reports
  // records.
  report_.hasRecords = true;
  // ISO 8601 local times compare as text.
  if (record.dateTime < since_) {
    return;
  }
  ++report_.recentRuns;
  rateSum_ += record.touchesPerSecond;
  // The mean is recomputed after each recent run. For example, rates 2.0 and 3.0 give a mean of
  // 2.5.
  report_.meanTouchesPerSecond = rateSum_ / report_.recentRuns;
}

std::string ReportTable(const std::vector<PupilReport>& reports) {
  // The header row takes part in the width computation, so each column is at least as wide as its
  // heading.
  std::vector<std::array<std::u16string, 6>> rows = {
      {u"フォルダ", u"氏名", u"級", u"テスト最高", u"7日間の回数", u"平均タッチ/秒"}};
  for (const PupilReport& r : reports) {
    rows.push_back(Cells(r));
  }
  std::array<std::size_t, 6> widths{};
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
  }
  std::string out;
  for (const auto& row : rows) {
    std::u16string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) {
        // Each cell except the last is padded to its column's width plus two spaces. Trailing
        // spaces are then trimmed, which tidies rows whose last cells are empty.
        line.append(widths[i] - DisplayWidth(row[i]) + 2, u' ');
      }
    }
    while (!line.empty() && line.back() == u' ') {
      line.pop_back();
    }
    // Text lines end in LF, while the CSV lines end in CR LF.
    out += U16ToUtf8(line) + "\n";
  }
  return out;
}

std::string ReportCsv(const std::vector<PupilReport>& reports) {
  std::string out =
      "folder,name,grade,best_test_score,runs_last_7_days,mean_touches_per_second,status\r\n";
  for (const PupilReport& r : reports) {
    // Only the folder and the name pass through SpreadsheetSafe, since the other fields are
    // program-made. The rate is always written, giving "0.00" when there are no recent runs,
    // whereas the table shows "-" in that case.
    out += CsvField(SpreadsheetSafe(U16ToUtf8(VisibleBytes(r.folder)))) + ',' +
           CsvField(SpreadsheetSafe(U16ToUtf8(VisibleText(r.name)))) + ',' +
           CsvField(U16ToUtf8(r.grade)) + ',' + std::to_string(r.bestTestScore) + ',' +
           std::to_string(r.recentRuns) + ',' + Rate(r.meanTouchesPerSecond) + ',' +
           (r.hasRecords ? "ok" : "no records") + "\r\n";
  }
  return out;
}

}  // namespace pelko
