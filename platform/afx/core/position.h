#pragma once
// POSITION: a place in one of the framework's lists (the templates of the application, the
// documents of a template, the views of a document). A null POSITION is the end of the list.
// Walk a list with GetFirst...Position and GetNext..., which returns the entry at the position
// and moves the position on; a list must not change while it is walked.

#include <cstddef>
#include <cstdint>

struct AfxListPosition;
typedef AfxListPosition* POSITION;

namespace afx {

// Positions are list indices plus one, so that index 0 is not the null end.
inline POSITION PositionAt(std::size_t index, std::size_t size) {
  return index < size ? reinterpret_cast<POSITION>(std::uintptr_t(index + 1)) : nullptr;
}
inline std::size_t IndexOf(POSITION position) { return std::size_t(reinterpret_cast<std::uintptr_t>(position)) - 1; }

// The entry at rPosition of a vector-like list, moving rPosition to the next entry (or null).
template <class List>
auto NextAt(const List& list, POSITION& rPosition) {
  std::size_t index = IndexOf(rPosition);
  rPosition = PositionAt(index + 1, list.size());
  return list[index];
}

}  // namespace afx
