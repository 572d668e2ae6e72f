// What a run shows of itself, drawn by the view from the run's values.
#include "engine/guide.h"

#include <string_view>

#include "data/key_table.h"
#include "data/modes.h"
#include "engine/trainer_state.h"
#include "view/key_guide.h"
#include "view/progress_bar.h"

namespace pelko {

namespace {

constexpr Color kPromptGrey = colors::kGrey;
constexpr Color kEnterPrompt = Color::Rgb(0xFF8080);

// The prompts of the keys that start and end a run, in kana and in romaji input.
struct Prompts {
  std::u16string_view kana;
  std::u16string_view romaji;
};
constexpr Prompts kStartPrompts{u"「は」を押すと始まります。", u"sキーを押すと始まります。"};
constexpr Prompts kEndPrompts{u"「お」を押すと終わります。", u"eキーを押すと終わります。"};

void ShowPrompt(TrainerCore& t, const Prompts& prompts) {
  t.window.displayLine.foreColor = kPromptGrey;
  t.window.displayLine.caption = t.state.choices.kanaInput ? prompts.kana : prompts.romaji;
}

}  // namespace

void ResetKeyGuide(TrainerCore& t) {
  RestKeyGuide(t.window, t.state.defaultMessage);
}

void ShowKeyGuide(TrainerCore& t) {
  const KeyRow& row = KeyTable()[t.state.run.expectedRow];
  const KeyPlace& place = PlaceOfRow(t.state.run.expectedRow);
  std::u16string& fingerName = t.state.guide.fingerName;
  // A key whose finger has no name in the guide keeps the previous name.
  if (const std::u16string_view name = FingerName(place.finger); !name.empty()) {
    fingerName = name;
  }
  LightKey(t.window, place, t.state.choices.kanaInput ? row.kana : row.keyLabel, fingerName);
}

void ShowEnterKey(TrainerCore& t) {
  ShowEnterPrompt(t.window);
}

void ShowQuestionText(TrainerCore& t, std::u16string_view text) {
  Element& disp = t.window.displayLine;
  // White on the label's white background: only the key guide is left to type from.
  disp.foreColor = t.shared.fingerOnly ? colors::kWhite : colors::kBlack;
  disp.caption = text;
  if (text == u"Enter") {
    disp.foreColor = kEnterPrompt;
  }
}

void ShowStartPrompt(TrainerCore& t) {
  ShowPrompt(t, kStartPrompts);
}

void ShowEndPrompt(TrainerCore& t) {
  ShowPrompt(t, kEndPrompts);
}

void InitProgressBar(TrainerCore& t) {
  t.state.guide.segmentTop = SegmentTop(t.window);
  ClearProgressBar(t.window, t.state.guide.segmentTop);
}

void SetSegmentGeometry(TrainerCore& t) {
  const Run& run = t.state.run;
  const LearnerChoices& p = t.state.choices;
  const int segments = FingerDrillMode(p.kanaInput, p.modeIndex)
                           ? kKanaMode2Positions
                           : static_cast<int>(run.questionCount);
  const SegmentGeometry geometry = SegmentGeometryFor(t.window, segments);
  t.state.guide.segmentTop = geometry.top;
  t.state.guide.segmentWidth = geometry.width;
}

void PaintProgressSegment(TrainerCore& t, std::int16_t p) {
  if (p == 0) {
    return;
  }
  const TrainerState& s = t.state;
  // In the short romaji drills a single error already marks the question as a bad one.
  const Color color = SegmentColor(s.run.questionErrors[p],
                                   ShortRomajiDrill(s.choices.kanaInput, s.choices.modeIndex));
  PaintSegment(t.window, p, {.top = s.guide.segmentTop, .width = s.guide.segmentWidth}, color);
}

}  // namespace pelko
