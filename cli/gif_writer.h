#pragma once
// An animated GIF written frame by frame: each frame is encoded as it comes (only the rectangle
// that changed since the frame before), so memory holds two frames whatever the length.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx/files/file.h"
#include "platform/gdi/bitmap.h"

struct GifFileType;

class GifWriter {
 public:
  // Starts path: a width × height animation that loops, in the colours of palette (1 to 256
  // pixel values 0x00RRGGBB; a frame's other colours take the nearest of them). Raises InputError
  // naming path when it cannot be written.
  GifWriter(const std::string& path, int width, int height, const std::vector<std::uint32_t>& palette);
  // Without Finish, the file is discarded and an old file of that name stays as it was.
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // A frame of the animation's size, shown for delayMs (in the format's hundredths of a second,
  // and at least 20 ms, the shortest delay that viewers show as it is).
  void AddFrame(const platform::Bitmap& frame, int delayMs);
  // Ends the animation and puts the file in place.
  void Finish();

  int Frames() const { return m_frames; }

 private:
  void Start(int width, int height);
  static int Output(GifFileType* gif, const unsigned char* bytes, int count);
  [[noreturn]] void Fail(const std::string& what);
  std::uint8_t IndexOf(std::uint32_t pixel);

  std::string m_path;
  CFile m_file;
  GifFileType* m_gif = nullptr;
  std::vector<std::uint32_t> m_palette;
  std::uint32_t m_lastPixel = 0;
  std::uint8_t m_lastIndex = 0;
  platform::Bitmap m_previous;
  std::vector<std::uint8_t> m_line;
  std::string m_writeError;
  int m_frames = 0;
};
