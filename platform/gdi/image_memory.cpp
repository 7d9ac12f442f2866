#include "platform/gdi/image_memory.h"

#include <malloc.h>

namespace platform {

void KeepImagesInMappingsOfTheirOwn() {
  constexpr int kThresholdBytes = 128 * 1024;  // the C library's own starting value, now kept
  mallopt(M_MMAP_THRESHOLD, kThresholdBytes);
}

}  // namespace platform
