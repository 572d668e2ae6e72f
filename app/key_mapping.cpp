// Physical keys and Qt keys to Windows virtual-key codes, by name on both sides.
#include "app/key_mapping.h"

#include <linux/input-event-codes.h>

#include <QKeyEvent>

namespace pelko {

namespace {

// One row of a lookup table: a source key code and the Windows virtual-key code it stands for;
// several sources may share one target, as both Enter keys do.
struct Pair {
  std::uint32_t from;
  int to;
};

// Physical keys of a JIS keyboard. The yen key and the ro key both type a
// backslash on a Japanese layout, so only their position tells them apart.
constexpr Pair kEvdevToVk[] = {
    {KEY_ESC, VK_ESCAPE},
    {KEY_1, VK_1},
    {KEY_2, VK_2},
    {KEY_3, VK_3},
    {KEY_4, VK_4},
    {KEY_5, VK_5},
    {KEY_6, VK_6},
    {KEY_7, VK_7},
    {KEY_8, VK_8},
    {KEY_9, VK_9},
    {KEY_0, VK_0},
    {KEY_MINUS, VK_OEM_MINUS},
    {KEY_EQUAL, VK_OEM_7},
    {KEY_YEN, VK_OEM_5},
    {KEY_BACKSPACE, VK_BACK},
    {KEY_TAB, VK_TAB},
    {KEY_Q, VK_Q},
    {KEY_W, VK_W},
    {KEY_E, VK_E},
    {KEY_R, VK_R},
    {KEY_T, VK_T},
    {KEY_Y, VK_Y},
    {KEY_U, VK_U},
    {KEY_I, VK_I},
    {KEY_O, VK_O},
    {KEY_P, VK_P},
    {KEY_LEFTBRACE, VK_OEM_3},
    {KEY_RIGHTBRACE, VK_OEM_4},
    {KEY_ENTER, VK_RETURN},
    {KEY_KPENTER, VK_RETURN},
    {KEY_A, VK_A},
    {KEY_S, VK_S},
    {KEY_D, VK_D},
    {KEY_F, VK_F},
    {KEY_G, VK_G},
    {KEY_H, VK_H},
    {KEY_J, VK_J},
    {KEY_K, VK_K},
    {KEY_L, VK_L},
    {KEY_SEMICOLON, VK_OEM_PLUS},
    {KEY_APOSTROPHE, VK_OEM_1},
    {KEY_BACKSLASH, VK_OEM_6},
    {KEY_GRAVE, VK_OEM_ENLW},
    {KEY_LEFTSHIFT, VK_SHIFT},
    {KEY_RIGHTSHIFT, VK_SHIFT},
    {KEY_LEFTCTRL, VK_CONTROL},
    {KEY_RIGHTCTRL, VK_CONTROL},
    {KEY_LEFTALT, VK_MENU},
    {KEY_RIGHTALT, VK_MENU},
    {KEY_Z, VK_Z},
    {KEY_X, VK_X},
    {KEY_C, VK_C},
    {KEY_V, VK_V},
    {KEY_B, VK_B},
    {KEY_N, VK_N},
    {KEY_M, VK_M},
    {KEY_COMMA, VK_OEM_COMMA},
    {KEY_DOT, VK_OEM_PERIOD},
    {KEY_SLASH, VK_OEM_2},
    {KEY_RO, VK_OEM_102},
    {KEY_SPACE, VK_SPACE},
    {KEY_F1, VK_F1},
    {KEY_F2, VK_F2},
    {KEY_F3, VK_F3},
    {KEY_F4, VK_F4},
    {KEY_F5, VK_F5},
    {KEY_F6, VK_F6},
    {KEY_F7, VK_F7},
    {KEY_F8, VK_F8},
    {KEY_F9, VK_F9},
    {KEY_F10, VK_F10},
    {KEY_F11, VK_F11},
    {KEY_F12, VK_F12},
    {KEY_UP, VK_UP},
    {KEY_LEFT, VK_LEFT},
    {KEY_RIGHT, VK_RIGHT},
    {KEY_DOWN, VK_DOWN},
    // Further keys with their usual Windows codes.
    {KEY_CAPSLOCK, VK_CAPITAL},
    {KEY_NUMLOCK, VK_NUMLOCK},
    {KEY_SCROLLLOCK, VK_SCROLL},
    {KEY_SYSRQ, VK_SNAPSHOT},
    {KEY_PAUSE, VK_PAUSE},
    {KEY_INSERT, VK_INSERT},
    {KEY_DELETE, VK_DELETE},
    {KEY_HOME, VK_HOME},
    {KEY_END, VK_END},
    {KEY_PAGEUP, VK_PRIOR},
    {KEY_PAGEDOWN, VK_NEXT},
    {KEY_LEFTMETA, VK_LWIN},
    {KEY_RIGHTMETA, VK_RWIN},
    {KEY_COMPOSE, VK_APPS},
    {KEY_MUHENKAN, VK_NONCONVERT},
    {KEY_HENKAN, VK_CONVERT},
    {KEY_KATAKANAHIRAGANA, VK_OEM_COPY},
    {KEY_KP0, VK_NUMPAD0},
    {KEY_KP1, VK_NUMPAD1},
    {KEY_KP2, VK_NUMPAD2},
    {KEY_KP3, VK_NUMPAD3},
    {KEY_KP4, VK_NUMPAD4},
    {KEY_KP5, VK_NUMPAD5},
    {KEY_KP6, VK_NUMPAD6},
    {KEY_KP7, VK_NUMPAD7},
    {KEY_KP8, VK_NUMPAD8},
    {KEY_KP9, VK_NUMPAD9},
    {KEY_KPASTERISK, VK_MULTIPLY},
    {KEY_KPPLUS, VK_ADD},
    {KEY_KPMINUS, VK_SUBTRACT},
    {KEY_KPDOT, VK_DECIMAL},
    {KEY_KPSLASH, VK_DIVIDE},
};

// Qt reports the symbol a key typed, not the key, so each shifted JIS symbol is listed with the
// key that types it: '!' comes from Shift+1 and maps to VK_1, '+' from Shift+semicolon and maps to
// VK_OEM_PLUS, keeping the judge's view the same whether or not Shift was held.
constexpr Pair kQtKeyToVk[] = {
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Equal, VK_OEM_MINUS},
    {Qt::Key_AsciiCircum, VK_OEM_7},
    {Qt::Key_AsciiTilde, VK_OEM_7},
    {Qt::Key_Backslash, VK_OEM_102},
    {Qt::Key_Underscore, VK_OEM_102},
    {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_yen, VK_OEM_5},
    {Qt::Key_At, VK_OEM_3},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Semicolon, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Asterisk, VK_OEM_1},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_Exclam, VK_1},
    {Qt::Key_QuoteDbl, VK_2},
    {Qt::Key_NumberSign, VK_3},
    {Qt::Key_Dollar, VK_4},
    {Qt::Key_Percent, VK_5},
    {Qt::Key_Ampersand, VK_6},
    {Qt::Key_Apostrophe, VK_7},
    {Qt::Key_ParenLeft, VK_8},
    {Qt::Key_ParenRight, VK_9},
    {Qt::Key_Zenkaku_Hankaku, VK_OEM_ENLW},
    {Qt::Key_Muhenkan, VK_NONCONVERT},
    {Qt::Key_Henkan, VK_CONVERT},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
};

}  // namespace

