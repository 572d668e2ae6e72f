// The element model's building blocks: colours, elements, menus, timers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pelko {

// A colour as the logic sets it: an RGB value or one of the system's roles, which only the
// platform can turn into a real colour.
struct Color {
  enum class Role : std::uint8_t { Rgb, ButtonFace, ButtonText };
  Role role = Role::Rgb;
  std::uint32_t rgb = 0;  // 0xRRGGBB, meaningful for Role::Rgb only

  static constexpr Color Rgb(std::uint32_t value) { return {Role::Rgb, value}; }
  static constexpr Color ButtonFace() { return {Role::ButtonFace, 0}; }
  static constexpr Color ButtonText() { return {Role::ButtonText, 0}; }
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color kBlack = Color::Rgb(0x000000);
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
inline constexpr Color kGrey = Color::Rgb(0x808080);
inline constexpr Color kSilver = Color::Rgb(0xC0C0C0);
inline constexpr Color kBlue = Color::Rgb(0x0000FF);
inline constexpr Color kRed = Color::Rgb(0xFF0000);
}  // namespace colors

enum class ElementKind : std::uint8_t {
  Label,
  OptionButton,
  Frame,
  Shape,
  TextBox,
  Image,
  PictureHolder,
};

enum class Alignment : std::uint8_t { Left, Center, Right };

// What the logic may set or read of one element of a window. Places and sizes are twips
// relative to the client area (an option button's are relative to its frame); font sizes
// are points.
struct Element {
  ElementKind kind = ElementKind::Label;
  std::u16string caption;
  Color foreColor = Color::ButtonText();
  Color backColor = Color::ButtonFace();
  bool visible = true;
  bool enabled = true;
  bool selected = false;  // option buttons
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double fontSize = 9;
  bool bold = false;
  // The designed font family; the platform falls back to what the desktop has.
  std::u16string fontName = u"MS UI Gothic";
  Alignment alignment = Alignment::Left;
  bool border = false;
  bool transparent = false;
  int maxLength = 0;     // text boxes; 0 is unlimited
  int pictureSlot = -1;  // images: which picture is shown, -1 for none

  friend bool operator==(const Element&, const Element&) = default;
};

enum class MenuId : std::uint8_t {
  mainMenu,
  inputMethodItem,
  spellingMenu,
  spellingItem0,
  spellingItem1,
  spellingItem2,
  spellingItem3,
  spellingItem4,
  spellingSeparator,
  smAnySpelling,
  mainSeparator1,
  startItem,
  stopItem,
  mainSeparator2,
  quitItem,
  modeMenu,
  modeItem0,
  modeItem1,
  modeItem2,
  modeItem3,
  modeItem4,
  modeItem5,
  displayMenu,
  enlargeWindowItem,
  enlargeKeysItem,
  displaySeparator1,
  fingerOnlyItem,
  displaySeparator2,
  nameItem,
  helpMenu,
  howToUseItem,
  scoringHelpItem,
  productItem,
  helpSeparator1,
  secretItem,
  faqItem,
  helpSeparator2,
  recordsItem,
  progressItem,
};

// A top-level menu, a submenu or an item; a caption "-" is a separator line.
struct MenuItem {
  MenuId id = MenuId::mainMenu;
  std::u16string caption;
  bool enabled = true;
  bool checked = false;
  // Shows its check box even while unchecked: an on/off setting rather than a choice.
  bool checkable = false;
  bool ctrlWShortcut = false;
  std::vector<MenuItem*> children;

  bool IsSeparator() const { return caption == u"-"; }
};

struct FilledRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  Color color;
  friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

struct TimerModel {
  bool enabled = false;
  int intervalMs = 0;
};

struct WindowProps {
  std::u16string caption;
  double left = 0;
  double top = 0;
  double width = 0;  // outer size, as the window reports and accepts it
  double height = 0;
  bool enabled = true;
};

}  // namespace pelko
