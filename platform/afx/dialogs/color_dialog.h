#pragma once
// CColorDialog: the modal colour chooser. It starts from an initial colour (preselected when it
// is not 0) and offers sixteen custom colours, which are kept for the whole run of the program and
// shared by every colour dialog. It first offers itself to the modal test seam (Kind::kColor,
// with the starting colour).

#include "platform/win32/messages.h"
#include "platform/win32/types.h"

class CWnd;

constexpr DWORD CC_RGBINIT = 0x00000001;   // rgbResult is the colour selected at first
constexpr DWORD CC_FULLOPEN = 0x00000002;  // the custom-colour part is shown expanded

struct CHOOSECOLOR {
  DWORD Flags;
  COLORREF rgbResult;      // the starting colour, then the chosen one
  COLORREF* lpCustColors;  // sixteen custom colours
};

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
  virtual ~CColorDialog() = default;

  // IDOK with a colour chosen, or IDCANCEL.
  virtual INT_PTR DoModal();
  // The chosen colour after IDOK (the starting one before).
  COLORREF GetColor() const { return m_cc.rgbResult; }
  // The sixteen custom colours, white at first; the dialog reads and updates them.
  static COLORREF* GetSavedCustomColors();

  CHOOSECOLOR m_cc;
};
