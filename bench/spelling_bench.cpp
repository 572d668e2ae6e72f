// One judged keystroke of the longest Japanese sentence, with every standard spelling accepted
// and without: the cost of following the learner's spelling.
#include <benchmark/benchmark.h>

#include <functional>

#include <random>

#include "data/key_codes.h"
#include "data/key_table.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"

namespace {

using pelko::MenuId;

using BenchPlatform = pelko::testing::QuietPlatform;

constexpr int kSentenceMode = 4;

// Every sentence of mode 4 becomes the one with the longest romaji.
void OnlyTheLongestSentence(pelko::MaterialTable& m) {
  int longest = 301;
  for (int row = 301; row <= 500; ++row) {
    if (m[row].romaji.size() > m[longest].romaji.size()) {
      longest = row;
    }
  }
  for (int row = 301; row <= 500; ++row) {
    m[row] = m[longest];
  }
}

void StartRun(pelko::Trainer& t) {
  if (t.state.run.phase == pelko::RunPhase::AwaitingEndKey) {
    t.KeyDown(pelko::VK_E);
  }
  t.window.window.enabled = true;  // the advice dialog would do this on closing
  t.ModeButtonKeyDown(kSentenceMode, pelko::VK_RETURN);
  t.KeyDown(pelko::VK_S);
}

// The keys are those the guide lights, so with every spelling accepted the learner's spelling
// is followed on each key, the rest of the line spelled out again each time.
void BM_SpellingKeystroke(benchmark::State& state) {
  BenchPlatform platform;
  pelko::Trainer t(platform);
  t.Load();
  t.Resize(t.window.window.width, t.window.window.height);
  if (state.range(0) != 0) {
    t.MenuClick(MenuId::smAnySpelling);
  }
  t.MenuClick(static_cast<MenuId>(static_cast<int>(MenuId::modeItem0) + kSentenceMode));
  OnlyTheLongestSentence(t.state.material);
  for (auto _ : state) {
    if (t.state.run.phase != pelko::RunPhase::Running) {
      state.PauseTiming();
      StartRun(t);
      state.ResumeTiming();
    }
    const pelko::TrainerState& s = t.state;
    if (s.run.shiftExpected && !s.shiftHeld) {
      t.KeyDown(pelko::VK_SHIFT);
    }
    t.KeyDown(pelko::KeyTable()[s.run.expectedRow].keyCode);
    t.KeyUp(pelko::VK_SHIFT);
  }
  // Every key typed is the one asked for: a run with errors would measure the wrong path.
  state.counters["errors"] = t.state.run.errorCount;
  state.counters["spelled"] = t.state.run.spelled.has_value() ? 1 : 0;
}
BENCHMARK(BM_SpellingKeystroke)
    ->ArgName("anySpelling")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
