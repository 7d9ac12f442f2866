#pragma once
// Toolbar templates: the button layout that a toolbar resource holds beside its bitmap.

#include <vector>

#include "platform/win32/messages.h"
#include "platform/win32/types.h"

namespace platform {

struct ToolBarTemplate {
  WORD version = 1;
  int imageWidth = 0;  // each button's image in the bitmap of the same id, in pixels
  int imageHeight = 0;
  std::vector<UINT> items;  // command ids left to right; ID_SEPARATOR (0) for a separator

  // A loaded button is 7 pixels larger than its image in each direction.
  SIZE ButtonSize() const { return SIZE{imageWidth + 7, imageHeight + 7}; }
  // Buttons take the bitmap's images in order: the image of item index, or -1 for a separator.
  int ImageOf(std::size_t index) const {
    if (index >= items.size() || items[index] == ID_SEPARATOR) return -1;
    int image = 0;
    for (std::size_t i = 0; i < index; ++i)
      if (items[i] != ID_SEPARATOR) ++image;
    return image;
  }
};

}  // namespace platform
