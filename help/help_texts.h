#pragma once

#include <optional>
#include <string>

#include "view/element_model.h"

namespace pelko {

class Trainer;

struct HelpBox {
  std::u16string title;
  std::u16string text;  // line breaks are CR LF
};

// The fixed text behind an item of the help menu; nothing for any other item.
std::optional<HelpBox> HelpBoxFor(MenuId item);

// Shows the item's text in a message box with the information icon and an OK button.
void ShowHelpBox(Trainer& t, MenuId item);

}  // namespace pelko
