// The settings file and the history on disk under faults: a full disk, a folder where no file
// can be made, files too large or not regular, lines cut by a crash, and two programs on one
// folder. Runs without a
// QApplication, so that a child process may be forked for the faults a process must suffer.
#include "app/settings_storage.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/qt_platform.h"
#include "app/single_instance.h"
#include "engine/trainer.h"
#include "records/settings_file.h"

namespace pelko {
namespace {

// A complete file with records the user would hate to lose.
const std::string kOldFile =
    "3\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"
    "\"\x8E\x52\x93\x63\"\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n21\r\n22\r\n23\r\n24\r\n25\r\n"
    "26\r\n";

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spill(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the body in a child process and returns its exit status; the body's limits and
// identity die with the child.
int InChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The real platform, with the message boxes noted instead of shown: no window is needed.
class NotingPlatform : public QtPlatform {
 public:
  using QtPlatform::QtPlatform;
  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
    boxes.push_back(request);
    return MessageAnswer::Ok;
  }
  ScreenSize Screen() override { return {1920 * 15.0, 1080 * 15.0}; }
  void EndProgram() override { ++ends; }

  std::vector<MessageBoxRequest> boxes;
  int ends = 0;
};

class SettingsStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A private lock folder, so that a Pelko the user has open does not refuse the tests.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    QDir(dir.path()).mkdir(QStringLiteral("records"));
  }

  std::string Folder() const { return dir.filePath(QStringLiteral("records")).toStdString(); }
  std::string File() const { return Folder() + "/pelk.par"; }

  QTemporaryDir dir;
};

TEST_F(SettingsStorage, AFullDiskKeepsTheOldFileAndReportsTheFailure) {
  Spill(File(), kOldFile);
  const int status = InChild([this] {
    // A file-size limit fails the write with EFBIG where a full disk fails it with ENOSPC; both
    // show only when the data reaches the file.
    const rlimit limit{16, 16};
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      return 10;
    }
    NotingPlatform platform(File());
    Trainer trainer(platform);
    trainer.Load();
    trainer.shared.BestScores[5][0] = 99;
    trainer.Unload();
    if (platform.boxes.size() != 1 || platform.boxes[0].title != u"書込エラー" ||
        platform.boxes[0].text != u"設定・記録をバックアップできませんでした。") {
      return 11;
    }
    return platform.ends == 1 ? 0 : 12;
  });
  EXPECT_EQ(status, 0) << "10: no limit, 11: no error box, 12: the program went on";
  EXPECT_EQ(Slurp(File()), kOldFile);
  EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files | QDir::Hidden).size(), 1)
      << "a temporary file was left behind";
}

TEST_F(SettingsStorage, AFolderThatTakesNoNewFileStillHasItsFileRewritten) {
  Spill(File(), kOldFile);
  // The superuser may write anywhere: the child becomes an ordinary user to feel the folder's
  // permissions as a user does.
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() == 0) {
    ASSERT_NE(nobody, nullptr);
    for (const std::string& path : {dir.path().toStdString(), Folder(), File()}) {
      ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
  }
  const std::string newFile = kOldFile.substr(0, kOldFile.size() - 4) + "99\r\n";
  const int status = InChild([&] {
    if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) {
      return 10;
    }
    if (chmod(Folder().c_str(), 0555) != 0) {
      return 11;
    }
    return WriteSettingsBytes(File(), newFile) ? 0 : 12;
  });
  chmod(Folder().c_str(), 0755);
  EXPECT_EQ(status, 0) << "10: no ordinary user, 11: no chmod, 12: the write failed";
  EXPECT_EQ(Slurp(File()), newFile);
}

TEST_F(SettingsStorage, ALongNameLineDoesNotCostTheRecords) {
  std::string file = kOldFile;
  file.replace(file.find("\"\x8E"), 6, "\"" + std::string(100 * 1024, 'a') + "\"");
  Spill(File(), file);
  const std::optional<std::string> bytes = ReadSettingsBytes(File());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), file.size());
  std::array<std::array<std::int32_t, 2>, 6> scores{};
  EXPECT_TRUE(ParseSettings(*bytes, scores).fileComplete);
  EXPECT_EQ(scores[5][1], 26);
}

