// Drawing a run's questions from the material or the key table.
#include "engine/question_list.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/trainer_state.h"

namespace pelko {

namespace {

// Questions per run by mode. The single-character kana modes draw key table rows 1..63; the
// others draw material rows: Japanese words 1..200 (1..100 without Shift in kana input,
// 101..200 with it), English words 201..300, sentences 301..500, syllabary rows 501..531,
// numbers and symbols 532..560, English sentences 561..580.
constexpr std::array<std::int16_t, 6> kKanaCounts = {63, 63, 100, 40, 40, 20};
constexpr std::array<std::int16_t, 6> kRomajiCounts = {31, 29, 40, 40, 20, 20};

constexpr int kJapaneseQuota = 27;
constexpr int kEnglishQuota = 13;
constexpr int kJapaneseSentences = 17;

// Rows already taken from one range; each range drawn from starts with a fresh set.
class UsedRows {
 public:
  UsedRows(int first, int last)
      : used_(static_cast<std::size_t>(last - first + 1), false), first_(first) {}
  bool Used(int row) const { return used_[Index(row)]; }
  void Mark(int row) { used_[Index(row)] = true; }

 private:
  std::size_t Index(int row) const { return static_cast<std::size_t>(row - first_); }
  std::vector<bool> used_;
  int first_;
};

class Drawer {
 public:
  Drawer(Platform& platform, Run& run) : platform_(platform), run_(run) {}

  // round(r × k + a), formed in double precision and rounded halves to even: a..a + k, the
  // two ends half as likely as the rows between them.
  int Draw(int k, int a) {
    const double r = platform_.NextRandom();
    return static_cast<int>(std::nearbyint(r * k + a));
  }

  // Draws until a row not yet used comes up, puts it into `slot` and marks it.
  int DrawDistinct(UsedRows& used, int slot, int k, int a) {
    int row = Draw(k, a);
    while (used.Used(row)) {
      row = Draw(k, a);
    }
    Put(used, slot, row);
    return row;
  }

  // Slots firstSlot..lastSlot from rows first..last, none twice.
  void FillDistinct(int firstSlot, int lastSlot, int first, int last) {
    UsedRows used(first, last);
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
      DrawDistinct(used, slot, last - first, first);
    }
  }

  void Put(UsedRows& used, int slot, int row) {
    Set(slot, row);
    used.Mark(row);
  }

  void Set(int slot, int row) {
    run_.questionList[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(row);
  }

 private:
  Platform& platform_;
  Run& run_;
};

void FillKanaList(Drawer& d, int mode) {
  switch (mode) {
    case 0:
      for (int slot = 1; slot <= 63; ++slot) {
        d.Set(slot, slot);
      }
      break;
    case 1: {
      UsedRows used(0, 63);
      for (int slot = 1; slot <= 63; ++slot) {
        d.DrawDistinct(used, slot, 62, 1);
      }
      break;
    }
    case 2:
      for (int slot = 1; slot <= 100; ++slot) {
        d.Set(slot, d.Draw(62, 1));
      }
      break;
    case 3: {
      UsedRows used(0, 100);
      for (int slot = 1; slot <= 40; ++slot) {
        d.DrawDistinct(used, slot, 99, 1);
      }
      break;
    }
    case 4: {
      // A word without Shift, then one with; a pair n and n + 100 never meets in one run.
      UsedRows used(0, 200);
      for (int slot = 1; slot <= 39; slot += 2) {
        used.Mark(d.DrawDistinct(used, slot, 99, 1) + 100);
      }
      for (int slot = 2; slot <= 40; slot += 2) {
        used.Mark(d.DrawDistinct(used, slot, 99, 101) - 100);
      }
      break;
    }
    default:
      d.FillDistinct(1, 20, 301, 500);
      break;
  }
}

// Japanese and English words mixed at random until one kind has its quota; the rest of the
// list is of the other kind, so every list holds exactly 27 Japanese and 13 English words.
void FillMixedWords(Drawer& d) {
  UsedRows used(0, 300);
  int japanese = 0;
  int english = 0;
  bool englishOnly = false;
  bool japaneseOnly = false;
  for (int slot = 1; slot <= 40; ++slot) {
    int b = 0;
    do {
      b = d.Draw(299, 1);
      if (japaneseOnly) {
        b = d.Draw(199, 1);
      }
      if (englishOnly) {
        b = d.Draw(99, 201);
      }
    } while (used.Used(b));
    d.Put(used, slot, b);
    if (b <= 200) {
      if (++japanese == kJapaneseQuota) {
        englishOnly = true;
      }
    } else if (++english == kEnglishQuota) {
      japaneseOnly = true;
    }
  }
}

void FillRomajiList(Drawer& d, int mode) {
  switch (mode) {
    case 0:
      d.FillDistinct(1, 31, 501, 531);
      break;
    case 1:
      d.FillDistinct(1, 29, 532, 560);
      break;
    case 2: {
      UsedRows used(0, 200);
      for (int slot = 1; slot <= 40; ++slot) {
        d.DrawDistinct(used, slot, 199, 1);
      }
      break;
    }
    case 3:
      FillMixedWords(d);
      break;
    case 4:
      d.FillDistinct(1, 20, 301, 500);
      break;
    default:
      // The English sentences always come last.
      d.FillDistinct(1, kJapaneseSentences, 301, 500);
      d.FillDistinct(kJapaneseSentences + 1, 20, 561, 580);
      break;
  }
}

}  // namespace

void BuildQuestionList(TrainerCore& t) {
  Run& run = t.state.run;
  const LearnerChoices& p = t.state.choices;
  t.platform.Randomize();
  run.questionCount = (p.kanaInput ? kKanaCounts : kRomajiCounts)[p.modeIndex];
  run.questionList.assign(static_cast<std::size_t>(run.questionCount) + 1, 0);
  Drawer d(t.platform, run);
  if (p.kanaInput) {
    FillKanaList(d, p.modeIndex);
  } else {
    FillRomajiList(d, p.modeIndex);
  }
}

}  // namespace pelko
