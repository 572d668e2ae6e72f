// The key table's rows and the lookups by character.
#include "data/key_table.h"

namespace pelko {

namespace {

constexpr std::array<KeyRow, kKeyRowCount> kRows{{
    {u"", u"", u"", u"", 13},            // 0
    {u"あ", u"ln3", u"3", u"3", 51},     // 1
    {u"い", u"ln2", u"e", u"E", 69},     // 2
    {u"う", u"lh3", u"4", u"4", 52},     // 3
    {u"え", u"lh7", u"5", u"5", 53},     // 4
    {u"お", u"rh3", u"6", u"6", 54},     // 5
    {u"か", u"lh6", u"t", u"T", 84},     // 6
    {u"き", u"lh5", u"g", u"G", 71},     // 7
    {u"く", u"rh1", u"h", u"H", 72},     // 8
    {u"け", u"rk5", u":", u":", 186},    // 9
    {u"こ", u"lh4", u"b", u"B", 66},     // 10
    {u"さ", u"ly0", u"x", u"X", 88},     // 11
    {u"し", u"ln1", u"d", u"D", 68},     // 12
    {u"す", u"lh2", u"r", u"R", 82},     // 13
    {u"せ", u"rk2", u"p", u"P", 80},     // 14
    {u"そ", u"ln0", u"c", u"C", 67},     // 15
    {u"た", u"lk2", u"q", u"Q", 81},     // 16
    {u"ち", u"lk1", u"a", u"A", 65},     // 17
    {u"つ", u"lk0", u"z", u"Z", 90},     // 18
    {u"て", u"ly2", u"w", u"W", 87},     // 19
    {u"と", u"ly1", u"s", u"S", 83},     // 20
    {u"な", u"rh6", u"u", u"U", 85},     // 21
    {u"に", u"rn2", u"i", u"I", 73},     // 22
    {u"ぬ", u"lk3", u"1", u"1", 49},     // 23
    {u"ね", u"rn0", u",", u",", 188},    // 24
    {u"の", u"rn1", u"k", u"K", 75},     // 25
    {u"は", u"lh1", u"f", u"F", 70},     // 26
    {u"ひ", u"lh0", u"v", u"V", 86},     // 27
    {u"ふ", u"ly3", u"2", u"2", 50},     // 28
    {u"へ", u"rka", u"^", u"^", 222},    // 29
    {u"ほ", u"rk7", u"-", u"-", 189},    // 30
    {u"ま", u"rh5", u"j", u"J", 74},     // 31
    {u"み", u"rh0", u"n", u"N", 78},     // 32
    {u"む", u"rk8", u"]", u"]", 221},    // 33
    {u"め", u"rk0", u"/", u"/", 191},    // 34
    {u"も", u"rh4", u"m", u"M", 77},     // 35
    {u"や", u"rh7", u"7", u"7", 55},     // 36
    {u"ゆ", u"rn3", u"8", u"8", 56},     // 37
    {u"よ", u"ry3", u"9", u"9", 57},     // 38
    {u"ら", u"ry2", u"o", u"O", 79},     // 39
    {u"り", u"ry1", u"l", u"L", 76},     // 40
    {u"る", u"ry0", u".", u".", 190},    // 41
    {u"れ", u"rk1", u";", u";", 187},    // 42
    {u"ろ", u"rk4", u"\\", u"\\", 226},  // 43
    {u"わ", u"rk3", u"0", u"0", 48},     // 44
    {u"を", u"srk3", u"", u"", 48},      // 45
    {u"ん", u"rh2", u"y", u"Y", 89},     // 46
    {u"ぁ", u"sln3", u"#", u"3", 51},    // 47
    {u"ぃ", u"sln2", u"E", u"E", 69},    // 48
    {u"ぅ", u"slh3", u"$", u"4", 52},    // 49
    {u"ぇ", u"slh7", u"%", u"5", 53},    // 50
    {u"ぉ", u"srh3", u"&", u"6", 54},    // 51
    {u"っ", u"slk0", u"Z", u"Z", 90},    // 52
    {u"ゃ", u"srh7", u"'", u"7", 55},    // 53
    {u"ゅ", u"srn3", u"(", u"8", 56},    // 54
    {u"ょ", u"sry3", u")", u"9", 57},    // 55
    {u"、", u"srn0", u"<", u",", 188},   // 56
    {u"。", u"sry0", u">", u".", 190},   // 57
    {u"゛", u"rk6", u"@", u"@", 192},    // 58
    {u"゜", u"rk9", u"[", u"[", 219},    // 59
    {u"「", u"srk9", u"{", u"[", 219},   // 60
    {u"」", u"srk8", u"}", u"]", 221},   // 61
    {u"ー", u"rkb", u"\\", u"\\", 220},  // 62
    {u"・", u"srk0", u"?", u"/", 191},   // 63
    {u"", u"sln2", u"E", u"E", 69},      // 64
    {u"", u"slh6", u"T", u"T", 84},      // 65
    {u"", u"slh5", u"G", u"G", 71},      // 66
    {u"", u"srh1", u"H", u"H", 72},      // 67
    {u"", u"srk5", u"*", u":", 186},     // 68
    {u"", u"slh4", u"B", u"B", 66},      // 69
    {u"", u"sly0", u"X", u"X", 88},      // 70
    {u"", u"sln1", u"D", u"D", 68},      // 71
    {u"", u"slh2", u"R", u"R", 82},      // 72
    {u"", u"srk2", u"P", u"P", 80},      // 73
    {u"", u"sln0", u"C", u"C", 67},      // 74
    {u"", u"slk2", u"Q", u"Q", 81},      // 75
    {u"", u"slk1", u"A", u"A", 65},      // 76
    {u"", u"sly2", u"W", u"W", 87},      // 77
    {u"", u"sly1", u"S", u"S", 83},      // 78
    {u"", u"srh6", u"U", u"U", 85},      // 79
    {u"", u"srn2", u"I", u"I", 73},      // 80
    {u"", u"slk3", u"!", u"1", 49},      // 81
    {u"", u"srn1", u"K", u"K", 75},      // 82
    {u"", u"slh1", u"F", u"F", 70},      // 83
    {u"", u"slh0", u"V", u"V", 86},      // 84
    {u"", u"sly3", u"\"", u"2", 50},     // 85
    {u"", u"srka", u"~", u"^", 222},     // 86
    {u"", u"srk7", u"=", u"-", 189},     // 87
    {u"", u"srh5", u"J", u"J", 74},      // 88
    {u"", u"srh0", u"N", u"N", 78},      // 89
    {u"", u"srh4", u"M", u"M", 77},      // 90
    {u"", u"sry2", u"O", u"O", 79},      // 91
    {u"", u"sry1", u"L", u"L", 76},      // 92
    {u"", u"srk1", u"+", u";", 187},     // 93
    {u"", u"srk4", u"_", u"\\", 226},    // 94
    {u"", u"oo0", u" ", u" ", 32},       // 95
}};

int HexDigit(char16_t c) {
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

int LookupKanaRow(char16_t c) {
  return LastRowWith(c, 63, &KeyRow::kana);
}

int LookupRomajiRow(char16_t c) {
  return LastRowWith(c, 95, &KeyRow::typedChar);
}

char16_t TypedCharOf(int keyCode, bool shift) {
  for (int row = 1; row < kKeyRowCount; ++row) {
    const KeyRow& r = kRows[row];
    if (r.keyCode == keyCode && r.typedChar.size() == 1 && PlaceOf(r).shift == shift) {
      return r.typedChar[0];
    }
  }
  return u'\0';
}

KeyPlace PlaceOf(const KeyRow& row) {
  std::u16string_view code = row.positionCode;
  KeyPlace place;
  if (!code.empty() && code.front() == u'o') {
    place.thumb = true;
    return place;
  }
  if (!code.empty() && code.front() == u's') {
    place.shift = true;
    code.remove_prefix(1);
  }
  place.slot = code.empty() ? 0 : HexDigit(code.back());
  place.hand = code.size() > 0 ? code[0] : u'\0';
  place.finger = code.size() > 1 ? code[1] : u'\0';
  return place;
}

}  // namespace pelko
