/*
 * Forwards a test's version lookup by id to the resource store's registry.
 */
#include "platform/afx/resources/resources_testing.h"

#include "platform/afx/resources/resources.h"

namespace platform {

const VersionInfo* FindVersionInfo(UINT id) { return detail::RegisteredVersionInfo(id); }

}  // namespace platform
