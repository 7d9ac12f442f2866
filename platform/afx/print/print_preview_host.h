#pragma once
// The preview bar and the pages, shown in place of a frame window's client area; the backend
// makes them (print_backend.h). Internal to the platform's printing files; the Qt side is
// qt_print_preview.h.

#include <functional>
#include <memory>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

namespace platform {

struct PreviewButton {
  UINT id = 0;
  CString text;  // with its '&' mnemonic
  CString tip;   // empty: none
};

class PreviewHost {
 public:
  virtual ~PreviewHost() = default;
  // A button posts WM_COMMAND with its id to the frame, as do the preview's keys: Escape
  // (close), Page Down (next page) and Page Up (previous page).
  virtual void SetButtonText(UINT id, const CString& text) = 0;
  virtual void EnableButton(UINT id, bool enabled) = 0;
  // Called with a button's id while the pointer rests on it, and with 0 when it leaves.
  virtual void SetHoverHandler(std::function<void(UINT id)> handler) = 0;
  // Called when the user clicks on the pages.
  virtual void SetClickHandler(std::function<void()> handler) = 0;
  // Lays out `places` places side by side (1 or 2), each holding the page given for it or, for a
  // null one, nothing. Zoom 0 fits the pages into the window; 1 and 2 enlarge them, 2 to the
  // page's own size, with scroll bars where they do not fit.
  virtual void ShowPages(const std::vector<const Bitmap*>& pages, int zoom) = 0;
};

}  // namespace platform
