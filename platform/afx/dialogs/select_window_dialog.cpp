/*
 * Lets the user pick a window from a list of captions and activates it. OnWindowMore builds the
 * captions in the same order as the window handles, so the index that SelectWindowDialog returns
 * serves for both lists.
 */
#include "platform/afx/dialogs/select_window_dialog.h"

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/frames/mdi_child_wnd.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/resources/framework_strings.h"

namespace platform {

int SelectWindowDialog(const std::vector<CString>& captions, int selected) {
  ModalRequest request;
  request.kind = ModalRequest::Kind::kSelectWindow;
  AfxLoadString(AFX_IDS_SELECT_WINDOW, request.title);
  request.entries = captions;
  request.selected = selected;

  int chosen = selected;
  ModalAnswer answer;
  if (TestAnswersModal(request, answer)) {
    if (answer.result != IDOK) return -1;
    chosen = answer.selected;
  } else if (!DialogsToolkit().RunSelectWindowDialog(request.title, captions, chosen)) {
    return -1;
  }
  // An OK with nothing selected, or an index outside the list, counts as a cancel: with three
  // captions only 0 to 2 pass.
  return chosen >= 0 && std::size_t(chosen) < captions.size() ? chosen : -1;
}

}  // namespace platform

// The Window menu's "More Windows...", which this dialog serves.
void CMDIFrameWnd::OnWindowMore() {
  const std::vector<HWND> children = ListedChildren();
  std::vector<CString> captions;
  int active = -1;
  for (HWND hWnd : children) {
    // The size before the push is the index this caption will get; for the third window it is 2.
    // With no active child it stays −1.
    if (m_pActiveChild && hWnd == m_pActiveChild->m_hWnd) active = int(captions.size());
    captions.push_back(CaptionOf(hWnd));
  }
  const int chosen = platform::SelectWindowDialog(captions, active);
  // A window may have gone while the dialog was open, so its handle is checked again before use.
  if (chosen >= 0 && std::size_t(chosen) < children.size() && ::IsWindow(children[std::size_t(chosen)]))
    ActivateListed(children[std::size_t(chosen)]);
}
