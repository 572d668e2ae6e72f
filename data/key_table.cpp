// The key table's rows and the lookups by character.
#include "data/key_table.h"

#include "data/key_codes.h"

namespace pelko {

namespace {

// The columns are kana, position code, typed character, a fourth character and the virtual key.
// Row 0, Return, has no characters, so the character lookups, which start at row 1, never find it.
// Rows 47 to 63 are shifted kana, and rows 64 to 94 are shifted keys with no kana. Several rows
// share a key code, for example VK_3 in rows 1 and 47.
constexpr std::array<KeyRow, kKeyRowCount> kRows{{
    {u"", u"", u"", u"", VK_RETURN},              // 0
    {u"あ", u"ln3", u"3", u"3", VK_3},            // 1
    {u"い", u"ln2", u"e", u"E", VK_E},            // 2
    {u"う", u"lh3", u"4", u"4", VK_4},            // 3
    {u"え", u"lh7", u"5", u"5", VK_5},            // 4
    {u"お", u"rh3", u"6", u"6", VK_6},            // 5
    {u"か", u"lh6", u"t", u"T", VK_T},            // 6
    {u"き", u"lh5", u"g", u"G", VK_G},            // 7
    {u"く", u"rh1", u"h", u"H", VK_H},            // 8
    {u"け", u"rk5", u":", u":", VK_OEM_1},        // 9
    {u"こ", u"lh4", u"b", u"B", VK_B},            // 10
    {u"さ", u"ly0", u"x", u"X", VK_X},            // 11
    {u"し", u"ln1", u"d", u"D", VK_D},            // 12
    {u"す", u"lh2", u"r", u"R", VK_R},            // 13
    {u"せ", u"rk2", u"p", u"P", VK_P},            // 14
    {u"そ", u"ln0", u"c", u"C", VK_C},            // 15
    {u"た", u"lk2", u"q", u"Q", VK_Q},            // 16
    {u"ち", u"lk1", u"a", u"A", VK_A},            // 17
    {u"つ", u"lk0", u"z", u"Z", VK_Z},            // 18
    {u"て", u"ly2", u"w", u"W", VK_W},            // 19
    {u"と", u"ly1", u"s", u"S", VK_S},            // 20
    {u"な", u"rh6", u"u", u"U", VK_U},            // 21
    {u"に", u"rn2", u"i", u"I", VK_I},            // 22
    {u"ぬ", u"lk3", u"1", u"1", VK_1},            // 23
    {u"ね", u"rn0", u",", u",", VK_OEM_COMMA},    // 24
    {u"の", u"rn1", u"k", u"K", VK_K},            // 25
    {u"は", u"lh1", u"f", u"F", VK_F},            // 26
    {u"ひ", u"lh0", u"v", u"V", VK_V},            // 27
    {u"ふ", u"ly3", u"2", u"2", VK_2},            // 28
    {u"へ", u"rka", u"^", u"^", VK_OEM_7},        // 29
    {u"ほ", u"rk7", u"-", u"-", VK_OEM_MINUS},    // 30
    {u"ま", u"rh5", u"j", u"J", VK_J},            // 31
    {u"み", u"rh0", u"n", u"N", VK_N},            // 32
    {u"む", u"rk8", u"]", u"]", VK_OEM_6},        // 33
    {u"め", u"rk0", u"/", u"/", VK_OEM_2},        // 34
    {u"も", u"rh4", u"m", u"M", VK_M},            // 35
    {u"や", u"rh7", u"7", u"7", VK_7},            // 36
    {u"ゆ", u"rn3", u"8", u"8", VK_8},            // 37
    {u"よ", u"ry3", u"9", u"9", VK_9},            // 38
    {u"ら", u"ry2", u"o", u"O", VK_O},            // 39
    {u"り", u"ry1", u"l", u"L", VK_L},            // 40
    {u"る", u"ry0", u".", u".", VK_OEM_PERIOD},   // 41
    {u"れ", u"rk1", u";", u";", VK_OEM_PLUS},     // 42
    {u"ろ", u"rk4", u"\\", u"\\", VK_OEM_102},    // 43
    {u"わ", u"rk3", u"0", u"0", VK_0},            // 44
    {u"を", u"srk3", u"", u"", VK_0},             // 45
    {u"ん", u"rh2", u"y", u"Y", VK_Y},            // 46
    {u"ぁ", u"sln3", u"#", u"3", VK_3},           // 47
    {u"ぃ", u"sln2", u"E", u"E", VK_E},           // 48
    {u"ぅ", u"slh3", u"$", u"4", VK_4},           // 49
    {u"ぇ", u"slh7", u"%", u"5", VK_5},           // 50
    {u"ぉ", u"srh3", u"&", u"6", VK_6},           // 51
    {u"っ", u"slk0", u"Z", u"Z", VK_Z},           // 52
    {u"ゃ", u"srh7", u"'", u"7", VK_7},           // 53
    {u"ゅ", u"srn3", u"(", u"8", VK_8},           // 54
    {u"ょ", u"sry3", u")", u"9", VK_9},           // 55
    {u"、", u"srn0", u"<", u",", VK_OEM_COMMA},   // 56
    {u"。", u"sry0", u">", u".", VK_OEM_PERIOD},  // 57
    {u"゛", u"rk6", u"@", u"@", VK_OEM_3},        // 58
    {u"゜", u"rk9", u"[", u"[", VK_OEM_4},        // 59
    {u"「", u"srk9", u"{", u"[", VK_OEM_4},       // 60
    {u"」", u"srk8", u"}", u"]", VK_OEM_6},       // 61
    {u"ー", u"rkb", u"\\", u"\\", VK_OEM_5},      // 62
    {u"・", u"srk0", u"?", u"/", VK_OEM_2},       // 63
    {u"", u"sln2", u"E", u"E", VK_E},             // 64
    {u"", u"slh6", u"T", u"T", VK_T},             // 65
    {u"", u"slh5", u"G", u"G", VK_G},             // 66
    {u"", u"srh1", u"H", u"H", VK_H},             // 67
    {u"", u"srk5", u"*", u":", VK_OEM_1},         // 68
    {u"", u"slh4", u"B", u"B", VK_B},             // 69
    {u"", u"sly0", u"X", u"X", VK_X},             // 70
    {u"", u"sln1", u"D", u"D", VK_D},             // 71
    {u"", u"slh2", u"R", u"R", VK_R},             // 72
    {u"", u"srk2", u"P", u"P", VK_P},             // 73
    {u"", u"sln0", u"C", u"C", VK_C},             // 74
    {u"", u"slk2", u"Q", u"Q", VK_Q},             // 75
    {u"", u"slk1", u"A", u"A", VK_A},             // 76
    {u"", u"sly2", u"W", u"W", VK_W},             // 77
    {u"", u"sly1", u"S", u"S", VK_S},             // 78
    {u"", u"srh6", u"U", u"U", VK_U},             // 79
    {u"", u"srn2", u"I", u"I", VK_I},             // 80
    {u"", u"slk3", u"!", u"1", VK_1},             // 81
    {u"", u"srn1", u"K", u"K", VK_K},             // 82
    {u"", u"slh1", u"F", u"F", VK_F},             // 83
    {u"", u"slh0", u"V", u"V", VK_V},             // 84
    {u"", u"sly3", u"\"", u"2", VK_2},            // 85
    {u"", u"srka", u"~", u"^", VK_OEM_7},         // 86
    {u"", u"srk7", u"=", u"-", VK_OEM_MINUS},     // 87
    {u"", u"srh5", u"J", u"J", VK_J},             // 88
    {u"", u"srh0", u"N", u"N", VK_N},             // 89
    {u"", u"srh4", u"M", u"M", VK_M},             // 90
    {u"", u"sry2", u"O", u"O", VK_O},             // 91
    {u"", u"sry1", u"L", u"L", VK_L},             // 92
    {u"", u"srk1", u"+", u";", VK_OEM_PLUS},      // 93
    {u"", u"srk4", u"_", u"\\", VK_OEM_102},      // 94
    {u"", u"oo0", u" ", u" ", VK_SPACE},          // 95
}};

// This reads the first letter of a position code: 'l' and 'r' pick the hand, and anything else
// gives Hand::None.
constexpr Hand HandOf(char16_t letter) {
  switch (letter) {
    case u'l':
      return Hand::Left;
    case u'r':
      return Hand::Right;
    default:
      return Hand::None;
  }
}

// This reads the second letter of a position code. Any letter other than the four listed gives
// Finger::None.
constexpr Finger FingerOf(char16_t letter) {
  switch (letter) {
    case u'k':
      return Finger::Little;
    case u'y':
      return Finger::Ring;
    case u'n':
      return Finger::Middle;
    case u'h':
      return Finger::Index;
    default:
      return Finger::None;
  }
}

// A character that is not a hex digit reads as 0, so a malformed slot quietly becomes slot 0.
constexpr int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (c >= u'a' && c <= u'f') {
    return c - u'a' + 10;
  }
  if (c >= u'A' && c <= u'F') {
    return c - u'A' + 10;
  }
  return 0;
}

// An 's' prefix marks Shift. After it comes the hand letter, then the finger letter, and the last
// character is the slot in hex. For example, "srk9" gives Shift, Right, Little, slot 9, and "rka"
// gives Right, Little, slot 10.
constexpr KeyPlace ParsePlace(std::u16string_view code) {
  KeyPlace place;
  // A code starting with 'o' (only "oo0", the space bar) is a thumb and nothing else: the hand,
  // the shift and the slot keep their defaults.
  if (!code.empty() && code.front() == u'o') {
    place.finger = Finger::Thumb;
    return place;
  }
  if (!code.empty() && code.front() == u's') {
    place.shift = true;
    code.remove_prefix(1);
  }
  // An empty code, as in row 0, gives slot 0 and leaves the hand and the finger at their defaults.
  place.slot = code.empty() ? 0 : HexDigit(code.back());
  if (!code.empty()) {
    place.hand = HandOf(code[0]);
  }
  if (code.size() > 1) {
    place.finger = FingerOf(code[1]);
  }
  return place;
}

// Read out once, when the program is built: a keystroke asks for its row's place several times.
constexpr std::array<KeyPlace, kKeyRowCount> kPlaces = [] {
  // Because kRows and ParsePlace are constexpr, this table is computed when the program is
  // compiled, and PlaceOfRow just indexes it.
  std::array<KeyPlace, kKeyRowCount> places{};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    places[row] = ParsePlace(kRows[row].positionCode);
  }
  return places;
}();

