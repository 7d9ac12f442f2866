#include "doc/calc_buttons.h"

#include "platform/afx/winapp.h"
#include "platform/win32/types.h"

namespace calc_buttons {
namespace {

// Command ids of the five buttons.
constexpr UINT kIdRandomInit = 32773;
constexpr UINT kIdStart = 32774;
constexpr UINT kIdSpeedUp = 32776;
constexpr UINT kIdSlowDown = 32777;
constexpr UINT kIdCellColor = 32779;

// Hides (bHide TRUE) or shows one button of the main frame's toolbar.
void HideToolbarButton(CWnd* pMainWnd, UINT nID, BOOL bHide) {
  // The toolbar belongs to the main frame class, which this library does not see yet; until the
  // frame offers it, a main window receives nothing here.
  (void)pMainWnd;
  (void)nID;
  (void)bHide;
}

// The order in which the buttons are switched, as the program has always sent them.
constexpr int kCount = 5;
constexpr UINT kShowOrder[kCount] = {kIdSpeedUp, kIdSlowDown, kIdCellColor, kIdStart, kIdRandomInit};
constexpr UINT kHideOrder[kCount] = {kIdStart, kIdRandomInit, kIdSpeedUp, kIdSlowDown, kIdCellColor};

void SendAll(const UINT (&order)[kCount], BOOL bHide) {
  CWnd* pMainWnd = AfxGetMainWnd();
  if (pMainWnd == nullptr) return;
  for (UINT nID : order) HideToolbarButton(pMainWnd, nID, bHide);
}

}  // namespace

void ShowAll() { SendAll(kShowOrder, FALSE); }
void HideAll() { SendAll(kHideOrder, TRUE); }

}  // namespace calc_buttons
