/*
 * Finds handlers in chained message maps and drives command updates through them. DoUpdate sends
 * the CCmdUI through OnCmdMsg, which calls the entry chosen by FindMessageEntry. The flags in
 * CCmdUI carry the handler's answers back: whether it set the enabled state and whether routing
 * should go on.
 */
#include "platform/afx/core/cmdtarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
const AFX_MSGMAP_ENTRY g_emptyEntries[] = {{0, 0, 0, 0, nullptr}};
const AFX_MSGMAP* NoBaseMap() { return nullptr; }
const AFX_MSGMAP g_cmdTargetMap = {&NoBaseMap, &g_emptyEntries[0]};
}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &g_cmdTargetMap; }
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT nID, int nCode) const {
  // The search starts at the most derived map, so a derived class's entry wins over a matching one
  // in its base.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap()) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (e->nMessage != message) continue;
      if (message != WM_COMMAND) return e;
      if (e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nID, nCode);
  if (!entry) return FALSE;
  if (pHandlerInfo) {
    pHandlerInfo->pTarget = this;
    return TRUE;
  }
  if (nCode == CN_UPDATE_COMMAND_UI) {
    auto* ui = static_cast<CCmdUI*>(pExtra);
    // One CCmdUI may visit several targets; a TRUE left by an earlier one would make this handler
    // seem to decline.
    ui->m_bContinueRouting = FALSE;
    entry->pfn(this, AFX_MSGCALL{WM_COMMAND, WPARAM(nID), 0, pExtra});
    return !ui->m_bContinueRouting;
  }
  // A handler that may decline (ON_COMMAND_EX) answers FALSE to let the route go on.
  return entry->pfn(this, AFX_MSGCALL{WM_COMMAND, WPARAM(nID), 0, pExtra}) != 0;
}

void CCmdUI::Enable(BOOL) { m_bEnableChanged = TRUE; }
void CCmdUI::SetCheck(int) {}
void CCmdUI::SetText(LPCTSTR) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
  m_bEnableChanged = FALSE;
  BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  if (bDisableIfNoHandler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    // Passing info turns this into a question; with a null pointer the command itself would run.
    BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
    Enable(hasHandler);
  }
  return handled;
}
