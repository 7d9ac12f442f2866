#include "doc/calc_buttons.h"

#include <algorithm>
#include <iterator>

#include "platform/afx/app/winapp.h"
#include "platform/afx/bars/tool_bar.h"
#include "platform/afx/frames/frame_wnd.h"

namespace calc_buttons {
namespace {

// The order in which the buttons are switched, as the program has always sent them: each order
// holds every button once.
constexpr int kCount = int(std::size(kButtons));
constexpr UINT kShowOrder[kCount] = {ID_SPEED_UP, ID_SLOW_DOWN, ID_CELL_COLOR, ID_START, ID_RANDOM_INIT};
constexpr UINT kHideOrder[kCount] = {ID_START, ID_RANDOM_INIT, ID_SPEED_UP, ID_SLOW_DOWN, ID_CELL_COLOR};

constexpr bool HoldsEveryButtonOnce(const UINT (&order)[kCount]) {
  for (UINT button : kButtons)
    if (std::count(std::begin(order), std::end(order), button) != 1) return false;
  return true;
}
static_assert(HoldsEveryButtonOnce(kShowOrder) && HoldsEveryButtonOnce(kHideOrder));

// The main frame's toolbar, found as the frame's control bar AFX_IDW_TOOLBAR; null while there
// is no main window or it has no toolbar.
CToolBar* MainToolBar() {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  return frame ? dynamic_cast<CToolBar*>(frame->GetControlBar(AFX_IDW_TOOLBAR)) : nullptr;
}

void SendAll(const UINT (&order)[kCount], BOOL bHide) {
  CToolBar* toolBar = MainToolBar();
  if (toolBar == nullptr) return;
  for (UINT nID : order) toolBar->GetToolBarCtrl().HideButton(int(nID), bHide);
}

}  // namespace

void ShowAll() { SendAll(kShowOrder, FALSE); }
void HideAll() { SendAll(kHideOrder, TRUE); }

}  // namespace calc_buttons
