// The handle tables of device contexts, pens and brushes.
#include "platform/gdi/gdi_records.h"

#include <atomic>
#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/drawing_list.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_testing.h"

namespace platform::gdi {

// A temporary wrapper dies with its record and must not look its handle up again.
ObjectRecord::~ObjectRecord() {
  if (CGdiObject* wrapper = temporary.load(std::memory_order_acquire)) {
    wrapper->m_hObject = nullptr;
    delete wrapper;
  }
}
DcRecord::~DcRecord() {
  if (temporary) temporary->m_hDC = nullptr;
}

// Constant-initialised, so that a look-up needs no guard and a wrapper destroyed at exit still
// finds the tables; HandleTable is trivially destructible.
constinit DcTable g_dcs;

namespace {

using ObjectTable = HandleTable<ObjectRecord, 2>;
constinit ObjectTable g_objects;

// An object's part of its state word: the device contexts it is selected into (fewer than the
// slots of all device contexts, so the count never reaches the flags), whether it is a brush,
// whether it is a stock object (never deleted, its selections not counted).
constexpr std::uint64_t kSelections = (std::uint64_t{1} << 22) - 1;
constexpr std::uint64_t kBrush = std::uint64_t{1} << 22;
constexpr std::uint64_t kStock = std::uint64_t{1} << 23;
static_assert(DcTable::kCapacity <= kSelections && (kBrush | kStock) <= ObjectTable::kOwnerBits);

template <class Handle>
std::uint64_t Id(Handle h) {
  return reinterpret_cast<std::uintptr_t>(h);
}

std::uint64_t AddObject(std::uint64_t flags, std::uint32_t pixel) {
  return g_objects.Add(flags, [pixel](ObjectRecord& record) { record.pixel = pixel; });
}

// The stock pen and brush every device context starts with, made on first use.
struct StockObjects {
  std::uint64_t black_pen = AddObject(kStock, 0x00000000);
  std::uint64_t white_brush = AddObject(kStock | kBrush, 0x00FFFFFF);
};
const StockObjects& StockMade() {
  static const StockObjects stock;
  return stock;
}

// Counts one more device context the object is selected into; null, with nothing changed, when
// the handle is not a live pen or brush. `brush` tells which it is.
ObjectRecord* Select(std::uint64_t h, bool& brush) {
  ObjectTable::Slot* slot = g_objects.SlotOf(h);
  if (!slot) return nullptr;
  std::uint64_t state = slot->state.load(std::memory_order_acquire);
  while (ObjectTable::Names(state, h)) {
    if ((state & kStock) ||
        slot->state.compare_exchange_weak(state, state + 1, std::memory_order_acquire, std::memory_order_acquire)) {
      brush = state & kBrush;
      return &*slot->record;
    }
  }
  return nullptr;
}

// Counts one device context fewer; a selected object cannot be deleted, so the handle is live.
void Deselect(std::uint64_t h) {
  ObjectTable::Slot* slot = g_objects.SlotOf(h);
  if (!slot) return;
  const std::uint64_t state = slot->state.load(std::memory_order_relaxed);
  if (ObjectTable::Names(state, h) && !(state & kStock) && (state & kSelections))
    slot->state.fetch_sub(1, std::memory_order_release);
}

// Planned creation failures: the next `times` (negative: every one) creations of that kind fail.
std::atomic<int> g_failPens{0}, g_failBrushes{0};

// Consumes one planned failure; true when this creation is to fail.
bool PlannedToFail(std::atomic<int>& planned) {
  int times = planned.load(std::memory_order_relaxed);
  while (times != 0)
    if (times < 0 || planned.compare_exchange_weak(times, times - 1, std::memory_order_relaxed)) return true;
  return false;
}

}  // namespace

ObjectRecord* FindObject(HGDIOBJ h) { return g_objects.Find(Id(h)); }

void LandHeldBack(DcRecord& dc, Then then) {
  if (dc.beforeWrite && (then == Then::WriteDirectly || (dc.heldBack && !dc.heldBack->Empty()))) dc.beforeWrite();
  if (!dc.heldBack) return;
  if (!dc.heldBack->Empty()) dc.heldBack->PlayOnto(*dc.target);
  if (then == Then::WriteDirectly) dc.heldBack->ForgetLanded();
}

HDC CreateHeldBackDC(Bitmap* target, DrawingList* list, std::function<void()> before_write) {
  HDC hdc = CreateBitmapDC(target);
  if (DcRecord* record = hdc ? FindDc(hdc) : nullptr) {
    record->heldBack = list;
    record->beforeWrite = std::move(before_write);
  }
  return hdc;
}

void KeepHeldBack(HDC hdc) {
  if (DcRecord* record = FindDc(hdc)) record->heldBack = nullptr;
}

CDC* WrapperOf(HDC hdc) {
  DcRecord* record = FindDc(hdc);
  if (!record) return nullptr;
  if (record->attached) return record->attached;
  if (!record->temporary) record->temporary.emplace().m_hDC = hdc;
  return &*record->temporary;
}

CGdiObject* WrapperOf(HGDIOBJ h) {
  ObjectTable::Slot* slot = g_objects.SlotOf(Id(h));
  const std::uint64_t state = slot ? slot->state.load(std::memory_order_acquire) : 0;
  if (!ObjectTable::Names(state, Id(h))) return nullptr;
  ObjectRecord& record = *slot->record;
  if (record.attached) return record.attached;
  CGdiObject* made = record.temporary.load(std::memory_order_acquire);
  if (made) return made;
  std::unique_ptr<CGdiObject> wrapper;
  if (state & kBrush)
    wrapper = std::make_unique<CBrush>();
  else
    wrapper = std::make_unique<CPen>();
  wrapper->m_hObject = h;
  if (record.temporary.compare_exchange_strong(made, wrapper.get(), std::memory_order_acq_rel))
    return wrapper.release();
  wrapper->m_hObject = nullptr;  // another thread's is the one: this one must not delete the handle
  return made;
}

int LiveDcCount() { return g_dcs.Live(); }

int LiveObjectCount() {
  StockMade();  // made before they are not counted
  return g_objects.Live() - 2;
}

void PlanCreationFailures(Creation what, int times) {
  (what == Creation::Pen ? g_failPens : g_failBrushes).store(times, std::memory_order_relaxed);
}

}  // namespace platform::gdi

