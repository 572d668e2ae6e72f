// Start-up of the main window on the offscreen platform: the core's Load, the widgets built
// from the model, and the first frame painted into the backing store and flushed. Also
// reports the resident memory afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <memory>

#include "app/element_widgets.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "engine/trainer.h"

namespace {

// Every iteration is a fresh start in one process, which the single-instance lock would
// otherwise refuse.
class BenchPlatform : public pelko::QtPlatform {
 public:
  BenchPlatform() : QtPlatform("pelk.par") {}
  bool AnotherInstanceRunning() override { return false; }
};

// Notes the first paint of the window's client area: the frame is then in the backing store.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    painted = painted || event->type() == QEvent::Paint;
    return false;
  }
  bool painted = false;
};

double ResidentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return 0;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
  }
  return 0;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  BenchPlatform platform;
  for (auto _ : state) {
    auto trainer = std::make_unique<pelko::Trainer>(platform);
    trainer->Load();
    pelko::MainWindow window(*trainer, trainer->window, false);
    FirstPaint firstPaint;
    window.centralWidget()->installEventFilter(&firstPaint);
    window.show();
    while (!firstPaint.painted) {
      QApplication::processEvents();
    }
    window.centralWidget()->removeEventFilter(&firstPaint);
  }
  state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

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
