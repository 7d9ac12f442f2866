// Toolbar 128: the button layout over bitmap 128, one 24 x 24 image per button in order.

#include "platform/afx/resources/resources.h"
#include "platform/win32/messages.h"
#include "res/resource.h"

namespace {

// Images go by position among the buttons, not by command id, and separators take none.
// ID_FILE_SAVE therefore uses the third image and ID_OPEN_LIFE, after the separator, the fourth.
// The 14 buttons need 14 images, ending with ID_APP_ABOUT. Adding, removing or moving a button
// means the same change in the bitmap, or the buttons after it show the wrong pictures; separators
// can be moved freely.
const platform::ResourceRegistration registration([] {
  platform::RegisterToolBar(IDR_LIFETYPE, {1,
                                           24,
                                           24,
                                           {
                                               ID_FILE_NEW,
                                               ID_FILE_OPEN,
                                               ID_FILE_SAVE,
                                               ID_SEPARATOR,
                                               ID_OPEN_LIFE,
                                               ID_OPEN_SORT,
                                               ID_SEPARATOR,
                                               ID_RANDOM_INIT,
                                               ID_START,
                                               ID_STOP,
                                               ID_CLEAR_ALL,
                                               ID_SHOW_GRID,
                                               ID_SEPARATOR,
                                               ID_SLOW_DOWN,
                                               ID_SPEED_UP,
                                               ID_CELL_COLOR,
                                               ID_SEPARATOR,
                                               ID_APP_ABOUT,
                                           }});
});

}  // namespace
