/*
 * Encodes bitmaps into a looping GIF through giflib, whose bytes are routed to Output and from
 * there into the file. The constructor opens the file and writes the header and loop extension,
 * each AddFrame then emits the rectangle that differs from the previous frame, and Finish closes
 * the encoder before the file. A failed write is kept in m_writeError, because giflib only sees a
 * short count, and Fail prefers that text to the library's own.
 */
#include "cli/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <system_error>

#include "cli/cli_errors.h"
#include "cli/output_file.h"

namespace {

// Browsers and viewers show a frame of less than 2 hundredths (0 and 1 included) for about a tenth
// of a second, so the fastest runs would make the slowest animations: no frame is shorter.
constexpr int kMinCentiseconds = 2;

// Rounds to the nearest hundredth, halves up: 45 ms gives (45 + 5) / 10 = 5, while 0 ms is raised
// to 2. The sum is made in 64 bits so that a delay near the top of int cannot overflow; the upper
// bound is what the format's 16-bit delay field holds.
int CentisecondsOf(int delayMs) {
  constexpr int kMaxCentiseconds = 65535;
  const long long rounded = (static_cast<long long>(delayMs) + 5) / 10;
  return int(std::clamp<long long>(rounded, kMinCentiseconds, kMaxCentiseconds));
}

// Squared distance of two 0x00RRGGBB pixels.
int Distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

}  // namespace

GifWriter::GifWriter(const std::string& path, int width, int height, const std::vector<std::uint32_t>& palette)
    : m_path(path), m_palette(palette), m_previous(width, height), m_line(std::size_t(std::max(width, 0))) {
  try {
    Start(width, height);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the encoder and the unfinished
    // file are given up here.
    if (m_gif) EGifCloseFile(m_gif, nullptr);
    m_gif = nullptr;
    m_file.Abort();
    throw;
  }
}

void GifWriter::Start(int width, int height) {
  if (m_palette.empty() || m_palette.size() > 256) Fail("a GIF holds 1 to 256 colours");
  CFileException error;
  if (!m_file.Open(m_path.c_str(), kOutputFileFlags, &error)) Fail(OutputFailureText(m_path, error));
  int status = 0;
  m_gif = EGifOpen(this, &GifWriter::Output, &status);
  if (!m_gif) Fail(GifErrorString(status));
  EGifSetGifVersion(m_gif, true);

  // A GIF colour table has a power of two of entries: 5 colours need 3 bits, so 8 entries, and the
  // last colour fills the 3 left over.
  const int bits = std::max(1, GifBitSize(int(m_palette.size())));
  ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
  if (!map) Fail("out of memory");
  for (int i = 0; i < map->ColorCount; ++i) {
    const std::uint32_t pixel = m_palette[std::min<std::size_t>(std::size_t(i), m_palette.size() - 1)];
    map->Colors[i] = GifColorType{GifByteType(pixel >> 16), GifByteType(pixel >> 8), GifByteType(pixel)};
  }
  const int put = EGifPutScreenDesc(m_gif, width, height, bits, 0, map);  // copies the map
  GifFreeMapObject(map);
  if (put == GIF_ERROR) Fail(GifErrorString(m_gif->Error));

  // Loop for ever.
  static const GifByteType kLoop[3] = {1, 0, 0};
  if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
      EGifPutExtensionBlock(m_gif, 3, kLoop) == GIF_ERROR || EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
    Fail(GifErrorString(m_gif->Error));
  // m_lastIndex starts at 0, so this makes the remembered pair true before the first lookup.
  m_lastPixel = m_palette[0];
}

// The encoder goes first, because closing it can still write through Output, which needs the file
// open.
GifWriter::~GifWriter() {
  if (m_gif) EGifCloseFile(m_gif, nullptr);
  if (m_file.IsOpen()) m_file.Abort();
}

