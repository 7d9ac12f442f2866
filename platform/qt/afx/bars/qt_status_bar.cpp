/*
 * Shows a row of text panes in a status bar: a stretching message pane first, then fixed
 * indicators. SetPanes builds the row, and the other pane methods address it by index; an index
 * outside it changes nothing and reads as empty. Each pane keeps its text apart from whether it is
 * shown, and Refresh brings the label into line with both. A text set while a pane is blanked
 * therefore appears once the pane is shown again.
 */
#include "platform/qt/afx/bars/qt_status_bar.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QSizePolicy>

#include "platform/qt/afx/bars/qt_bar_widget.h"
#include "platform/qt/afx/core/qt_cstring.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_events.h"
#include "platform/win32/window_record.h"

namespace platform::qt {
namespace {

constexpr int kIndicatorMargin = 12;

}  // namespace

QtStatusBarHost::~QtStatusBarHost() {
  if (!m_bar) return;
  m_bar->hide();
  if (m_window && m_window->statusBar() == m_bar) {
    m_window->setStatusBar(nullptr);  // takes the bar out and deletes it once its events are done
    return;
  }
  DeleteBar();
}

QtStatusBarHost* QtStatusBarHost::Of(HWND hWnd) {
  WindowRecord* record = FindWindowRecord(hWnd);
  // The cast gives null for a window of another kind, so any handle can be asked about.
  return record ? dynamic_cast<QtStatusBarHost*>(record->host.get()) : nullptr;
}

void QtStatusBarHost::SetPanes(const std::vector<CString>& texts) {
  if (!m_bar) return;
  // The pointer is null if the label has already gone, and deleting null does nothing.
  for (Pane& pane : m_panes) delete pane.label.data();
  m_panes.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* label = new QLabel(ToQString(texts[i]));
    // Keeps a text such as "<b>" from being taken as markup.
    label->setTextFormat(Qt::PlainText);
    if (i == 0) {
      // The message pane takes the width the indicators leave and cuts a longer message at its
      // edge: a message must never widen the frame.
      label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      m_bar->addWidget(label, 1);
    } else {
      // An indicator keeps the width of its text, blank or not.
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setAlignment(Qt::AlignCenter);
      // Measured once, from the first text: 30 pixels of text give a minimum of 42. Blanking the
      // pane later does not shrink it.
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + kIndicatorMargin);
      m_bar->addPermanentWidget(label);
    }
    m_panes.push_back(Pane{label, label->text(), true});
  }
}

void QtStatusBarHost::Refresh(const Pane& pane) {
  if (!pane.label) return;
  const QString shown = pane.shown ? pane.text : QString();
  // An unchanged text is not set again, which spares the label needless updates.
  if (pane.label->text() != shown) pane.label->setText(shown);
}

bool QtStatusBarHost::SetPaneText(int index, const CString& text) {
  if (index < 0 || std::size_t(index) >= m_panes.size() || !m_panes[std::size_t(index)].label) return false;
  Pane& pane = m_panes[std::size_t(index)];
  pane.text = ToQString(text);
  Refresh(pane);
  return true;
}

CString QtStatusBarHost::PaneText(int index) const {
  if (index < 0 || std::size_t(index) >= m_panes.size()) return CString();
  // Reads the stored text, so it answers even when the label has gone, unlike ShownText.
  return CString(m_panes[std::size_t(index)].text.toStdString());
}

void QtStatusBarHost::SetPaneShown(int index, bool shown) {
  if (index < 0 || std::size_t(index) >= m_panes.size()) return;
  Pane& pane = m_panes[std::size_t(index)];
  pane.shown = shown;
  Refresh(pane);
}

QString QtStatusBarHost::ShownText(int index) const {
  if (index < 0 || std::size_t(index) >= m_panes.size() || !m_panes[std::size_t(index)].label) return QString();
  return m_panes[std::size_t(index)].label->text();
}

}  // namespace platform::qt

namespace platform {
StatusBarHost* qt::QtBarsBackend::CreateStatusBarHost() { return new qt::QtStatusBarHost; }
}  // namespace platform
