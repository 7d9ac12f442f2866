#include "platform/gdi/gdi_testing.h"

#include "platform/gdi/gdi_records.h"

namespace platform::gdi {
void FailCreationForTesting(Creation what, int times) { PlanCreationFailures(what, times); }
}  // namespace platform::gdi