int GifWriter::Output(GifFileType* gif, const unsigned char* bytes, int count) {
  auto* self = static_cast<GifWriter*>(gif->UserData);
  // An exception must not unwind through the C library's frames, so a failure becomes a count of
  // 0, which giflib turns into GIF_ERROR.
  try {
    self->m_file.Write(bytes, UINT(count));
    return count;
  } catch (const CFileException& e) {
    self->m_writeError = e.m_lOsError > 0 ? std::generic_category().message(int(e.m_lOsError)) : "a write failed";
    return 0;
  }
}

void GifWriter::Fail(const std::string& what) {
  throw InputError(m_path, "cannot be written: " + (m_writeError.empty() ? what : m_writeError));
}

std::uint8_t GifWriter::IndexOf(std::uint32_t pixel) {
  if (pixel == m_lastPixel) return m_lastIndex;
  std::size_t best = 0;
  for (std::size_t i = 0; i < m_palette.size(); ++i) {
    if (m_palette[i] == pixel) {
      best = i;
      break;
    }
    // The strict comparison keeps the lowest index when two colours are equally near.
    if (Distance(m_palette[i], pixel) < Distance(m_palette[best], pixel)) best = i;
  }
  m_lastPixel = pixel;
  m_lastIndex = std::uint8_t(best);
  return m_lastIndex;
}

void GifWriter::AddFrame(const platform::Bitmap& frame, int delayMs) {
  if (frame.width != m_previous.width || frame.height != m_previous.height) Fail("a frame has another size");
  // The rectangle that changed; the first frame is whole, an unchanged frame one pixel.
  int left = 0, top = 0, right = frame.width - 1, bottom = frame.height - 1;
  if (m_frames > 0) {
    // The rectangle starts inside out, so the first changed row sets all four edges. Changes at
    // column 3 of row 5 and column 7 of row 6 give a 5 x 2 image at 3,5.
    left = frame.width, top = frame.height, right = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y) {
      const std::uint32_t* now = &frame.pixels[std::size_t(y) * std::size_t(frame.width)];
      const std::uint32_t* before = &m_previous.pixels[std::size_t(y) * std::size_t(frame.width)];
      int first = -1, last = -1;
      for (int x = 0; x < frame.width; ++x)
        if (now[x] != before[x]) {
          if (first < 0) first = x;
          last = x;
        }
      if (first < 0) continue;
      left = std::min(left, first);
      right = std::max(right, last);
      top = std::min(top, y);
      bottom = y;
    }
    // An unchanged frame is still written, since its delay is part of the animation's timing.
    if (right < 0) left = top = right = bottom = 0;
  }

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;  // each frame is drawn over the one before
  control.UserInputFlag = false;
  control.DelayTime = CentisecondsOf(delayMs);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
    Fail(GifErrorString(m_gif->Error));
  const int width = right - left + 1;
  if (EGifPutImageDesc(m_gif, left, top, width, bottom - top + 1, false, nullptr) == GIF_ERROR)
    Fail(GifErrorString(m_gif->Error));
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t* row = &frame.pixels[std::size_t(y) * std::size_t(frame.width) + std::size_t(left)];
    for (int x = 0; x < width; ++x) m_line[std::size_t(x)] = IndexOf(row[x]);
    if (EGifPutLine(m_gif, m_line.data(), width) == GIF_ERROR) Fail(GifErrorString(m_gif->Error));
  }
  // The next frame is compared with these pixels as given, not with the palette colours they were
  // mapped to.
  m_previous.pixels = frame.pixels;
  ++m_frames;
}

void GifWriter::Finish() {
  int status = 0;
  GifFileType* gif = m_gif;
  // Cleared before the close, so that the destructor does not close the encoder a second time if
  // Fail throws.
  m_gif = nullptr;
  if (EGifCloseFile(gif, &status) == GIF_ERROR) Fail(GifErrorString(status));
  try {
    m_file.Close();
  } catch (const CFileException& e) {
    Fail(e.m_lOsError > 0 ? std::generic_category().message(int(e.m_lOsError)) : "it could not be put in place");
  }
}
