/*
 * Turns picture files and styled text into premultiplied RGBA pixels by drawing them on Cairo
 * image surfaces. Pictures are read by librsvg or Cairo's PNG reader and stretched to the size
 * asked for. Boxed text goes through layoutInBox, which chooses the font size, builds the Pango
 * layout and places it vertically; measuring and drawing share that path, so they agree on size
 * and wrapping. Font sizes are in canvas units and are multiplied by scale, while box widths and
 * heights are already pixels.
 */
#include "engine/desktop/raster.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/ui/rich_text.h"

namespace engine::desktop {

namespace {

constexpr const char* kFontFamily = "Noto Sans CJK JP";

// These deleters let the C objects live in unique_ptr, so the early returns below release them
// too.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObjectDeleter {
  void operator()(void* o) const { g_object_unref(o); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
template <class T>
using GObject = std::unique_ptr<T, GObjectDeleter>;

bool endsWith(const std::string& text, const char* suffix) {
  const std::size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Goes by the name, not the contents, and knows just these two spellings: a file ending in .Svg is
// read as a PNG.
bool isSvg(const std::string& path) { return endsWith(path, ".svg") || endsWith(path, ".SVG"); }

// Null when the file cannot be read or parsed; the reason is dropped.
GObject<RsvgHandle> openSvg(const std::string& path) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (error) g_error_free(error);
  return GObject<RsvgHandle>(handle);
}

std::optional<Vec2> svgSize(RsvgHandle* handle) {
  gdouble w = 0, h = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0)
    return Vec2(static_cast<float>(w), static_cast<float>(h));
  // Without a usable width and height of its own, the drawing is measured: its logical rectangle
  // when laid out in a 100 x 100 viewport, which is what percentages then refer to.
  RsvgRectangle viewport{0, 0, 100, 100}, ink, logical;
  if (!rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, nullptr)) return std::nullopt;
  return Vec2(static_cast<float>(logical.width), static_cast<float>(logical.height));
}

Surface openPng(const std::string& path) {
  Surface surface(cairo_image_surface_create_from_png(path.c_str()));
  // Cairo reports a failed load as a surface in an error state, not as a null pointer, so the
  // status has to be asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

// New ARGB32 surfaces start fully transparent. Sides below 1 are raised to 1, so there is always a
// pixel to draw on.
Surface blankSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)));
}

// ---- text ----

PangoAlignment horizontalAlignment(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter: return PANGO_ALIGN_CENTER;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

// 0 top, 0.5 middle, 1 bottom.
float verticalPlace(TextAlignment a) {
  switch (a) {
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight: return 0.5f;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

// Pango's colours have 16 bits: 0.5 becomes 32767, and values outside 0 to 1 are clamped first so
// that the cast cannot overflow.
guint16 channel(float v) { return static_cast<guint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); }

void addColor(PangoAttrList* list, const Color& c, guint start, guint end) {
  PangoAttribute* fg = pango_attr_foreground_new(channel(c.r), channel(c.g), channel(c.b));
  fg->start_index = start;
  fg->end_index = end;
  pango_attr_list_insert(list, fg);
  // At least 1, because Pango takes an alpha of 0 as not set and would draw fully transparent text
  // opaque.
  PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(c.a)));
  alpha->start_index = start;
  alpha->end_index = end;
  pango_attr_list_insert(list, alpha);
}

// start and end are byte offsets into the layout's text, end not included. The list takes
// ownership of the attribute.
void addAttribute(PangoAttrList* list, PangoAttribute* attr, guint start, guint end) {
  attr->start_index = start;
  attr->end_index = end;
  pango_attr_list_insert(list, attr);
}

