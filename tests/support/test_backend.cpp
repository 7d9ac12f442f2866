// The tests' backend: decorators of the Qt backend's window system and printing; the other areas
// are the Qt backend's own.
#include "support/test_backend.h"

#include <memory>
#include <mutex>

#include "platform/afx/backend/backend.h"
#include "platform/qt/qt_backend.h"

namespace testing_support {
namespace {

// Forwards to the Qt window system except in StartTimer and IsKeyLocked, where a test's setting
// can take over. It only borrows inner, which must outlive it.
class TestWin32 final : public platform::Win32Backend {
 public:
  explicit TestWin32(platform::Win32Backend& inner) : m_inner(inner) {}

  platform::WindowHost* CreatePlainHost() override { return m_inner.CreatePlainHost(); }
  bool OnUiThread() override { return m_inner.OnUiThread(); }
  void PostToUiThread(std::function<void()> work) override { m_inner.PostToUiThread(std::move(work)); }
  bool StartTimer(UINT elapseMs, std::uint64_t serial) override {
    // The flag is tested first, so while it is set the inner backend is not asked and no real
    // timer is left running.
    return !m_timerFails && m_inner.StartTimer(elapseMs, serial);
  }
  void StopTimer(std::uint64_t serial) override { m_inner.StopTimer(serial); }
  void PostQuit(int nExitCode) override { m_inner.PostQuit(nExitCode); }
  SIZE ScreenSize() override { return m_inner.ScreenSize(); }
  void ShowCursorOver(HWND hWnd, const HCURSOR__* cursor) override { m_inner.ShowCursorOver(hWnd, cursor); }
  COLORREF SysColor(int nIndex) override { return m_inner.SysColor(nIndex); }
  bool IsKeyLocked(int nVirtKey) override {
    // The source is copied under the lock and called after the lock is released, so a source that
    // itself calls SetKeyLockSource does not deadlock, and one replaced meanwhile stays valid for
    // this call.
    KeyLockSource source;
    {
      std::lock_guard hold(m_sourceLock);
      source = m_keyLockSource;
    }
    return source ? source(nVirtKey) : m_inner.IsKeyLocked(nVirtKey);
  }

  void SetTimerFails(bool fail) { m_timerFails = fail; }
  void SetKeyLockSource(KeyLockSource source) {
    std::lock_guard hold(m_sourceLock);
    m_keyLockSource = std::move(source);
  }

 private:
  platform::Win32Backend& m_inner;
  bool m_timerFails = false;  // timers start on the user-interface thread only
  std::mutex m_sourceLock;
  KeyLockSource m_keyLockSource;
};

// Stands between the toolkit and Qt printing. m_fakes has three states: nullopt passes questions
// about printers to Qt, an empty list means no printers, and a filled list replaces the system's
// printers with PDF files.
class TestPrint final : public platform::PrintBackend {
 public:
  explicit TestPrint(platform::qt::QtPrintBackend& inner) : m_inner(inner) {}

