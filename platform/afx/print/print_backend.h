#pragma once
// What printing needs of a toolkit: printers, the print and Print Setup dialogs, and the preview's
// host. The portable code reaches it only through PrintToolkit().

#include <memory>
#include <vector>

#include "platform/afx/core/cstring.h"
#include "platform/afx/print/print_preview_host.h"
#include "platform/afx/print/print_target.h"
#include "platform/win32/types.h"

namespace platform {

class PrintBackend {
 public:
  virtual ~PrintBackend() = default;

  // The printer that Print Setup chose, else the system's default printer; null when no printer
  // is installed (and Print Setup chose none).
  virtual std::unique_ptr<PrintTarget> DefaultPrintTarget() = 0;
  // The installed printer of that name; null when there is none.
  virtual std::unique_ptr<PrintTarget> NamedPrintTarget(const CString& name) = 0;
  // The print dialog (modal seam Kind::kPrint: IDOK with a path prints to that PDF file, IDOK
  // without one on the default target). Null when the user cancelled.
  virtual std::unique_ptr<PrintTarget> ChoosePrintTarget() = 0;
  // The installed printers' names, the default one first; empty when none is installed.
  virtual std::vector<CString> PrinterNames() = 0;
  // Whether a job has somewhere to go: a printer is installed, or Print Setup chose a file.
  virtual bool CanPrint() = 0;
  // The Print Setup dialog offering these printers and a PDF file, run modally (modal seam
  // Kind::kPrintSetup: the request's entries are the printers, the one in use selected; IDOK with
  // a path prints later jobs into that PDF file, IDOK with an entry selected on that printer). OK
  // keeps the choice for the rest of the process, Cancel changes nothing.
  virtual void RunPrintSetupDialog(const std::vector<CString>& printers) = 0;

  // The preview bar with these buttons along the top of the frame window's client area and the
  // pages below, covering what the client area held; deleting the host gives it back.
  virtual std::unique_ptr<PreviewHost> CreatePreviewHost(HWND hWndFrame, const std::vector<PreviewButton>& buttons) = 0;
  // The size of a page of the current printer, in the device pixels pages are drawn at.
  virtual SIZE PreviewPageSize() = 0;
};

// The installed backend's printing; ends the program with a message when none is installed.
PrintBackend& PrintToolkit();
void SetPrintBackend(PrintBackend* backend);

}  // namespace platform
