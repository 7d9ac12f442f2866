#include "platform/qt/win32/qt_x_image_put.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#ifdef KESTRUNE_HAVE_XCB_SHM
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#endif

namespace platform::qt {

#ifdef KESTRUNE_HAVE_XCB_SHM
namespace {

constexpr std::uint8_t kPutDepth = 24;
constexpr std::uint32_t kWhitePixel = 0x00FFFFFF;
// X coordinates and sizes are 16 bits; no window is larger.
constexpr int kMostXSize = 32767;

xcb_connection_t* QtXConnection() {
  // The toolkit's connection lasts as long as its application, and every put, hand-out and write
  // of a shown image asks for it: asked of the application (through its native interfaces) once.
  static QPointer<QGuiApplication> askedOf;
  static xcb_connection_t* connection = nullptr;
  if (!qGuiApp) return nullptr;
  if (askedOf != qGuiApp) {
    askedOf = qGuiApp;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection = x11 ? x11->connection() : nullptr;
  }
  return connection && !xcb_connection_has_error(connection) ? connection : nullptr;
}

// The pixels are 32-bit words 0x00RRGGBB in this machine's byte order; the server must read its
// 24-bit pixels from 32-bit units in the same order, with red, green and blue where they are here.
bool TakesPixelsAsTheyAre(xcb_connection_t* connection, xcb_visualid_t visual, std::uint8_t depth) {
  if (depth != kPutDepth) return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const std::uint8_t order =
      std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
  if (setup->image_byte_order != order) return false;
  bool thirtyTwoBits = false;
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
    if (format.data->depth == depth) thirtyTwoBits = format.data->bits_per_pixel == 32;
  if (!thirtyTwoBits) return false;
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
    for (auto depths = xcb_screen_allowed_depths_iterator(screen.data); depths.rem; xcb_depth_next(&depths)) {
      if (depths.data->depth != depth) continue;
      for (auto type = xcb_depth_visuals_iterator(depths.data); type.rem; xcb_visualtype_next(&type))
        if (type.data->visual_id == visual)
          return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && type.data->red_mask == 0xFF0000 &&
                 type.data->green_mask == 0x00FF00 && type.data->blue_mask == 0x0000FF;
    }
  return false;
}

bool SharedMemoryOffered(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
  return shm && shm->present;
}

// Rows of fewer pixels are copied through the cache.
constexpr std::size_t kLeastStreamedRow = 256;

// Copies a row into the segment. Long rows are written around the cache: the server, not this
// thread, reads them next, and the cache lines need not be fetched first to be overwritten.
void CopyRow(std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
#if defined(__SSE2__)
  if (count >= kLeastStreamedRow) {
    while ((reinterpret_cast<std::uintptr_t>(to) & 15) != 0 && count > 0) {
      *to++ = *from++;
      --count;
    }
    for (; count >= 16; count -= 16, to += 16, from += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 12));
      _mm_stream_si128(reinterpret_cast<__m128i*>(to), a);
      _mm_stream_si128(reinterpret_cast<__m128i*>(to + 4), b);
      _mm_stream_si128(reinterpret_cast<__m128i*>(to + 8), c);
      _mm_stream_si128(reinterpret_cast<__m128i*>(to + 12), d);
    }
  }
#endif
  std::memcpy(to, from, count * 4);
}

std::vector<xcb_rectangle_t> XRectangles(const QRegion& region) {
  std::vector<xcb_rectangle_t> rectangles;
  rectangles.reserve(std::size_t(region.rectCount()));
  for (const QRect& r : region)
    rectangles.push_back(
        xcb_rectangle_t{std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height())});
  return rectangles;
}

