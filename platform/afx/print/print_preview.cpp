/*
 * Runs a print job into memory and shows the resulting bitmaps in place of a frame's client area.
 * The constructor draws the pages first, then hides the frame's bars, suspends its menu and
 * creates the host with its callbacks; the destructor removes the host and gives the rest back.
 * Commands and clicks change the current page, the number of places or the zoom, after which
 * Refresh brings the host, its buttons and the status text into line. The pages are not drawn
 * again while the preview lives.
 */
#include "platform/afx/print/print_preview.h"

#include <string>

#include "platform/afx/app/winapp.h"
#include "platform/afx/bars/control_bar.h"
#include "platform/afx/frames/frame_host.h"
#include "platform/afx/frames/frame_menu.h"
#include "platform/afx/frames/frame_wnd.h"
#include "platform/afx/frames/frames_backend.h"
#include "platform/afx/frames/mdi_frame_wnd.h"
#include "platform/afx/frames/view.h"
#include "platform/afx/print/print_backend.h"
#include "platform/afx/print/print_preview_host.h"
#include "platform/afx/print/print_target.h"
#include "platform/afx/resources/framework_strings.h"
#include "platform/afx/resources/resources.h"
#include "platform/afx/resources/standard_strings.h"
#include "platform/win32/window.h"
#include "platform/win32/window_manage.h"

namespace {

constexpr int kMaxZoom = 2;
constexpr std::uint32_t kPaper = 0x00FFFFFF;

// Keeps every page the job draws.
class PageCollector : public platform::PrintTarget {
 public:
  PageCollector(SIZE size, std::vector<platform::Bitmap>& pages) : m_size(size), m_collected(pages) {}
  SIZE PageSize() const override { return m_size; }
  bool Begin() override { return true; }
  // The page has to be copied: PrintPages draws all pages of a job on one bitmap and clears it
  // before the next.
  bool AddPage(const platform::Bitmap& page) override {
    m_collected.push_back(page);
    return true;
  }
  void End() override {}

 private:
  SIZE m_size;
  std::vector<platform::Bitmap>& m_collected;  // the preview's pages
};

CString Text(UINT nID) {
  CString text;
  AfxLoadString(nID, text);
  return text;
}

// Field `field` of string nID with each "%u" replaced by the next number.
CString Describe(UINT nID, int field, std::initializer_list<UINT> numbers) {
  CString pattern;
  AfxExtractSubString(pattern, LPCTSTR(Text(nID)), field, '\n');
  std::string result;
  auto next = numbers.begin();
  const std::string& text = pattern.str();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A field "Pages %u-%u" with {3, 4} gives "Pages 3-4". Once the numbers run out, a further
    // "%u" stays as written.
    if (text.compare(i, 2, "%u") == 0 && next != numbers.end()) {
      result += std::to_string(*next++);
      ++i;
    } else {
      result += text[i];
    }
  }
  return CString(std::move(result));
}

CString TipOf(UINT nID) {
  CString tip;
  // The tip is the part after the first line feed of the table's entry. The framework's built-in
  // texts are not consulted, so an id missing from the table has an empty tip.
  if (const std::string* text = platform::FindString(nID)) AfxExtractSubString(tip, text->c_str(), 1, '\n');
  return tip;
}

}  // namespace

