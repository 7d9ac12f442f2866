// Printing over Qt's print support: the current printer that Print Setup configures, the print
// dialog, the installed printers, and pages drawn onto a QPrinter.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/afx/dialogs/modal_seam.h"
#include "platform/afx/print/print_preview_host.h"
#include "platform/afx/print/print_target.h"
#include "platform/qt/qt_backend.h"

namespace platform {
namespace {

// The printer every job starts from; Print Setup changes it for the rest of the process. Made on
// first use, as asking for the system's printers takes a moment. It is never deleted: Qt's print
// support may be gone by the time static objects are.
QPrinter*& CurrentPrinterSlot() {
  static QPrinter* printer = nullptr;
  return printer;
}
QPrinter& CurrentPrinter() {
  QPrinter*& printer = CurrentPrinterSlot();
  if (printer == nullptr) printer = new QPrinter(QPrinter::ScreenResolution);
  return *printer;
}

// The printer Print Setup chose by name; empty for the system's default one.
QString& ChosenPrinterSlot() {
  static QString name;
  return name;
}

// Print Setup chose a file to print to: it stands for a printer of its own.
bool PrintsToChosenFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

class PrinterTarget : public PrintTarget {
 public:
  explicit PrinterTarget(QPrinter* printer) : m_printer(printer) {}
  // A job on a printer of its own (a file chosen for this job only).
  explicit PrinterTarget(std::unique_ptr<QPrinter> printer) : m_owned(std::move(printer)), m_printer(m_owned.get()) {}

  SIZE PageSize() const override { return SIZE{m_printer->width(), m_printer->height()}; }
  bool Begin() override {
    m_printer->setDocName(QString::fromUtf8(LPCTSTR(jobName)));
    return m_painter.begin(m_printer);
  }
  bool AddPage(const Bitmap& page) override {
    if (!m_first && !m_printer->newPage()) return false;
    m_first = false;
    // The pixels are 0x00RRGGBB. Qt's RGB32 wants 0xFF in the top byte, and the preview stores
    // what is drawn to paint it later, so the page goes as an RGB image of its own.
    const QImage image(reinterpret_cast<const uchar*>(page.pixels.data()), page.width, page.height,
                       qsizetype(page.width) * 4, QImage::Format_RGB32);
    m_painter.drawImage(QRect(0, 0, page.width, page.height), image.convertToFormat(QImage::Format_RGB888));
    return true;
  }
  void End() override { m_painter.end(); }

 private:
  std::unique_ptr<QPrinter> m_owned;
  QPrinter* m_printer;
  QPainter m_painter;
  bool m_first = true;
};

std::unique_ptr<QPrinter> PdfPrinter(const CString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromUtf8(LPCTSTR(path)));
  printer->setPageLayout(CurrentPrinter().pageLayout());
  return printer;
}

}  // namespace

std::unique_ptr<PrintTarget> qt::QtPrintBackend::DefaultPrintTarget() {
  QPrinter& current = CurrentPrinter();
  if (PrintsToChosenFile(current)) return std::make_unique<PrinterTarget>(&current);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) return nullptr;
  if (const QString& chosen = ChosenPrinterSlot(); !chosen.isEmpty() && !QPrinterInfo::printerInfo(chosen).isNull())
    current.setPrinterName(chosen);
  if (current.printerName().isEmpty()) {
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter().isNull() ? QPrinterInfo::availablePrinters().front()
                                                                          : QPrinterInfo::defaultPrinter();
    current.setPrinterName(fallback.printerName());
  }
  return std::make_unique<PrinterTarget>(&current);
}

std::unique_ptr<PrintTarget> qt::QtPrintBackend::NamedPrintTarget(const CString& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromUtf8(LPCTSTR(name)));
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
  printer->setPageLayout(CurrentPrinter().pageLayout());
  return std::make_unique<PrinterTarget>(std::move(printer));
}

