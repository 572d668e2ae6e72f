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
#include <random>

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

// Makes the folder one where the user may make no new file, as a teacher's share may be. The
// superuser may write anywhere, so under it the files are handed to an ordinary user, whom the
// children then become.
class FolderWithoutNewFiles : public SettingsStorage {
 protected:
  void SetUp() override {
    SettingsStorage::SetUp();
    Spill(File(), kOldFile);
    if (geteuid() == 0) {
      user = getpwnam("nobody");
      ASSERT_NE(user, nullptr);
      for (const std::string& path : {dir.path().toStdString(), Folder(), File()}) {
        ASSERT_EQ(chown(path.c_str(), user->pw_uid, user->pw_gid), 0);
      }
    }
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
  }
  void TearDown() override { chmod(Folder().c_str(), 0755); }

  bool BecomeTheUser() const {
    return user == nullptr || (setgid(user->pw_gid) == 0 && setuid(user->pw_uid) == 0);
  }
  ino_t Inode() const {
    struct stat info {};
    stat(File().c_str(), &info);
    return info.st_ino;
  }

  const passwd* user = nullptr;
};

TEST_F(FolderWithoutNewFiles, TheFileIsRewrittenInPlaceAndPaddedToItsOldLength) {
  const ino_t inode = Inode();
  const std::string shorter = kOldFile.substr(0, kOldFile.size() - 4) + "9\r\n";
  EXPECT_EQ(InChild([&] { return BecomeTheUser() && WriteSettingsBytes(File(), shorter) ? 0 : 1; }),
            0);
  EXPECT_EQ(Inode(), inode) << "not replaced: the folder takes no new file";
  EXPECT_EQ(Slurp(File()), shorter + std::string(kOldFile.size() - shorter.size(), ' '));
  std::array<std::array<std::int32_t, 2>, 6> scores{};
  EXPECT_TRUE(ParseSettings(Slurp(File()), scores).fileComplete);
  EXPECT_EQ(scores[5][1], 9) << "the padding is passed over on reading";
}

TEST_F(FolderWithoutNewFiles, WhatCannotBeWrittenWholeIsRefusedAndTheOldFileKept) {
  struct Case {
    const char* name;
    std::string text;
    rlim_t sizeLimit;
  };
  const Case cases[] = {
      {"LargerThanAPage", kOldFile + std::string(kInPlaceLimit, ' '), RLIM_INFINITY},
      {"OverTheFileSizeLimit", kOldFile + std::string(2000, 'x'), 1024},
  };
  for (const Case& c : cases) {
    const int status = InChild([&] {
      // The size limit's signal is left at its default: the write must never reach it.
      const rlimit limit{c.sizeLimit, c.sizeLimit};
      if (!BecomeTheUser() || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return 10;
      }
      return WriteSettingsBytes(File(), c.text) ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << c.name;
    EXPECT_EQ(Slurp(File()), kOldFile) << c.name;
  }
}

TEST_F(FolderWithoutNewFiles, Kill9DuringTheRewriteLeavesTheOldTextOrTheNew) {
  const std::string shortText = kOldFile;
  std::string longText = kOldFile;
  longText.replace(longText.find("\"\x8E"), 6, "\"" + std::string(2500, 'a') + "\"");
  const ino_t inode = Inode();
  std::mt19937 random(16);
  for (int attempt = 0; attempt < 200; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      if (!BecomeTheUser()) {
        _exit(10);
      }
      for (int i = 0;; ++i) {
        WriteSettingsBytes(File(), i % 2 == 0 ? longText : shortText);
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed to start";
    std::string text = Slurp(File());
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    ASSERT_TRUE(text == shortText || text == longText)
        << "attempt " << attempt << ": a file of " << Slurp(File()).size() << " bytes";
  }
  EXPECT_EQ(Inode(), inode);
}

TEST_F(SettingsStorage, LinksAndOtherUsersFilesPlantedInTheFolderAreNeverFollowed) {
  // What a classmate with write access to the folder may plant: links to the pupil's own
  // files, where the program's files belong.
  const std::string startup = dir.filePath(QStringLiteral("bashrc")).toStdString();
  const std::string other = dir.filePath(QStringLiteral("homework")).toStdString();
  Spill(startup, "echo hello\n");
  Spill(other, "my essay\n");
  ASSERT_EQ(symlink(startup.c_str(), (Folder() + "/history.csv").c_str()), 0);
  ASSERT_EQ(symlink(other.c_str(), (Folder() + "/pelko.conf").c_str()), 0);
  ASSERT_EQ(symlink(other.c_str(), File().c_str()), 0);
  EXPECT_FALSE(AppendLine(Folder() + "/history.csv", "head", ";touch /tmp/x;\r\n"));
  EXPECT_FALSE(WriteSettingsBytes(Folder() + "/pelko.conf", "any_spelling=true\n"));
  EXPECT_FALSE(WriteSettingsBytes(File(), kOldFile));
  EXPECT_FALSE(ReadSettingsBytes(File()).has_value());
  EXPECT_FALSE(ReadSettingsBytes(File(), Owner::Anyone).has_value()) << "nor in the report";
  int lines = 0;
  ReadLines(Folder() + "/history.csv", 64, [&lines](std::string_view) { ++lines; });
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(Slurp(startup), "echo hello\n");
  EXPECT_EQ(Slurp(other), "my essay\n");

  // A dangling link, where a file is yet to be made, is not made through either.
  const std::string target = dir.filePath(QStringLiteral("made")).toStdString();
  ASSERT_EQ(symlink(target.c_str(), (Folder() + "/new.csv").c_str()), 0);
  EXPECT_FALSE(AppendLine(Folder() + "/new.csv", "head", "x\r\n"));
  EXPECT_NE(access(target.c_str(), F_OK), 0);

  if (geteuid() != 0) {
    return;
  }
  // A regular file owned by somebody else: not the user's records, though a teacher's report
  // reads it.
  const passwd* classmate = getpwnam("nobody");
  ASSERT_NE(classmate, nullptr);
  const std::string planted = Folder() + "/planted.par";
  Spill(planted, kOldFile);
  ASSERT_EQ(chown(planted.c_str(), classmate->pw_uid, classmate->pw_gid), 0);
  EXPECT_FALSE(ReadSettingsBytes(planted).has_value());
  EXPECT_EQ(ReadSettingsBytes(planted, Owner::Anyone), kOldFile);
  EXPECT_FALSE(WriteSettingsBytes(planted, "x"));
  EXPECT_FALSE(AppendLine(planted, "head", "x\r\n"));
  EXPECT_EQ(Slurp(planted), kOldFile);
}

TEST_F(SettingsStorage, AHugeHistoryIsReadFromItsNewestMegabyteOnly) {
  const std::string history = Folder() + "/history.csv";
  std::string text;
  int written = 0;
  while (text.size() < 3 * static_cast<std::size_t>(kHistoryReadLimit)) {
    text += "run " + std::to_string(written++) + " " + std::string(90, 'x') + "\r\n";
  }
  Spill(history, text);
  std::vector<std::string> read;
  ReadLines(history, 1024, [&read](std::string_view line) { read.emplace_back(line); });
  ASSERT_FALSE(read.empty());
  EXPECT_LT(read.size(), static_cast<std::size_t>(written) / 2);
  EXPECT_EQ(read.back(), "run " + std::to_string(written - 1) + " " + std::string(90, 'x'));
  EXPECT_EQ(read.front().size(), read.back().size()) << "the first line kept is a whole line";
  EXPECT_EQ(std::stoi(read.front().substr(4)) + read.size(), static_cast<std::size_t>(written))
      << "no line in between is lost";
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
