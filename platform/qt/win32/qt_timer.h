#pragma once
// The toolkit object behind the window timers, as the event loop needs to know it.

class QObject;

namespace platform::qt {

// Whether the object is the one that receives the toolkit timer events of SetTimer's timers.
bool IsWindowTimerObject(const QObject* object);

}  // namespace platform::qt
