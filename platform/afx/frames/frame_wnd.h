#pragma once
// CFrameWnd: a top-level window with a title, a menu bar, accelerators and an icon from one
// resource id, holding a view in its client area. It routes commands (active view, then itself,
// then the application), refreshes its menu items at idle time through CCmdUI, keeps its caption
// in step with the active document, and closes through its document.

#include <memory>

#include "platform/afx/core/cstring.h"
#include "platform/afx/frames/create_context.h"
#include "platform/afx/frames/wnd.h"
#include "platform/win32/frame_styles.h"

class CControlBar;
class CPrintPreview;
class CDocument;
class CView;

// The control id of a frame's (first) view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

namespace platform {
class FrameMenu;
}
struct CPrintInfo;

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Creates the frame's window from resource nIDResource: the title is the first '\n'-separated
  // field of that string, the menu, accelerators and icon are those of the same id (a missing one
  // is simply absent). pContext, when it names a view class, makes the view (CreateView). The
  // window is not shown yet. FALSE when the window could not be created; the frame has then not
  // deleted itself, so whoever created it with new deletes it.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

  // Creates pContext's view class as the child nID of this frame, attached to pContext's document
  // (CDocument::AddView). The view is owned by its window (it deletes itself when destroyed).
  // Null when the class cannot be created or is no view, or its window fails.
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

  // Gives every view in the frame its initial update (WM_INITIALUPDATE), makes the first view the
  // active one when none is, and with bMakeVisible shows and activates the frame.
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  // Shows the frame (nCmdShow −1: as it was last, else normal) and brings it to the front.
  virtual void ActivateFrame(int nCmdShow = -1);

  CView* GetActiveView() const { return m_pViewActive; }
  // Makes pViewNew (a view in this frame, or null) the one commands go to; with bNotify the old
  // and new views hear of it through OnActivateView.
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  // The active view's document, or null.
  virtual CDocument* GetActiveDocument();
  // The frame whose view is active: this frame, or for an MDI frame its active child (or itself).
  virtual CFrameWnd* GetActiveFrame();

  // Commands go to the active view (which offers them to its document), then to this frame, then
  // to the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // Sets the caption from the title and, with FWS_ADDTOTITLE and bAddToTitle, the active
  // document's title. Documents call it when their title or their number of windows changes.
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  // The frame's own title (the first field of its resource string, or what SetTitle gave).
  void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
  CString GetTitle() const { return m_strTitle; }
  // The caption the window shows now.
  void SetWindowText(LPCTSTR lpszString);
  void GetWindowText(CString& rString) const;

  // Refreshes the enabled and checked state of every menu item through the command route (a
  // command without a reachable handler is disabled) and the caption. WM_IDLEUPDATECMDUI calls it.
  virtual void OnIdleUpdateCmdUI();

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // Control bars (frame_bars.cpp). Docking is allowed on the sides in dwDockStyle (CBRS_ALIGN_
  // bits); DockControlBar docks pBar, which must allow docking too, on the side of its style
  // (the top when it names none). GetControlBar finds the bar that is child window nID.
  void EnableDocking(DWORD dwDockStyle);
  void DockControlBar(CControlBar* pBar);
  CControlBar* GetControlBar(UINT nID);
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
  // The status bar's message pane shows lpszText, or the prompt of command nID.
  void SetMessageText(LPCTSTR lpszText);
  void SetMessageText(UINT nID);
  // A command's prompt: the text before the newline of its string; empty without one.
  virtual void GetMessageString(UINT nID, CString& rMessage) const;

  // Print preview (print_preview.h) in this frame: the pages of pView's job pInfo in place of the
  // client area; nothing when one already runs. Ending it gives the frame back as it was.
  void StartPrintPreview(CView* pView, std::unique_ptr<CPrintInfo> pInfo);
  void EndPrintPreview();
  CPrintPreview* GetPrintPreview() const { return m_pPreview.get(); }

  // Which of its document's windows this is: 0 when it is the only one, 1, 2, … when the document
  // has several (the caption then ends in ":n"), −1 before the document has counted. The document
  // sets it (UpdateFrameCounts) and then calls OnUpdateFrameTitle.
  int m_nWindow = -1;
  // The resource id the frame was loaded from (its menu, accelerators and icon).
  UINT m_nIDHelp = 0;

 protected:
  // WM_CREATE: makes the client area's contents (OnCreateClient) from the creation context.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // Makes the view named by pContext; an MDI frame makes its MDI client area instead.
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  // WM_CLOSE: during print preview ends the preview and nothing else. Otherwise asks the active
  // document whether the frame may close (CanCloseFrame); the last
  // frame of a document closes the document (which destroys the frame), any other frame is
  // destroyed. The application's main frame first closes every document; its destruction ends
  // the application's event loop.
  void OnClose();
  // Deletes the frame once its window is gone (frames live on the heap), except while LoadFrame
  // is still creating it.
  void PostNcDestroy() override;
  // Frames live in a main-window widget with a menu bar.
  platform::WindowHost* CreateHost(const CREATESTRUCT& cs) override;
  // Before the application's main frame closes: asks the application to save and close every
  // document; FALSE when one must stay open.
  virtual BOOL CloseDocumentWindows();
  // Whether nID may run now: its update handler enables it, or, without one, a handler is
  // reachable. What the menu item shows and what an accelerator obeys.
  bool IsCommandEnabled(UINT nID);
  // The frame title resource nIDResource gives: the first '\n'-separated field of its string.
  static CString FrameTitleOf(UINT nIDResource);

  // Shows menu nIDMenu (0: none) with accelerator table nIDAccel in this frame's window.
  void ShowMenu(UINT nIDMenu, UINT nIDAccel);
  // The File menu's recent files follow the application's list.
  void RefreshRecentFiles();
  // The frame's menu resource, 0 when it has none; an MDI frame shows its active child's instead.
  UINT m_nIDMenu = 0;
  // The menu bar and shortcuts of this frame's window; null for frames shown inside another
  // (MDI children).
  platform::FrameMenu* Menu() const { return m_pMenu; }

  CString m_strTitle;
  CView* m_pViewActive = nullptr;
  DWORD m_dwStyle = 0;      // the style the window was created with (FWS_ADDTOTITLE)
  bool m_bLoading = false;  // LoadFrame is creating the window: a failure must not delete the frame
  DWORD m_dwDockStyle = 0;  // the sides control bars may dock on

  // ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR show or hide the bar with that id, checked while it is
  // shown; a frame without the bar leaves the command to the rest of the route.
  BOOL OnBarCheck(UINT nID);
  void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
  // The status bar's CAP, NUM and SCRL panes show their text while their lock key is on.
  void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
  // WM_MENUSELECT: the highlighted item's prompt, or the idle text once the menu closes.
  LRESULT OnMenuSelectMsg(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  LRESULT OnCloseMsg(WPARAM, LPARAM);
  LRESULT OnIdleUpdateMsg(WPARAM, LPARAM);
  bool IsLastFrameOf(CDocument* pDoc) const;

  // The preview's commands, while one runs; FALSE for any other command.
  BOOL OnPreviewCommand(UINT nID, int nCode, void* pExtra);

  platform::FrameMenu* m_pMenu = nullptr;  // owned by the window's host
  std::unique_ptr<CPrintPreview> m_pPreview;
};