// Takes the class and name off each child window the moment it is made (the toolkit has just
// set them) and lets every event through.
class ChildWindowNames : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WinIdChange || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    xcb_connection_t* connection = QtXConnection();
    const WId id = widget->internalWinId();
    if (widget->isWindow() || !connection || !id) return false;
    xcb_delete_property(connection, xcb_window_t(id), XCB_ATOM_WM_CLASS);
    xcb_delete_property(connection, xcb_window_t(id), XCB_ATOM_WM_NAME);
    xcb_delete_property(connection, xcb_window_t(id), NetWmName(connection));
    return false;
  }

 private:
  static xcb_atom_t NetWmName(xcb_connection_t* connection) {
    if (m_netWmNameOf != connection) {
      static constexpr char kName[] = "_NET_WM_NAME";
      xcb_intern_atom_reply_t* reply =
          xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
      m_netWmName = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
      std::free(reply);
      m_netWmNameOf = connection;
    }
    return m_netWmName;
  }
  static inline xcb_connection_t* m_netWmNameOf = nullptr;
  static inline xcb_atom_t m_netWmName = XCB_ATOM_NONE;
};

// Tells when the server has read the segments that puts named. A request with a reply, sent after
// the puts, says so once its reply is in: requests are done in order. One such request follows all
// the puts of a pass of the event loop, sent as the loop is about to wait, rather than one per put:
// each reply wakes the toolkit's event thread, and with many views that was once per view and
// frame. A segment written again within the same pass (rare) sends one of its own and waits.
class SegmentFence : public QObject {
 public:
  static SegmentFence* For(xcb_connection_t* connection) {
    static QPointer<SegmentFence> fence;
    if (fence && fence->m_connection != connection) delete fence.data();
    if (!fence && QCoreApplication::instance()) fence = new SegmentFence(connection);
    return fence;
  }

  // A put from a segment was sent as request `sequence`.
  void PutSent(unsigned sequence) {
    m_lastPut = sequence;
    m_unfenced = true;
  }

  // Requests were queued that the server is to have by the end of the pass: all the puts of a pass
  // leave in one write, not one each. False when the ends of passes cannot be seen (the caller
  // then flushes itself).
  bool FlushAfterThePass() {
    if (m_watching) m_unflushed = true;
    return m_watching;
  }

  // Work that makes puts of this pass, run first as the pass ends; false (not taken) when the
  // ends of passes cannot be seen.
  bool BeforeThePassEnds(QObject* context, void (*work)(QObject*)) {
    if (!m_watching) return false;
    m_beforeEnd.push_back({context, work});
    return true;
  }

  // Returns once the server has done request `sequence`.
  void WaitPast(unsigned sequence) {
    if (m_anyDone && NotAfter(sequence, m_doneThrough)) return;
    if (!m_hasPending || !NotAfter(sequence, m_pending.sequence)) Send();
    std::free(xcb_get_input_focus_reply(m_connection, m_pending, nullptr));
    m_doneThrough = m_pending.sequence;
    m_anyDone = true;
    m_hasPending = false;
  }

 private:
  explicit SegmentFence(xcb_connection_t* connection)
      : QObject(QCoreApplication::instance()), m_connection(connection) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
      m_watching =
          bool(connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &SegmentFence::AfterThePass));
  }

  // Sequence numbers wrap around: a is not after b when b is less than half the range ahead.
  static bool NotAfter(unsigned a, unsigned b) { return std::int32_t(b - a) >= 0; }

  void AfterThePass() {
    // Work queued by the work itself waits for the next pass; so does all of it in a loop run by
    // the work (both lists keep their room from pass to pass).
    if (!m_working) {
      m_working = true;
      std::swap(m_workingList, m_beforeEnd);
      for (const Work& work : m_workingList)
        if (work.context) work.work(work.context);
      m_workingList.clear();
      m_working = false;
    }
    if (m_unfenced) {
      m_unfenced = false;
      if (!m_hasPending || !NotAfter(m_lastPut, m_pending.sequence)) Send();
      m_unflushed = true;
    }
    if (!m_unflushed) return;
    m_unflushed = false;
    xcb_flush(m_connection);
  }

  void Send() {
    if (m_hasPending) xcb_discard_reply(m_connection, m_pending.sequence);
    m_pending = xcb_get_input_focus(m_connection);
    m_hasPending = true;
  }

  xcb_connection_t* m_connection;
  bool m_watching = false;                   // AfterThePass is called as each pass ends
  xcb_get_input_focus_cookie_t m_pending{};  // a request whose reply is not yet read, if m_hasPending
  bool m_hasPending = false;
  unsigned m_lastPut = 0;    // the last put from a segment
  bool m_unfenced = false;   // a put was sent since the last pass
  bool m_unflushed = false;  // requests wait in the connection's buffer for the pass's end
  struct Work {
    QPointer<QObject> context;
    void (*work)(QObject*);
  };
  std::vector<Work> m_beforeEnd, m_workingList;
  bool m_working = false;
  unsigned m_doneThrough = 0;  // every request up to this one is done
  bool m_anyDone = false;
};

