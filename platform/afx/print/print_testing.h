#pragma once
// What tests observe and do in print preview.

#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

class CFrameWnd;

namespace platform {

// The print preview a frame's window shows, read from its widgets.
struct PreviewButtonState {
  UINT id = 0;
  CString text;  // with its '&'
  CString tip;
  bool enabled = false;
};
struct PrintPreviewState {
  bool shown = false;            // a preview covers the frame's client area
  bool clientAreaShown = false;  // the client area's own windows (the MDI client) are shown
  bool menuBarShown = false;     // the frame shows its menu bar
  std::vector<PreviewButtonState> buttons;
  std::vector<RECT> pages;  // where the pages are painted in the pages' area, place by place;
                            // an empty rectangle for a place without a page
  SIZE area{0, 0};          // the pages' area: the canvas, larger than its window when zoomed
};
PrintPreviewState PrintPreviewForTesting(CFrameWnd* frame);
// The pages' area as painted.
Bitmap PrintPreviewImageForTesting(CFrameWnd* frame);
// As the user does it: a click on a button (nothing when it is disabled), the pointer coming to
// rest on a button (0: leaving it), a click on the pages, a key ("Escape", "PgDown"). Commands
// arrive as posted messages: the test handles events afterwards. False when there is no preview,
// no such button or no such key.
bool ClickPreviewButtonForTesting(CFrameWnd* frame, UINT id);
bool PointAtPreviewButtonForTesting(CFrameWnd* frame, UINT id);
bool ClickPreviewPagesForTesting(CFrameWnd* frame);
bool PressPreviewKeyForTesting(CFrameWnd* frame, const char* keys);

}  // namespace platform