CPrintPreview::CPrintPreview(CFrameWnd* pFrame, CView* pView, std::unique_ptr<CPrintInfo> pInfo)
    : m_pFrame(pFrame), m_pView(pView), m_pInfo(std::move(pInfo)) {
  m_pInfo->m_bPreview = TRUE;
  // Stays null when the view sits directly in the previewed frame; the destructor then has no
  // document window to activate.
  if (CFrameWnd* own = pView->GetParentFrame(); own && own != pFrame) m_hWndViewFrame = own->m_hWnd;
  PageCollector collector(platform::PrintToolkit().PreviewPageSize(), m_pages);
  m_pView->PrintPages(*m_pInfo, collector);
  if (m_pages.empty()) {
    const SIZE size = platform::PrintToolkit().PreviewPageSize();
    m_pages.emplace_back(size.cx, size.cy, kPaper);  // an empty job still shows its paper
  }
  const CWinApp* app = AfxGetApp();
  // Any setting other than 2, or no application object, means one page at a time.
  m_nPlaces = app && app->m_nNumPreviewPages == 2 ? 2 : 1;

  // Everything but the status bar goes while the preview shows.
  for (HWND child : platform::ChildWindows(pFrame->m_hWnd)) {
    auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandle(child));
    // A bar that is already hidden is not recorded, so the destructor does not show one that was
    // off before the preview.
    if (!bar || ::GetDlgCtrlID(child) == int(AFX_IDW_STATUS_BAR) || !bar->IsVisible()) continue;
    bar->ShowWindow(SW_HIDE);
    m_hiddenBars.push_back(child);
  }
  if (platform::FrameMenu* menu = platform::FramesToolkit().FrameMenuOf(pFrame->m_hWnd)) menu->SetSuspended(true);

  // The label of the one/two page button names what a click switches to, not the present state:
  // with two places it reads as one page.
  const std::vector<platform::PreviewButton> buttons = {
      {AFX_ID_PREVIEW_PRINT, Text(AFX_IDS_PREVIEW_PRINT), TipOf(AFX_ID_PREVIEW_PRINT)},
      {AFX_ID_PREVIEW_NEXT, Text(AFX_IDS_PREVIEW_NEXT), TipOf(AFX_ID_PREVIEW_NEXT)},
      {AFX_ID_PREVIEW_PREV, Text(AFX_IDS_PREVIEW_PREV), TipOf(AFX_ID_PREVIEW_PREV)},
      {AFX_ID_PREVIEW_NUMPAGE, Text(m_nPlaces == 2 ? AFX_IDS_ONEPAGE : AFX_IDS_TWOPAGE), TipOf(AFX_ID_PREVIEW_NUMPAGE)},
      {AFX_ID_PREVIEW_ZOOMIN, Text(AFX_IDS_PREVIEW_ZOOMIN), TipOf(AFX_ID_PREVIEW_ZOOMIN)},
      {AFX_ID_PREVIEW_ZOOMOUT, Text(AFX_IDS_PREVIEW_ZOOMOUT), TipOf(AFX_ID_PREVIEW_ZOOMOUT)},
      {AFX_ID_PREVIEW_CLOSE, Text(AFX_IDS_PREVIEW_CLOSELABEL), TipOf(AFX_ID_PREVIEW_CLOSE)},
  };
  m_pHost = platform::PrintToolkit().CreatePreviewHost(pFrame->m_hWnd, buttons);
  if (m_pHost) {
    m_pHost->SetHoverHandler([this](UINT nID) { OnHover(nID); });
    m_pHost->SetClickHandler([this] { OnClickPages(); });
  }
  Refresh();
}

CPrintPreview::~CPrintPreview() {
  // The host goes first: its handlers hold this object and it was given pointers into m_pages, so
  // it must not outlive either.
  m_pHost.reset();
  // With the frame's window gone there is nothing left to restore.
  if (!::IsWindow(m_pFrame->m_hWnd)) return;
  if (platform::FrameMenu* menu = platform::FramesToolkit().FrameMenuOf(m_pFrame->m_hWnd)) menu->SetSuspended(false);
  for (HWND bar : m_hiddenBars)
    if (::IsWindow(bar)) ::ShowWindow(bar, SW_SHOW);
  // Covering the document windows took the activation from them, and showing them again would
  // hand it to whichever the toolkit picks: the one the preview came from takes it back.
  if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(m_pFrame); mdi && ::IsWindow(m_hWndViewFrame))
    mdi->MDIActivate(CWnd::FromHandle(m_hWndViewFrame));
  m_pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

UINT CPrintPreview::PagesOnView() const {
  // Counts pages, not places. With 3 pages, two places and page 3 current, 3 + 1 <= 3 fails and
  // the answer is 1, the second place being blank.
  if (m_nZoom != 0 || m_nPlaces == 1) return 1;
  return m_nCurrentPage + 1 <= UINT(m_pages.size()) ? 2 : 1;
}

