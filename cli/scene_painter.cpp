#include "cli/scene_painter.h"

#include <stdexcept>
#include <string>

#include "doc/cs_lock.h"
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

const platform::Bitmap& ScenePainter::Paint(CKestruneDoc& doc, Scene scene, BOOL showGrid) {
  RECT rc{0, 0, 0, 0};
  GetClientRect(m_hWnd, &rc);
  {
    CsLock lock(doc.m_csLock);
    if (scene == Scene::life)
      m_draw.DrawLife(doc.m_cells, doc.m_crLifeColor, &rc, showGrid);
    else
      m_draw.DrawSort(doc.m_nValues, doc.m_crSortColor, &rc);
  }
  HDC hdc = nullptr;
  if (FAILED(m_draw.m_pBack->GetDC(&hdc))) throw std::runtime_error("the painted scene could not be read");
  m_frame = *platform::BitmapOfDC(hdc);
  m_draw.m_pBack->ReleaseDC(hdc);
  return m_frame;
}
