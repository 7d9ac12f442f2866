#pragma once
// The document's values as a sort on the worker thread sees them while the user-interface thread
// paints or refills them (and another view may sort them). Each read and each change below holds
// the document's lock for that one step only: every exchange and every move of a pivot appears
// whole to the other users, and no lock is ever held across a pause.

#include "doc/cs_lock.h"
#include "platform/win32/critical_section.h"

class SharedValues {
 public:
  SharedValues(int* values, CRITICAL_SECTION& lock) : m_values(values), m_lock(lock) {}

  int Get(int i) const {
    CsLock hold(m_lock);
    return m_values[i];
  }

  // Exchanges the values of two different positions by three exclusive-or assignments.
  void Exchange(int i, int j) {
    CsLock hold(m_lock);
    Swap(i, j);
    ++m_nExchanges;
  }

  // Exchanges positions lo < hi when the value at hi is below the one at lo, comparison and
  // exchange as one step; whether it exchanged.
  bool OrderPair(int lo, int hi) {
    CsLock hold(m_lock);
    if (!(m_values[hi] < m_values[lo])) return false;
    Swap(lo, hi);
    ++m_nExchanges;
    return true;
  }

  // Moves the value at m (the pivot) to front, and the value at front to m; the pivot value.
  int MovePivotToFront(int front, int m) {
    CsLock hold(m_lock);
    const int pivot = m_values[m];
    m_values[m] = m_values[front];
    m_values[front] = pivot;
    return pivot;
  }

  // Puts the range's pivot in its place by exchanging front and j (nothing when they are one
  // position). Only ever an exchange: whatever another sort did to the values meanwhile, they stay
  // a permutation of what was there.
  void PlacePivot(int front, int j) {
    if (front == j) return;
    CsLock hold(m_lock);
    Swap(front, j);
  }

  // How many exchanges (Exchange, and OrderPair when it exchanged) were made through this object;
  // pivot moves are not exchanges.
  int Exchanges() const { return m_nExchanges; }

 private:
  // i and j differ: on one position the exclusive-or would clear the value.
  void Swap(int i, int j) {
    m_values[i] ^= m_values[j];
    m_values[j] ^= m_values[i];
    m_values[i] ^= m_values[j];
  }

  int* const m_values;
  CRITICAL_SECTION& m_lock;
  int m_nExchanges = 0;  // changed only by the thread that sorts through this object
};