// Returns once the server has done request sequence of connection.
void WaitTillDone(xcb_connection_t* connection, unsigned sequence) {
  if (SegmentFence* fence = SegmentFence::For(connection))
    fence->WaitPast(sequence);
  else
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

// The last put from a segment, while it is not yet known to be done: the segment is written again
// (or detached) only once the server has read it.
struct PendingPut {
  unsigned sequence = 0;
  bool pending = false;

  void Sent(unsigned last) {
    sequence = last;
    pending = true;
  }
  // Returns once the server has done the put; with the connection gone, there is nothing to await.
  void Await(xcb_connection_t* connection) {
    if (!pending) return;
    pending = false;
    if (QtXConnection() == connection) WaitTillDone(connection, sequence);
  }
};

namespace {

// A new segment of bytes that the server has attached for reading: the segment's memory, null when
// none can be had, and its id.
struct AttachedSegment {
  void* address = nullptr;
  xcb_shm_seg_t id = 0;
};

AttachedSegment AttachSegment(xcb_connection_t* connection, std::size_t bytes) {
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return {};
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return {};
  }
  const xcb_shm_seg_t segment = xcb_generate_id(connection);
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_shm_attach_checked(connection, segment, std::uint32_t(id), /*read_only=*/1));
  // Removed now, the segment goes when both sides have detached it, whatever happens to either.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    std::free(error);
    shmdt(address);
    return {};
  }
  return {address, segment};
}

// Shown images whose pixels are shared-memory segments the server has attached: a put from one
// sends only the request, and the image is not written while the server may still read it.
class SegmentPixels final : public PixelMemory {
 public:
  struct Block {
    xcb_connection_t* connection;
    xcb_shm_seg_t segment;
    std::size_t bytes;
    PendingPut put;
  };

  void* Allocate(std::size_t bytes) override {
    if (void* shared = Attach(bytes)) return shared;
    return ::operator new(bytes);  // the put then copies, as from any other image
  }

  void Free(void* block, std::size_t bytes) override {
    const auto found = At(block);
    if (found == m_blocks.end()) {
      ::operator delete(block, bytes);
      return;
    }
    Block gone = found->second;
    m_blocks.erase(found);
    // After the application's end the connection is gone, and with it whatever the server held.
    if (QtXConnection() == gone.connection) {
      gone.put.Await(gone.connection);
      xcb_shm_detach(gone.connection, gone.segment);
      xcb_flush(gone.connection);
    }
    shmdt(block);
  }

  void BeforeWrite(const void* block) override {
    const auto found = At(block);
    if (found != m_blocks.end()) found->second.put.Await(found->second.connection);
  }

  // The block of a shown image that starts at pixels, attached by connection; null for another.
  // Valid until a block is allocated or freed.
  Block* Find(const void* pixels, xcb_connection_t* connection) {
    const auto found = At(pixels);
    return found != m_blocks.end() && found->second.connection == connection ? &found->second : nullptr;
  }