TEST_F(SettingsStorage, AFileOverTheLimitIsNeitherReadNorReplaced) {
  Spill(File(), kOldFile);
  ASSERT_EQ(truncate(File().c_str(), kSettingsSizeLimit + 1), 0);
  EXPECT_FALSE(ReadSettingsBytes(File()).has_value());
  EXPECT_FALSE(WriteSettingsBytes(File(), "5\r\n"));
  EXPECT_EQ(QFileInfo(QString::fromStdString(File())).size(), kSettingsSizeLimit + 1);
}

TEST_F(SettingsStorage, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;
  };
  const Case cases[] = {
      {"Fifo", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
      {"LinkToADevice", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
      {"Folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }},
  };
  for (const Case& c : cases) {
    const std::string path = File();
    ASSERT_TRUE(c.make(path)) << c.name;
    // A read that waits on a FIFO would hang here; the child is stopped after ten seconds.
    const int status = InChild([&] {
      alarm(10);
      return ReadSettingsBytes(File()).has_value() ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << c.name;
    EXPECT_FALSE(WriteSettingsBytes(File(), kOldFile)) << c.name;
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0) << c.name;
    EXPECT_FALSE(S_ISREG(info.st_mode)) << c.name;
    ASSERT_EQ(remove(path.c_str()), 0) << c.name;
  }
}

TEST_F(SettingsStorage, TwoProgramsNeverShareOneFolderWhateverTheirEnvironment) {
  QDir(dir.path()).mkdir(QStringLiteral("a"));
  QDir(dir.path()).mkdir(QStringLiteral("b"));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("a"))));
  SingleInstanceLock first(Folder());
  ASSERT_TRUE(first.Acquired());
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("b"))));
  {
    SingleInstanceLock second(Folder());
    EXPECT_FALSE(second.Acquired()) << "another runtime folder, the same records";
  }
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("a"))));
  SingleInstanceLock third(dir.path().toStdString());
  EXPECT_FALSE(third.Acquired()) << "another folder, the same user";
}

TEST_F(SettingsStorage, HistoryLinesAreAddedWholeAndReadOneAtATime) {
  const std::string history = Folder() + "/history.csv";
  const auto lines = [&history] {
    std::vector<std::string> read;
    ReadLines(history, 64, [&read](std::string_view line) { read.emplace_back(line); });
    return read;
  };
  EXPECT_TRUE(lines().empty()) << "no file";
  Spill(history, "");
  EXPECT_TRUE(AppendLine(history, "head", "one\r\n")) << "an empty file gets its header";
  // A crash left the last line without its end: the next one still stands on its own.
  Spill(history, Slurp(history) + "cut sho");
  EXPECT_TRUE(AppendLine(history, "head", "two\r\n"));
  Spill(history, Slurp(history) + std::string(100, 'x') + "\n\x89PNG\x1a\n");
  EXPECT_TRUE(AppendLine(history, "head", "three\r\n"));
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"head", "one", "cut sho", "two", "\x89PNG\x1a", "three"}))
      << "a line longer than the bound is passed over";

  ASSERT_EQ(chmod(history.c_str(), 0400), 0);
  if (geteuid() != 0) {
    EXPECT_FALSE(AppendLine(history, "head", "four\r\n")) << "a read-only history";
  }
  ASSERT_EQ(remove(history.c_str()), 0);
  ASSERT_EQ(mkfifo(history.c_str(), 0600), 0);
  const int status = InChild([&] {
    alarm(10);
    return AppendLine(history, "head", "x\r\n") || !lines().empty() ? 1 : 0;
  });
  EXPECT_EQ(status, 0) << "a FIFO is neither written nor read";
}

}  // namespace
}  // namespace pelko

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
