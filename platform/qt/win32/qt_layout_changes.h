#pragma once
// A count of the events after which a widget may lie elsewhere on the screen, or be covered or
// uncovered differently: moves, resizes, showing and hiding, restacking, reparenting, a child
// coming or going, a change of window state. What a window host works out from the widget tree
// (how much of its client can be seen, where its client lies on the screen) holds while the count
// stays the same, so a repaint tick need not walk the tree again.

#include <cstdint>

namespace platform::qt {

// The number of such events delivered on the user-interface thread so far. The first call starts
// counting (and is the only one that may return 0); nothing counts before an application exists.
std::uint64_t LayoutChanges();

}  // namespace platform::qt
