#pragma once
// Test seam of the run-time classes: finding a class record, and making an object, by class name.

#include "platform/afx/core/object.h"

namespace platform {

// The record registered under this class name, or null.
const CRuntimeClass* RuntimeClassNamed(const char* className);
// A new object of the class registered under this name, or null when there is none or it cannot be
// created dynamically.
CObject* CreateObjectNamed(const char* className);

}  // namespace platform
