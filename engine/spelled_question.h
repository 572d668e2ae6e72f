// Romaji words and sentences typed in any standard spelling.
#pragma once

namespace pelko {

struct TrainerCore;
struct MaterialRow;

// At the start of a question: judges it by its reading's spellings when the preference is on,
// the input is romaji, the mode types words or sentences and the reading is one the spellings
// cover. Otherwise the question is typed as its romaji, as always.
void BeginSpelledQuestion(TrainerCore& t, const MaterialRow& question);

// True when the key is a letter some spelling of the rest of the question continues with;
// the spelled line then holds the letter and the rest in the spelling now followed.
bool TakeSpelledKey(TrainerCore& t, int keyCode);

// At Enter: true when the letters typed spell the whole question (a last single n); the
// spelled line is then cut where the typing ended, and the next step is the question's Enter.
bool EndSpelledLineAtEnter(TrainerCore& t);

}  // namespace pelko
