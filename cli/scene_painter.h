#pragma once
// The program's own painting of a document, off the screen: a window of the chosen client size
// that is never shown, with the presenter a view of that size has, painted as the view's OnDraw
// paints it. What Paint returns is therefore pixel for pixel what such a view shows.

#include "doc/kestrune_doc.h"
#include "draw/directx_draw.h"
#include "platform/afx/core/cstring.h"
#include "platform/gdi/bitmap.h"
#include "platform/win32/types.h"

enum class Scene { life, sort };

// How live cells are painted: as the view paints them (an outlined ellipse), or, where a cell is
// smaller than kFilledCellBelow pixels a side and its outline would hide its colour, as filled
// squares of the cell colour over the view's painting (for thumbnails).
enum class LiveCells { asTheView, filledWhenSmall };
inline constexpr int kFilledCellBelow = 6;

// The scene a view chooses for a document of this title: Sort for a title beginning "Sort".
Scene SceneOfTitle(const CString& title);
const char* SceneName(Scene scene);

class ScenePainter {
 public:
  // Sizes of 1 to kMaxSide pixels a side. Raises std::runtime_error when the window or its
  // presenter cannot be made. User-interface thread only (where the toolkit runs).
  ScenePainter(int width, int height);
  ~ScenePainter();
  ScenePainter(const ScenePainter&) = delete;
  ScenePainter& operator=(const ScenePainter&) = delete;

  // Paints the scene into the back buffer under the document's lock, the grid lines when showGrid
  // is set, and returns a copy of the back buffer, valid until the next call.
  const platform::Bitmap& Paint(CKestruneDoc& doc, Scene scene, BOOL showGrid, LiveCells cells = LiveCells::asTheView);

  static constexpr int kMaxSide = 8192;

 private:
  HWND m_hWnd = nullptr;
  CDirectXDraw m_draw;
  platform::Bitmap m_frame;
};
