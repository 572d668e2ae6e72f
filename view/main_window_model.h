// view/, above data/: the main window's element model and what draws into it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "view/dialog_models.h"
#include "view/element_model.h"
#include "view/progress_model.h"

namespace pelko {

// Where the platform should put the keyboard focus after an event.
enum class FocusTarget : std::uint8_t { None, SelectedModeButton, NameBox };

// The main window as the logic sees it: every element with the design's name, its menus,
// its timer and what is painted on its background. It starts as designed.
struct MainWindowModel {
  MainWindowModel();
  MainWindowModel(const MainWindowModel&) = delete;
  MainWindowModel& operator=(const MainWindowModel&) = delete;

  WindowProps window;
  TimerModel inactivityTimer;

  Element rabbitPicture;
  Element girlPicture;
  Element nameBox;
  Element modePanel;
  std::array<Element, 6> modeButtons;
  std::array<Element, 5> figureImages;
  std::array<Element, 9> leftKeys;
  std::array<Element, 13> rightKeys;
  std::array<Element, 2> shiftLabels;
  std::array<Element, 2> leftFingerLabels;
  std::array<Element, 2> rightFingerLabels;
  std::array<Element, 2> littleFingerLabels;
  Element messageLine;
  Element statusLine;
  Element displayLine;
  Element progressBar;

  MenuItem mainMenu, inputMethodItem, spellingMenu;
  std::array<MenuItem, 5> spellingItems;
  MenuItem spellingSeparator, smAnySpelling;
  MenuItem mainSeparator1, startItem, stopItem, mainSeparator2, quitItem;
  MenuItem modeMenu;
  std::array<MenuItem, 6> modeItems;
  MenuItem displayMenu, enlargeWindowItem, enlargeKeysItem, displaySeparator1, fingerOnlyItem,
      displaySeparator2, nameItem;
  MenuItem helpMenu, howToUseItem, scoringHelpItem, productItem, helpSeparator1, secretItem,
      faqItem, helpSeparator2, recordsItem, progressItem;

  // The top-level menus in menu-bar order; each holds its items (and submenus) as children.
  std::array<MenuItem*, 4> menuBar;

  // Filled rectangles painted on the background, oldest first.
  std::vector<FilledRect> background;

  FocusTarget focusRequest = FocusTarget::None;

  // The advice dialog, open while it has a value; the main window is disabled meanwhile.
  std::optional<AdviceDialogModel> adviceDialog;
  // The records dialog, open while it has a value; the main window stays usable.
  std::optional<RecordsDialogModel> recordsDialog;
  // The progress window, open while it has a value; the main window stays usable.
  std::optional<ProgressDialogModel> progressDialog;

  // Paints on the background as the window itself would.
  void PaintRect(const FilledRect& rect);
};

// Selects option button `index` and deselects its siblings, as the window system does.
void SelectModeButton(MainWindowModel& w, int index);

struct NamedElement {
  std::string_view name;  // as the design names it, arrays with their index: "rightKeys(12)"
  Element* element;
};

// Every element in the order of the window's element list; the first lies on top.
std::vector<NamedElement> ElementList(MainWindowModel& model);

}  // namespace pelko
