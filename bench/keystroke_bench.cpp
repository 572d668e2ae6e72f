// One judged keystroke: in the core alone, and through the Qt layer until the window's backing
// store has been painted and flushed (offscreen platform), which is what a user waits for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <array>
#include <functional>
#include <random>

#include "app/element_widgets.h"
#include "app/key_mapping.h"
#include "app/main_window.h"
#include "data/key_codes.h"
#include "data/key_table.h"
#include "engine/display_menu.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"

namespace {

using pelko::MenuId;

using BenchPlatform = pelko::testing::QuietPlatform;

// A trainer in one mode that types what it is asked for, and starts the next run when one
// ends.
class Typist {
 public:
  Typist(bool kana, int mode) : kana_(kana), mode_(mode) {
    trainer.Load();
    trainer.Resize(trainer.window.window.width, trainer.window.window.height);
    if (kana) {
      trainer.MenuClick(MenuId::inputMethodItem);
    }
    trainer.MenuClick(static_cast<MenuId>(static_cast<int>(MenuId::modeItem0) + mode));
  }

  bool Running() const { return trainer.state.run.phase == pelko::RunPhase::Running; }

  // `afterEvent` runs after each event, as the window syncs its widgets after each.
  void StartRun(const std::function<void()>& afterEvent = [] {}) {
    if (trainer.state.run.phase == pelko::RunPhase::AwaitingEndKey) {
      trainer.KeyDown(kana_ ? pelko::VK_6 : pelko::VK_E);
      afterEvent();
    }
    trainer.window.window.enabled = true;  // the advice dialog would do this on closing
    trainer.ModeButtonKeyDown(mode_, pelko::VK_RETURN);
    afterEvent();
    trainer.KeyDown(kana_ ? pelko::VK_F : pelko::VK_S);
    afterEvent();
  }

  // The next key-down the run asks for: Shift first where the key needs it.
  int NextKey() const {
    const pelko::TrainerState& s = trainer.state;
    if (s.run.shiftExpected && !s.shiftHeld) {
      return 16;
    }
    return pelko::KeyTable()[s.run.expectedRow].keyCode;
  }

  BenchPlatform platform;
  pelko::Trainer trainer{platform};

 private:
  bool kana_;
  int mode_;
};

void BM_CoreKeystroke(benchmark::State& state) {
  Typist typist(state.range(0) != 0, static_cast<int>(state.range(1)));
  pelko::Trainer& t = typist.trainer;
  for (auto _ : state) {
    if (!typist.Running()) {
      state.PauseTiming();
      typist.StartRun();
      state.ResumeTiming();
    }
    const int key = typist.NextKey();
    t.KeyDown(key);
    if (key != 16) {
      t.KeyUp(pelko::VK_SHIFT);
    }
  }
  // Every key typed is the one asked for: a run with errors would measure the wrong path.
  state.counters["errors"] = t.state.run.errorCount;
}
BENCHMARK(BM_CoreKeystroke)
    ->ArgNames({"kana", "mode"})
    ->Args({1, 0})
    ->Args({1, 5})
    ->Args({0, 4})
    ->Unit(benchmark::kMicrosecond);

// A wrong key after one was already counted: the remark drawn at random, nothing else.
void BM_CoreRepeatedWrongKey(benchmark::State& state) {
  Typist typist(false, 4);
  typist.StartRun();
  for (auto _ : state) {
    typist.trainer.KeyDown(pelko::VK_F1);
  }
}
BENCHMARK(BM_CoreRepeatedWrongKey)->Unit(benchmark::kMicrosecond);

// The physical key that gives each code: X keycodes are evdev + 8.
std::array<quint32, 256> ScanCodes() {
  std::array<quint32, 256> scan{};
  for (quint32 evdev = 1; evdev < 256; ++evdev) {
    const auto code = static_cast<std::size_t>(pelko::VirtualKeyFromEvdev(evdev));
    if (code < scan.size() && scan[code] == 0) {
      scan[code] = evdev + 8;
    }
  }
  return scan;
}

// Adds up the pixels of every paint event, one widget after another: a widget painted under
// another counts twice, as its pixels are drawn twice.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
        pixels += static_cast<double>(r.width()) * r.height();
      }
    }
    return false;
  }
  double pixels = 0;
};

// Sizes: 0 as designed, 1 window enlarged, 2 key display enlarged, 3 both. Kana mode 0 paints
// a progress segment on every key; mode 5 one per sentence. Each iteration is one key:
// delivered, handled, synced, and the repaint it asked for painted and flushed.
void BM_QtKeystrokeUntilPainted(benchmark::State& state) {
  Typist typist(true, static_cast<int>(state.range(1)));
  pelko::Trainer& t = typist.trainer;
  const auto size = state.range(0);
  if (size & 1) {
    pelko::ToggleWindowEnlarged(t);
  }
  if (size & 2) {
    pelko::ToggleKeysEnlarged(t);
  }
  pelko::MainWindow window(t, t.window, true);
  window.show();
  QApplication::processEvents();
  const std::array<quint32, 256> scan = ScanCodes();
  const auto at = [&scan](int key) { return scan[static_cast<std::size_t>(key)]; };
  PaintCounter counter;
  qApp->installEventFilter(&counter);

  int runs = 0;
  std::int64_t keys = 0;
  double pixelsBetweenKeys = 0;
  for (auto _ : state) {
    if (!typist.Running()) {
      state.PauseTiming();
      const double before = counter.pixels;
      typist.StartRun([&window] { window.Sync(); });
      QApplication::processEvents();
      pixelsBetweenKeys += counter.pixels - before;
      ++runs;
      state.ResumeTiming();
    }
    // Shift stays down until its key has been typed.
    const int key = typist.NextKey();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, at(key), 0, 0);
    QApplication::sendEvent(&window, &press);
    if (key != 16) {
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, at(key), 0, 0);
      QApplication::sendEvent(&window, &release);
      QKeyEvent shiftRelease(QEvent::KeyRelease, 0, Qt::NoModifier, at(16), 0, 0);
      QApplication::sendEvent(&window, &shiftRelease);
    }
    // The widgets' update() calls are posted; this paints their regions into the backing
    // store and flushes it.
    QApplication::processEvents();
    ++keys;
  }
  qApp->removeEventFilter(&counter);
  state.counters["window_px"] = window.width();
  state.counters["painted_px_per_key"] =
      keys > 0 ? (counter.pixels - pixelsBetweenKeys) / static_cast<double>(keys) : 0;
  state.counters["runs"] = runs;
  state.counters["errors"] = t.state.run.errorCount;
}
BENCHMARK(BM_QtKeystrokeUntilPainted)
    ->ArgNames({"size", "mode"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 5}})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program does, so that text is laid out in the same fonts.
  pelko::Element designed;
  QApplication::setFont(pelko::DesignFont(designed));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
