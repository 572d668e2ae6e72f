// Remakes the README's pictures from the real main window and its dialogs: idle, a run with
// the key guide lit, the score with its figures, the advice, and the progress window. The trainer's
// clock and chance come from the test platform, so every remake shows the same runs.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <random>

#include "app/advice_dialog_view.h"
#include "app/main_window.h"
#include "app/progress_dialog_view.h"
#include "data/key_codes.h"
#include "data/key_table.h"
#include "engine/trainer.h"
#include "records/progress.h"
#include "support/fake_platform.h"

namespace {

using pelko::MenuId;

class Pictures {
 public:
  explicit Pictures(const QString& folder) : folder_(folder) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < 100000; ++i) {
      platform_.randoms.push_back(uniform(random));
    }
    trainer_.Load();
    window_.show();
    Settle();
  }

  void Take(QWidget& widget, const char* name) {
    Settle();
    const QString path = folder_ + QStringLiteral("/%1.png").arg(QLatin1String(name));
    if (!widget.grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      failed_ = true;
    }
  }

  // Chooses the input method and mode from the menus, and prepares a run with Enter.
  void Prepare(bool kana, int mode) {
    if (trainer_.state.choices.kanaInput != kana) {
      Deliver([this] { trainer_.MenuClick(MenuId::inputMethodItem); });
    }
    const auto item = static_cast<MenuId>(static_cast<int>(MenuId::modeItem0) + mode);
    Deliver([this, item] { trainer_.MenuClick(item); });
    Deliver([this, mode] { trainer_.ModeButtonKeyDown(mode, pelko::VK_RETURN); });
  }

  void Key(int code) {
    platform_.tick += 180;  // a steady learner: five and a half keys a second
    Deliver([this, code] { trainer_.KeyDown(code); });
  }

  // Strikes the keys the guide asks for, with Shift where it asks for it: count keys, or until
  // the run awaits its end key. Where `slip` says so, a wrong key goes first.
  void TypeExpected(int count = 1 << 30, const std::function<bool(int)>& slip = {}) {
    for (int i = 0; i < count && trainer_.state.run.phase == pelko::RunPhase::Running; ++i) {
      if (slip && slip(trainer_.state.run.expectedRow)) {
        Key(pelko::KeyTable()[trainer_.state.run.expectedRow].keyCode == 'Q' ? 'P' : 'Q');
      }
      const bool shift = trainer_.state.run.shiftExpected;
      if (shift) {
        Deliver([this] { trainer_.KeyDown(pelko::VK_SHIFT); });
      }
      Key(pelko::KeyTable()[trainer_.state.run.expectedRow].keyCode);
      if (shift) {
        Deliver([this] { trainer_.KeyUp(pelko::VK_SHIFT); });
      }
    }
  }

  // The local time the next runs are kept under in the history.
  void SetDate(const char* dateTime) { platform_.now = dateTime; }
  void CloseAdvice() {
    Deliver([this] { trainer_.AdviceDialogClosed(); });
  }
  void OpenProgress() {
    Deliver([this] { trainer_.MenuClick(MenuId::progressItem); });
  }

  pelko::MainWindow& Window() { return window_; }
  bool Failed() const { return failed_; }

 private:
  template <typename Handler>
  void Deliver(Handler&& handler) {
    handler();
    window_.Sync();
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) {
      QApplication::processEvents();
    }
  }

  QString folder_;
  pelko::testing::FakePlatform platform_;
  pelko::Trainer trainer_{platform_};
  pelko::MainWindow window_{trainer_, trainer_.window, false};
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);
  Pictures pictures(folder);
  pelko::MainWindow& window = pictures.Window();
  const auto rightRingTopRow = [](int keyRow) {
    const pelko::FingerRow place = pelko::FingerRowOf(keyRow);
    return place.row == 1 && place.finger == 6;
  };
  pictures.Take(window, "idle");

  // A whole test run in romaji input, then its end key: the score and the figures.
  pictures.SetDate("2026-12-11T17:05:00");
  pictures.Prepare(false, 5);
  pictures.Key(83);  // the start key, S
  pictures.TypeExpected();
  pictures.Key(69);  // the end key, E
  pictures.Take(window, "score");

  // Kana input, the syllabary in order: the guide lights the row and finger of the next key.
  pictures.SetDate("2026-12-12T16:45:00");
  pictures.Prepare(true, 0);
  pictures.Key(70);  // the start key, は
  pictures.TypeExpected(17);
  pictures.Take(window, "run");

  // The rest of the run, a slip on the right ring finger's top row, and its end key: a second
  // scored run has one to compare with.
  pictures.TypeExpected(1 << 30, rightRingTopRow);
  pictures.Key(54);  // the end key, お
  auto* advice = window.AdviceView();
  if (advice == nullptr) {
    std::fprintf(stderr, "the advice dialog did not open\n");
    return 1;
  }
  pictures.Take(*advice, "advice");
  pictures.CloseAdvice();

  // A third run with slips on the right ring finger's top row, then the progress window: its
  // map and its list name that finger and row.
  pictures.SetDate("2026-12-13T16:30:00");
  pictures.Prepare(true, 0);
  pictures.Key(70);
  pictures.TypeExpected(1 << 30, rightRingTopRow);
  pictures.Key(54);
  pictures.CloseAdvice();
  pictures.OpenProgress();
  auto* progress = window.ProgressView();
  if (progress == nullptr) {
    std::fprintf(stderr, "the progress window did not open\n");
    return 1;
  }
  pictures.Take(*progress, "progress");
  return pictures.Failed() ? 1 : 0;
}
