#pragma once
// A platform string as Qt's: the platform keeps UTF-8 text.

#include <QString>

#include "platform/afx/core/cstring.h"

namespace platform::qt {

inline QString ToQString(const CString& text) {
  return QString::fromUtf8(text.str().data(), qsizetype(text.str().size()));
}

}  // namespace platform::qt
