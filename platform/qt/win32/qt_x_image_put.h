#pragma once
// Puts parts of a window's shown image straight into a widget's own X window. Painted through the
// toolkit, every changed pixel is copied a second time into its backing store, which then costs a
// round trip to the X server per frame before it may be written again; put directly, the pixels
// go from the shown image into a shared-memory segment (MIT-SHM) the server reads, or, where the
// server offers none, through the connection itself.

#include <QRegion>
#include <memory>
#include <span>

#include "platform/win32/bitmap.h"

class QObject;
class QWidget;

namespace platform::qt {

class XImagePut {
 public:
  // Whether the application runs on an X server whose screen can take 0x00RRGGBB pixels as they
  // are (a true-colour visual of depth 24, 32 bits a pixel, in this machine's byte order). Asked
  // once per process.
  static bool Possible();
  // The toolkit gives every native window the application's class and name, which only top-level
  // windows carry: a native child window would look like another main window to whatever looks
  // for the program's windows by them. From now on, child windows are made without them.
  static void KeepChildWindowsNameless();
  // For widget's native window (created here when it has none yet); null when that window cannot
  // take the pixels as they are.
  static std::unique_ptr<XImagePut> ForWidget(QWidget* widget);
  ~XImagePut();
  XImagePut(const XImagePut&) = delete;
  XImagePut& operator=(const XImagePut&) = delete;

  // The window this puts into: a widget's native window can be replaced (when it moves to another
  // top-level window), and then needs a put of its own.
  unsigned long Window() const;
  // Memory for windows' shown images that the server reads straight from when they are put
  // (segments it has attached); null where it has none. Such an image waits, before each write,
  // till the server has read what was last put from it.
  static PixelMemory* ShownImageMemory();

  // Puts image's pixels in parts (each within the image) at the same place in the window, and
  // fills the parts in white white. Returns when the requests are queued, not when they are done:
  // all the puts of a pass of the event loop leave together as the loop is about to wait, and a
  // segment is written again only once the server is known to have read it. An image in
  // ShownImageMemory is put without a copy while steady, that is, while nothing writes it without
  // first asking it to wait (BeforeWrite); otherwise its parts are copied first.
  void Put(const Bitmap& image, const QRegion& parts, const QRegion& white, bool steady);
  // The same for parts given as rectangles, which may overlap, without white: a frame's parts are
  // put without a region to build (and allocate) for them.
  using Rects = std::span<const QRect>;
  void Put(const Bitmap& image, Rects parts, bool steady);

  // Calls work(context) once, as the event loop is about to wait next (on the user-interface
  // thread), just before the pass's puts leave for the server, unless context is gone by then;
  // false (nothing done) without an X connection.
  static bool BeforeThePassEnds(QObject* context, void (*work)(QObject* context));

  struct State;

 private:
  explicit XImagePut(std::unique_ptr<State> state);
  // Puts parts that lie within the image and the largest window the server has.
  void PutWithin(const Bitmap& image, Rects parts, bool steady);
  std::unique_ptr<State> m;
};

}  // namespace platform::qt
