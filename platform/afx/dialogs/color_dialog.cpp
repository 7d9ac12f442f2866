/*
 * Runs the colour chooser: DoModal works out a starting colour, offers it to the test seam and, if
 * no test answers, to the toolkit. Only an OK stores a new colour in m_cc. The custom colours are
 * one static array, to which m_cc holds a pointer.
 */
#include "platform/afx/dialogs/color_dialog.h"

#include <algorithm>

#include "platform/afx/dialogs/common_dialog_host.h"
#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/afx/dialogs/modal_seam.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd*) {
  m_cc.Flags = dwFlags;
  m_cc.rgbResult = clrInit;
  m_cc.lpCustColors = GetSavedCustomColors();
  if (clrInit != 0) m_cc.Flags |= CC_RGBINIT;
}

COLORREF* CColorDialog::GetSavedCustomColors() {
  static COLORREF colors[16] = {
      0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
      0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
  };
  return colors;
}

INT_PTR CColorDialog::DoModal() {
  // Without CC_RGBINIT the chooser starts from 0, whatever rgbResult holds.
  const COLORREF start = (m_cc.Flags & CC_RGBINIT) ? m_cc.rgbResult : 0;
  platform::ModalRequest request;
  request.kind = platform::ModalRequest::Kind::kColor;
  request.color = start;
  platform::ModalAnswer answer;
  if (platform::TestAnswersModal(request, answer)) {
    if (answer.result == IDOK) m_cc.rgbResult = answer.color;
    return answer.result == IDOK ? IDOK : IDCANCEL;
  }
  // A separate variable, so that a cancel leaves rgbResult, and with it GetColor, as it was.
  COLORREF chosen = start;
  if (!platform::DialogsToolkit().RunColorDialog(start, m_cc.lpCustColors, chosen)) return IDCANCEL;
  m_cc.rgbResult = chosen;
  return IDOK;
}
