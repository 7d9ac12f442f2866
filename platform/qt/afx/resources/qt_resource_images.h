#pragma once
// Qt side of the picture resources: the decoded images as QImage and QIcon, for the
// toolbar, window icons and the About box.

#include <QIcon>
#include <QImage>

#include "platform/afx/resources/resource_images.h"

namespace platform::qt {

QImage ToQImage(const Bitmap& image);     // opaque
QImage ToQImage(const IconImage& image);  // transparent where the mask is set
// Bitmap id with the toolbar colours mapped to the current palette (GetSysColor); null when
// there is no such bitmap or it cannot be decoded.
QImage ToolBarBitmap(UINT id);
// Every image of icon id; a null icon when there is none. Made once per id (on the user-interface
// thread) and shared after that: an icon made anew for each window would leave its pixmaps and
// their scaled copies behind in the toolkit's caches.
QIcon IconResource(UINT id);
// The same with those of the icon's renderings for the sizes the desktop shows window icons at
// (FindIconSizes) that are at most mostSide pixels wide and high; made once per id and side too.
QIcon WindowIconResource(UINT id, int mostSide);

}  // namespace platform::qt
