#include "app/key_mapping.h"

#include <QKeyEvent>

namespace pelko {

namespace {

struct Pair {
  std::uint32_t from;
  int to;
};

// Physical keys of a JIS keyboard. The yen key (124) and the ro key (89) both type a
// backslash on a Japanese layout, so only their position tells them apart.
constexpr Pair kEvdevToVk[] = {
    {1, 27},
    {2, 49},
    {3, 50},
    {4, 51},
    {5, 52},
    {6, 53},
    {7, 54},
    {8, 55},
    {9, 56},
    {10, 57},
    {11, 48},
    {12, 189},
    {13, 222},
    {124, 220},
    {14, 8},
    {15, 9},
    {16, 81},
    {17, 87},
    {18, 69},
    {19, 82},
    {20, 84},
    {21, 89},
    {22, 85},
    {23, 73},
    {24, 79},
    {25, 80},
    {26, 192},
    {27, 219},
    {28, 13},
    {96, 13},
    {30, 65},
    {31, 83},
    {32, 68},
    {33, 70},
    {34, 71},
    {35, 72},
    {36, 74},
    {37, 75},
    {38, 76},
    {39, 187},
    {40, 186},
    {43, 221},
    {41, 244},
    {42, 16},
    {54, 16},
    {29, 17},
    {97, 17},
    {56, 18},
    {100, 18},
    {44, 90},
    {45, 88},
    {46, 67},
    {47, 86},
    {48, 66},
    {49, 78},
    {50, 77},
    {51, 188},
    {52, 190},
    {53, 191},
    {89, 226},
    {57, 32},
    {59, 112},
    {60, 113},
    {61, 114},
    {62, 115},
    {63, 116},
    {64, 117},
    {65, 118},
    {66, 119},
    {67, 120},
    {68, 121},
    {87, 122},
    {88, 123},
    {103, 38},
    {105, 37},
    {106, 39},
    {108, 40},
    // Further keys with their usual Windows codes.
    {58, 20},
    {69, 144},
    {70, 145},
    {99, 44},
    {119, 19},
    {110, 45},
    {111, 46},
    {102, 36},
    {107, 35},
    {104, 33},
    {109, 34},
    {125, 91},
    {126, 92},
    {127, 93},
    {94, 29},
    {92, 28},
    {93, 242},
    {82, 96},
    {79, 97},
    {80, 98},
    {81, 99},
    {75, 100},
    {76, 101},
    {77, 102},
    {71, 103},
    {72, 104},
    {73, 105},
    {55, 106},
    {78, 107},
    {74, 109},
    {83, 110},
    {98, 111},
};

constexpr Pair kQtKeyToVk[] = {
    {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},        {Qt::Key_Space, 32},
    {Qt::Key_Escape, 27},        {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Backspace, 8},      {Qt::Key_Shift, 16},        {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},           {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},         {Qt::Key_Down, 40},         {Qt::Key_Minus, 189},
    {Qt::Key_Equal, 189},        {Qt::Key_AsciiCircum, 222}, {Qt::Key_AsciiTilde, 222},
    {Qt::Key_Backslash, 226},    {Qt::Key_Underscore, 226},  {Qt::Key_Bar, 220},
    {Qt::Key_yen, 220},          {Qt::Key_At, 192},          {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},   {Qt::Key_Semicolon, 187},
    {Qt::Key_Plus, 187},         {Qt::Key_Colon, 186},       {Qt::Key_Asterisk, 186},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},  {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},         {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},    {Qt::Key_Exclam, 49},
    {Qt::Key_QuoteDbl, 50},      {Qt::Key_NumberSign, 51},   {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},       {Qt::Key_Ampersand, 54},    {Qt::Key_Apostrophe, 55},
    {Qt::Key_ParenLeft, 56},     {Qt::Key_ParenRight, 57},   {Qt::Key_Zenkaku_Hankaku, 244},
    {Qt::Key_Muhenkan, 29},      {Qt::Key_Henkan, 28},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Delete, 46},        {Qt::Key_Insert, 45},       {Qt::Key_Home, 36},
    {Qt::Key_End, 35},           {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
};

}  // namespace

int VirtualKeyFromEvdev(std::uint32_t evdev) {
  for (const Pair& p : kEvdevToVk) {
    if (p.from == evdev) {
      return p.to;
    }
  }
  return kUnmappedKey;
}

int VirtualKeyFromQtKey(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return qtKey;  // Qt's codes for letters and digits are their ASCII capitals, as Windows'
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    return 112 + (qtKey - Qt::Key_F1);
  }
  for (const Pair& p : kQtKeyToVk) {
    if (static_cast<int>(p.from) == qtKey) {
      return p.to;
    }
  }
  return kUnmappedKey;
}

int VirtualKeyFor(const QKeyEvent& event, bool scanCodesAreXkb) {
  const std::uint32_t scan = event.nativeScanCode();
  if (scanCodesAreXkb && scan > 8) {
    return VirtualKeyFromEvdev(scan - 8);
  }
  return VirtualKeyFromQtKey(event.key());
}

}  // namespace pelko