std::unique_ptr<PrintTarget> qt::QtPrintBackend::ChoosePrintTarget() {
  ModalRequest request;
  request.kind = ModalRequest::Kind::kPrint;
  request.title = "Print";
  ModalAnswer answer;
  if (TestAnswersModal(request, answer)) {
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

bool qt::QtPrintBackend::PrintSetupChoseFile() { return PrintsToChosenFile(CurrentPrinter()); }

std::unique_ptr<PrintTarget> qt::QtPrintBackend::FileTarget(const CString& pdfPath) {
  return std::make_unique<PrinterTarget>(PdfPrinter(pdfPath));
}

void qt::QtPrintBackend::ResetPrinter() {
  delete CurrentPrinterSlot();
  CurrentPrinterSlot() = nullptr;
  ChosenPrinterSlot().clear();
}

SIZE qt::QtPrintBackend::PreviewPageSize() { return SIZE{CurrentPrinter().width(), CurrentPrinter().height()}; }

std::vector<CString> qt::QtPrintBackend::PrinterNames() {
  std::vector<CString> names;
  const QString fallback = QPrinterInfo::defaultPrinterName();
  if (!fallback.isEmpty()) names.emplace_back(fallback.toStdString());
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (name != fallback) names.emplace_back(name.toStdString());
  return names;
}

bool qt::QtPrintBackend::CanPrint() {
  return PrintsToChosenFile(CurrentPrinter()) || !QPrinterInfo::availablePrinterNames().isEmpty();
}

CString qt::QtPrintBackend::ChosenPrinter() { return CString(ChosenPrinterSlot().toStdString()); }

namespace {

void ChoosePrinter(const CString& name) {
  QPrinter& printer = CurrentPrinter();
  ChosenPrinterSlot() = QString::fromUtf8(LPCTSTR(name));
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::NativeFormat);
  if (!QPrinterInfo::printerInfo(ChosenPrinterSlot()).isNull()) printer.setPrinterName(ChosenPrinterSlot());
}

void ChooseFile(const CString& path) {
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromUtf8(LPCTSTR(path)));
}

// The Print Setup dialog on the screen: the printer (or a PDF file) and the page settings.
class PrintSetupDialog : public QDialog {
 public:
  explicit PrintSetupDialog(const std::vector<CString>& printers, int selected)
      : QDialog(QApplication::activeWindow()) {
    setWindowTitle("Print Setup");
    auto* form = new QFormLayout;
    m_printers = new QComboBox;
    for (const CString& name : printers) m_printers->addItem(QString::fromUtf8(LPCTSTR(name)));
    m_printers->addItem("PDF file");
    m_printers->setCurrentIndex(selected >= 0 ? selected : int(printers.size()));
    form->addRow("&Printer:", m_printers);
    auto* page = new QPushButton("Page Set&up...");
    connect(page, &QPushButton::clicked, this, [this] {
      QPageSetupDialog pageDialog(&CurrentPrinter(), this);
      pageDialog.exec();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->addButton(page, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
    m_fileEntry = int(printers.size());
  }
  // The printer chosen, or -1 for the PDF file.
  int Chosen() const { return m_printers->currentIndex() == m_fileEntry ? -1 : m_printers->currentIndex(); }

 private:
  QComboBox* m_printers;
  int m_fileEntry = 0;
};

}  // namespace

void qt::QtPrintBackend::RunPrintSetupDialog(const std::vector<CString>& printers) {
  int selected = printers.empty() ? -1 : 0;
  for (std::size_t i = 0; i < printers.size(); ++i)
    if (QString::fromUtf8(LPCTSTR(printers[i])) == ChosenPrinterSlot()) selected = int(i);
  if (PrintsToChosenFile(CurrentPrinter())) selected = -1;
  ModalRequest request;
  request.kind = ModalRequest::Kind::kPrintSetup;
  request.title = "Print Setup";
  request.entries = printers;
  request.selected = selected;
  ModalAnswer answer;
  if (TestAnswersModal(request, answer)) {
    if (answer.result != IDOK) return;
    if (!answer.path.IsEmpty())
      ChooseFile(answer.path);
    else if (answer.selected >= 0 && std::size_t(answer.selected) < printers.size())
      ChoosePrinter(printers[std::size_t(answer.selected)]);
    return;
  }
  PrintSetupDialog dialog(printers, selected);
  if (dialog.exec() != QDialog::Accepted) return;
  if (const int chosen = dialog.Chosen(); chosen >= 0) {
    ChoosePrinter(printers[std::size_t(chosen)]);
    return;
  }
  const QString path =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), "Print to File", QString(), "PDF files (*.pdf)");
  if (!path.isEmpty()) ChooseFile(CString(path.toStdString()));
}

}  // namespace platform