// Fills the layout with the text's runs at the given base size (canvas units).
void fillLayout(PangoLayout* layout, const TextStyle& style, int fontSize, float scale) {
  // Plain text becomes a single run without overrides, so both kinds take the same path below.
  const std::vector<TextRun> runs =
      style.richText ? parseRichText(style.text) : std::vector<TextRun>{TextRun{style.text, {}, {}, false, false}};
  std::string text;
  PangoAttrList* list = pango_attr_list_new();
  const float base = static_cast<float>(style.fontSize);
  for (const TextRun& run : runs) {
    const guint start = static_cast<guint>(text.size());
    text += run.text;
    const guint end = static_cast<guint>(text.size());
    addColor(list, run.color.value_or(style.color), start, end);
    // A sized run keeps its proportion to the label's size under best fit.
    const float size =
        run.size ? static_cast<float>(*run.size) * static_cast<float>(fontSize) / base : static_cast<float>(fontSize);
    // For a label of size 20 that best fit shrank to 10, a run of size 40 becomes 40 * 10 / 20 =
    // 20. At scale 2 that is 40 pixels, given in Pango's units. Absolute sizes are pixels, so no
    // screen resolution comes into it. The division needs a style.fontSize other than 0, which
    // styleOf ensures.
    addAttribute(list, pango_attr_size_new_absolute(static_cast<int>(size * scale * PANGO_SCALE)), start, end);
    if (run.bold) addAttribute(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, end);
    if (run.italic) addAttribute(list, pango_attr_style_new(PANGO_STYLE_ITALIC), start, end);
  }
  PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
  // Covers what the runs do not: empty text has no range for an attribute, and its line height
  // comes from here.
  pango_font_description_set_absolute_size(font, static_cast<double>(fontSize) * scale * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  pango_layout_set_attributes(layout, list);
  // The layout holds its own reference to the list.
  pango_attr_list_unref(list);
}

GObject<PangoLayout> makeLayout(cairo_t* cr, const TextStyle& style, int fontSize, int width, float scale) {
  GObject<PangoLayout> layout(pango_cairo_create_layout(cr));
  if (width > 0) pango_layout_set_width(layout.get(), width * PANGO_SCALE);  // else unwrapped
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout.get(), horizontalAlignment(style.alignment));
  pango_layout_set_line_spacing(layout.get(), style.lineSpacing);
  fillLayout(layout.get(), style, fontSize, scale);
  return layout;
}

bool fits(cairo_t* cr, const TextStyle& style, int fontSize, int width, int height, float scale) {
  const auto layout = makeLayout(cr, style, fontSize, width, scale);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout.get(), &w, &h);
  // The layout already wraps at the width, so the height usually decides. The width test catches
  // boxes narrower than a single character.
  return h <= height && w <= width;
}

int fittedSize(cairo_t* cr, const TextStyle& style, int width, int height, float scale) {
  if (!style.bestFit) return style.fontSize;
  int lo = style.bestFitMinSize;
  int hi = style.bestFitMaxSize;
  // Binary search for the largest size that fits, taking it that smaller sizes fit whenever a
  // larger one does. From 10 to 20 with 14 the largest: 15 fails, then 12, 13 and 14 fit. mid
  // rounds up so that lo = mid always moves on; rounded down, lo = 13 and hi = 14 would loop for
  // ever. The smallest size is returned untested, even if it overflows.
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (fits(cr, style, mid, width, height, scale)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

// The text laid out in its box as a label shows it: the size best fit chose,
// wrapped at the box's width, and how far down the box its first line starts.
struct BoxedLayout {
  GObject<PangoLayout> layout;
  int fontSize = 0;
  double top = 0.0;
};

BoxedLayout layoutInBox(cairo_t* cr, const TextStyle& style, int width, int height, float scale) {
  BoxedLayout boxed;
  boxed.fontSize = fittedSize(cr, style, width, height, scale);
  boxed.layout = makeLayout(cr, style, boxed.fontSize, width, scale);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(boxed.layout.get(), &w, &h);
  // The free height is shared out by alignment: a text 40 high in a box of 100 starts at 30 for
  // middle and 60 for lower. A text taller than the box starts at 0 and so loses its end, not its
  // beginning.
  boxed.top = std::max(0.0, (height - h) * static_cast<double>(verticalPlace(style.alignment)));
  return boxed;
}

// Whether a line was wrapped inside a word: Pango falls back to breaking
// between any two characters when a word is wider than the box.
bool breaksAWord(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  int attrCount = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);
  for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(l->data);
    // A line that starts a paragraph follows a line break in the text, not a wrap.
    if (line->is_paragraph_start || line->start_index <= 0) continue;
    // Pango gives line starts in bytes but keeps its break attributes per character. After one
    // character of three bytes, byte 3 is character 1.
    const glong at = g_utf8_pointer_to_offset(text, text + line->start_index);
    // The attribute says whether a line may break before this character. A wrapped line starting
    // where it may not was forced.
    if (at < attrCount && !attrs[at].is_line_break) return true;
  }
  return false;
}

}  // namespace

