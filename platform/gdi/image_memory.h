#pragma once
// Where the pixels of images live.

namespace platform {

// Has every block as large as an image of a small window's size allocated in a mapping of its
// own, so that an image given back (a back buffer or a shown image replaced on a resize) goes back
// to the system. The C library would otherwise raise that threshold after the first such block
// is freed and serve later images from its heap, where freed ones stay resident. Called once at
// the program's start.
void KeepImagesInMappingsOfTheirOwn();

}  // namespace platform
