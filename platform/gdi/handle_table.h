#pragma once
// The table behind the handles of one kind of GDI record; internal to the platform.
//
// A handle names a slot of a flat, growing array and the generation the slot was in when the
// handle was made:  generation << 25 | tag << 22 | slot.  Each slot's state word says which
// generation lives in it now (or that none does), so looking a handle up is a few loads and no
// lock, and a stale handle finds nothing even once its slot holds a new record. A slot is reused
// under the next generation; one whose generations have run out is never reused, so no handle is
// ever handed out twice. Slots come from a free list that takes no lock either: programs make and
// delete a pen, a brush and a device context every frame, from any thread.
//
// The state's low 22 bits and its flags below kLive are the owner's (a kind, a count): they live
// in the same word as the generation so that an owner can change them and check that the handle
// is still live in one compare-and-swap.

#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>

namespace platform::gdi {

template <class Record, unsigned Tag, int Segments = 16, int GenerationBits = 39>
class HandleTable {
 public:
  static constexpr int kSlotBits = 22, kTagShift = kSlotBits, kGenerationShift = 25;
  static constexpr std::uint64_t kLive = std::uint64_t{1} << 24;
  static constexpr std::uint64_t kOwnerBits = kLive - 1;
  static_assert(sizeof(std::uintptr_t) == 8, "a handle carries 64 bits of slot, tag and generation");
  static_assert(Tag > 0 && Tag < 8, "a tag takes bits 22 to 24 and is never 0, so 0 is no handle");
  static_assert(GenerationBits > 0 && GenerationBits <= 64 - kGenerationShift);
  // Segment s holds kFirst << s slots: the first ones are few, and the table grows without moving.
  static constexpr int kFirstBits = 6;
  static constexpr std::uint64_t kFirst = std::uint64_t{1} << kFirstBits;
  static_assert(Segments > 0 && kFirst * ((std::uint64_t{1} << Segments) - 1) <= (std::uint64_t{1} << kSlotBits));
  static constexpr std::uint32_t kCapacity = std::uint32_t(kFirst * ((std::uint64_t{1} << Segments) - 1));
  static constexpr std::uint64_t kLastGeneration = (std::uint64_t{1} << GenerationBits) - 1;

  struct Slot {
    std::atomic<std::uint64_t> state{0};  // generation << 25 | kLive | owner's bits; 0 never used
    std::atomic<std::uint32_t> next{0};   // the free list's next slot + 1, while this one is free
    std::optional<Record> record;         // engaged while live, and while its deleter finishes
  };

  constexpr HandleTable() = default;
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;
  // Destroying the table frees nothing (it is trivially destructible): a static wrapper destroyed
  // after it may still look its handle up at exit.

  // The state says handle `h` is live.
  static bool Names(std::uint64_t state, std::uint64_t h) {
    return (state & kLive) && (state >> kGenerationShift) == (h >> kGenerationShift);
  }
  // The state with the record gone and its generation kept, which no handle names.
  static std::uint64_t Dead(std::uint64_t state) { return state >> kGenerationShift << kGenerationShift; }

  // The slot the handle's bits point at, live or not; null when they point at none.
  Slot* SlotOf(std::uint64_t h) const {
    if (((h >> kTagShift) & 7) != Tag) return nullptr;
    const std::uint64_t at = (h & ((std::uint64_t{1} << kSlotBits) - 1)) + kFirst;
    const int top = std::bit_width(at) - 1;
    const int segment = top - kFirstBits;
    if (segment >= Segments) return nullptr;
    Slot* base = segments_[segment].load(std::memory_order_acquire);
    return base ? &base[at - (std::uint64_t{1} << top)] : nullptr;
  }

  // The record of a live handle, or null. It stays valid until the handle is deleted.
  Record* Find(std::uint64_t h) const {
    Slot* slot = SlotOf(h);
    return slot && Names(slot->state.load(std::memory_order_acquire), h) ? &*slot->record : nullptr;
  }

