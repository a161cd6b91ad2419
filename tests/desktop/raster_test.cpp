/*
 * Draws labels and pictures into memory and judges them by their pixels: how many have a colour,
 * where they lie, and whether a given one is covered. Pixels are four bytes each, row by row from
 * the top, with alpha last. Text tests use wide bounds or ratios instead of exact counts, so they
 * do not depend on the exact shape of the glyphs.
 */
#include <gtest/gtest.h>

#include "engine/desktop/raster.h"

using namespace engine;
using namespace engine::desktop;

namespace {

// Pixels whose colour is close to the given one (premultiplied, opaque enough).
int countNear(const Raster& r, Vec3 rgb, int tolerance = 40) {
  int n = 0;
  for (std::size_t i = 0; i < r.rgba.size(); i += 4) {
    // Leaves out thinly covered edge pixels, whose premultiplied colour is darker than the text's
    // real one.
    if (r.rgba[i + 3] < 200) continue;
    const int dr = r.rgba[i] - static_cast<int>(rgb.r * 255), dg = r.rgba[i + 1] - static_cast<int>(rgb.g * 255),
              db = r.rgba[i + 2] - static_cast<int>(rgb.b * 255);
    // A white pixel with alpha 200 holds 200 in each channel, 55 below full. It fails the default
    // tolerance of 40 but passes with 80.
    if (std::abs(dr) <= tolerance && std::abs(dg) <= tolerance && std::abs(db) <= tolerance) ++n;
  }
  return n;
}

TextStyle style(std::string text, int size = 40) {
  TextStyle s;
  s.text = std::move(text);
  s.fontSize = size;
  s.color = Color(1, 1, 1, 1);
  return s;
}

TEST(TextRaster, JapaneseAndLatinInOneLabelWithColourTags) {
  // The first tag has six digits and the last has eight, with alpha at the end; both forms must be
  // read. The word between them shows that a closing tag brings back the label's own colour.
  const Raster r =
      rasterizeText(style("<color=#FF0000>古代の墓</color> Tomb <color=#0000FFFF>青</color>"), 600, 80, 1.0f);
  ASSERT_EQ(r.width, 600);
  ASSERT_EQ(r.height, 80);
  EXPECT_GT(countNear(r, {1, 0, 0}), 200);  // the Japanese run in red
  EXPECT_GT(countNear(r, {1, 1, 1}), 100);  // the Latin word in the label's white
  EXPECT_GT(countNear(r, {0, 0, 1}), 40);
}

TEST(TextRaster, ScaleDrawsAtTheWindowsRealPixelSize) {
  const Raster small = rasterizeText(style("Ab"), 200, 100, 1.0f);
  const Raster large = rasterizeText(style("Ab"), 400, 200, 2.0f);
  // At tolerance 80 every white pixel that passes the alpha limit counts. Edges take a larger
  // share of small letters, so the ratio may lie between 2.8 and 5.2.
  const int a = countNear(small, {1, 1, 1}, 80);
  const int b = countNear(large, {1, 1, 1}, 80);
  EXPECT_GT(a, 20);
  EXPECT_NEAR(static_cast<double>(b) / a, 4.0, 1.2);  // twice the size both ways
}

TEST(TextRaster, BestFitTakesTheLargestSizeThatFits) {
  TextStyle s = style("A long line that has to shrink to fit");
  s.bestFit = true;
  s.bestFitMinSize = 8;
  s.bestFitMaxSize = 200;
  // A result above 8 shows that the search did not just fall back to the minimum, and one below 60
  // that the long line really shrank.
  const int fitted = fittedFontSize(s, 400, 60, 1.0f);
  EXPECT_GT(fitted, 8);
  EXPECT_LT(fitted, 60);
  // The bounds hold even when nothing fits, and an unfitted label keeps its size.
  s.bestFitMaxSize = 9;
  // Neither 8 nor 9 fits a box of 4 x 4, so the minimum is returned.
  EXPECT_EQ(fittedFontSize(s, 4, 4, 1.0f), 8);
  s.bestFit = false;
  EXPECT_EQ(fittedFontSize(s, 4, 4, 1.0f), 40);
}

TEST(TextRaster, AlignmentPlacesTheTextInItsBox) {
  const struct {
    TextAlignment alignment;
    bool top, left;
  } cases[] = {
      {TextAlignment::UpperLeft, true, true},
      {TextAlignment::LowerRight, false, false},
      {TextAlignment::UpperRight, true, false},
      {TextAlignment::LowerLeft, false, true},
  };
  for (const auto& c : cases) {
    TextStyle s = style("Hi", 30);
    s.alignment = c.alignment;
    const Raster r = rasterizeText(s, 300, 300, 1.0f);
    // Sums of the columns and rows of the covered pixels. Divided by their count they give the
    // middle of the text, which is compared with 150, half of the box.
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x)
        if (r.rgba[(static_cast<std::size_t>(y) * r.width + x) * 4 + 3] > 128) sx += x, sy += y, ++n;
    // Must stop the test, because the next lines divide by n.
    ASSERT_GT(n, 0);
    EXPECT_EQ(sy / n < 150, c.top) << static_cast<int>(c.alignment);
    EXPECT_EQ(sx / n < 150, c.left) << static_cast<int>(c.alignment);
  }
}

TEST(PictureRaster, SvgAndPngFillTheirBoxAndAMissingFileIsEmpty) {
  const std::string icon = std::string(ZEPH_SOURCE_DIR) + "/assets/icons/zephtara.svg";
  const auto size = pictureSize(icon);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, Vec2(256, 256));
  const auto svg = rasterizePicture(icon, 64, 32);
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->width, 64);
  EXPECT_EQ(svg->height, 32);
  // Row 16, column 32 of a picture 64 wide: (16 * 64 + 32) * 4 is the pixel's first byte, and 3
  // more is its alpha.
  EXPECT_GT(svg->rgba[(16 * 64 + 32) * 4 + 3], 200);  // the middle is drawn
  // A PNG drawn here: red, scaled from 4 x 4 to 16 x 16.
  const std::string png = ::testing::TempDir() + "/red.png";
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  // The context keeps its own reference to the surface, so both have to be destroyed before the
  // surface is freed.
  cairo_destroy(cr);
  ASSERT_EQ(cairo_surface_write_to_png(surface, png.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  const auto red = rasterizePicture(png, 16, 16);
  ASSERT_TRUE(red);
  // All 256 pixels must be red, so scaling up may not fade the picture towards its edges.
  EXPECT_EQ(countNear(*red, {1, 0, 0}, 10), 16 * 16);
  EXPECT_FALSE(rasterizePicture("/nonexistent/picture.svg", 8, 8));
  EXPECT_FALSE(rasterizePicture("/nonexistent/picture.png", 8, 8));
}

}  // namespace
