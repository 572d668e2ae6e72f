// Romaji words and sentences typed in any standard spelling.
#pragma once

namespace pelko {

class Trainer;
struct MaterialRow;

// At the start of a question: judges it by its reading's spellings when the preference is on,
// the input is romaji, the mode types words or sentences and the reading is one the spellings
// cover. Otherwise the question is typed as its romaji, as always.
void BeginSpelledQuestion(Trainer& t, const MaterialRow& question);

// True when the key is a letter some spelling of the rest of the question continues with;
// the spelled line then holds the letter and the rest in the spelling now followed. Enter is
// taken when the letters typed spell the whole question: the question's Enter is then due.
bool TakeSpelledKey(Trainer& t, int keyCode);

}  // namespace pelko
