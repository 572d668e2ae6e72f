// The program's command line: help, version and where the records live.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace pelko {

namespace {

// Options the toolkit reads for itself from the same command line; the session manager, for
// one, restarts the program with -session.
const char* const kToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "qmljsdebugger"};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void Print(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitStatus) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  const QString program = argc > 0 ? QFileInfo(arguments.first()).fileName() : "pelko";

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Pelko: touch typing of Japanese on a JIS keyboard, in romaji and kana "
                     "input.\nJISキーボードで日本語（ローマ字入力・かな入力）のタッチタイピングを"
                     "練習します。\n\nThe settings and records file pelk.par lives in "
                     "$XDG_DATA_HOME/pelko (~/.local/share/pelko),\nor in the folder given by "
                     "--data-dir or the environment variable PELKO_DATA_DIR."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end.（使い方を表示）"));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and end.（版を表示）"));
  const QCommandLineOption dataDir(
      QStringLiteral("data-dir"),
      QStringLiteral("Keep the settings and records file pelk.par in <folder>, made if missing. "
                     "（設定・記録ファイルの置き場所）"),
      QStringLiteral("folder"));
  const QCommandLineOption report(
      QStringLiteral("report"),
      QStringLiteral("Print a table of the pupils whose data folders are given: name, grade, best "
                     "test score, runs in the last 7 days, mean touches per second. Nothing is "
                     "written.（生徒ごとの成績表を表示）"));
  const QCommandLineOption csv(QStringLiteral("csv"),
                               QStringLiteral("With --report: print the table as CSV."));
  parser.addOptions({help, version, dataDir, report, csv});
  parser.addPositionalArgument(QStringLiteral("folders"),
                               QStringLiteral("With --report: the pupils' data folders."),
                               QStringLiteral("[--report [--csv] folder…]"));
  for (const char* name : kToolkitOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kToolkitFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const auto usageError = [&](const QString& message) {
    Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.（%1 --help "
                                 "で使い方を表示します）\n")
                      .arg(program, message));
    exitStatus = 2;
    return std::nullopt;
  };
  if (!parser.parse(arguments)) {
    return usageError(parser.errorText());
  }
  if (parser.isSet(help)) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    Print(stdout, text);
    exitStatus = 0;
    return std::nullopt;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(PELKO_VERSION)));
    exitStatus = 0;
    return std::nullopt;
  }
  if (parser.isSet(report)) {
    if (parser.positionalArguments().isEmpty()) {
      return usageError(QStringLiteral("--report needs at least one data folder."));
    }
    CommandLine reportOnly;
    reportOnly.report = true;
    reportOnly.csv = parser.isSet(csv);
    reportOnly.reportFolders = parser.positionalArguments();
    return reportOnly;
  }
  if (parser.isSet(csv)) {
    return usageError(QStringLiteral("--csv goes with --report."));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(
        QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  }
  if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty()) {
    return usageError(QStringLiteral("--data-dir needs a folder."));
  }
  CommandLine window;
  window.dataDir = parser.value(dataDir);
  return window;
}

}  // namespace pelko
