#pragma once
// The Qt backend: every area of the platform's toolkit side, implemented on Qt Widgets. Each
// area's methods are defined in the Qt files of that area (platform/qt/win32/, afx/...). This
// header includes no Qt, so that a main or a test backend can make and decorate it.

#include "platform/afx/backend/backend.h"

namespace platform::qt {

class QtWin32Backend final : public Win32Backend {
 public:
  WindowHost* CreatePlainHost() override;
  bool OnUiThread() override;
  void PostToUiThread(std::function<void()> work) override;
  bool StartTimer(UINT elapseMs, std::uint64_t serial) override;
  void StopTimer(std::uint64_t serial) override;
  void PostQuit(int nExitCode) override;
  SIZE ScreenSize() override;
  void ShowCursorOver(HWND hWnd, const HCURSOR__* cursor) override;
  COLORREF SysColor(int nIndex) override;
  bool IsKeyLocked(int nVirtKey) override;
};

class QtAppBackend final : public afx::AppBackend {
 public:
  std::optional<CString> ReadProfileValue(const afx::ProfileLocation& where, const CString& section,
                                          const CString& entry) override;
  BOOL WriteProfileValue(const afx::ProfileLocation& where, const CString& section, const CString& entry,
                         const CString& value) override;
  BOOL RemoveProfileValue(const afx::ProfileLocation& where, const CString& section, const CString& entry) override;
  BOOL RemoveProfileSection(const afx::ProfileLocation& where, const CString& section) override;
  int RunEventLoop(const std::function<void()>& onIdle) override;
};

class QtFramesBackend final : public FramesBackend {
 public:
  WindowHost* CreateFrameHost() override;
  WindowHost* CreateMdiClientHost() override;
  WindowHost* CreateMdiChildHost() override;
  void SetWindowCaption(HWND hWnd, const CString& caption) override;
  CString WindowCaption(HWND hWnd) override;
  void SetWindowIcon(HWND hWnd, UINT iconId) override;
  void BringWindowToFront(HWND hWnd) override;
  FrameMenu* FrameMenuOf(HWND hWnd) override;
  MdiArea* MdiAreaOf(HWND hWndMDIClient) override;
};

class QtBarsBackend final : public BarsBackend {
 public:
  ToolBarHost* CreateToolBarHost() override;
  StatusBarHost* CreateStatusBarHost() override;
};

class QtDialogsBackend final : public DialogsBackend {
 public:
  WindowHost* CreateDialogHost(const DialogTemplate& dialog, HWND hWndOwner) override;
  int RunModalDialog(HWND hWnd) override;
  void EndModalDialog(HWND hWnd, int nResult) override;
  int RunMessageBox(const MessageBoxCall& call) override;
  bool RunColorDialog(COLORREF start, COLORREF* customColors, COLORREF& chosen) override;
  bool RunFileDialog(const FileDialogParams& params, CString& path) override;
  bool RunNewTypeDialog(const CString& title, const std::vector<CString>& names, int& selected) override;
  bool RunSelectWindowDialog(const CString& title, const std::vector<CString>& captions, int& selected) override;
};

class QtPrintBackend final : public PrintBackend {
 public:
  std::unique_ptr<PrintTarget> DefaultPrintTarget() override;
  std::unique_ptr<PrintTarget> NamedPrintTarget(const CString& name) override;
  std::unique_ptr<PrintTarget> ChoosePrintTarget() override;
  std::vector<CString> PrinterNames() override;
  bool CanPrint() override;
  void RunPrintSetupDialog(const std::vector<CString>& printers) override;
  std::unique_ptr<PreviewHost> CreatePreviewHost(HWND hWndFrame, const std::vector<PreviewButton>& buttons) override;
  SIZE PreviewPageSize() override;

  // For a backend that puts printers of its own in place of the system's (the tests' fakes):
  // whether Print Setup chose a file to print to, which then stands for the default printer; the
  // printer it chose;
  // a job printed into a PDF file at the current page settings; and going back to the system's
  // default printer, forgetting what Print Setup chose.
  bool PrintSetupChoseFile();
  // The printer Print Setup chose (empty: the default one), installed or not.
  CString ChosenPrinter();
  std::unique_ptr<PrintTarget> FileTarget(const CString& pdfPath);
  void ResetPrinter();
};

// The whole backend. Making one touches no Qt: the Qt application may come before or after it,
// but must exist before the platform is used.
class QtBackend final : public Backend {
 public:
  Win32Backend& Win32() override { return m_win32; }
  afx::AppBackend& App() override { return m_app; }
  FramesBackend& Frames() override { return m_frames; }
  BarsBackend& Bars() override { return m_bars; }
  DialogsBackend& Dialogs() override { return m_dialogs; }
  PrintBackend& Print() override { return m_print; }
  // The Qt printing itself, with what a decorator standing its own printers in needs.
  QtPrintBackend& QtPrint() { return m_print; }

 private:
  QtWin32Backend m_win32;
  QtAppBackend m_app;
  QtFramesBackend m_frames;
  QtBarsBackend m_bars;
  QtDialogsBackend m_dialogs;
  QtPrintBackend m_print;
};

}  // namespace platform::qt