// A linear scan of a table of about a hundred rows, so the first row whose source matches wins; a
// repeated evdev code in the table would never reach its later row.
int VirtualKeyFromEvdev(std::uint32_t evdev) {
  for (const Pair& p : kEvdevToVk) {
    if (p.from == evdev) {
      return p.to;
    }
  }
  // Keys absent from the table, such as media keys, come back as this value rather than a guess.
  return kUnmappedKey;
}

int VirtualKeyFromQtKey(int qtKey) {
  // Letters and digits are handled by range before the table search, so they need no rows of their
  // own.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return qtKey;  // Qt's codes for letters and digits are their ASCII capitals, as Windows'
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    // Both code sets number F1 to F12 consecutively, so the offset carries over: Qt's F5 is four
    // past Key_F1 and becomes VK_F1 + 4, that is VK_F5.
    return VK_F1 + (qtKey - Qt::Key_F1);
  }
  // Same first-match rule as the evdev table; Key_Equal and Key_Minus both land on VK_OEM_MINUS,
  // since on JIS '=' is Shift+minus.
  for (const Pair& p : kQtKeyToVk) {
    // The table stores sources as unsigned to share Pair with the evdev table; Qt key values are
    // non-negative and fit in int.
    if (static_cast<int>(p.from) == qtKey) {
      return p.to;
    }
  }
  return kUnmappedKey;
}

int VirtualKeyFor(const QKeyEvent& event, bool scanCodesAreXkb) {
  const std::uint32_t scan = event.nativeScanCode();
  // XKB keycodes are the evdev code plus 8, so KEY_A (30) arrives as 38 and 38 - 8 gives 30 back.
  // A scan code of 8 or less cannot come from an evdev key and is treated as absent, which also
  // keeps the subtraction from wrapping below zero.
  if (scanCodesAreXkb && scan > 8) {
    // Once the scan code is used, an unmapped physical key yields kUnmappedKey; the Qt key is not
    // consulted as a second try.
    return VirtualKeyFromEvdev(scan - 8);
  }
  // Without usable scan codes the layout-dependent Qt key decides, through the shifted-symbol
  // table above.
  return VirtualKeyFromQtKey(event.key());
}

}  // namespace pelko
