// The GDI work of one full Life frame (a fill, 102 grid lines, 2500 cell ellipses) and of one Sort
// frame (31 fills) on a 620 × 540 bitmap, the handles a Life frame makes and gives back around its
// drawing (alone, and on 4 threads at once), and the blit of such a back buffer between surfaces.
#include <benchmark/benchmark.h>

#include "platform/ddraw/ddraw.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace {

constexpr int kWidth = 620, kHeight = 540;

void LifeFrame(benchmark::State& state) {
  platform::Bitmap image(kWidth, kHeight);
  HDC hdc = platform::CreateBitmapDC(&image);
  CDC& dc = *CDC::FromHandle(hdc);
  const int cw = kWidth / 50, ch = kHeight / 50, ox = (kWidth - 50 * cw) / 2, oy = (kHeight - 50 * ch) / 2;
  for (auto _ : state) {
    CPen pen(PS_SOLID, 1, RGB(192, 192, 192));
    CBrush brush;
    brush.CreateSolidBrush(RGB(0, 0, 255));
    dc.SetWindowOrg(0, 0);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    CBrush* old_brush = dc.SelectObject(&brush);
    CPen* old_pen = dc.SelectObject(&pen);
    dc.SetWindowOrg(-ox, -oy);
    for (int k = 0; k <= 50; ++k) {
      dc.MoveTo(k * cw, 0);
      dc.LineTo(k * cw, 50 * ch);
      dc.MoveTo(0, k * ch);
      dc.LineTo(50 * cw, k * ch);
    }
    for (int x = 0; x < 50; ++x)
      for (int y = 0; y < 50; ++y) dc.Ellipse(x * cw, y * ch, (x + 1) * cw, (y + 1) * ch);
    dc.SelectObject(old_pen);
    dc.SelectObject(old_brush);
    benchmark::DoNotOptimize(image.pixels.data());
  }
  platform::DeleteBitmapDC(hdc);
}
BENCHMARK(LifeFrame)->Unit(benchmark::kMicrosecond);

// What the Life scene does with handles every frame, with no drawing: a device context on the back
// buffer, a new brush for the old one, a grid pen, both selected and the old ones selected back, all
// given back at the end.
void FrameObjects(benchmark::State& state) {
  platform::Bitmap image(8, 8);
  CBrush cells;
  cells.CreateSolidBrush(RGB(0, 0, 255));
  for (auto _ : state) {
    HDC hdc = platform::CreateBitmapDC(&image);
    CDC& dc = *CDC::FromHandle(hdc);
    {
      CPen pen(PS_SOLID, 1, RGB(192, 192, 192));
      cells.DeleteObject();
      cells.CreateSolidBrush(RGB(0, 0, 255));
      CBrush* old_brush = dc.SelectObject(&cells);
      CPen* old_pen = dc.SelectObject(&pen);
      benchmark::DoNotOptimize(dc.SelectObject(old_pen));
      benchmark::DoNotOptimize(dc.SelectObject(old_brush));
      platform::DeleteBitmapDC(hdc);
    }
  }
}
BENCHMARK(FrameObjects)->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kNanosecond);

void SortFrame(benchmark::State& state) {
  platform::Bitmap image(kWidth, kHeight);
  HDC hdc = platform::CreateBitmapDC(&image);
  CDC& dc = *CDC::FromHandle(hdc);
  const int pitch = kHeight / 30, thickness = int(pitch * 0.8);
  for (auto _ : state) {
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    for (int i = 0; i < 30; ++i)
      dc.FillSolidRect(0, i * pitch, int((i + 1) / 30.0 * kWidth), thickness, RGB(255, 0, 0));
    benchmark::DoNotOptimize(image.pixels.data());
  }
  platform::DeleteBitmapDC(hdc);
}
BENCHMARK(SortFrame)->Unit(benchmark::kMicrosecond);

void OffscreenBlit(benchmark::State& state) {
  IDirectDraw7* dd = nullptr;
  DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr);
  dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwWidth = kWidth;
  desc.dwHeight = kHeight;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  IDirectDrawSurface7 *from = nullptr, *to = nullptr;
  dd->CreateSurface(&desc, &from, nullptr);
  dd->CreateSurface(&desc, &to, nullptr);
  for (auto _ : state) to->Blt(nullptr, from, nullptr, DDBLT_WAIT, nullptr);
  to->Release();
  from->Release();
  dd->Release();
}
BENCHMARK(OffscreenBlit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
