// Opening the progress window over a history of 10,000 runs: the core reading every line and
// filling the window's model, and the whole opening through the Qt layer until painted
// (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "engine/trainer.h"
#include "records/history.h"
#include "support/fake_platform.h"

namespace {

using pelko::MenuId;

// A quiet platform whose history holds `runs` records of every input method and mode.
class HistoryPlatform : public pelko::testing::QuietPlatform {
 public:
  // Each of the `runs` records is built from its index alone, so the history is the same on every
  // run of the benchmark: the timestamp fields step every 900, 30 and 60 runs and wrap at 12
  // months, 28 days and 24 hours, and the touches, errors, score and per-key error counts cycle
  // with small periods.
  explicit HistoryPlatform(int runs) {
    for (int i = 0; i < runs; ++i) {
      pelko::RunRecord r;
      char when[32];
      std::snprintf(when, sizeof when, "2026-%02d-%02dT%02d:%02d:00", 1 + i / 900 % 12,
                    1 + i / 30 % 28, i / 60 % 24, i % 60);
      r.dateTime = when;
      r.name = u"山田";
      // Even runs are kana and odd runs are not, while i / 2 % 6 gives each pair one mode, so
      // every mode appears under both input methods.
      r.kanaInput = i % 2 == 0;
      r.mode = i / 2 % 6;
      r.touches = 200 + i % 50;
      r.seconds = 60;
      r.touchesPerSecond = r.touches / 60.0;
      r.errors = i % 5;
      r.score = 30 + i % 20;
      r.keyErrors = {{1 + i % 60, 1}, {2 + i % 90, 2}};
      lines_.push_back(pelko::FormatHistoryLine(r));
      // The last two bytes of each formatted line are cut off before it is stored, and ReadHistory
      // hands the lines on exactly as stored.
      lines_.back().resize(lines_.back().size() - 2);
    }
  }
  // The header comes first, then all the lines in order, with no read limit, so every one of the
  // runs reaches the model.
  void ReadHistory(const std::function<void(std::string_view)>& line) override {
    line(pelko::HistoryHeader());
    for (const std::string& l : lines_) {
      line(l);
    }
  }

 private:
  std::vector<std::string> lines_;
};

void BM_ProgressModelFrom10000Runs(benchmark::State& state) {
  HistoryPlatform platform(10000);
  pelko::Trainer trainer(platform);
  trainer.Load();
  // Each iteration clicks the menu item and then closes the dialog, so the next click opens it
  // afresh instead of finding it already open; DoNotOptimize keeps the built dialog from being
  // optimized away.
  for (auto _ : state) {
    trainer.MenuClick(MenuId::progressItem);
    benchmark::DoNotOptimize(trainer.window.progressDialog);
    trainer.ProgressDialogClosed();
  }
}
BENCHMARK(BM_ProgressModelFrom10000Runs)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProgressWindowOpenedAndPainted(benchmark::State& state) {
  HistoryPlatform platform(10000);
  pelko::Trainer trainer(platform);
  trainer.Load();
  pelko::MainWindow window(trainer, trainer.window, false);
  window.show();
  QApplication::processEvents();
  // Only the trigger and the events that paint the window are timed. Closing the dialog, syncing
  // the widgets and processing the resulting events happen while timing is paused.
  for (auto _ : state) {
    window.ActionOf(MenuId::progressItem)->trigger();
    QApplication::processEvents();
    state.PauseTiming();
    trainer.ProgressDialogClosed();
    window.Sync();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProgressWindowOpenedAndPainted)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  // This must be set before QApplication is constructed, since the platform plugin is chosen then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
