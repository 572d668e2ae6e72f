// The window repaints only what a key changed. Whatever it leaves out must already be right on
// screen: after every step of a scripted run, the frame built up from those partial repaints
// is compared pixel by pixel with the frame of a full repaint.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <string>

#include "app/advice_dialog_view.h"
#include "app/key_mapping.h"
#include "app/main_window.h"
#include "data/key_table.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"

namespace pelko {
namespace {

struct Case {
  const char* name;
  bool kana;
  int mode;
  bool windowEnlarged;
  bool keysEnlarged;
};

constexpr Case kCases[] = {
    {"KanaCharactersAsDesigned", true, 0, false, false},
    {"KanaRandomBothEnlarged", true, 1, true, true},
    {"RomajiWordsWindowEnlarged", false, 3, true, false},
    {"KanaSentencesKeysEnlarged", true, 5, false, true},
};

// The X keycode (evdev + 8) that gives each virtual-key code.
std::array<quint32, 256> ScanCodes() {
  std::array<quint32, 256> scan{};
  for (quint32 evdev = 1; evdev < 256; ++evdev) {
    const auto code = static_cast<std::size_t>(VirtualKeyFromEvdev(evdev));
    if (code < scan.size() && scan[code] == 0) {
      scan[code] = evdev + 8;
    }
  }
  return scan;
}

class RepaintTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // A fixed spread of draws: the random modes need distinct values to fill their lists.
    for (int i = 0; i < 20000; ++i) {
      platform.randoms.push_back(static_cast<float>(i * 7919 % 1000) / 1000.0f);
    }
    trainer.Load();
    window.show();
    QApplication::processEvents();
  }

  void Key(QEvent::Type type, int code) {
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent event(type, Qt::Key_unknown, {}, scan[static_cast<std::size_t>(code)], 0, 0);
    QApplication::sendEvent(focus != nullptr ? focus : &window, &event);
  }

  void Stroke(int code) {
    Key(QEvent::KeyPress, code);
    Key(QEvent::KeyRelease, code);
  }

  void TypeExpected() {
    const bool shift = trainer.state.run.shiftExpected;
    if (shift) {
      Key(QEvent::KeyPress, 16);
    }
    Stroke(KeyTable()[trainer.state.run.expectedRow].keyCode);
    if (shift) {
      Key(QEvent::KeyRelease, 16);
    }
  }

  // The frame as the partial repaints left it in the backing store.
  QImage Shown() {
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
  }

  void ExpectSameAsFullRepaint(const std::string& step) {
    const QImage partial = Shown();
    window.update();
    for (QWidget* child : window.findChildren<QWidget*>()) {
      child->update();
    }
    const QImage full = Shown();
    ASSERT_FALSE(full.isNull());
    ASSERT_EQ(partial.size(), full.size()) << step;
    if (partial == full) {
      return;
    }
    for (int y = 0; y < full.height(); ++y) {
      for (int x = 0; x < full.width(); ++x) {
        if (partial.pixel(x, y) != full.pixel(x, y)) {
          FAIL() << step << ": first stale pixel at " << x << "," << y;
        }
      }
    }
  }

  testing::FakePlatform platform;
  Trainer trainer{platform};
  MainWindow window{trainer, trainer.window, true};
  const std::array<quint32, 256> scan = ScanCodes();
};

TEST_P(RepaintTest, PartialRepaintsMatchAFullRepaint) {
  const Case& c = GetParam();
  if (c.kana) {
    window.ActionOf(MenuId::inputMethodItem)->trigger();
  }
  if (c.windowEnlarged) {
    window.ActionOf(MenuId::enlargeWindowItem)->trigger();
  }
  if (c.keysEnlarged) {
    window.ActionOf(MenuId::enlargeKeysItem)->trigger();
  }
  window.ActionOf(static_cast<MenuId>(static_cast<int>(MenuId::modeItem0) + c.mode))->trigger();
  ExpectSameAsFullRepaint("set up");

  // Two runs, so that the second starts over the first one's progress bar.
  for (int run = 0; run < 2; ++run) {
    window.WidgetOf(trainer.window.modeButtons[c.mode])->setFocus();
    Stroke(13);
    Stroke(c.kana ? 'F' : 'S');
    ExpectSameAsFullRepaint("run " + std::to_string(run) + " started");
    for (int key = 0; trainer.state.run.phase == RunPhase::Running && key < 150; ++key) {
      // Now and then one wrong key or two, which colour the progress bar differently.
      if (key % 9 == 4 || key % 23 == 5) {
        Stroke(112);
      } else {
        TypeExpected();
      }
      ExpectSameAsFullRepaint("run " + std::to_string(run) + " key " + std::to_string(key));
    }
    if (window.AdviceView() != nullptr) {
      window.AdviceView()->close();
      ExpectSameAsFullRepaint("advice closed");
    }
    if (trainer.state.run.phase == RunPhase::AwaitingEndKey) {
      Stroke(c.kana ? '6' : 'E');
      ExpectSameAsFullRepaint("run " + std::to_string(run) + " ended");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, RepaintTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace pelko