  // Makes a record, lets `init` fill it in before any look-up can find it, and gives its handle;
  // 0 when every slot is taken. `bits` become the owner's part of the state.
  template <class Init>
  std::uint64_t Add(std::uint64_t bits, Init&& init) {
    std::uint32_t index = 0;
    if (!Pop(index) && !Grow(index)) return 0;
    Slot& slot = At(index);
    const std::uint64_t generation = (slot.state.load(std::memory_order_relaxed) >> kGenerationShift) + 1;
    init(slot.record.emplace());
    slot.state.store(generation << kGenerationShift | kLive | (bits & kOwnerBits), std::memory_order_release);
    return generation << kGenerationShift | std::uint64_t{Tag} << kTagShift | index;
  }

  // Ends a live handle: from now on nothing finds it. False when it was not live (or another
  // thread ended it first). The record stays until Free.
  bool Kill(std::uint64_t h) {
    Slot* slot = SlotOf(h);
    if (!slot) return false;
    std::uint64_t state = slot->state.load(std::memory_order_acquire);
    while (Names(state, h))
      if (slot->state.compare_exchange_weak(state, Dead(state), std::memory_order_acq_rel)) return true;
    return false;
  }

  // Destroys the record of a handle its caller ended, and gives the slot back for reuse unless its
  // generations have run out.
  void Free(std::uint64_t h) {
    Slot* slot = SlotOf(h);
    slot->record.reset();
    if ((h >> kGenerationShift) < kLastGeneration) Push(std::uint32_t(h & ((std::uint64_t{1} << kSlotBits) - 1)));
  }

  // Handles alive (made, not yet ended). It reads every slot ever used: for tests' leak checks,
  // not for frames, which then need no shared count to keep.
  int Live() const {
    int live = 0;
    const std::uint32_t used = used_.load(std::memory_order_acquire);
    for (std::uint32_t index = 0; index < used; ++index)
      if (Slot* slot = SlotOf(std::uint64_t{Tag} << kTagShift | index))
        live += (slot->state.load(std::memory_order_relaxed) & kLive) ? 1 : 0;
    return live;
  }

 private:
  Slot& At(std::uint32_t index) const {
    return *SlotOf(std::uint64_t{1} << kGenerationShift | Tag << kTagShift | index);
  }

  // The free list is a stack of slot indices + 1 (0: empty) whose head carries a count of its
  // changes, so that a pop that raced with a pop and a push of the same slot fails and tries again.
  static constexpr std::uint64_t kIndexMask = 0xFFFFFFFF;
  bool Pop(std::uint32_t& index) {
    std::uint64_t head = free_.load(std::memory_order_acquire);
    while (head & kIndexMask) {
      const std::uint32_t top = std::uint32_t(head & kIndexMask) - 1;
      const std::uint64_t next = At(top).next.load(std::memory_order_relaxed);
      if (free_.compare_exchange_weak(head, ((head >> 32) + 1) << 32 | next, std::memory_order_acquire)) {
        index = top;
        return true;
      }
    }
    return false;
  }
  void Push(std::uint32_t index) {
    std::uint64_t head = free_.load(std::memory_order_relaxed);
    do At(index).next.store(std::uint32_t(head & kIndexMask), std::memory_order_relaxed);
    while (!free_.compare_exchange_weak(head, ((head >> 32) + 1) << 32 | (index + 1), std::memory_order_release,
                                        std::memory_order_relaxed));
  }

  // Takes a slot never used before, making its segment when it is the first of one.
  bool Grow(std::uint32_t& index) {
    std::uint32_t used = used_.load(std::memory_order_relaxed);
    do
      if (used >= kCapacity) return false;
    while (!used_.compare_exchange_weak(used, used + 1, std::memory_order_relaxed));
    index = used;
    const std::uint64_t at = std::uint64_t{index} + kFirst;
    const int top = std::bit_width(at) - 1;
    std::atomic<Slot*>& segment = segments_[top - kFirstBits];
    if (!segment.load(std::memory_order_acquire)) {
      Slot* made = new Slot[std::size_t{1} << top];
      Slot* none = nullptr;
      if (!segment.compare_exchange_strong(none, made, std::memory_order_acq_rel)) delete[] made;
    }
    return true;
  }

  std::atomic<Slot*> segments_[Segments] = {};
  std::atomic<std::uint64_t> free_{0};
  std::atomic<std::uint32_t> used_{0};
};

}  // namespace platform::gdi
