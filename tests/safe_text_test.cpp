// What a classmate may put in a name or a folder's name never reaches a terminal, a shell or a
// spreadsheet as something it would act on, and what the history file holds reads back the same.
#include "records/safe_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/text.h"
#include "records/history.h"
#include "records/report.h"

namespace pelko {
namespace {

TEST(SafeText, ControlCharactersAreShownEscaped) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string shown;
  };
  const Case cases[] = {
      {"Plain", u"山田 花子", u"山田 花子"},
      {"ClearScreen", u"\x1b[2J\x1b[H山田", u"\\x1B[2J\\x1B[H山田"},
      {"WindowTitle", u"\x1b]0;owned\x07", u"\\x1B]0;owned\\x07"},
      {"Clipboard", u"\x1b]52;c;Y2F0\x1b\\", u"\\x1B]52;c;Y2F0\\x1B\\"},
      {"C1Introducer", u"a\u009b31mb", u"a\\x9B31mb"},
      {"LineBreaksAndDelete", u"a\r\nb\x7f", u"a\\x0D\\x0Ab\\x7F"},
      {"RightToLeftOverride", u"abc\u202etxt.exe", u"abc\\u{202E}txt.exe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VisibleText(c.text), c.shown) << c.name;
  }
  // A Shift_JIS folder name (山田) and a cut UTF-8 sequence are shown byte by byte.
  EXPECT_EQ(VisibleBytes("/srv/\x8E\x52\x93\x63"), u"/srv/\\x8ER\\x93c");
  EXPECT_EQ(VisibleBytes("a\xE5\xB1"), u"a\\xE5\\xB1");
  EXPECT_EQ(VisibleBytes("\xC0\xAF\xED\xA0\x80"), u"\\xC0\\xAF\\xED\\xA0\\x80")
      << "overlong forms and encoded surrogates are not UTF-8";
  EXPECT_EQ(VisibleBytes("山田\x1b"), u"山田\\x1B");
}

// The folder's name in the command the warning proposes: pasted into a terminal, bash reads it
// back as exactly the folder's bytes and runs nothing else.
TEST(SafeText, AFolderNameIsOneShellWordThatNamesItExactly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string word;
  };
  const Case cases[] = {
      {"Plain", "/srv/class/山田", u"'/srv/class/山田'"},
      {"Quote", "/srv/it's; rm -rf ~", u"'/srv/it'\\''s; rm -rf ~'"},
      {"Escape", "/srv/a\x1b]0;x\x07'b\\", u"$'/srv/a\\x1B]0;x\\x07\\'b\\\\'"},
      {"ShiftJis", "/srv/\x8E\x52\x93\x63", u"$'/srv/\\x8ER\\x93c'"},
      {"NewLine", "a\nb", u"$'a\\x0Ab'"},
  };
  for (const Case& c : cases) {
    const std::u16string word = ShellWord(c.bytes);
    EXPECT_EQ(word, c.word) << c.name;
    const std::string command = "printf %s " + U16ToUtf8(word);
    std::FILE* shell = popen(("bash -c " + U16ToUtf8(ShellWord(command))).c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string read;
    for (int ch = 0; (ch = std::fgetc(shell)) != EOF;) {
      read += static_cast<char>(ch);
    }
    EXPECT_EQ(pclose(shell), 0) << c.name;
    EXPECT_EQ(read, c.bytes) << c.name;
  }
}

TEST(SafeText, HistoryNamesAreNeitherFormulasNorEscapesAndReadBackAsWritten) {
  struct Case {
    const char* name;
    std::u16string registered;
    std::string cell;         // as the file holds it
    std::u16string readBack;  // what the program reads from it
  };
  const Case cases[] = {
      {"Plain", u"山田", "山田", u"山田"},
      {"Formula", u"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\"", u"=HYPERLINK(\"x\")"},
      {"Plus", u"+1", "'+1", u"+1"},
      {"Minus", u"-1+2", "'-1+2", u"-1+2"},
      {"At", u"@SUM(A1)", "'@SUM(A1)", u"@SUM(A1)"},
      {"Tab", u"\tx", "\\x09x", u"\\x09x"},
      {"Apostrophe", u"'quoted", "''quoted", u"'quoted"},
      {"ShellLine", u";touch /tmp/x;", ";touch /tmp/x;", u";touch /tmp/x;"},
      {"Escape", u"\x1b[2J", "\\x1B[2J", u"\\x1B[2J"},
  };
  for (const Case& c : cases) {
    RunRecord record;
    record.dateTime = "2026-12-13T09:41:05";
    record.name = c.registered;
    const std::string line = FormatHistoryLine(record);
    const std::size_t start = line.find(',') + 1;
    EXPECT_EQ(line.substr(start, c.cell.size() + 1), c.cell + ",") << c.name;
    const std::optional<RunRecord> back = ParseHistoryLine(line);
    ASSERT_TRUE(back.has_value()) << c.name;
    EXPECT_EQ(back->name, c.readBack) << c.name;
    EXPECT_EQ(FormatHistoryLine(*back), line) << c.name << ": written again, it stays the same";
  }
}

TEST(SafeText, TheTeachersTableShowsNoControlCharacterAndTheCsvNoFormula) {
  PupilReport pupil;
  pupil.folder = "/srv/class/\x8E\x52\x93\x63";
  pupil.hasRecords = true;
  pupil.name = u"\x1b]52;c;cm0gLXJmIH4=\x07\x1b[2J=1+1";
  PupilReport formula;
  formula.folder = "-folder";
  formula.hasRecords = true;
  formula.name = u"@cmd";
  for (const std::string& text : {ReportTable({pupil, formula}), ReportCsv({pupil, formula})}) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 0x20 || c == '\r' || c == '\n') << "a raw control byte " << int{byte};
    }
    EXPECT_NE(text.find("/srv/class/\\x8ER\\x93c"), std::string::npos) << text;
    EXPECT_NE(text.find("\\x1B]52;c;cm0gLXJmIH4=\\x07\\x1B[2J=1+1"), std::string::npos) << text;
  }
  const std::string csv = ReportCsv({formula});
  EXPECT_NE(csv.find("\r\n'-folder,'@cmd,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace pelko
