/*
 * Ties a toolbar window to its toolkit host, which holds the buttons. CreateEx must come first, as
 * LoadToolBar fails without a host. On each update, OnUpdateCmdUI reads the item ids from the
 * host, sends one ToolCmdUI per button along the command route and writes the outcome back. Hiding
 * a button travels from CToolBarCtrl as a window message to OnHideButton, and hovering comes from
 * the host to OnHover.
 */
#include "platform/afx/bars/tool_bar.h"

#include "platform/afx/bars/bars_backend.h"
#include "platform/afx/bars/control_bar_host.h"
#include "platform/afx/bars/control_bar_testing.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/resources/resources.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
  ON_MESSAGE(TB_HIDEBUTTON, &CToolBar::OnHideButton)
END_MESSAGE_MAP()

namespace {

// Collects what the update handlers along the route set for one button.
class ToolCmdUI : public CCmdUI {
 public:
  ToolCmdUI(UINT nID, UINT nIndex) {
    m_nID = nID;
    m_nIndex = nIndex;
  }
  void Enable(BOOL bOn) override {
    enabled = bOn != FALSE;
    // The base call sets m_bEnableChanged. Without it DoUpdate would take the state as unset and
    // could overwrite the handler's choice with its own search for a command handler.
    CCmdUI::Enable(bOn);
  }
  void SetCheck(int nCheck) override { checked = nCheck != 0; }

  // A new object is made for each button and update, so a handler that never calls SetCheck leaves
  // its button unchecked.
  bool enabled = true;
  bool checked = false;
};

// The tooltip of a command: the text after the newline of its string.
CString TipOf(UINT nID) {
  CString tip;
  // Field 1 is the part after the first newline: "Open a file\nOpen" gives "Open". A command
  // without a string gets an empty tip.
  if (const std::string* text = platform::FindString(nID)) AfxExtractSubString(tip, text->c_str(), 1, '\n');
  return tip;
}

}  // namespace

namespace platform {
ToolBarMessageObserver& detail::ToolBarMessageTestObserver() {
  static ToolBarMessageObserver observer;
  return observer;
}
}  // namespace platform

BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide) {
  return BOOL(::SendMessage(m_hWnd, TB_HIDEBUTTON, WPARAM(nID), LPARAM(bHide ? 1 : 0)));
}

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() = default;

platform::WindowHost* CToolBar::CreateHost(const CREATESTRUCT&) { return platform::BarsToolkit().CreateToolBarHost(); }

platform::ToolBarHost* CToolBar::ToolBarHost() const { return dynamic_cast<platform::ToolBarHost*>(BarHost()); }

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
  if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
  m_dwCtrlStyle = dwCtrlStyle;
  m_dwStyle = dwStyle & ~(WS_CHILD | WS_VISIBLE);
  // The buttons sit flush in the bar (the borders of a flat bar are drawn by the toolkit).
  if (!CWnd::CreateEx(0, nullptr, nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID)) return FALSE;
  m_ctrl.m_hWnd = m_hWnd;
  if (platform::ToolBarHost* host = ToolBarHost()) {
    // The handler captures this, so it may run only while the bar exists.
    host->SetHoverHandler([this](UINT id) { OnHover(id); });
    const DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    if (align) host->DockAt(align);
  }
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  platform::ToolBarHost* host = ToolBarHost();
  const platform::ToolBarTemplate* layout = platform::FindToolBar(nIDResource);
  if (!host || !layout) return FALSE;
  // The flag is captured by value, so a later change of m_dwStyle does not reach the lookup passed
  // here.
  const bool tips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
  return host->Load(*layout, nIDResource, [tips](UINT id) { return tips ? TipOf(id) : CString(); });
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) {
  platform::ToolBarHost* host = ToolBarHost();
  if (!host) return;
  // The loop walks its own copy of the list, so a handler that changes the buttons cannot
  // invalidate the iteration.
  const std::vector<UINT> items = host->Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == ID_SEPARATOR) continue;
    // The index counts separators too: in a button, separator, button row the second button has
    // index 2.
    ToolCmdUI ui(items[i], UINT(i));
    ui.DoUpdate(pTarget, bDisableIfNoHandler);
    host->SetButtonState(items[i], ui.enabled, ui.checked);
  }
}

LRESULT CToolBar::OnHideButton(WPARAM wParam, LPARAM lParam) {
  platform::ToolBarHost* host = ToolBarHost();
  const bool hide = LOWORD(std::uintptr_t(lParam)) != 0;
  // The observer hears of the message before the host acts, even when no such button exists.
  if (const auto& observer = platform::detail::ToolBarMessageTestObserver()) observer(m_hWnd, UINT(wParam), hide);
  return host && host->HideButton(UINT(wParam), hide);
}

void CToolBar::OnHover(UINT nID) {
  if (!(m_dwStyle & CBRS_FLYBY)) return;
  if (CFrameWnd* frame = GetDockingFrame()) frame->SetMessageText(nID ? nID : AFX_IDS_IDLEMESSAGE);
}