using platform::gdi::DcRecord;
using platform::gdi::ObjectRecord;

namespace platform {

HDC CreateBitmapDC(Bitmap* target) {
  if (!target) return nullptr;
  const gdi::StockObjects& stock = gdi::StockMade();
  return reinterpret_cast<HDC>(gdi::g_dcs.Add(0, [&](DcRecord& record) {
    record.target = target;
    record.pen = reinterpret_cast<HPEN>(stock.black_pen);
    record.brush = reinterpret_cast<HBRUSH>(stock.white_brush);
  }));
}

void DeleteBitmapDC(HDC hdc) {
  const std::uint64_t id = gdi::Id(hdc);
  if (!gdi::g_dcs.Kill(id)) return;
  DcRecord& gone = *gdi::g_dcs.SlotOf(id)->record;
  gdi::Deselect(gdi::Id(gone.pen));
  gdi::Deselect(gdi::Id(gone.brush));
  gdi::LandHeldBack(gone, gdi::Then::Nothing);
  gdi::g_dcs.Free(id);
}

Bitmap* BitmapOfDC(HDC hdc) {
  DcRecord* record = gdi::FindDc(hdc);
  if (!record) return nullptr;
  gdi::LandHeldBack(*record, gdi::Then::WriteDirectly);  // whoever asked may write
  return record->target;
}

}  // namespace platform

HPEN CreatePen(int iStyle, int /*cWidth: always drawn 1 pixel wide*/, COLORREF color) {
  if (iStyle != PS_SOLID || platform::gdi::PlannedToFail(platform::gdi::g_failPens)) return nullptr;
  return reinterpret_cast<HPEN>(platform::gdi::AddObject(0, platform::PixelFromColor(color)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  if (platform::gdi::PlannedToFail(platform::gdi::g_failBrushes)) return nullptr;
  return reinterpret_cast<HBRUSH>(platform::gdi::AddObject(platform::gdi::kBrush, platform::PixelFromColor(color)));
}

BOOL DeleteObject(HGDIOBJ ho) {
  using platform::gdi::ObjectTable;
  const std::uint64_t id = platform::gdi::Id(ho);
  ObjectTable::Slot* slot = platform::gdi::g_objects.SlotOf(id);
  if (!slot) return FALSE;
  std::uint64_t state = slot->state.load(std::memory_order_acquire);
  for (;;) {
    if (!ObjectTable::Names(state, id)) return FALSE;
    if (state & platform::gdi::kStock) return TRUE;
    if (state & platform::gdi::kSelections) return FALSE;
    if (slot->state.compare_exchange_weak(state, ObjectTable::Dead(state), std::memory_order_acq_rel)) break;
  }
  if (CGdiObject* owner = slot->record->attached) owner->m_hObject = nullptr;
  platform::gdi::g_objects.Free(id);
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
  DcRecord* dc = platform::gdi::FindDc(hdc);
  bool brush = false;
  ObjectRecord* object = dc ? platform::gdi::Select(platform::gdi::Id(h), brush) : nullptr;
  if (!object) return nullptr;
  HGDIOBJ previous = brush ? HGDIOBJ(dc->brush) : HGDIOBJ(dc->pen);
  platform::gdi::Deselect(platform::gdi::Id(previous));
  if (brush) {
    dc->brush = static_cast<HBRUSH>(h);
    dc->brushPixel = object->pixel;
  } else {
    dc->pen = static_cast<HPEN>(h);
    dc->penPixel = object->pixel;
  }
  return previous;
}
