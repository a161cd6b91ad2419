/*
 * Measures texts with the desktop text layout and reports where they, their labels or the plates
 * beneath run over. For a label met for the first time, the check finds its plate and free area,
 * keeps both for that label's later texts, and tests label and plate against the banner strip.
 * Every text is then laid out in window pixels and its lines are turned back into canvas units to
 * compare with the free area. Canvas y grows upwards while the layout's offsets run down from the
 * label's top, so the conversion flips y.
 */
#include "tests/text/label_fit.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/object.h"
#include "engine/desktop/raster.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace textfit {

namespace {

struct Box {
  engine::Vec2 min{0.0f}, max{0.0f};
  engine::Vec2 size() const { return max - min; }
  engine::Vec2 centre() const { return (min + max) * 0.5f; }
  bool holds(engine::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // A positive slack lets this box stick out by that much on every side and still count as inside.
  bool inside(const Box& other, float slack) const {
    return min.x >= other.min.x - slack && min.y >= other.min.y - slack && max.x <= other.max.x + slack &&
           max.y <= other.max.y + slack;
  }
};

// The upright bounds of the four corners, so a rotated rect yields a box larger than itself.
Box canvasBox(const engine::Object& o) {
  const engine::RectCorners c = engine::rectFrameOf(o).corners();
  Box b{c[0], c[0]};
  for (const engine::Vec2& p : c) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

std::string format(const Box& b) {
  char text[96];
  std::snprintf(text, sizeof text, "x %.0f..%.0f, y %.0f..%.0f", b.min.x, b.max.x, b.min.y, b.max.y);
  return text;
}

// Line breaks are written as a visible \n so that a message stays on one line.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// Null without an image or picture, or when the book lacks the picture's name. The result points
// into the book, which must outlive it.
const PlateBook::Plate* plateOf(const engine::Object& o, const PlateBook& plates) {
  const auto* image = o.getComponent<engine::Image>();
  if (!image || !image->picture) return nullptr;
  const auto it = plates.plates.find(image->picture->name);
  return it == plates.plates.end() ? nullptr : &it->second;
}

bool isAncestorOrSelf(const engine::Object* a, const engine::Object* o) {
  for (; o; o = o->parent())
    if (o == a) return true;
  return false;
}

// Every object hidden at load on the candidate's path is one the label sits in too.
bool shownWith(const engine::Object& candidate, const engine::Object& label) {
  // A plate in a hidden panel passes for a label in that same panel, since both appear together,
  // but fails for a label outside it.
  for (const engine::Object* o = &candidate; o; o = o->parent())
    if (!o->activeSelf() && !isAncestorOrSelf(o, &label)) return false;
  return true;
}

const engine::Object& rootOf(const engine::Object& o) {
  const engine::Object* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

// The objects drawn before the label's text, in drawing order: depth first,
// parents under children, the label's own picture under its text.
std::vector<const engine::Object*> drawnBefore(const engine::Object& label) {
  std::vector<const engine::Object*> order;
  // Once the label is reached, this flag stops the calls still unwinding from adding later
  // siblings, which draw over the label and cannot be its plate.
  bool reached = false;
  std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
    if (reached) return;
    order.push_back(&o);
    if (&o == &label) {
      reached = true;
      return;
    }
    for (const auto& child : o.children()) walk(*child);
  };
  walk(rootOf(label));
  return order;
}

Box freeArea(const engine::Object& plateObject, const PlateBook::Plate& plate) {
  const Box b = canvasBox(plateObject);
  // Canvas units per picture unit, for each axis. A 100x50 picture stretched over a 200x100 box
  // gives 2, so a left inset of 10 moves the edge in by 20. The lower bound of 1 keeps a zero
  // picture size from dividing by zero.
  const engine::Vec2 perUnit = b.size() / glm::max(plate.pictureSize, engine::Vec2(1.0f));
  const PlateInsets& in = plate.insets;
  return Box{b.min + engine::Vec2(in.left, in.bottom) * perUnit, b.max - engine::Vec2(in.right, in.top) * perUnit};
}

// The plate under a label and its free area, found once per label.
struct Place {
  // Null when the label stands on no plate; freeArea then holds nothing meaningful.
  const engine::Object* plate = nullptr;
  Box freeArea;
};

Place placeOf(const engine::Object& label, const PlateBook& plates) {
  Place place;
  place.plate = plateUnder(label, plates);
  if (place.plate) place.freeArea = freeArea(*place.plate, *plateOf(*place.plate, plates));
  return place;
}

// The laid-out lines' rect on the canvas.
Box textRect(const Box& label, const engine::desktop::TextMeasure& m, float scale) {
  // Pixels divided by scale are canvas units. At scale 0.5, a top offset of 10 under a label top
  // of 300 puts the text's top at 280, and a height of 40 puts its bottom at 200.
  const engine::Vec2 topLeft(label.min.x + static_cast<float>(m.left) / scale,
                             label.max.y - static_cast<float>(m.top) / scale);
  const engine::Vec2 size(static_cast<float>(m.width) / scale, static_cast<float>(m.height) / scale);
  return Box{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

// The faults are tested independently, so one text can add several problems.
void checkText(const LabelText& t, const Place& place, const CheckSettings& settings, std::vector<Problem>& problems) {
  const auto* label = t.label->getComponent<engine::TextLabel>();
  if (!label || t.text.empty()) return;
  engine::desktop::TextStyle style = engine::desktop::styleOf(*label);
  // Font settings come from the label, but the text is the one under test, which may differ from
  // what the label holds now.
  style.text = t.text;
  const Box box = canvasBox(*t.label);
  const engine::desktop::PixelBox px = engine::desktop::textBox(box.size(), settings.scale);
  const engine::desktop::TextMeasure m = engine::desktop::measureText(style, px.width, px.height, settings.scale);
  std::ostringstream where;
  where << t.label->path() << ": " << quoted(t.text) << " (" << t.source << ")";
  std::ostringstream how;
  how << " at scale " << settings.scale << ": " << m.lines << " line(s) of " << m.width << "x" << m.height
      << " px at size " << m.fontSize << " in a box of " << px.width << "x" << px.height << " px";
  if (!m.fitsBox(px.width, px.height))
    problems.push_back({t.label->path(), Fault::Overflows, where.str() + " overflows its label" + how.str()});
  if (m.brokenWord)
    problems.push_back({t.label->path(), Fault::BreaksAWord, where.str() + " breaks a word" + how.str()});
  if (!place.plate) return;
  // A pixel of rounding either way is no run-over.
  const Box lines = textRect(box, m, settings.scale);
  // One pixel expressed in canvas units: at scale 0.5 the lines may stick out by 2 units.
  if (lines.inside(place.freeArea, 1.0f / settings.scale)) return;
  problems.push_back({t.label->path(), Fault::LeavesPlate,
                      where.str() + ": its lines (" + format(lines) + ") leave the free area (" +
                          format(place.freeArea) + ") of the plate " + place.plate->path() + " (" +
                          place.plate->getComponent<engine::Image>()->picture->name + ")" + how.str()});
}

void checkInBanner(const engine::Object& o, const char* what, const CheckSettings& settings,
                   std::vector<Problem>& problems) {
  const Box b = canvasBox(o);
  // Half a unit of tolerance: with the banner's top at 100, a bottom edge at 99.5 passes and one
  // at 99.4 is reported.
  if (b.min.y >= settings.bannerTop - 0.5f) return;
  problems.push_back({o.path(), Fault::InBanner,
                      o.path() + ": the " + what + " (" + format(b) + ") reaches into the banner strip under y " +
                          std::to_string(static_cast<int>(settings.bannerTop))});
}

}  // namespace

std::optional<PlateBook> readPlateBook(const std::string& assetsDir, std::string& error) {
  const std::string path = assetsDir + "/ui/plates.yaml";
  try {
    const YAML::Node root = YAML::LoadFile(path);
    PlateBook book;
    for (const auto& entry : root["plates"]) {
      const std::string name = entry.first.as<std::string>();
      const YAML::Node in = entry.second;
      PlateBook::Plate plate;
      // A missing or non-numeric inset throws here, and the handler below turns that into the
      // error text.
      plate.insets = {in["left"].as<float>(), in["right"].as<float>(), in["top"].as<float>(), in["bottom"].as<float>()};
      const auto size = engine::desktop::pictureSize(assetsDir + "/" + name);
      // One unreadable picture fails the whole book, because without its size the insets cannot be
      // scaled.
      if (!size) {
        error = path + ": the plate picture " + name + " cannot be read";
        return std::nullopt;
      }
      plate.pictureSize = *size;
      book.plates.emplace(name, plate);
    }
    return book;
  } catch (const YAML::Exception& e) {
    error = path + ": " + e.what();
    return std::nullopt;
  }
}

const engine::Object* plateUnder(const engine::Object& label, const PlateBook& plates) {
  const engine::Vec2 centre = canvasBox(label).centre();
  const std::vector<const engine::Object*> before = drawnBefore(label);
  // Walking the drawing order backwards makes the first match the topmost plate.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    const engine::Object& o = **it;
    if (plateOf(o, plates) && shownWith(o, label) && canvasBox(o).holds(centre)) return &o;
  }
  return nullptr;
}

std::vector<Problem> checkLabelTexts(const std::vector<LabelText>& texts, const PlateBook& plates,
                                     const CheckSettings& settings) {
  std::vector<Problem> problems;
  std::map<const engine::Object*, Place> places;
  // Labels and plates share this set: a plate under several labels is reported once, and a label
  // that is its own plate is reported only as a label.
  std::set<const engine::Object*> inBannerChecked;
  for (const LabelText& t : texts) {
    auto found = places.find(t.label);
    if (found == places.end()) {
      // The plate does not depend on the text or scale, so one search serves all of a label's
      // texts.
      found = places.emplace(t.label, placeOf(*t.label, plates)).first;
      if (inBannerChecked.insert(t.label).second) checkInBanner(*t.label, "label", settings, problems);
      const engine::Object* plate = found->second.plate;
      if (plate && inBannerChecked.insert(plate).second) checkInBanner(*plate, "plate", settings, problems);
    }
    checkText(t, found->second, settings, problems);
  }
  return problems;
}

// Gives an empty string when there are no problems.
std::string describe(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += p.message + "\n";
  return out;
}

}  // namespace textfit
