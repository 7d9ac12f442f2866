// What tests observe of frames: their menu bars, captions and accelerators.
#include "platform/afx/frames/frame_testing.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/qt/afx/frames/qt_frame_host.h"
#include "platform/qt/afx/frames/qt_frame_menu.h"

namespace platform {

std::vector<MenuItemState> MenuBarForTesting(CFrameWnd* frame) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  return host && host->Menu() ? host->Menu()->Snapshot() : std::vector<MenuItemState>{};
}

CString CaptionForTesting(CWnd* wnd) { return wnd ? WindowCaption(wnd->m_hWnd) : CString(); }

bool PressKeysForTesting(CFrameWnd* frame, const char* keys) {
  qt::FrameHost* host = frame ? qt::FrameHost::Of(frame->m_hWnd) : nullptr;
  return host && host->Menu() && host->Menu()->PressKeys(QKeySequence::fromString(QString::fromUtf8(keys)));
}

}  // namespace platform
