#pragma once
// Pictures and texts rasterised on the processor, ready for upload: RGBA with
// premultiplied alpha, rows from the top.

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// Copies a Cairo ARGB32 surface (native-endian, premultiplied) into a Raster.
Raster rasterFromSurface(cairo_surface_t* surface);

// The picture's own size in pixels (an SVG's declared size), empty when the
// file cannot be read.
std::optional<Vec2> pictureSize(const std::string& path);
// An SVG (librsvg) or PNG (Cairo) file drawn to fill width x height pixels;
// empty when the file cannot be read.
std::optional<Raster> rasterizePicture(const std::string& path, int width, int height);

// A text as a label shows it, in pixels: sizes are canvas units times scale.
struct TextStyle {
  std::string text;
  int fontSize = 14;
  Color color{0.2f, 0.2f, 0.2f, 1.0f};
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool richText = true;
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  float lineSpacing = 1.0f;

  bool operator==(const TextStyle&) const = default;
};
TextStyle styleOf(const TextLabel& label);

// The pixel box a label of the given canvas size is drawn in at scale.
struct PixelBox {
  int width = 1;
  int height = 1;
};
PixelBox textBox(Vec2 canvasSize, float scale);

// The text laid out in a box of width x height pixels, wrapped at words,
// aligned in both directions; what overflows the box is cut.
Raster rasterizeText(const TextStyle& style, int width, int height, float scale);

// Where the text lands in that box, laid out exactly as rasterizeText draws
// it (no window needed): the size best fit chose, and the text's logical rect
// (its lines' full height, not only the ink) in box pixels from the top left.
struct TextMeasure {
  int fontSize = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int lines = 0;
  bool brokenWord = false;  // a word wider than the box was broken inside

  bool fitsBox(int boxWidth, int boxHeight) const {
    return left >= 0 && top >= 0 && left + width <= boxWidth && top + height <= boxHeight;
  }
};
TextMeasure measureText(const TextStyle& style, int width, int height, float scale);
// The text at its own size, broken only at line breaks (best fit does not
// apply: there is no box to fit).
Raster rasterizeUnwrappedText(const TextStyle& style, float scale);
// The font size best fit chooses (canvas units): the largest that fits.
int fittedFontSize(const TextStyle& style, int width, int height, float scale);

}  // namespace engine::desktop
