#pragma once
// The settings store behind the application's profile functions: named string values in
// sections, kept per organisation and application (Qt's QSettings: on Linux an ini file
// "<organisation>/<application>.conf" in the user's config folder).

#include <optional>

#include "platform/afx/core/cstring.h"

namespace afx {

struct ProfileLocation {
  CString organization;
  CString application;
};

}  // namespace afx