Raster rasterFromSurface(cairo_surface_t* surface) {
  // Completes pending drawing before the pixels are read straight from memory. The surface must be
  // an ARGB32 image, as the loop reads each pixel as such a word.
  cairo_surface_flush(surface);
  Raster raster;
  raster.width = cairo_image_surface_get_width(surface);
  raster.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  raster.rgba.resize(static_cast<std::size_t>(raster.width) * raster.height * 4);
  for (int y = 0; y < raster.height; ++y) {
    // Rows are stride bytes apart, which can be more than width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < raster.width; ++x) {
      const std::uint32_t p = row[x];
      unsigned char* out = &raster.rgba[(static_cast<std::size_t>(y) * raster.width + x) * 4];
      // A pixel is one 32-bit number with alpha in the top byte, so shifting works whatever the
      // machine's byte order: 0x80402010 is written as 40 20 10 80. Colours stay multiplied by
      // alpha.
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
      out[3] = static_cast<unsigned char>(p >> 24);
    }
  }
  return raster;
}

std::optional<Vec2> pictureSize(const std::string& path) {
  if (isSvg(path)) {
    const auto handle = openSvg(path);
    if (!handle) return std::nullopt;
    return svgSize(handle.get());
  }
  const Surface png = openPng(path);
  if (!png) return std::nullopt;
  return Vec2(static_cast<float>(cairo_image_surface_get_width(png.get())),
              static_cast<float>(cairo_image_surface_get_height(png.get())));
}