 private:
  static void* Attach(std::size_t bytes) {
    xcb_connection_t* connection = QtXConnection();
    if (!connection || !SharedMemoryOffered(connection)) return nullptr;
    const AttachedSegment segment = AttachSegment(connection, bytes);
    if (segment.address) {
      std::vector<std::pair<const void*, Block>>& blocks = Instance().m_blocks;
      blocks.insert(std::lower_bound(blocks.begin(), blocks.end(), segment.address, Before),
                    {segment.address, Block{connection, segment.id, bytes, {}}});
    }
    return segment.address;
  }

 public:
  // Never destroyed: windows' images may be given back during the program's exit.
  static SegmentPixels& Instance() {
    static auto* instance = new SegmentPixels;
    return *instance;
  }

 private:
  static bool Before(const std::pair<const void*, Block>& entry, const void* address) {
    return std::less<const void*>()(entry.first, address);
  }
  // The entry of the block at address, or the end.
  std::vector<std::pair<const void*, Block>>::iterator At(const void* address) {
    const auto found = std::lower_bound(m_blocks.begin(), m_blocks.end(), address, Before);
    return found != m_blocks.end() && found->first == address ? found : m_blocks.end();
  }

  // By address: every frame of every window looks its block up twice (before the image is drawn
  // on, and to put it), and a search of one short array stays in the cache where the nodes of a
  // hash table would not.
  std::vector<std::pair<const void*, Block>> m_blocks;
};

}  // namespace

struct XImagePut::State {
  xcb_connection_t* connection = nullptr;
  xcb_window_t window = 0;
  xcb_gcontext_t gc = 0;
  bool shm = false;  // the server offers shared memory and a segment could be attached so far
  // The segment the server reads the pixels from, laid out as the image is.
  xcb_shm_seg_t segment = 0;
  std::uint32_t* memory = nullptr;
  std::size_t capacity = 0;         // bytes
  PendingPut put;                   // from the segment
  std::vector<std::uint32_t> rows;  // the pixels of one core put

  void ReleaseSegment() {
    if (!memory) return;
    put.Await(connection);
    xcb_shm_detach(connection, segment);
    shmdt(memory);
    memory = nullptr;
    capacity = 0;
  }

  // A segment of at least bytes (kept while it is not far larger); false when none can be had.
  bool SegmentFor(std::size_t bytes) {
    if (memory && bytes <= capacity && bytes >= capacity / 4) return true;
    ReleaseSegment();
    const AttachedSegment attached = AttachSegment(connection, bytes);
    if (!attached.address) return false;
    segment = attached.id;
    memory = static_cast<std::uint32_t*>(attached.address);
    capacity = bytes;
    return true;
  }

  // Sends a put of each part from segment, laid out as image is; returns the last one's sequence.
  unsigned PutFrom(xcb_shm_seg_t from, const Bitmap& image, Rects parts) {
    unsigned last = 0;
    for (const QRect& r : parts)
      last = xcb_shm_put_image(connection, window, gc, std::uint16_t(image.width), std::uint16_t(image.height),
                               std::uint16_t(r.x()), std::uint16_t(r.y()), std::uint16_t(r.width()),
                               std::uint16_t(r.height()), std::int16_t(r.x()), std::int16_t(r.y()), kPutDepth,
                               XCB_IMAGE_FORMAT_Z_PIXMAP,
                               /*send_event=*/0, from, 0)
                 .sequence;
    if (SegmentFence* fence = SegmentFence::For(connection)) fence->PutSent(last);
    return last;
  }

  // The image's pixels are a segment already: nothing to copy.
  void PutInPlace(SegmentPixels::Block& block, const Bitmap& image, Rects parts) {
    block.put.Sent(PutFrom(block.segment, image, parts));
  }