  std::unique_ptr<platform::PrintTarget> DefaultPrintTarget() override {
    // A file chosen in Print Setup wins over the fake printers, even over an empty list, so this
    // test must come before the empty check.
    if (!m_fakes || m_inner.PrintSetupChoseFile()) return m_inner.DefaultPrintTarget();
    if (m_fakes->empty()) return nullptr;
    // With fakes A and B, choosing B in Print Setup prints to B's file; a choice that matches
    // neither falls through to A, the first.
    for (const FakePrinter& fake : *m_fakes)
      if (fake.name == m_inner.ChosenPrinter()) return m_inner.FileTarget(fake.pdfPath);
    return m_inner.FileTarget(m_fakes->front().pdfPath);
  }
  std::unique_ptr<platform::PrintTarget> NamedPrintTarget(const CString& name) override {
    if (!m_fakes) return m_inner.NamedPrintTarget(name);
    // Unlike the default target, an unknown name has no fallback: the caller gets null.
    for (const FakePrinter& fake : *m_fakes)
      if (fake.name == name) return m_inner.FileTarget(fake.pdfPath);
    return nullptr;
  }
  std::unique_ptr<platform::PrintTarget> ChoosePrintTarget() override { return m_inner.ChoosePrintTarget(); }
  std::vector<CString> PrinterNames() override {
    if (!m_fakes) return m_inner.PrinterNames();
    std::vector<CString> names;
    for (const FakePrinter& fake : *m_fakes) names.emplace_back(fake.name);
    return names;
  }
  // Has to agree with DefaultPrintTarget: with an empty list, printing is possible only when Print
  // Setup chose a file.
  bool CanPrint() override { return m_fakes ? !m_fakes->empty() || m_inner.PrintSetupChoseFile() : m_inner.CanPrint(); }
  void RunPrintSetupDialog(const std::vector<CString>& printers) override { m_inner.RunPrintSetupDialog(printers); }
  std::unique_ptr<platform::PreviewHost> CreatePreviewHost(
      HWND hWndFrame, const std::vector<platform::PreviewButton>& buttons) override {
    return m_inner.CreatePreviewHost(hWndFrame, buttons);
  }
  SIZE PreviewPageSize() override { return m_inner.PreviewPageSize(); }

  void SetInstalledPrinters(std::optional<std::vector<FakePrinter>> printers) {
    m_fakes = std::move(printers);
    // Only nullopt resets Qt's printer choice. Swapping one list for another keeps it, so a
    // printer chosen earlier still applies if the new list has its name.
    if (!m_fakes) m_inner.ResetPrinter();
  }

 private:
  platform::qt::QtPrintBackend& m_inner;
  std::optional<std::vector<FakePrinter>> m_fakes;
};

// Owns the Qt backend and hands out the decorators for windows and printing. TestWindows and
// TestPrinters return the same two objects by their concrete types, so that the free setters can
// reach what the interfaces lack.
class TestBackend final : public platform::Backend {
 public:
  TestBackend() : m_win32(m_qt.Win32()), m_print(m_qt.QtPrint()) {}

  platform::Win32Backend& Win32() override { return m_win32; }
  afx::AppBackend& App() override { return m_qt.App(); }
  platform::FramesBackend& Frames() override { return m_qt.Frames(); }
  platform::BarsBackend& Bars() override { return m_qt.Bars(); }
  platform::DialogsBackend& Dialogs() override { return m_qt.Dialogs(); }
  platform::PrintBackend& Print() override { return m_print; }

  TestWin32& TestWindows() { return m_win32; }
  TestPrint& TestPrinters() { return m_print; }

 private:
  // Must stay declared before the decorators: they are built from references into it and are
  // destroyed before it.
  platform::qt::QtBackend m_qt;
  TestWin32 m_win32;
  TestPrint m_print;
};

// The one slot for the backend, filled and emptied by TestBackendInstallation; it is null outside
// that object's life.
std::unique_ptr<TestBackend>& Installed() {
  static std::unique_ptr<TestBackend> backend;
  return backend;
}

// Dereferences the slot unchecked, so the setters may be called only while a
// TestBackendInstallation lives.
TestBackend& Current() { return *Installed(); }

}  // namespace

void SetTimerFails(bool fail) { Current().TestWindows().SetTimerFails(fail); }
void SetKeyLockSource(KeyLockSource source) { Current().TestWindows().SetKeyLockSource(std::move(source)); }
void SetInstalledPrinters(std::optional<std::vector<FakePrinter>> printers) {
  Current().TestPrinters().SetInstalledPrinters(std::move(printers));
}

TestBackendInstallation::TestBackendInstallation() {
  // The slot is filled first because the platform is given a reference to the object in it.
  Installed() = std::make_unique<TestBackend>();
  platform::InstallBackend(*Installed());
}

TestBackendInstallation::~TestBackendInstallation() {
  // Uninstalled before it is destroyed, so the platform is not left referring to a dead backend.
  platform::UninstallBackend();
  Installed().reset();
}

}  // namespace testing_support
