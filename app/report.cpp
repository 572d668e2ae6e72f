// pelko --report: the teacher's table of pupils' data folders, printed, nothing written.
#include "app/report.h"

#include <QDateTime>
#include <cstdio>

#include "app/settings_storage.h"
#include "records/report.h"

namespace pelko {

int PrintReport(const std::vector<std::string>& folders, bool csv) {
  const std::string since = QDateTime::currentDateTime()
                                .addDays(-7)
                                .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                .toStdString();
  std::vector<PupilReport> reports;
  for (const std::string& folder : folders) {
    // The pupils' files belong to the pupils: any owner will do, but a link or anything that is
    // not a regular file is passed over, so a planted link cannot show the teacher's own files.
    PupilReportBuilder builder(folder, ReadSettingsBytes(folder + "/pelk.par", Owner::Anyone),
                               since);
    ReadLines(
        folder + "/history.csv", 64 * 1024,
        [&builder](std::string_view line) {
          if (const std::optional<RunRecord> record = ParseHistoryLine(line)) {
            builder.Add(*record);
          }
        },
        Owner::Anyone);
    reports.push_back(builder.Result());
  }
  const std::string text = csv ? ReportCsv(reports) : ReportTable(reports);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace pelko
