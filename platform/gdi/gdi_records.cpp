// The handle tables of device contexts, pens and brushes.
#include "platform/gdi/gdi_records.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/dc.h"
#include "platform/gdi/drawing_list.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_testing.h"

namespace platform::gdi {

// A temporary wrapper dies with its record and must not look its handle up again.
ObjectRecord::~ObjectRecord() {
  if (temporary) temporary->m_hObject = nullptr;
}
DcRecord::~DcRecord() {
  if (temporary) temporary->m_hDC = nullptr;
}

namespace {

struct Tables {
  std::mutex mutex;
  std::uintptr_t next_id = 0x10000;  // tokens are never reused
  std::unordered_map<std::uintptr_t, std::unique_ptr<DcRecord>> dcs;
  std::unordered_map<std::uintptr_t, std::unique_ptr<ObjectRecord>> objects;
  std::uintptr_t white_brush = 0, black_pen = 0;
  int fail_pens = 0, fail_brushes = 0;

  Tables() {
    white_brush = AddLocked(ObjectRecord::Kind::Brush, 0x00FFFFFF, true);
    black_pen = AddLocked(ObjectRecord::Kind::Pen, 0x00000000, true);
  }
  std::uintptr_t AddLocked(ObjectRecord::Kind kind, std::uint32_t pixel, bool stock) {
    auto record = std::make_unique<ObjectRecord>();
    record->kind = kind;
    record->pixel = pixel;
    record->stock = stock;
    const std::uintptr_t id = next_id++;
    objects.emplace(id, std::move(record));
    return id;
  }
  // Consumes one planned failure of that kind; true when this creation is to fail.
  bool FailsLocked(int& planned) {
    if (planned == 0) return false;
    if (planned > 0) --planned;
    return true;
  }
};

Tables& T() {
  static Tables tables;
  return tables;
}

template <class Handle>
std::uintptr_t Id(Handle h) {
  return reinterpret_cast<std::uintptr_t>(h);
}

ObjectRecord* FindObjectLocked(Tables& t, std::uintptr_t id) {
  auto it = t.objects.find(id);
  return it == t.objects.end() ? nullptr : it->second.get();
}

}  // namespace

// Counts deleted device contexts, so that a thread's last look-up is known to be still good.
std::atomic<std::uint64_t> g_dcDeletions{0};

DcRecord* FindDc(HDC hdc) {
  struct LastFound {
    std::uintptr_t id = 0;
    DcRecord* record = nullptr;
    std::uint64_t deletions = 0;
  };
  thread_local LastFound last;
  const std::uint64_t deletions = g_dcDeletions.load(std::memory_order_acquire);
  if (last.record && last.id == Id(hdc) && last.deletions == deletions) return last.record;
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  auto it = t.dcs.find(Id(hdc));
  if (it == t.dcs.end()) return nullptr;
  last = {Id(hdc), it->second.get(), g_dcDeletions.load(std::memory_order_relaxed)};
  return last.record;
}

ObjectRecord* FindObject(HGDIOBJ h) {
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  return FindObjectLocked(t, Id(h));
}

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
  ObjectRecord* record = FindObject(h);
  if (!record) return nullptr;
  if (record->attached) return record->attached;
  if (!record->temporary) {
    if (record->kind == ObjectRecord::Kind::Pen)
      record->temporary = std::make_unique<CPen>();
    else
      record->temporary = std::make_unique<CBrush>();
    record->temporary->m_hObject = h;
  }
  return record->temporary.get();
}

int LiveDcCount() {
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  return int(t.dcs.size());
}

int LiveObjectCount() {
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  int count = 0;
  for (const auto& [id, record] : t.objects) count += record->stock ? 0 : 1;
  return count;
}

void PlanCreationFailures(Creation what, int times) {
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  (what == Creation::Pen ? t.fail_pens : t.fail_brushes) = times;
}

}  // namespace platform::gdi

using platform::gdi::DcRecord;
using platform::gdi::ObjectRecord;
using platform::gdi::T;
using platform::gdi::Tables;

namespace platform {

HDC CreateBitmapDC(Bitmap* target) {
  if (!target) return nullptr;
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  auto record = std::make_unique<DcRecord>();
  record->target = target;
  record->pen = reinterpret_cast<HPEN>(t.black_pen);
  record->brush = reinterpret_cast<HBRUSH>(t.white_brush);
  const std::uintptr_t id = t.next_id++;
  t.dcs.emplace(id, std::move(record));
  return reinterpret_cast<HDC>(id);
}

void DeleteBitmapDC(HDC hdc) {
  std::unique_ptr<DcRecord> gone;
  {
    Tables& t = T();
    std::lock_guard lock(t.mutex);
    auto it = t.dcs.find(platform::gdi::Id(hdc));
    if (it == t.dcs.end()) return;
    gone = std::move(it->second);
    t.dcs.erase(it);
    platform::gdi::g_dcDeletions.fetch_add(1, std::memory_order_release);
    for (std::uintptr_t selected : {platform::gdi::Id(gone->pen), platform::gdi::Id(gone->brush)})
      if (ObjectRecord* object = platform::gdi::FindObjectLocked(t, selected)) --object->selections;
  }
  platform::gdi::LandHeldBack(*gone, platform::gdi::Then::Nothing);
}

Bitmap* BitmapOfDC(HDC hdc) {
  DcRecord* record = platform::gdi::FindDc(hdc);
  if (!record) return nullptr;
  platform::gdi::LandHeldBack(*record, platform::gdi::Then::WriteDirectly);  // whoever asked may write
  return record->target;
}

}  // namespace platform

HPEN CreatePen(int iStyle, int /*cWidth: always drawn 1 pixel wide*/, COLORREF color) {
  if (iStyle != PS_SOLID) return nullptr;
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  if (t.FailsLocked(t.fail_pens)) return nullptr;
  return reinterpret_cast<HPEN>(t.AddLocked(ObjectRecord::Kind::Pen, platform::PixelFromColor(color), false));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  if (t.FailsLocked(t.fail_brushes)) return nullptr;
  return reinterpret_cast<HBRUSH>(t.AddLocked(ObjectRecord::Kind::Brush, platform::PixelFromColor(color), false));
}

BOOL DeleteObject(HGDIOBJ ho) {
  std::unique_ptr<ObjectRecord> gone;
  {
    Tables& t = T();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(platform::gdi::Id(ho));
    if (it == t.objects.end()) return FALSE;
    if (it->second->stock) return TRUE;
    if (it->second->selections > 0) return FALSE;
    gone = std::move(it->second);
    t.objects.erase(it);
  }
  if (gone->attached) gone->attached->m_hObject = nullptr;
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
  Tables& t = T();
  std::lock_guard lock(t.mutex);
  auto dc = t.dcs.find(platform::gdi::Id(hdc));
  ObjectRecord* object = platform::gdi::FindObjectLocked(t, platform::gdi::Id(h));
  if (dc == t.dcs.end() || !object) return nullptr;
  DcRecord& record = *dc->second;
  HGDIOBJ previous = object->kind == ObjectRecord::Kind::Pen ? HGDIOBJ(record.pen) : HGDIOBJ(record.brush);
  if (ObjectRecord* old = platform::gdi::FindObjectLocked(t, platform::gdi::Id(previous))) --old->selections;
  ++object->selections;
  if (object->kind == ObjectRecord::Kind::Pen) {
    record.pen = static_cast<HPEN>(h);
    record.penPixel = object->pixel;
  } else {
    record.brush = static_cast<HBRUSH>(h);
    record.brushPixel = object->pixel;
  }
  return previous;
}
