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
// Toolkit flags that take no value; like the options above, each is registered hidden in
// ParseCommandLine so the parser accepts it instead of failing on an unknown option.
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Arguments become text for the parser without losing a byte: a byte that is not part of valid
// UTF-8 becomes a lone surrogate (U+DC80..U+DCFF), which no valid UTF-8 decodes to, and turns
// back into the same byte afterwards.
QString ArgumentText(const char* argument) {
  // Built from a NUL-terminated argv string, so the bytes stop at its terminating NUL.
  const QByteArray bytes(argument);
  QString text;
  qsizetype start = 0;
  qsizetype i = 0;
  const auto byteAt = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
  while (i < bytes.size()) {
    const unsigned char lead = byteAt(i);
    // The sequence length comes from the lead byte; continuation bytes, the overlong leads 0xC0
    // and 0xC1, and 0xF5..0xFF get 0 and are always escaped.
    qsizetype length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    // A sequence cut short by the end of the argument is invalid, and so is one whose following
    // bytes are not all 10xxxxxx.
    bool valid = length > 0 && i + length <= bytes.size();
    for (qsizetype k = 1; valid && k < length; ++k) {
      valid = (byteAt(i + k) & 0xC0) == 0x80;
    }
    // Only the second byte needs checking: for example E0 80 80 would spell U+0000 in three bytes,
    // and ED A0 80 would be the surrogate U+D800.
    if (valid && length >= 3) {
      // No overlong forms, no surrogates, nothing beyond U+10FFFF.
      const unsigned char second = byteAt(i + 1);
      valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0) &&
              !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
    }
    if (valid) {
      i += length;
      continue;
    }
    // The valid run before the bad byte is flushed, then only that one byte is escaped and
    // decoding resumes at the next: the bytes 'a' 0xFF 'b' become "a", U+DCFF, "b".
    text += QString::fromUtf8(bytes.constData() + start, i - start);
    text += QChar(static_cast<char16_t>(0xDC00 + lead));
    start = ++i;
  }
  // Adds the valid run after the last escape, or the whole argument when nothing was escaped.
  return text + QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
}

// Reverses ArgumentText: runs of ordinary text are written back as UTF-8, and each escaped lone
// surrogate as its original byte.
std::string ArgumentBytes(const QString& text) {
  std::string bytes;
  qsizetype start = 0;
  // Runs one past the end so the final run is flushed without appending a byte.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    // A U+DC80..U+DCFF that follows a high surrogate is the second half of a real character, such
    // as U+10080 (D800 DC80), not an escape.
    const bool escaped = i < text.size() && text[i].unicode() >= 0xDC80 &&
                         text[i].unicode() <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
    if (i < text.size() && !escaped) {
      continue;
    }
    bytes += text.mid(start, i - start).toStdString();
    if (escaped) {
      bytes += static_cast<char>(text[i].unicode() - 0xDC00);
    }
    start = i + 1;
  }
  return bytes;
}

// Written in the locale's encoding and flushed at once, since the program may end right after
// printing.
void Print(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

// argv[0] is kept in the list because QCommandLineParser::parse takes the first entry as the
// program name.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitStatus) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << ArgumentText(argv[i]);
  }
  // The base name of argv[0] is used in messages, or "pelko" when argc is 0.
  const QString program = argc > 0 ? QFileInfo(arguments.first()).fileName() : "pelko";

  QCommandLineParser parser;
  // Reads -session as one long option rather than a run of single-letter flags, matching how the
  // toolkit's single-dash options are written.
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
  // The toolkit's options are accepted and hidden from help; their values are never read here.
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

  // Prints the message to stderr, sets status 2 and returns empty so that the caller ends the
  // program.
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
  // The order of these checks decides precedence: help beats version, and both beat --report, so
  // "--report --help" prints help.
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
  // In report mode --data-dir is not read, and each folder keeps its original bytes.
  if (parser.isSet(report)) {
    if (parser.positionalArguments().isEmpty()) {
      return usageError(QStringLiteral("--report needs at least one data folder."));
    }
    CommandLine reportOnly;
    reportOnly.report = true;
    reportOnly.csv = parser.isSet(csv);
    for (const QString& folder : parser.positionalArguments()) {
      reportOnly.reportFolders.push_back(ArgumentBytes(folder));
    }
    return reportOnly;
  }
  // Outside report mode, --csv and any positional folder are usage errors.
  if (parser.isSet(csv)) {
    return usageError(QStringLiteral("--csv goes with --report."));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(
        QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  }
  // Catches an explicit but empty value such as "--data-dir=".
  if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty()) {
    return usageError(QStringLiteral("--data-dir needs a folder."));
  }
  CommandLine window;
  // When --data-dir is absent the value is empty, which CommandLine takes to mean the default
  // folder.
  window.dataDir = ArgumentBytes(parser.value(dataDir));
  return window;
}

}  // namespace pelko
