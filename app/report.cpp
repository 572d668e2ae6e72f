// pelko --report: the teacher's table of pupils' data folders, printed, nothing written.
#include "app/report.h"

#include <QDateTime>
#include <QDir>
#include <cstdio>

#include "app/settings_storage.h"
#include "records/report.h"

namespace pelko {

int PrintReport(const QStringList& folders, bool csv) {
  const std::string since = QDateTime::currentDateTime()
                                .addDays(-7)
                                .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                .toStdString();
  std::vector<PupilReport> reports;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    PupilReportBuilder builder(folder.toStdString(),
                               ReadSettingsBytes(dir.filePath(QStringLiteral("pelk.par"))), since);
    ReadLines(dir.filePath(QStringLiteral("history.csv")), 64 * 1024,
              [&builder](std::string_view line) {
                if (const std::optional<RunRecord> record = ParseHistoryLine(line)) {
                  builder.Add(*record);
                }
              });
    reports.push_back(builder.Result());
  }
  const std::string text = csv ? ReportCsv(reports) : ReportTable(reports);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace pelko
