/*
 * Forwards to the thread record's live count and the flag that _beginthreadex checks before
 * starting.
 */
#include "platform/win32/thread_testing.h"

#include "platform/win32/thread_record.h"

namespace platform {
int LiveThreadCountForTesting() { return detail::ThreadRecord::LiveCount(); }
void SetThreadStartFailsForTesting(bool fails) { detail::ThreadStartFails() = fails; }
}  // namespace platform
