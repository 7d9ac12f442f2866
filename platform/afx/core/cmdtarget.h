#pragma once
// Command targets: objects with a message map that commands are routed to, and CCmdUI, through
// which update handlers set the enabled and checked state of a menu item or toolbar button.

#include "platform/afx/core/msgmap.h"
#include "platform/afx/core/object.h"

// Filled by OnCmdMsg when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Offers a command (CN_COMMAND) or a command update (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI)
  // to this target's message map. With pHandlerInfo set, only reports whether a handler exists
  // (and which target has it) without calling it. Derived targets override it to route further.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The entry of this target's map chain for the message (and, for WM_COMMAND, id and code).
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT nID, int nCode) const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  BOOL m_bEnableChanged = FALSE;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked
  virtual void SetText(LPCTSTR lpszText);
  // Called by an update handler that has nothing to say about this item here: the update goes on
  // along the route, as if this target had no handler.
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  BOOL m_bContinueRouting = FALSE;

  // Asks the target (and its route) for an update handler; when none sets the enabled state and
  // bDisableIfNoHandler is set, enables the item exactly when a command handler is reachable.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
