// Windows virtual-key codes: the codes the core judges and the Qt layer delivers.
#pragma once

namespace pelko {

// The names are Windows' own; on a JIS keyboard the OEM keys are the ones noted.
enum VirtualKey : int {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,  // Alt
  VK_PAUSE = 19,
  VK_CAPITAL = 20,
  VK_ESCAPE = 27,
  VK_CONVERT = 28,
  VK_NONCONVERT = 29,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_SNAPSHOT = 44,
  VK_INSERT = 45,
  VK_DELETE = 46,
  // Digits and letters are their ASCII characters (capitals for letters).
  VK_0 = '0',
  VK_1 = '1',
  VK_2 = '2',
  VK_3 = '3',
  VK_4 = '4',
  VK_5 = '5',
  VK_6 = '6',
  VK_7 = '7',
  VK_8 = '8',
  VK_9 = '9',
  VK_A = 'A',
  VK_B = 'B',
  VK_C = 'C',
  VK_D = 'D',
  VK_E = 'E',
  VK_F = 'F',
  VK_G = 'G',
  VK_H = 'H',
  VK_I = 'I',
  VK_J = 'J',
  VK_K = 'K',
  VK_L = 'L',
  VK_M = 'M',
  VK_N = 'N',
  VK_O = 'O',
  VK_P = 'P',
  VK_Q = 'Q',
  VK_R = 'R',
  VK_S = 'S',
  VK_T = 'T',
  VK_U = 'U',
  VK_V = 'V',
  VK_W = 'W',
  VK_X = 'X',
  VK_Y = 'Y',
  VK_Z = 'Z',
  VK_LWIN = 91,
  VK_RWIN = 92,
  VK_APPS = 93,
  VK_NUMPAD0 = 96,
  VK_NUMPAD1 = 97,
  VK_NUMPAD2 = 98,
  VK_NUMPAD3 = 99,
  VK_NUMPAD4 = 100,
  VK_NUMPAD5 = 101,
  VK_NUMPAD6 = 102,
  VK_NUMPAD7 = 103,
  VK_NUMPAD8 = 104,
  VK_NUMPAD9 = 105,
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F1 = 112,
  VK_F2 = 113,
  VK_F3 = 114,
  VK_F4 = 115,
  VK_F5 = 116,
  VK_F6 = 117,
  VK_F7 = 118,
  VK_F8 = 119,
  VK_F9 = 120,
  VK_F10 = 121,
  VK_F11 = 122,
  VK_F12 = 123,
  VK_NUMLOCK = 144,
  VK_SCROLL = 145,
  VK_OEM_1 = 186,       // : *
  VK_OEM_PLUS = 187,    // ; +
  VK_OEM_COMMA = 188,   // , <
  VK_OEM_MINUS = 189,   // - =
  VK_OEM_PERIOD = 190,  // . >
  VK_OEM_2 = 191,       // / ?
  VK_OEM_3 = 192,       // @ `
  VK_OEM_4 = 219,       // [ {
  VK_OEM_5 = 220,       // the yen key, ¥ |
  VK_OEM_6 = 221,       // ] }
  VK_OEM_7 = 222,       // ^ ~
  VK_OEM_102 = 226,     // the ro key, \ _
  VK_OEM_COPY = 242,    // katakana/hiragana
  VK_OEM_ENLW = 244,    // hankaku/zenkaku
};

// What Windows reports while an input method processes a key.
inline constexpr int kImeProcessKey = 229;
// Any code the key table does not hold: such keys are judged wrong, never ignored.
inline constexpr int kUnmappedKey = 255;

}  // namespace pelko
