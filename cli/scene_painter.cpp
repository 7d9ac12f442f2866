#include "cli/scene_painter.h"

#include <stdexcept>
#include <string>

#include "doc/cs_lock.h"
#include "draw/scene_geometry.h"
#include "platform/gdi/dc.h"
#include "platform/win32/window.h"
#include "platform/win32/window_manage.h"
#include "view/kestrune_view.h"
#include "view/scene_choice.h"

namespace {

// The view never erases its background; this window is only ever painted by the presenter.
LRESULT OffscreenProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ERASEBKGND) return TRUE;
  return DefWindowProc(hWnd, msg, wParam, lParam);
}

// Each live cell's whole box in the cell colour, where cells are so small that the view's outline
// covers them; nothing at larger sizes, nor where the board does not fit at all.
void FillSmallLiveCells(CDC& dc, const BYTE* cells, COLORREF colour, const RECT& rc) {
  const LifeGeometry g = LifeGeometryOf(rc);
  if (g.cw <= 0 || g.ch <= 0 || (g.cw >= kFilledCellBelow && g.ch >= kFilledCellBelow)) return;
  dc.SetWindowOrg(0, 0);  // device coordinates, whatever the painting before left
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (cells[x * kGridSize + y] != 0) dc.FillSolidRect(g.ox + x * g.cw, g.oy + y * g.ch, g.cw, g.ch, colour);
}

}  // namespace

Scene SceneOfTitle(const CString& title) { return SceneModeOfTitle(title) == MODE_LIFE ? Scene::life : Scene::sort; }

const char* SceneName(Scene scene) { return scene == Scene::life ? "Life" : "Sort"; }

ScenePainter::ScenePainter(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    throw std::runtime_error("a scene is 1 to " + std::to_string(kMaxSide) + " pixels a side");
  CREATESTRUCT cs{};
  cs.cx = width;
  cs.cy = height;
  cs.lpszName = "kestrune-cli";
  m_hWnd = platform::CreateWindowRecord(cs, &OffscreenProc, nullptr);
  if (!m_hWnd) throw std::runtime_error("no window could be made for painting");
  RECT rc{0, 0, 0, 0};
  GetClientRect(m_hWnd, &rc);
  if (rc.right != width || rc.bottom != height || !m_draw.Init(m_hWnd)) {
    m_draw.Release();
    DestroyWindow(m_hWnd);
    throw std::runtime_error("the scene could not be prepared for painting");
  }
}

ScenePainter::~ScenePainter() {
  m_draw.Release();
  DestroyWindow(m_hWnd);
}

const platform::Bitmap& ScenePainter::Paint(CKestruneDoc& doc, Scene scene, BOOL showGrid, LiveCells cells) {
  RECT rc{0, 0, 0, 0};
  GetClientRect(m_hWnd, &rc);
  {
    CsLock lock(doc.m_csLock);
    if (scene == Scene::life)
      m_draw.DrawLife(doc.m_cells, doc.m_crLifeColor, &rc, showGrid);
    else
      m_draw.DrawSort(doc.m_nValues, doc.m_crSortColor, &rc);
    HDC fill = nullptr;
    if (scene == Scene::life && cells == LiveCells::filledWhenSmall && SUCCEEDED(m_draw.m_pBack->GetDC(&fill))) {
      // A surface's drawing lands when its device context is given back, before the copy below.
      if (CDC* dc = CDC::FromHandle(fill)) FillSmallLiveCells(*dc, doc.m_cells, doc.m_crLifeColor, rc);
      m_draw.m_pBack->ReleaseDC(fill);
    }
  }
  HDC hdc = nullptr;
  if (FAILED(m_draw.m_pBack->GetDC(&hdc))) throw std::runtime_error("the painted scene could not be read");
  m_frame = *platform::BitmapOfDC(hdc);
  m_draw.m_pBack->ReleaseDC(hdc);
  return m_frame;
}
