// Printing over Qt's print support: the current printer that Print Setup configures, the print
// dialog, the print preview dialog, and pages drawn onto a QPrinter.
#include <QApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/print/print_setup.h"
#include "platform/afx/print/print_target.h"

namespace platform {
namespace {

// The printer every job starts from; Print Setup changes it for the rest of the process. Made on
// first use, as asking for the system's printers takes a moment.
QPrinter& CurrentPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::ScreenResolution);
  return *printer;
}

class PrinterTarget : public PrintTarget {
 public:
  explicit PrinterTarget(QPrinter* printer) : printer_(printer) {}
  // A job on a printer of its own (a file chosen for this job only).
  explicit PrinterTarget(std::unique_ptr<QPrinter> printer) : owned_(std::move(printer)), printer_(owned_.get()) {}

  SIZE PageSize() const override { return SIZE{printer_->width(), printer_->height()}; }
  bool Begin() override { return painter_.begin(printer_); }
  bool AddPage(const Bitmap& page) override {
    if (!first_ && !printer_->newPage()) return false;
    first_ = false;
    // The pixels are 0x00RRGGBB. Qt's RGB32 wants 0xFF in the top byte, and the preview stores
    // what is drawn to paint it later, so the page goes as an RGB image of its own.
    const QImage image(reinterpret_cast<const uchar*>(page.pixels.data()), page.width, page.height,
                       qsizetype(page.width) * 4, QImage::Format_RGB32);
    painter_.drawImage(QRect(0, 0, page.width, page.height), image.convertToFormat(QImage::Format_RGB888));
    return true;
  }
  void End() override { painter_.end(); }

 private:
  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_;
  QPainter painter_;
  bool first_ = true;
};

// Pages drawn for a test that answered the preview: the observer sees them, nothing is shown.
class PageSizeTarget : public PrintTarget {
 public:
  explicit PageSizeTarget(SIZE size) : size_(size) {}
  SIZE PageSize() const override { return size_; }
  bool Begin() override { return true; }
  bool AddPage(const Bitmap&) override { return true; }
  void End() override {}

 private:
  SIZE size_;
};

std::unique_ptr<QPrinter> PdfPrinter(const CString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromUtf8(LPCTSTR(path)));
  printer->setPageLayout(CurrentPrinter().pageLayout());
  return printer;
}

}  // namespace

std::unique_ptr<PrintTarget> ChoosePrintTarget(bool direct) {
  if (direct) return std::make_unique<PrinterTarget>(&CurrentPrinter());
  ModalRequest request;
  request.kind = ModalRequest::Kind::kPrint;
  request.title = "Print";
  ModalAnswer answer;
  if (AnswerModalForTesting(request, answer)) {
    if (answer.result != IDOK) return nullptr;
    if (answer.path.IsEmpty()) return std::make_unique<PrinterTarget>(&CurrentPrinter());
    return std::make_unique<PrinterTarget>(PdfPrinter(answer.path));
  }
  QPrintDialog dialog(&CurrentPrinter(), QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  auto target = std::make_unique<PrinterTarget>(&CurrentPrinter());
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    target->fromPage = UINT(dialog.fromPage());
    target->toPage = UINT(dialog.toPage());
  }
  return target;
}

void RunPrintPreview(const std::function<void(PrintTarget&)>& render) {
  ModalRequest request;
  request.kind = ModalRequest::Kind::kPrintPreview;
  request.title = "Print Preview";
  ModalAnswer answer;
  if (AnswerModalForTesting(request, answer)) {
    PageSizeTarget target(SIZE{CurrentPrinter().width(), CurrentPrinter().height()});
    render(target);
    return;
  }
  QPrintPreviewDialog dialog(&CurrentPrinter(), QApplication::activeWindow());
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&render](QPrinter* printer) {
    PrinterTarget target(printer);
    render(target);
  });
  dialog.exec();
}

}  // namespace platform

void AfxRunPrintSetupDialog() {
  platform::ModalRequest request;
  request.kind = platform::ModalRequest::Kind::kPrintSetup;
  request.title = "Print Setup";
  platform::ModalAnswer answer;
  if (platform::AnswerModalForTesting(request, answer)) {
    if (answer.result == IDOK && !answer.path.IsEmpty()) {
      QPrinter& printer = platform::CurrentPrinter();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromUtf8(LPCTSTR(answer.path)));
    }
    return;
  }
  QPageSetupDialog dialog(&platform::CurrentPrinter(), QApplication::activeWindow());
  dialog.exec();
}