// This returns the last row from 1 to lastRow whose cell is exactly the one character c, or -1
// when there is none. Later rows win, so LookupRomajiRow(u'\\') gives 62 rather than 43, and
// LookupRomajiRow(u'E') gives 64 rather than 48. Cells that are empty or longer than one character
// never match.
int LastRowWith(char16_t c, int lastRow, std::u16string_view KeyRow::*column) {
  int found = -1;
  for (int row = 1; row <= lastRow; ++row) {
    const std::u16string_view cell = kRows[row].*column;
    if (cell.size() == 1 && cell[0] == c) {
      found = row;
    }
  }
  return found;
}

}  // namespace

const std::array<KeyRow, kKeyRowCount>& KeyTable() {
  return kRows;
}

// Only rows up to 63 are searched, which leaves out the space row and the shifted rows that have
// no kana.
int LookupKanaRow(char16_t c) {
  return LastRowWith(c, 63, &KeyRow::kana);
}

int LookupRomajiRow(char16_t c) {
  return LastRowWith(c, 95, &KeyRow::typedChar);
}

// This returns the first row's typed character, searching from row 1, whose key code matches and
// whose Shift flag equals `shift`. For example, VK_E gives 'e' from row 2 without Shift and 'E'
// from row 48 with it. VK_0 with Shift gives u'\0', because row 45 has no typed character.
char16_t TypedCharOf(int keyCode, bool shift) {
  for (int row = 1; row < kKeyRowCount; ++row) {
    const KeyRow& r = kRows[row];
    if (r.keyCode == keyCode && r.typedChar.size() == 1 && PlaceOf(r).shift == shift) {
      return r.typedChar[0];
    }
  }
  return u'\0';
}

// This parses the code each time it is called, whereas PlaceOfRow reads the table computed above.
KeyPlace PlaceOf(const KeyRow& row) {
  return ParsePlace(row.positionCode);
}

// The row is not range-checked and must lie from 0 to kKeyRowCount - 1.
const KeyPlace& PlaceOfRow(int row) {
  return kPlaces[static_cast<std::size_t>(row)];
}

}  // namespace pelko
