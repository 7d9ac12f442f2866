#include "platform/qt/afx/bars/qt_status_bar.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QSizePolicy>

#include "platform/qt/afx/bars/qt_bar_widget.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_events.h"
#include "platform/win32/window_record.h"

namespace platform::qt {
namespace {

constexpr int kIndicatorMargin = 12;

QString ToQString(const CString& text) { return QString::fromUtf8(text.str().data(), qsizetype(text.str().size())); }

}  // namespace

QtStatusBarHost::~QtStatusBarHost() {
  if (!bar_) return;
  bar_->hide();
  if (window_ && window_->statusBar() == bar_) {
    window_->setStatusBar(nullptr);  // takes the bar out and deletes it once its events are done
    return;
  }
  DeleteBar();
}

QtStatusBarHost* QtStatusBarHost::Of(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  return record ? dynamic_cast<QtStatusBarHost*>(record->host.get()) : nullptr;
}

void QtStatusBarHost::SetPanes(const std::vector<CString>& texts) {
  if (!bar_) return;
  for (Pane& pane : panes_) delete pane.label.data();
  panes_.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* label = new QLabel(ToQString(texts[i]));
    label->setTextFormat(Qt::PlainText);
    if (i == 0) {
      // The message pane takes the width the indicators leave and cuts a longer message at its
      // edge: a message must never widen the frame.
      label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      bar_->addWidget(label, 1);
    } else {
      // An indicator keeps the width of its text, blank or not.
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setAlignment(Qt::AlignCenter);
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + kIndicatorMargin);
      bar_->addPermanentWidget(label);
    }
    panes_.push_back(Pane{label, label->text(), true});
  }
}

void QtStatusBarHost::Refresh(const Pane& pane) {
  if (!pane.label) return;
  const QString shown = pane.shown ? pane.text : QString();
  if (pane.label->text() != shown) pane.label->setText(shown);
}

bool QtStatusBarHost::SetPaneText(int index, const CString& text) {
  if (index < 0 || std::size_t(index) >= panes_.size() || !panes_[std::size_t(index)].label) return false;
  Pane& pane = panes_[std::size_t(index)];
  pane.text = ToQString(text);
  Refresh(pane);
  return true;
}

CString QtStatusBarHost::PaneText(int index) const {
  if (index < 0 || std::size_t(index) >= panes_.size()) return CString();
  return CString(panes_[std::size_t(index)].text.toStdString());
}

void QtStatusBarHost::SetPaneShown(int index, bool shown) {
  if (index < 0 || std::size_t(index) >= panes_.size()) return;
  Pane& pane = panes_[std::size_t(index)];
  pane.shown = shown;
  Refresh(pane);
}

QString QtStatusBarHost::ShownText(int index) const {
  if (index < 0 || std::size_t(index) >= panes_.size() || !panes_[std::size_t(index)].label) return QString();
  return panes_[std::size_t(index)].label->text();
}

}  // namespace platform::qt

namespace platform {
StatusBarHost* qt::QtBarsBackend::CreateStatusBarHost() { return new qt::QtStatusBarHost; }
}  // namespace platform