std::optional<Raster> rasterizePicture(const std::string& path, int width, int height) {
  const Surface target = blankSurface(width, height);
  const Context cr(cairo_create(target.get()));
  if (isSvg(path)) {
    const auto handle = openSvg(path);
    if (!handle) return std::nullopt;
    const RsvgRectangle box{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    // The whole drawing, stretched to the box (the painter keeps the aspect when asked).
    const auto size = svgSize(handle.get());
    if (size) {
      // librsvg keeps a drawing's proportions when it fits it into a viewport. Giving it the
      // drawing's own size leaves all the stretching to this scale: 50 x 100 into 200 x 200 is
      // scaled by 4 across and 2 down.
      cairo_scale(cr.get(), width / static_cast<double>(size->x), height / static_cast<double>(size->y));
      const RsvgRectangle own{0, 0, static_cast<double>(size->x), static_cast<double>(size->y)};
      rsvg_handle_render_document(handle.get(), cr.get(), &own, &error);
    } else {
      rsvg_handle_render_document(handle.get(), cr.get(), &box, &error);
    }
    if (error) {
      g_error_free(error);
      return std::nullopt;
    }
    return rasterFromSurface(target.get());
  }
  const Surface png = openPng(path);
  if (!png) return std::nullopt;
  cairo_scale(cr.get(), width / static_cast<double>(cairo_image_surface_get_width(png.get())),
              height / static_cast<double>(cairo_image_surface_get_height(png.get())));
  // Filter and extend belong to the source pattern, not to the context, so they can only be set
  // after this call.
  cairo_set_source_surface(cr.get(), png.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);  // no faded edges when scaled up
  cairo_paint(cr.get());
  return rasterFromSurface(target.get());
}

// Brings the label's numbers into the range the layout code relies on: sizes of at least 1, and a
// largest size not below the smallest. Limits of 0 and -5 both become 1.
TextStyle styleOf(const TextLabel& label) {
  TextStyle s;
  s.text = label.text;
  s.fontSize = std::max(label.fontSize, 1);
  s.color = label.color;
  s.alignment = label.alignment;
  s.richText = label.richText;
  s.bestFit = label.bestFit;
  s.bestFitMinSize = std::max(label.bestFitMinSize, 1);
  s.bestFitMaxSize = std::max(label.bestFitMaxSize, s.bestFitMinSize);
  s.lineSpacing = label.lineSpacing;
  return s;
}

int fittedFontSize(const TextStyle& style, int width, int height, float scale) {
  // A layout needs a context to measure with, but nothing is drawn, so one pixel is enough.
  const Surface probe = blankSurface(1, 1);
  const Context cr(cairo_create(probe.get()));
  return fittedSize(cr.get(), style, width, height, scale);
}

PixelBox textBox(Vec2 canvasSize, float scale) {
  const Vec2 px = canvasSize * scale;
  // Rounded to whole pixels, at least 1 each way: 100.4 x 20 units at scale 1.5 is a box of 151 x
  // 30.
  return PixelBox{std::max(1, static_cast<int>(std::lround(px.x))), std::max(1, static_cast<int>(std::lround(px.y)))};
}

TextMeasure measureText(const TextStyle& style, int width, int height, float scale) {
  const Surface probe = blankSurface(1, 1);
  const Context cr(cairo_create(probe.get()));
  const BoxedLayout boxed = layoutInBox(cr.get(), style, width, height, scale);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(boxed.layout.get(), &ink, &logical);
  // Cut to whole pixels, while rasterizeText starts at the exact value, so the two can differ by
  // less than a pixel.
  const int top = static_cast<int>(boxed.top);
  TextMeasure m;
  m.fontSize = boxed.fontSize;
  // Counted from the box's left edge, so it includes the shift from centring or right alignment.
  m.left = logical.x;
  m.top = top + logical.y;
  m.width = logical.width;
  m.height = logical.height;
  m.lines = pango_layout_get_line_count(boxed.layout.get());
  m.brokenWord = breaksAWord(boxed.layout.get());
  return m;
}

Raster rasterizeText(const TextStyle& style, int width, int height, float scale) {
  const Surface target = blankSurface(width, height);
  const Context cr(cairo_create(target.get()));
  const BoxedLayout boxed = layoutInBox(cr.get(), style, width, height, scale);
  // Whatever reaches past the box is cut off at the surface's edge.
  cairo_move_to(cr.get(), 0, boxed.top);
  pango_cairo_show_layout(cr.get(), boxed.layout.get());
  return rasterFromSurface(target.get());
}

Raster rasterizeUnwrappedText(const TextStyle& style, float scale) {
  const Surface probe = blankSurface(1, 1);
  const Context measure(cairo_create(probe.get()));
  int w = 0, h = 0;
  // Laid out twice: here to learn the size, then again on a surface of that size. With no box to
  // fit, best fit is ignored and the style's own font size is used.
  pango_layout_get_pixel_size(makeLayout(measure.get(), style, style.fontSize, 0, scale).get(), &w, &h);
  const Surface target = blankSurface(std::max(w, 1), std::max(h, 1));
  const Context cr(cairo_create(target.get()));
  pango_cairo_show_layout(cr.get(), makeLayout(cr.get(), style, style.fontSize, 0, scale).get());
  return rasterFromSurface(target.get());
}

}  // namespace engine::desktop