  void PutShared(const Bitmap& image, Rects parts) {
    put.Await(connection);
    const std::size_t width = std::size_t(image.width);
    for (const QRect& r : parts)
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::size_t at = std::size_t(y) * width + std::size_t(r.x());
        CopyRow(memory + at, image.pixels.data() + at, std::size_t(r.width()));
      }
#if defined(__SSE2__)
    _mm_sfence();  // the streamed rows are out before the server is told to read them
#endif
    put.Sent(PutFrom(segment, image, parts));
  }

  // Through the connection: each part in as many rows at a time as one request holds.
  void PutThroughConnection(const Bitmap& image, Rects parts) {
    constexpr std::size_t kHeader = 24;  // bytes of a PutImage request before its pixels
    const std::size_t most = std::size_t(xcb_get_maximum_request_length(connection)) * 4;
    for (const QRect& r : parts) {
      const std::size_t rowBytes = std::size_t(r.width()) * 4;
      const int rowsPerRequest = int(std::max<std::size_t>(1, (most - kHeader) / rowBytes));
      for (int top = r.top(); top <= r.bottom(); top += rowsPerRequest) {
        const int count = std::min(rowsPerRequest, r.bottom() + 1 - top);
        rows.resize(std::size_t(count) * std::size_t(r.width()));
        for (int i = 0; i < count; ++i)
          std::memcpy(rows.data() + std::size_t(i) * std::size_t(r.width()),
                      image.pixels.data() + std::size_t(top + i) * std::size_t(image.width) + std::size_t(r.x()),
                      rowBytes);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, std::uint16_t(r.width()), std::uint16_t(count),
                      std::int16_t(r.x()), std::int16_t(top), 0, kPutDepth, std::uint32_t(rows.size() * 4),
                      reinterpret_cast<const std::uint8_t*>(rows.data()));
      }
    }
  }
};

bool XImagePut::Possible() {
  static xcb_connection_t* asked = nullptr;
  static bool possible = false;
  xcb_connection_t* connection = QtXConnection();
  if (!connection) return false;
  if (connection != asked) {
    asked = connection;
    possible = false;
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen))
      possible = possible || TakesPixelsAsTheyAre(connection, screen.data->root_visual, screen.data->root_depth);
  }
  return possible;
}

void XImagePut::KeepChildWindowsNameless() {
  static QPointer<QObject> filter;
  if (filter || !QCoreApplication::instance() || !QtXConnection()) return;
  filter = new ChildWindowNames(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

std::unique_ptr<XImagePut> XImagePut::ForWidget(QWidget* widget) {
  xcb_connection_t* connection = QtXConnection();
  // Where the toolkit scales, a widget's pixels are not its window's.
  if (!connection || widget->devicePixelRatioF() != 1.0) return nullptr;
  const auto window = xcb_window_t(widget->winId());
  if (!window) return nullptr;
  const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, window);
  const xcb_get_window_attributes_cookie_t attributesCookie = xcb_get_window_attributes(connection, window);
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, geometryCookie, nullptr);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, attributesCookie, nullptr);
  const bool fits = geometry && attributes && TakesPixelsAsTheyAre(connection, attributes->visual, geometry->depth);
  std::free(geometry);
  std::free(attributes);
  if (!fits) return nullptr;

  auto state = std::make_unique<State>();
  state->connection = connection;
  state->window = window;
  state->gc = xcb_generate_id(connection);
  const std::uint32_t values[] = {kWhitePixel, 0};
  xcb_generic_error_t* error = xcb_request_check(
      connection,
      xcb_create_gc_checked(connection, state->gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values));
  if (error) {
    std::free(error);
    return nullptr;
  }
  state->shm = SharedMemoryOffered(connection);
  return std::unique_ptr<XImagePut>(new XImagePut(std::move(state)));
}

XImagePut::XImagePut(std::unique_ptr<State> state) : m(std::move(state)) {}

XImagePut::~XImagePut() {
  // After the application's end the connection is gone, and with it whatever the server held.
  if (QtXConnection() != m->connection) {
    if (m->memory) shmdt(m->memory);
    return;
  }
  m->ReleaseSegment();
  xcb_free_gc(m->connection, m->gc);
  xcb_flush(m->connection);
}

