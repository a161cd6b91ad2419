// Compares two screenshots of the same frame: how far their pixels lie apart.
// Prints the figures and exits 0 while they agree within the tolerance, 1
// when they do not, 2 when a file cannot be read or the sizes differ.
//
//   screenshot_diff A.png B.png [LEVELS SHARE]
//
// A pixel differs when one of its channels lies more than LEVELS (of 255)
// apart; the pictures agree while at most SHARE (a fraction) of the pixels differ.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface readPng(const char* path) {
  Surface s(cairo_image_surface_create_from_png(path));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "screenshot_diff: cannot read %s\n", path);
    return nullptr;
  }
  cairo_surface_flush(s.get());
  return s;
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: screenshot_diff A.png B.png [LEVELS SHARE]\n");
    return 2;
  }
  const int levels = argc == 5 ? std::atoi(argv[3]) : 24;
  const double share = argc == 5 ? std::atof(argv[4]) : 0.005;
  const Surface a = readPng(argv[1]);
  const Surface b = readPng(argv[2]);
  if (!a || !b) return 2;
  const int w = cairo_image_surface_get_width(a.get());
  const int h = cairo_image_surface_get_height(a.get());
  if (w != cairo_image_surface_get_width(b.get()) || h != cairo_image_surface_get_height(b.get())) {
    std::fprintf(stderr, "screenshot_diff: the sizes differ\n");
    return 2;
  }
  long differing = 0;
  int largest = 0;
  double sum = 0.0;
  for (int y = 0; y < h; ++y) {
    const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a.get()) +
                                                            static_cast<std::ptrdiff_t>(y) *
                                                                cairo_image_surface_get_stride(a.get()));
    const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b.get()) +
                                                            static_cast<std::ptrdiff_t>(y) *
                                                                cairo_image_surface_get_stride(b.get()));
    for (int x = 0; x < w; ++x) {
      int most = 0;
      for (const int shift : {0, 8, 16}) {
        const int d = std::abs(channel(ra[x], shift) - channel(rb[x], shift));
        most = std::max(most, d);
        sum += d;
      }
      largest = std::max(largest, most);
      if (most > levels) ++differing;
    }
  }
  const double pixels = static_cast<double>(w) * h;
  const double differingShare = static_cast<double>(differing) / pixels;
  std::printf(
      "%dx%d: mean difference %.3f levels, largest %d, %.4f%% of the pixels beyond %d levels (at most %.4f%%)\n", w, h,
      sum / (pixels * 3.0), largest, differingShare * 100.0, levels, share * 100.0);
  return differingShare <= share ? 0 : 1;
}
