#pragma once
// The records behind GDI handles; internal to the platform. Handles are never reused, so a stale
// handle simply finds no record.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_table.h"

class CGdiObject;

namespace platform::gdi {

// Whether it is a pen or a brush, whether it is a stock object and how many device contexts it is
// selected into are kept in its handle table's state word (gdi_records.cpp), where one atomic
// step can check them and change them.
struct ObjectRecord {
  std::uint32_t pixel = 0;         // the colour in the display's format
  CGdiObject* attached = nullptr;  // the wrapper object that owns the handle, if any
  // Made by FromHandle, lives as long as the handle. Stock objects are shared by every device
  // context on every thread, so two threads may ask for it first at once: one of them makes it.
  std::atomic<CGdiObject*> temporary{nullptr};
  ~ObjectRecord();
};

class DrawingList;

struct DcRecord {
  Bitmap* target = nullptr;
  // Where drawing is held back until the device context is deleted, or null: drawing lands at once.
  DrawingList* heldBack = nullptr;
  // Called before anything is written on the target through this device context, or the target
  // is handed out: its owner may keep the target's true pixels elsewhere for a while.
  std::function<void()> beforeWrite;
  POINT origin{0, 0};    // window origin: device = logical − origin
  POINT position{0, 0};  // current position, logical
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  // The selected objects' colours, kept here so that drawing looks up no object: a selected
  // object cannot be deleted, and an object's colour never changes.
  std::uint32_t penPixel = 0x000000;
  std::uint32_t brushPixel = 0xFFFFFF;
  // How many drawing calls (and default erasings) have written through this device context: what
  // it paints on may have changed each time.
  std::uint64_t draws = 0;
  // Nothing drawn on it can be seen: the paint device context of a hidden or wholly covered window.
  bool unseen = false;
  // GetClipBox told the painter so, who may then have painted nothing.
  bool toldUnseen = false;
  CDC* attached = nullptr;  // a CDC that wraps the handle for good (Attach)
  // Made by CDC::FromHandle, lives as long as the handle; held in the record, as most device
  // contexts live for one frame and are wrapped once in it.
  std::optional<CDC> temporary;
  ~DcRecord();
};

using DcTable = HandleTable<DcRecord, 1>;
extern constinit DcTable g_dcs;

// The slot of the device context this thread looked up last: drawing calls come in long runs on
// one device context, and the slot's state tells whether the handle is still live there.
struct LastDcSlot {
  std::uint64_t id = 0;
  DcTable::Slot* slot = nullptr;
};
inline thread_local LastDcSlot t_lastDcSlot;

// The record of a live handle, or null. The pointer stays valid until the handle is deleted.
// Looking a handle up takes no lock (handle_table.h); every drawing call looks its device context
// up, so that look-up is inline.
inline DcRecord* FindDc(HDC hdc) {
  const std::uint64_t id = reinterpret_cast<std::uintptr_t>(hdc);
  LastDcSlot& last = t_lastDcSlot;
  if (id != last.id || !last.slot) last = {id, g_dcs.SlotOf(id)};
  DcTable::Slot* slot = last.slot;
  return slot && DcTable::Names(slot->state.load(std::memory_order_acquire), id) ? &*slot->record : nullptr;
}
ObjectRecord* FindObject(HGDIOBJ h);

// Lands the drawing a device context held back, if any, on its bitmap: before the device context
// goes, or before the bitmap is drawn on or handed out directly (WriteDirectly), after which the
// next landing cannot count on what the last one left.
enum class Then { Nothing, WriteDirectly };
void LandHeldBack(DcRecord& dc, Then then);

// The wrapper FromHandle gives: the attached one, else a temporary made on first use.
CDC* WrapperOf(HDC hdc);
CGdiObject* WrapperOf(HGDIOBJ h);

// Fills the device pixels left..right−1, top..bottom−1 given in logical coordinates.
BOOL FillSolidRect(HDC hdc, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   COLORREF color);

// The next `times` creations of that kind fail (negative: every one until set to 0). Nothing in
// the program plans failures: only the tests' seam (gdi_testing.h) does.
enum class Creation;
void PlanCreationFailures(Creation what, int times);

}  // namespace platform::gdi
