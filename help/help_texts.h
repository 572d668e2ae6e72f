// help/, above view/: the help menu's texts.
#pragma once

#include <optional>
#include <string>

#include "view/element_model.h"

namespace pelko {

struct HelpBox {
  std::u16string title;
  std::u16string text;  // line breaks are CR LF
};

// The fixed text behind an item of the help menu; nothing for any other item.
std::optional<HelpBox> HelpBoxFor(MenuId item);

}  // namespace pelko
