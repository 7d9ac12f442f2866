// Dialogs from templates as QDialogs: the controls are plain Qt widgets placed in pixels converted
// from dialog units through the template's font.
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/afx/dialogs/dialogs_backend.h"
#include "platform/qt/afx/resources/qt_resource_images.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/win32/qt_window_host.h"
#include "platform/win32/messages.h"
#include "platform/win32/window.h"

namespace platform::qt {
namespace {

constexpr int kIconSize = 32;  // an icon control shows its icon at the icon's own size

// Dialog units: a quarter of the font's average character width across, an eighth of its height
// down.
struct DialogUnits {
  // The 52 letters' total width over 26 is twice the average width, so adding 1 and halving rounds
  // to the nearest pixel: a total of 390 gives 15, then 8.
  explicit DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX = (letters / 26 + 1) / 2;
    baseY = metrics.height();
  }
  // Multiplying before dividing keeps the precision; the result is cut to whole pixels, so 50
  // units at a baseX of 7 give 350 / 4 = 87.
  int X(int units) const { return units * baseX / 4; }
  int Y(int units) const { return units * baseY / 8; }
  QRect Rect(int x, int y, int cx, int cy) const { return QRect(X(x), Y(y), X(cx), Y(cy)); }

  int baseX;
  int baseY;
};

// '&' marks a mnemonic and "&&" stands for '&', unless the control shows its text as it is.
QString StaticText(const std::string& text, DWORD style) {
  QString raw = QString::fromStdString(text);
  if (style & SS_NOPREFIX) return raw;
  QString shown;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    // Steps over the '&' and takes the next character as it is: "&File" gives "File", "A && B"
    // gives "A & B". A '&' at the very end has nothing to mark and stays.
    if (raw[i] == '&' && i + 1 < raw.size()) ++i;
    shown += raw[i];
  }
  return shown;
}

// Neither override closes the dialog. It ends through done(), which EndModalDialog calls and which
// does not pass through accept() or reject().
class DialogWidget : public QDialog {
 public:
  void SetWindow(HWND hWnd) { m_hWnd = hWnd; }

  // Enter and Escape reach the dialog's window as its OK and Cancel commands; the window decides.
  void accept() override { SendMessage(m_hWnd, WM_COMMAND, IDOK, 0); }
  void reject() override { SendMessage(m_hWnd, WM_COMMAND, IDCANCEL, 0); }

 private:
  HWND m_hWnd = nullptr;
};

class DialogHost : public WidgetHost {
 public:
  // Delegates so that the one new widget can be handed to WidgetHost for both of its arguments.
  DialogHost(const DialogTemplate& dialog, HWND hWndOwner) : DialogHost(new DialogWidget, dialog, hWndOwner) {}

  void Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) override;

 private:
  DialogHost(DialogWidget* widget, const DialogTemplate& dialog, HWND hWndOwner)
      : WidgetHost(widget, widget), m_template(dialog), m_owner(hWndOwner) {}

  DialogWidget* Dialog() const { return static_cast<DialogWidget*>(Frame()); }
  void AddControl(const DialogItemTemplate& item, const DialogUnits& units);

  // A copy, because the controls are built from it in Attach, after the constructor has returned.
  DialogTemplate m_template;
  HWND m_owner;
};