unsigned long XImagePut::Window() const { return m->window; }

bool XImagePut::BeforeThePassEnds(QObject* context, void (*work)(QObject*)) {
  xcb_connection_t* connection = QtXConnection();
  SegmentFence* fence = connection ? SegmentFence::For(connection) : nullptr;
  return fence && fence->BeforeThePassEnds(context, work);
}

PixelMemory* XImagePut::ShownImageMemory() {
  xcb_connection_t* connection = QtXConnection();
  return connection && SharedMemoryOffered(connection) ? &SegmentPixels::Instance() : nullptr;
}

void XImagePut::Put(const Bitmap& image, const QRegion& parts, const QRegion& white, bool steady) {
  if (!white.isEmpty()) {
    const QRegion fill = white & QRect(0, 0, kMostXSize, kMostXSize);
    if (!fill.isEmpty()) {
      const std::vector<xcb_rectangle_t> rectangles = XRectangles(fill);
      xcb_poly_fill_rectangle(m->connection, m->window, m->gc, std::uint32_t(rectangles.size()), rectangles.data());
    }
  }
  // Parts within the largest window the server has are put as they are, without a region of their own.
  const QRect limit(0, 0, std::min(image.width, kMostXSize), std::min(image.height, kMostXSize));
  const bool within = limit.contains(parts.boundingRect());
  const QRegion clipped = within ? QRegion() : parts & limit;
  const QRegion& put = within ? parts : clipped;
  PutWithin(image, Rects(put.begin(), put.end()), steady);
}

void XImagePut::Put(const Bitmap& image, Rects parts, bool steady) {
  const QRect limit(0, 0, std::min(image.width, kMostXSize), std::min(image.height, kMostXSize));
  if (std::all_of(parts.begin(), parts.end(), [&](const QRect& part) { return limit.contains(part); })) {
    PutWithin(image, parts, steady);
    return;
  }
  QRegion region;
  for (const QRect& part : parts) region += part;
  Put(image, region, QRegion(), steady);
}

void XImagePut::PutWithin(const Bitmap& image, Rects put, bool steady) {
  if (!put.empty()) {
    // Even a view of 225 x 90 costs the user-interface thread and the server less from shared
    // memory than through the connection, the toolkit's event thread woken by each reply included.
    // A put from the segment names the image's size in 16 bits.
    const bool shared = m->shm && image.width <= 0xFFFF && image.height <= 0xFFFF;
    const std::size_t bytes = std::size_t(image.width) * std::size_t(image.height) * 4;
    SegmentPixels::Block* block =
        shared && steady ? SegmentPixels::Instance().Find(image.pixels.data(), m->connection) : nullptr;
    if (block && block->bytes >= bytes) {
      m->PutInPlace(*block, image, put);
    } else {
      if (shared && !m->SegmentFor(bytes)) m->shm = false;
      shared && m->shm ? m->PutShared(image, put) : m->PutThroughConnection(image, put);
    }
  }
  SegmentFence* fence = SegmentFence::For(m->connection);
  if (!fence || !fence->FlushAfterThePass()) xcb_flush(m->connection);
}

#else  // no X connection to put through: the toolkit paints

struct XImagePut::State {};
bool XImagePut::Possible() { return false; }
void XImagePut::KeepChildWindowsNameless() {}
std::unique_ptr<XImagePut> XImagePut::ForWidget(QWidget*) { return nullptr; }
XImagePut::XImagePut(std::unique_ptr<State> state) : m(std::move(state)) {}
XImagePut::~XImagePut() = default;
unsigned long XImagePut::Window() const { return 0; }
PixelMemory* XImagePut::ShownImageMemory() { return nullptr; }
void XImagePut::Put(const Bitmap&, const QRegion&, const QRegion&, bool) {}
void XImagePut::Put(const Bitmap&, Rects, bool) {}
bool XImagePut::BeforeThePassEnds(QObject*, void (*)(QObject*)) { return false; }

#endif

}  // namespace platform::qt
