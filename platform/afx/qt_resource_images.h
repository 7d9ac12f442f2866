#pragma once
// Qt side of the picture resources: the decoded images as QImage, QIcon and QCursor, for the
// toolbar, window icons, the About box and the pointer.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <optional>

#include "platform/afx/resource_images.h"

namespace platform::qt {

QImage ToQImage(const Bitmap& image);     // opaque
QImage ToQImage(const IconImage& image);  // transparent where the mask is set
// Bitmap id with the toolbar colours mapped to the current palette (GetSysColor); null when
// there is no such bitmap or it cannot be decoded.
QImage ToolBarBitmap(UINT id);
// Every image of icon id; a null icon when there is none.
QIcon IconResource(UINT id);
// The first image of cursor id with its hot spot; nothing when there is none.
std::optional<QCursor> CursorResource(UINT id);

}  // namespace platform::qt