// Converts the template's size to pixels before the base class sees it, then sets up the frame,
// adds the controls and centres the dialog. The font is chosen first because every measure depends
// on it.
void DialogHost::Attach(HWND hWnd, WindowHost* parent, const CREATESTRUCT& cs) {
  QFont font = QGuiApplication::font();
  if (m_template.style & DS_SETFONT) {
    font = QFont(QString::fromStdString(m_template.fontName));
    font.setPointSize(m_template.pointSize);
  }
  const DialogUnits units(font);
  CREATESTRUCT placed = cs;
  placed.cx = units.X(m_template.cx);
  placed.cy = units.Y(m_template.cy);
  WidgetHost::Attach(hWnd, parent, placed);
  DialogWidget* dialog = Dialog();
  dialog->SetWindow(hWnd);
  // The controls inherit this font as children, so their text matches the units their rectangles
  // were computed with.
  dialog->setFont(font);
  WidgetHost* owner = WidgetHost::Of(m_owner);
  QWidget* ownerWindow = owner && owner->Frame() ? owner->Frame()->window() : nullptr;
  // A modal frame has a caption and, with a system menu, a close box; it cannot be resized.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (m_template.style & WS_SYSMENU) flags |= Qt::WindowCloseButtonHint;
  // Giving a widget a parent also resets its window flags, so both are set in one call; without
  // Qt::Dialog the dialog would be embedded in its owner.
  if (ownerWindow)
    dialog->setParent(ownerWindow, flags);
  else
    dialog->setWindowFlags(flags);
  dialog->setFixedSize(placed.cx, placed.cy);
  for (const DialogItemTemplate& item : m_template.items) AddControl(item, units);

  // Centres over the owner's frame, or else the primary screen. An owner 800 wide at x = 100 has
  // its centre at 499, so a dialog 300 wide lands at 349.
  const QRect over = ownerWindow ? ownerWindow->frameGeometry()
                                 : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                     : QRect(0, 0, placed.cx, placed.cy));
  dialog->move(over.center() - QPoint(placed.cx / 2, placed.cy / 2));
}

// Controls are children of the dialog, which deletes them; Qt's default tab order is the order of
// creation, here the template's.
void DialogHost::AddControl(const DialogItemTemplate& item, const DialogUnits& units) {
  DialogWidget* dialog = Dialog();
  const QRect rect = units.Rect(item.x, item.y, item.cx, item.cy);
  if (item.className == "Button") {
    auto* button = new QPushButton(QString::fromStdString(item.text), dialog);
    button->setGeometry(rect);
    // Buttons in a QDialog are auto-default otherwise, and Enter would then press whichever has
    // the focus instead of the template's default button.
    button->setAutoDefault(false);
    button->setDefault((item.style & BS_DEFPUSHBUTTON) != 0);
    button->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    const HWND hWnd = Handle();
    const int id = item.id;
    // Handle and id are captured by value, since item is only a reference for the length of this
    // call.
    QObject::connect(button, &QPushButton::clicked, button,
                     [hWnd, id] { SendMessage(hWnd, WM_COMMAND, WPARAM(id), 0); });
    if (button->isDefault()) button->setFocus();
    return;
  }
  auto* label = new QLabel(dialog);
  // An icon takes only its position from the template; its width and height are ignored.
  if ((item.style & 0x0F) == SS_ICON) {
    label->setPixmap(IconResource(item.iconId).pixmap(kIconSize, kIconSize));
    label->setGeometry(QRect(rect.topLeft(), QSize(kIconSize, kIconSize)));
    return;
  }
  label->setText(StaticText(item.text, item.style));
  // Keeps QLabel from reading text that looks like markup as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setGeometry(rect);
}

DialogWidget* DialogOf(HWND hWnd) {
  WidgetHost* host = WidgetHost::Of(hWnd);
  return host ? dynamic_cast<DialogWidget*>(host->Frame()) : nullptr;
}

}  // namespace
}  // namespace platform::qt

namespace platform {

WindowHost* qt::QtDialogsBackend::CreateDialogHost(const DialogTemplate& dialog, HWND hWndOwner) {
  return new qt::DialogHost(dialog, hWndOwner);
}

// Blocks in the dialog's own event loop until done() ends it, and returns the value given there;
// -1 means that the handle has no such dialog.
int qt::QtDialogsBackend::RunModalDialog(HWND hWnd) {
  qt::DialogWidget* dialog = qt::DialogOf(hWnd);
  return dialog ? dialog->exec() : -1;
}

void qt::QtDialogsBackend::EndModalDialog(HWND hWnd, int nResult) {
  if (qt::DialogWidget* dialog = qt::DialogOf(hWnd)) dialog->done(nResult);
}

}  // namespace platform
