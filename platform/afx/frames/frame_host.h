#pragma once
// The MDI client area as the frames see it; the backend supplies it (frames_backend.h).
// Internal to the platform's frame files; the Qt side lives in platform/qt/afx/frames/.

#include <functional>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/win32/window_host.h"

namespace platform {

// The child frames in an MDI client window.
class MdiArea {
 public:
  virtual ~MdiArea() = default;
  // Called with the child window that became active, or null when none is; not for a child being
  // destroyed. Set once by the frame that owns the area.
  virtual void SetActivationHandler(std::function<void(HWND)> handler) = 0;
  // The active child window (the one last activated while the area had any), or null.
  virtual HWND Active() const = 0;
  virtual void Activate(HWND hWndChild) = 0;
  // A child window is being destroyed: activate the one active before it, if any.
  virtual void ChildGoing(HWND hWndChild) = 0;
  // The live child windows, in the order they were made.
  virtual std::vector<HWND> Children() const = 0;
  virtual bool IsMaximized(HWND hWndChild) const = 0;
  virtual bool IsMinimized(HWND hWndChild) const = 0;
  virtual void Cascade() = 0;
  virtual void Tile() = 0;
  // Lines the minimised children up along the bottom.
  virtual void ArrangeIcons() = 0;
};

}  // namespace platform