BOOL CPrintPreview::OnCommand(UINT nID) {
  const UINT count = UINT(m_pages.size());
  // Zoomed in, a single page is on view whatever m_nPlaces says; that value is kept for the return
  // to zoom 0.
  const UINT places = m_nZoom == 0 ? m_nPlaces : 1;
  switch (nID) {
    case AFX_ID_PREVIEW_NEXT:
      // Moves by one page even with two places, and stops once the last page fills the last place:
      // of 3 pages, two places get as far as 2 and 3, since 2 + 2 > 3.
      if (m_nCurrentPage + places <= count) ++m_nCurrentPage;
      break;
    case AFX_ID_PREVIEW_PREV:
      if (m_nCurrentPage > 1) --m_nCurrentPage;
      break;
    case AFX_ID_PREVIEW_NUMPAGE:
      // The number of places has no effect while zoomed, so it is not changed there.
      if (m_nZoom != 0) break;
      m_nPlaces = m_nPlaces == 1 ? 2 : 1;
      // Stored in the application object, where the next preview's constructor picks it up.
      if (CWinApp* app = AfxGetApp()) app->m_nNumPreviewPages = m_nPlaces;
      if (m_pHost) m_pHost->SetButtonText(nID, Text(m_nPlaces == 2 ? AFX_IDS_ONEPAGE : AFX_IDS_TWOPAGE));
      break;
    case AFX_ID_PREVIEW_ZOOMIN:
      if (m_nZoom < kMaxZoom) ++m_nZoom;
      break;
    case AFX_ID_PREVIEW_ZOOMOUT:
      if (m_nZoom > 0) --m_nZoom;
      break;
    default:
      // An id from elsewhere leaves without a refresh, while a known command that is at its limit
      // still counts as handled.
      return FALSE;
  }
  Refresh();
  return TRUE;
}

void CPrintPreview::Refresh() {
  const UINT count = UINT(m_pages.size());
  const UINT places = m_nZoom == 0 ? m_nPlaces : 1;
  if (m_pHost) {
    // The host gets pointers into m_pages. They stay valid because the vector is not changed once
    // the constructor has filled it. A place past the last page gets null: one page in two places
    // gives page 1 and null.
    std::vector<const platform::Bitmap*> shown;
    for (UINT page = m_nCurrentPage; page < m_nCurrentPage + places; ++page)
      shown.push_back(page <= count ? &m_pages[page - 1] : nullptr);
    m_pHost->ShowPages(shown, m_nZoom);
    m_pHost->EnableButton(AFX_ID_PREVIEW_NEXT, m_nCurrentPage + places <= count);
    m_pHost->EnableButton(AFX_ID_PREVIEW_PREV, m_nCurrentPage > 1);
    // Whether a second page may exist is the job's page count as the view set it.
    m_pHost->EnableButton(AFX_ID_PREVIEW_NUMPAGE, m_nZoom == 0 && (m_pInfo->GetMaxPage() > 1 || m_nPlaces == 2));
    m_pHost->EnableButton(AFX_ID_PREVIEW_ZOOMIN, m_nZoom < kMaxZoom);
    m_pHost->EnableButton(AFX_ID_PREVIEW_ZOOMOUT, m_nZoom > 0);
  }
  // Outside the host check, so the status bar is kept current even without a host.
  ShowPageDescription();
}

void CPrintPreview::ShowPageDescription() {
  const UINT onView = PagesOnView();
  // Field 1 of the string describes two pages and field 0 one, so the numbers passed must match
  // the field.
  m_pFrame->SetMessageText(onView == 2 ? Describe(AFX_IDS_PREVIEWPAGEDESC, 1, {m_nCurrentPage, m_nCurrentPage + 1})
                                       : Describe(AFX_IDS_PREVIEWPAGEDESC, 0, {m_nCurrentPage}));
}

void CPrintPreview::OnHover(UINT nID) {
  CString prompt;
  // Id 0 means the pointer has left the buttons. The prompt then stays empty, which brings back
  // the page description, as it does for a button without a prompt.
  if (nID != 0) m_pFrame->GetMessageString(nID, prompt);
  if (prompt.IsEmpty())
    ShowPageDescription();
  else
    m_pFrame->SetMessageText(prompt);
}

void CPrintPreview::OnClickPages() {
  // A click brings the pages closer, and from the closest view back to whole pages.
  m_nZoom = m_nZoom < kMaxZoom ? m_nZoom + 1 : 0;
  Refresh();
}
