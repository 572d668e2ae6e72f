// What a run shows of itself: the display line, the key guide and the progress bar.
#pragma once

#include <cstdint>
#include <string_view>

namespace pelko {

struct TrainerCore;

// Back to the rest state with the default message.
void ResetKeyGuide(TrainerCore& t);
// Lights the key of the run's expected row and names its finger. Changes nothing of the run.
void ShowKeyGuide(TrainerCore& t);
// The question's Enter: the Enter key and the little finger's keys around it.
void ShowEnterKey(TrainerCore& t);

// A question or the Enter prompt on the display line; invisible in finger-only display.
void ShowQuestionText(TrainerCore& t, std::u16string_view text);
// The start or end key's prompt on the display line, in the input method's words.
void ShowStartPrompt(TrainerCore& t);
void ShowEndPrompt(TrainerCore& t);

// Whites out the previous run's segments and stretches the bar over its whole width again.
void InitProgressBar(TrainerCore& t);
// Fixes the segments' top and width for the run about to start.
void SetSegmentGeometry(TrainerCore& t);
// Paints finished position `p` in the colour of its error count; 0 paints nothing.
void PaintProgressSegment(TrainerCore& t, std::int16_t p);

}  // namespace pelko
