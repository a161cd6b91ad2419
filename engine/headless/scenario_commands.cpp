/*
 * Turns script lines into checked commands and runs them against a session, either acting on the
 * game or comparing its state with what the script expects. One table gives each command its name,
 * its argument kinds and its function. parseCommands looks a line up there and checks the
 * arguments before the command can run, though field values of types that are not plain wait until
 * the run. runCommand then calls the function, which returns nothing on success or an
 * expected/found pair. Sound and log expectations look only past soundMark and logMark, which
 * clear-sounds and clear-log move forward.
 */
#include "engine/headless/scenario_commands.h"

#include <algorithm>
#include <limits>

#include "engine/core/box_collider.h"
#include "engine/graphics/graphics_components.h"
#include "engine/headless/scenario_values.h"
#include "engine/scene/field_codec.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer.h"

namespace engine::headless {

namespace {

using Outcome = std::optional<ScenarioFailure>;
// An empty Outcome means success, so a command that returns this has nothing to report.
constexpr std::nullopt_t kPassed = std::nullopt;

// Far beyond any scene's needs; a larger number is a typo that would stall the run.
constexpr long long kMostFrames = 1000000;
constexpr double kMostSeconds = 3600.0;

// What an argument must look like; Field follows its Component and Value its Field.
enum class Arg {
  // A new kind needs an entry in argForms() or its own branch in checkArg. Without either it falls
  // through to checkFieldArg, which would treat it as a field value and read the two arguments
  // before it.
  Name,
  Text,
  Count,
  Seconds,
  Number,
  CanvasX,
  CanvasY,
  Bool,
  StoreValue,
  Vector,
  Color,
  Order,
  AdMode,
  Platform,
  AdKind,
  Component,
  Field,
  Value,
  MaterialProperty,
  PropertyValue,  // follows its MaterialProperty
};

// One argument of a command: the kind decides how it is checked, the label is the word shown for
// it in usage and error text. The label is only a view, so it must point at text that outlives the
// table, such as a literal.
struct ArgDef {
  Arg kind;
  std::string_view label;
};

}  // namespace

// One row of the command table. An expectation carries its full two-word name, such as "expect
// store". The run function may index its arguments freely up to the required count, because
// checkArgs has compared the count with this row; optional ones have to be tested for first.
struct CommandDef {
  std::string_view name;
  std::vector<ArgDef> args;
  std::size_t optional = 0;  // how many of the last args may be left out
  Outcome (*run)(ScenarioSession&, const CommandArgs&);
};

namespace {

// Both texts are fragments meant to be read as "expected ..., found ...", which is why callers
// pass short phrases such as "none" or "it".
ScenarioFailure failure(std::string expected, std::string found) {
  return ScenarioFailure{std::move(expected), std::move(found), {}};
}

// Only a count of exactly 1 takes the singular, so 0 gives "0 lines" and 1 gives "1 line".
std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// ---- values of arguments, already checked when they are read ----

long long integerArg(const ScriptToken& t) { return parseInteger(t.text).value_or(0); }
// The fallbacks in this group only unwrap the optional. They report nothing, so text that does not
// parse would silently read as zero or false if a command used one of these on an argument whose
// kind had not been checked for that form.
double numberArg(const ScriptToken& t) { return parseNumber(t.text).value_or(0.0); }
bool boolArg(const ScriptToken& t) { return parseBool(t.text).value_or(false); }
Vec3 vectorArg(const ScriptToken& t) { return parseVector(t.text).value_or(Vec3{0.0f}); }
Vec4 colorArg(const ScriptToken& t) { return parseColor(t.text).value_or(Vec4{0.0f}); }
// Quoting decides the type: 5 is an integer, while "5" in quotes is a string. Both the store
// commands and the Count check depend on this.
bool isIntegerValue(const ScriptToken& t) { return !t.quoted && parseInteger(t.text).has_value(); }

// Gives null for a name the registry does not hold; checkFieldArg turns that into the error the
// script's writer sees.
const ClassInfo* classNamed(std::string_view name) { return registry().find(name); }
const FieldInfo* fieldNamed(const ClassInfo& info, std::string_view name) { return info.field(name); }

std::vector<std::string> classNames() {
  std::vector<std::string> names;
  for (const ClassInfo* info : registry().all()) names.push_back(info->name);
  return names;
}

std::vector<std::string> fieldNames(const ClassInfo& info) {
  std::vector<std::string> names;
  for (const FieldInfo& f : info.fields) names.push_back(f.name);
  return names;
}

// The hint starts with a space and is empty when no name is near, so callers append it without a
// test.
std::string didYouMean(std::string_view text, const std::vector<std::string>& names) {
  const std::optional<std::string> near = nearestName(text, names);
  return near ? " (did you mean " + *near + "?)" : "";
}

// An argument as the script wrote it.
std::string describeValue(const ScriptToken& value) { return value.quoted ? quoted(value.text) : value.text; }

// A script writes string fields as plain text; every other type in the field notation.
bool assignField(Scene& scene, Component& component, const FieldInfo& field, const ScriptToken& value,
                 std::string_view assetsDir, std::string& error) {
  // The string case below bypasses the field notation, so it accepts any text, cannot fail and
  // leaves error untouched.
  if (field.type != FieldType::String) return setFieldFromText(scene, component, field, value.text, error, assetsDir);
  field.of<std::string>(component) = value.text;
  return true;
}

// Tries the value on a throwaway component, so a bad value is found while the script is parsed and
// no object of the game is changed.
std::optional<std::string> checkFieldValue(const ClassInfo& info, const FieldInfo& field, const ScriptToken& value,
                                           Scene& scratch) {
  // Other field types are accepted here unchecked. For them, a bad value first shows when runSet
  // or expectField assigns it in the running scene.
  if (!isPlainFieldType(field.type)) return std::nullopt;
  Object holder("probe");
  std::string error;
  if (assignField(scratch, holder.addComponent(info), field, value, {}, error)) return std::nullopt;
  return "bad value " + describeValue(value) + " for " + info.name + "." + field.name + ": " + error;
}

// True when the token is an unquoted number within the range. The upper bound is included in every
// case; leastIncluded = false shuts out the lower one, so for Seconds 0 is refused and 3600
// accepted.
bool fitsNumberIn(const ScriptToken& t, double least, double most, bool leastIncluded = true) {
  const std::optional<double> v = t.quoted ? std::nullopt : parseNumber(t.text);
  return v && (leastIncluded ? *v >= least : *v > least) && *v <= most;
}

// Any quoted text is a string and fits. An unquoted one must be an integer that an int can hold:
// 2147483647 fits and 2147483648 does not, which lets runStore narrow the value without loss.
bool fitsStoreValue(const ScriptToken& t) {
  if (t.quoted) return true;
  const std::optional<long long> n = parseInteger(t.text);
  return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max();
}

// The form of an argument that needs nothing but itself, and what to ask for instead.
struct ArgForm {
  // The wanted text is placed after "expected " in the error message, so it has to read as a noun
  // phrase.
  Arg kind;
  bool (*fits)(const ScriptToken&);
  std::string wanted;
};

// The list is built on the first call and shared afterwards. Count tests both range and form,
// because the range test alone would let 2.5 through. Component, Field, Value and PropertyValue
// are left out on purpose, as they depend on earlier arguments.
const std::vector<ArgForm>& argForms() {
  static const std::vector<ArgForm> forms = {
      {Arg::Name, [](const ScriptToken& t) { return !t.text.empty(); }, "a name"},
      {Arg::Text, [](const ScriptToken&) { return true; }, ""},
      {Arg::Count, [](const ScriptToken& t) { return fitsNumberIn(t, 0, kMostFrames) && isIntegerValue(t); },
       "a whole number up to " + std::to_string(kMostFrames)},
      {Arg::Seconds, [](const ScriptToken& t) { return fitsNumberIn(t, 0.0, kMostSeconds, false); },
       "a positive number of seconds up to " + formatNumber(kMostSeconds)},
      {Arg::Number, [](const ScriptToken& t) { return !t.quoted && parseNumber(t.text).has_value(); }, "a number"},
      {Arg::CanvasX, [](const ScriptToken& t) { return fitsNumberIn(t, 0.0, kCanvasWidth); },
       "a canvas coordinate from 0 to " + formatNumber(kCanvasWidth)},
      {Arg::CanvasY, [](const ScriptToken& t) { return fitsNumberIn(t, 0.0, kCanvasHeight); },
       "a canvas coordinate from 0 to " + formatNumber(kCanvasHeight)},
      {Arg::Bool, [](const ScriptToken& t) { return !t.quoted && parseBool(t.text).has_value(); }, "true or false"},
      {Arg::StoreValue, fitsStoreValue, "an integer of 32 bits or a \"quoted\" string"},
      {Arg::Vector, [](const ScriptToken& t) { return parseVector(t.text).has_value(); }, "a vector [x, y, z]"},
      {Arg::Color, [](const ScriptToken& t) { return parseColor(t.text).has_value(); }, "a colour [r, g, b, a]"},
      {Arg::MaterialProperty, [](const ScriptToken& t) { return !t.quoted && !t.text.empty(); },
       "color or the name of a float property"},
      {Arg::Order, [](const ScriptToken& t) { return parseOrder(t.text).has_value(); },
       "scene, reverse or shuffle:SEED"},
      {Arg::AdMode, [](const ScriptToken& t) { return parseAdMode(t.text).has_value(); },
       "offline, fill, no-fill or not-ready"},
      {Arg::Platform, [](const ScriptToken& t) { return parsePlatform(t.text).has_value(); },
       "android, iphone or desktop"},
      {Arg::AdKind,
       [](const ScriptToken& t) { return t.text == "interstitial" || t.text == "rewarded" || t.text == "none"; },
       "interstitial, rewarded or none"},
  };
  return forms;
}

// Component, Field and Value, which read the arguments before them.
std::optional<std::string> checkFieldArg(const CommandArgs& args, std::size_t i, Arg kind, Scene& scratch) {
  // The argument order matters here: Field expects its component one place back, and Value expects
  // the field one place back and the component two. A command that uses these kinds must list them
  // side by side in that order.
  const ScriptToken& t = args[i];
  if (kind == Arg::Component) {
    if (classNamed(t.text)) return std::nullopt;
    return "unknown component " + quoteForScript(t.text) + didYouMean(t.text, classNames());
  }
  // With "set OBJECT COMPONENT FIELD VALUE" the component is args[1]: the field at i = 2 steps
  // back 1, the value at i = 3 steps back 2.
  const ClassInfo* info = classNamed(args[i - (kind == Arg::Field ? 1 : 2)].text);
  if (!info) return std::nullopt;  // already reported
  if (kind == Arg::Field) {
    if (fieldNamed(*info, t.text)) return std::nullopt;
    // Lists every field after the near match, because a suggestion exists only when some name is
    // close to the one written.
    return info->name + " has no field " + quoteForScript(t.text) + didYouMean(t.text, fieldNames(*info)) +
           "; its fields: " + joined(fieldNames(*info));
  }
  const FieldInfo* field = fieldNamed(*info, args[i - 1].text);
  return field ? checkFieldValue(*info, *field, t, scratch) : std::nullopt;
}

// A material's colour is a colour, every other property a number.
constexpr std::string_view kColorProperty = "color";

// The property is read from the argument just before the value, not from a fixed place. So the
// same check serves "expect material", where the value is the third argument, and "expect sky",
// where it is the second.
std::optional<std::string> checkPropertyValue(const CommandArgs& args, std::size_t i) {
  const bool color = args[i - 1].text == kColorProperty;
  const Arg kind = color ? Arg::Color : Arg::Number;
  const auto& forms = argForms();
  // The result is used without a test for the end, so Color and Number must both keep their
  // entries in argForms().
  const auto form = std::find_if(forms.begin(), forms.end(), [&](const ArgForm& f) { return f.kind == kind; });
  if (form->fits(args[i])) return std::nullopt;
  return "expected " + form->wanted + " for " + args[i - 1].text + ", found " + describeValue(args[i]);
}

// Checks one argument and returns the error text, or nothing if it fits. Arguments are checked
// from left to right, so the kinds that look back can rely on the earlier ones having passed.
std::optional<std::string> checkArg(const CommandArgs& args, std::size_t i, Arg kind, Scene& scratch) {
  if (kind == Arg::PropertyValue) return checkPropertyValue(args, i);
  const auto& forms = argForms();
  const auto form = std::find_if(forms.begin(), forms.end(), [&](const ArgForm& f) { return f.kind == kind; });
  // Having no entry in the list is what marks a kind as one of the three field kinds.
  if (form == forms.end()) return checkFieldArg(args, i, kind, scratch);
  if (form->fits(args[i])) return std::nullopt;
  return "expected " + form->wanted + ", found " + describeValue(args[i]);
}

// ---- the scene the commands work on ----

// Runs then on the named object; a missing scene or object is the failure.
template <class Then>
Outcome withObject(ScenarioSession& session, const ScriptToken& name, Then then) {
  // Whichever lookup fails fills this in, and it is returned unchanged, so commands on objects
  // share the same messages for a missing scene or object.
  ScenarioFailure why;
  Scene* scene = session.scene(why);
  if (!scene) return why;
  Object* object = findScenarioObject(*scene, name.text, why);
  if (!object) return why;
  return then(*scene, *object);
}

// Used in failure messages, so that a script naming the wrong component shows at once which ones
// the object has.
std::string componentNames(const Object& object) {
  std::vector<std::string> names;
  for (const auto& c : object.components()) names.push_back(c->classInfo().name);
  return names.empty() ? "none" : joined(names);
}

template <class Then>
Outcome withField(ScenarioSession& session, const CommandArgs& a, Then then) {
  // Expects the arguments to begin with object, component and field. Then receives the live
  // component, so runSet can write to it directly.
  return withObject(session, a[0], [&](Scene& scene, Object& object) -> Outcome {
    // The class and the field are dereferenced without a test because their names were looked up
    // when the script was parsed. Whether the object carries such a component is known only now,
    // hence the test below.
    const ClassInfo& info = *classNamed(a[1].text);
    Component* component = object.getComponent(info);
    if (!component)
      return failure("a " + info.name + " on " + object.path(), "none; its components: " + componentNames(object));
    return then(scene, object, *component, *fieldNamed(info, a[2].text));
  });
}

std::string activeWord(bool active) { return active ? "active" : "inactive"; }

// A hit without an object also counts as nothing, which keeps the path lookup below from following
// a null pointer.
std::string describePick(const PickResult& hit) {
  if (hit.kind == PickResult::Kind::None || !hit.object) return "nothing";
  const std::string what = hit.kind == PickResult::Kind::Canvas ? "canvas element " : "";
  return what + hit.object->path();
}

std::string describePoint(const Vec2& p) { return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")"; }

// All four edges count as on the canvas, matching the ranges that CanvasX and CanvasY accept.
bool onCanvas(const Vec2& p) { return p.x >= 0.0f && p.x <= kCanvasWidth && p.y >= 0.0f && p.y <= kCanvasHeight; }

// ---- what the recording services saw ----

// One-shots and clips started by their sources (music included) alike.
std::vector<const PlayedSound*> soundsSince(ScenarioSession& session) {
  // The pointers lead into the recorder's own vector. A newly started sound may move its elements,
  // so use the result before the engine runs again and do not keep it.
  std::vector<const PlayedSound*> out;
  const auto& played = session.audio().played();
  // The mark is an index into the history. With 7 sounds played and a mark of 5, the sounds at 5
  // and 6 are returned. A mark beyond the end is cut to the size and yields an empty list.
  for (std::size_t i = std::min(session.soundMark, played.size()); i < played.size(); ++i) out.push_back(&played[i]);
  return out;
}

// Each sound reads as its clip with the volume in brackets, since a failed expectation may have
// the right clip at another volume.
std::string describeSounds(const std::vector<const PlayedSound*>& sounds) {
  if (sounds.empty()) return "no sounds";
  std::vector<std::string> parts;
  for (const PlayedSound* s : sounds) parts.push_back(s->clip + " (" + formatNumber(s->volume) + ")");
  return joined(parts);
}

// Compares whole lines, so part of a line does not match. Lines before the mark are skipped, and
// the cut to the size keeps the start of the range from passing its end.
bool logSeen(ScenarioSession& session, std::string_view text) {
  const auto& lines = session.engine().log().lines();
  return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(session.logMark, lines.size())), lines.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

std::string describeRecentLog(ScenarioSession& session) {
  constexpr std::size_t kShown = 3;
  const auto& lines = session.engine().log().lines();
  const std::size_t first = std::min(session.logMark, lines.size());
  const std::size_t count = lines.size() - first;
  if (count == 0) return "no log lines";
  std::vector<std::string> shown;
  // Starts so that no more than the last three lines past the mark are shown. With 10 lines and a
  // mark of 5, count is 5 and i runs from 7 to 9; with a mark of 9 only the last line appears.
  for (std::size_t i = lines.size() - std::min(count, kShown); i < lines.size(); ++i)
    shown.push_back(quoted(lines[i].text));
  return "it not among " + plural(count, "line", "lines") + "; the last: " + joined(shown);
}

// The second text stands in for an empty list, so a message says "no music" rather than ending in
// nothing.
std::string describeList(const std::vector<std::string>& items, std::string_view none) {
  if (items.empty()) return std::string(none);
  std::vector<std::string> shown;
  for (const std::string& item : items) shown.push_back(quoteForScript(item));
  return joined(shown);
}

bool contains(const std::vector<std::string>& items, std::string_view item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Typed reads through the store's interface: a key holding 0 and one holding ""
// read alike, so either matches both.
std::string describeStored(const PreferenceStore& store, std::string_view key) {
  if (!store.hasKey(key)) return "no key";
  // The text is tried first. An integer is reported only when the string read comes back empty.
  const std::string text = store.getString(key);
  if (!text.empty()) return quoted(text);
  const int number = store.getInt(key);
  return number != 0 ? std::to_string(number) : "0 (or \"\")";
}

// The form of the expected value picks the type to match, and the other type must read as its
// default. So an expected 5 does not match a key holding the text "5", nor the reverse. A missing
// key never matches, not even an expected 0.
bool storeHolds(const PreferenceStore& store, std::string_view key, const ScriptToken& value) {
  if (!store.hasKey(key)) return false;
  if (isIntegerValue(value)) return store.getString(key).empty() && store.getInt(key) == integerArg(value);
  return store.getInt(key) == 0 && store.getString(key) == value.text;
}

// ---- the commands ----

Outcome runLoad(ScenarioSession& s, const CommandArgs& a) { return s.loadScene(a[0].text); }
Outcome runFrames(ScenarioSession& s, const CommandArgs& a) { return s.runFrames(integerArg(a[0])); }
// Converts the time to frames with the session's own step, so the same script line runs more
// frames when the step is shorter.
Outcome runSeconds(ScenarioSession& s, const CommandArgs& a) {
  return s.runFrames(framesForSeconds(numberArg(a[0]), s.step()));
}

Outcome runRestart(ScenarioSession& s, const CommandArgs&) {
  s.restart();
  return kPassed;
}

Outcome runStore(ScenarioSession& s, const CommandArgs& a) {
  // An unquoted integer is stored as an int and anything else as a string, the same split that
  // storeHolds applies when "expect store" reads it back.
  if (isIntegerValue(a[1])) s.engine().prefs().setInt(a[0].text, static_cast<int>(integerArg(a[1])));
  else s.engine().prefs().setString(a[0].text, a[1].text);
  return kPassed;
}
Outcome runStoreDelete(ScenarioSession& s, const CommandArgs& a) {
  s.engine().prefs().deleteKey(a[0].text);
  return kPassed;
}
Outcome runStoreDeleteAll(ScenarioSession& s, const CommandArgs&) {
  s.engine().prefs().deleteAll();
  return kPassed;
}
Outcome runStoreFlush(ScenarioSession& s, const CommandArgs&) {
  s.engine().prefs().flush();
  return kPassed;
}

// Where the collider's centre appears on the canvas, if it does.
std::optional<Vec2> colliderOnCanvas(const Scene& scene, const Object& object, const BoxCollider& collider) {
  // The 1 in the fourth component makes the matrix move the centre as a point. With 0 the object's
  // position would be ignored and only its rotation and scale would count.
  return projectToCanvas(scene, Vec3(object.worldMatrix() * Vec4(collider.center, 1.0f)));
}

// The finger goes down where the object shows (the middle of the screen when
// it does not), and the tap goes to the object itself.
Outcome runTap(ScenarioSession& s, const CommandArgs& a) {
  // Picking is not involved, so an object covered by another one can still be tapped this way;
  // runTapPick is the command that demands the object be reachable.
  return withObject(s, a[0], [&](Scene& scene, Object& object) -> Outcome {
    auto* collider = object.getComponent<BoxCollider>();
    if (!collider) return failure("a BoxCollider on " + object.path(), "none");
    const std::optional<Vec2> shown = colliderOnCanvas(scene, object, *collider);
    // The touch is set before tap() is called, so the input already holds a position for whatever
    // reads it during the tap.
    s.engine().input().touch(shown.value_or(Vec2(kCanvasWidth, kCanvasHeight) * 0.5f));
    if (collider->tap()) return kPassed;
    return failure(object.path() + " tappable",
                   object.activeInHierarchy() ? "its collider disabled" : "the object inactive");
  });
}

Outcome runTapPoint(ScenarioSession& s, const CommandArgs& a) {
  ScenarioFailure why;
  // The scene is fetched only to fail early when there is none; the tap itself goes to the input
  // at the given canvas point, whatever lies there.
  Scene* scene = s.scene(why);
  if (!scene) return why;
  s.engine().input().tap(Vec2(static_cast<float>(numberArg(a[0])), static_cast<float>(numberArg(a[1]))));
  return kPassed;
}

// Taps where the player would: the projected centre of the collider, through picking.
Outcome runTapPick(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene& scene, Object& object) -> Outcome {
    auto* collider = object.getComponent<BoxCollider>();
    if (!collider) return failure("a BoxCollider on " + object.path(), "none");
    const std::optional<Vec2> point = colliderOnCanvas(scene, object, *collider);
    if (!point) return failure(object.path() + " in front of the camera", "it behind the camera, or no camera");
    if (!onCanvas(*point)) return failure(object.path() + " on screen", "its centre at " + describePoint(*point));
    // Picks ahead of the tap to prove that this very object would be hit. The comparison is by
    // address, so a hit on a child or on a canvas element in front is a failure that names what
    // was hit.
    const PickResult hit = pick(scene, *point);
    if (hit.object != &object)
      return failure("the tap at " + describePoint(*point) + " to reach " + object.path(), describePick(hit));
    // Only hands the tap to the input, unlike runTap, which calls the collider. A pass here
    // therefore says the point is right, and later expectations have to show the effect.
    s.engine().input().tap(*point);
    return kPassed;
  });
}

// Goes through clickButton and not through a canvas position, so the button need not be visible or
// uncovered.
Outcome runClick(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [](Scene&, Object& object) -> Outcome {
    if (clickButton(object)) return kPassed;
    return failure(object.path() + " clickable",
                   object.activeInHierarchy() ? "it not an interactable button" : "it inactive");
  });
}

Outcome runBack(ScenarioSession& s, const CommandArgs&) {
  // The key stays down until the device's endFrame clears it, so a frame has to run before the
  // game can see it. Two "back" lines with no frame between them count as one press.
  s.device().pressBackKey();
  return kPassed;
}

Outcome runOrder(ScenarioSession& s, const CommandArgs& a) {
  // Only shuffle takes a seed in the script.
  const OrderChoice choice = parseOrder(a[0].text).value_or(OrderChoice{});
  s.setUpdateOrder(choice.order, choice.seed);
  return kPassed;
}

Outcome runAds(ScenarioSession& s, const CommandArgs& a) {
  s.ads().setMode(parseAdMode(a[0].text).value_or(AdMode::Fill));
  return kPassed;
}

Outcome runPlatform(ScenarioSession& s, const CommandArgs& a) {
  s.device().setPlatform(parsePlatform(a[0].text).value_or(Platform::Android));
  return kPassed;
}

std::string showingName(const SimulatedAdNetwork& ads) {
  const auto showing = ads.showing();
  if (!showing) return "none";
  return showing->kind == SimulatedAdNetwork::Showing::Kind::Interstitial ? "interstitial" : "rewarded";
}

Outcome runAdClose(ScenarioSession& s, const CommandArgs&) {
  // Tested first so that a script closing an ad that never appeared fails here with a clear
  // message.
  if (!s.ads().showing()) return failure("an ad on screen", "none");
  s.ads().closeShowing();
  return kPassed;
}

// Writes straight into the live component. The error from assignField becomes the "found" half of
// the failure, as there is no current value worth showing.
Outcome runSet(ScenarioSession& s, const CommandArgs& a) {
  return withField(s, a, [&](Scene& scene, Object&, Component& component, const FieldInfo& field) -> Outcome {
    std::string error;
    if (assignField(scene, component, field, a[3], s.assetsDir(), error)) return kPassed;
    return failure("a value for " + component.classInfo().name + "." + field.name, error);
  });
}

Outcome runClearSounds(ScenarioSession& s, const CommandArgs&) {
  // Moves the mark and erases nothing. After 5 sounds the mark is 5, and the sound expectations
  // start with the sixth. Music that is still playing is not affected, since expectMusic asks the
  // recorder what plays now.
  s.soundMark = s.audio().played().size();
  return kPassed;
}

Outcome runClearLog(ScenarioSession& s, const CommandArgs&) {
  // Works like the sound mark: earlier lines stay in the log but no longer count for "expect log"
  // and "expect no-log".
  s.logMark = s.engine().log().lines().size();
  return kPassed;
}

// ---- expectations ----

Outcome expectStore(ScenarioSession& s, const CommandArgs& a) {
  // Reads through the running engine's store, so it sees what the game itself would read, with no
  // need for a flush in between.
  const PreferenceStore& store = s.engine().prefs();
  if (storeHolds(store, a[0].text, a[1])) return kPassed;
  return failure("store " + a[0].text + " to hold " + describeValue(a[1]), describeStored(store, a[0].text));
}

Outcome expectNoKey(ScenarioSession& s, const CommandArgs& a) {
  const PreferenceStore& store = s.engine().prefs();
  // A key that holds 0 or an empty string still exists and fails this, so it can tell a deleted
  // key from one that was reset.
  if (!store.hasKey(a[0].text)) return kPassed;
  return failure("no key " + a[0].text + " in the store", describeStored(store, a[0].text));
}

Outcome expectField(ScenarioSession& s, const CommandArgs& a) {
  return withField(s, a, [&](Scene& scene, Object& object, Component& component, const FieldInfo& field) -> Outcome {
    // The expected value, on an object outside the scene that never starts.
    Object holder("expected");
    // The expected text is turned into a real field value by the same assignField that "set" uses,
    // and the two values are compared by type. So spacing or number style in the script does not
    // matter.
    Component& wanted = holder.addComponent(component.classInfo());
    std::string error;
    const std::string what = component.classInfo().name + "." + field.name + " of " + object.path();
    // The running scene is passed even though the component lies outside it, because the text is
    // read in the context of that scene.
    if (!assignField(scene, wanted, field, a[3], s.assetsDir(), error)) return failure("a value for " + what, error);
    if (sameFieldValue(field, component, wanted)) return kPassed;
    return failure(what + " to be " + describeValue(a[3]), describeField(component, field));
  });
}

Outcome expectActive(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene&, Object& object) -> Outcome {
    // An object can be inactive because of a parent. The failure adds "(inactive itself)" only
    // when its own switch is off, so the reader knows where to look.
    if (object.activeInHierarchy() == boolArg(a[1])) return kPassed;
    return failure(object.path() + " " + activeWord(boolArg(a[1])) + " in the hierarchy",
                   activeWord(object.activeInHierarchy()) + (object.activeSelf() ? "" : " (inactive itself)"));
  });
}

Outcome expectSelfActive(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene&, Object& object) -> Outcome {
    // Looks at the object's own switch alone: one that is on under an inactive parent passes
    // "expect self-active true" and fails "expect active true".
    if (object.activeSelf() == boolArg(a[1])) return kPassed;
    return failure(object.path() + " itself " + activeWord(boolArg(a[1])), activeWord(object.activeSelf()));
  });
}

Outcome expectPosition(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene&, Object& object) -> Outcome {
    const Vec3 wanted = vectorArg(a[1]);
    // Compares the position relative to the parent, not the one in the world. A distance exactly
    // equal to the tolerance still passes.
    if (distance(object.localPosition(), wanted) <= kPositionTolerance) return kPassed;
    return failure(object.path() + " at " + formatVector(wanted), formatVector(object.localPosition()));
  });
}

Outcome expectRotation(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene&, Object& object) -> Outcome {
    const Vec3 wanted = vectorArg(a[1]);
    // Measures the angle between the two rotations and does not compare the numbers, since
    // different Euler angles can describe the same orientation. The angles in a failure message
    // may therefore look unlike those a script would write.
    if (angleBetween(object.localRotation(), rotationFromEuler(wanted)) <= kRotationToleranceDegrees) return kPassed;
    return failure(object.path() + " turned to " + formatVector(wanted), formatVector(object.localEulerAngles()));
  });
}

Outcome expectScale(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene&, Object& object) -> Outcome {
    const Vec3 wanted = vectorArg(a[1]);
    // This too is the object's own scale; the scale of its parents is not included.
    const Vec3 scale = object.localScale();
    if (closeEnough(scale, wanted)) return kPassed;
    return failure(object.path() + " scaled to " + formatVector(wanted), formatVector(scale));
  });
}

// A colour or a named float of a material, already checked to fit the property.
Outcome expectMaterialProperty(const Material& material, const std::string& what, const CommandArgs& a) {
  // Expects the property at a[0] and the value at a[1]. The parse has tied the form of the value
  // to the property, so colorArg is reached only for a colour and numberArg only for a number.
  const std::string& property = a[0].text;
  if (property == kColorProperty) {
    const Vec4 wanted = colorArg(a[1]);
    if (closeEnough(material.color, wanted)) return kPassed;
    return failure(what + " coloured " + formatColor(wanted), formatColor(material.color));
  }
  // Asking first keeps a missing property apart from one with the wrong value, so a mistyped name
  // is not reported as a number.
  if (!material.hasFloat(property)) return failure(what + " to have the float " + property, "no such float");
  const double wanted = numberArg(a[1]);
  const float value = material.getFloat(property);
  if (closeEnough(value, wanted)) return kPassed;
  return failure(what + " " + property + " to be " + formatNumber(wanted), formatNumber(value));
}

// Drops the object's name so that the rest has the same layout as the arguments of "expect sky".
// It needs at least one argument.
CommandArgs afterObject(const CommandArgs& a) { return CommandArgs(a.begin() + 1, a.end()); }

Outcome expectMaterial(ScenarioSession& s, const CommandArgs& a) {
  return withObject(s, a[0], [&](Scene&, Object& object) -> Outcome {
    const MeshRenderer* renderer = object.getComponent<MeshRenderer>();
    if (!renderer)
      return failure("a MeshRenderer on " + object.path(), "none; its components: " + componentNames(object));
    // A renderer may have no material, and the reference below would then follow a null one.
    if (!renderer->material) return failure("a material on " + object.path(), "none");
    return expectMaterialProperty(*renderer->material, "the material of " + object.path(), afterObject(a));
  });
}

Outcome expectSky(ScenarioSession& s, const CommandArgs& a) {
  ScenarioFailure why;
  Scene* scene = s.scene(why);
  if (!scene) return why;
  // The sky belongs to the scene's render settings and not to an object, which is why this command
  // takes no name.
  const MaterialRef& sky = scene->renderSettings().sky;
  if (!sky) return failure("a sky material", "none");
  return expectMaterialProperty(*sky, "the sky", a);
}

// The first sound started, then the second, in the same frame.
Outcome expectSoundOrder(ScenarioSession& s, const CommandArgs& a) {
  const auto sounds = soundsSince(s);
  // Every start of the first clip is tried, not just the earliest. With A at 1.0, B at 2.0, then A
  // and B at 3.0, the first A finds no B at its own time, but the second one does and the check
  // passes.
  for (auto first = sounds.begin(); first != sounds.end(); ++first) {
    if ((*first)->clip != a[0].text) continue;
    // The search begins after the first sound, so naming the same clip twice needs two separate
    // starts. Times are compared exactly, which works because both are stamps from the clock and
    // not computed values.
    const bool followed = std::any_of(first + 1, sounds.end(), [&](const PlayedSound* p) {
      return p->clip == a[1].text && p->time == (*first)->time;
    });
    if (followed) return kPassed;
  }
  return failure("the sound " + a[0].text + " and then " + a[1].text + " in one frame", describeSounds(sounds));
}

Outcome expectLog(ScenarioSession& s, const CommandArgs& a) {
  if (logSeen(s, a[0].text)) return kPassed;
  return failure("the log line " + quoted(a[0].text), describeRecentLog(s));
}

Outcome expectNoLog(ScenarioSession& s, const CommandArgs& a) {
  // Passes when nothing was logged at all, so it proves little unless the script has run the
  // frames that could write the line.
  if (!logSeen(s, a[0].text)) return kPassed;
  return failure("no log line " + quoted(a[0].text), "it");
}

Outcome expectSound(ScenarioSession& s, const CommandArgs& a) {
  const auto sounds = soundsSince(s);
  // The volume may be left out, and then any volume matches. The flag is tested before a[1] is
  // read, because that argument does not exist in this case.
  const bool anyVolume = a.size() < 2;
  const auto match = [&](const PlayedSound* p) {
    return p->clip == a[0].text && (anyVolume || closeEnough(p->volume, numberArg(a[1])));
  };
  if (std::any_of(sounds.begin(), sounds.end(), match)) return kPassed;
  const std::string volume = anyVolume ? "" : " at volume " + formatNumber(numberArg(a[1]));
  return failure("the sound " + a[0].text + volume, describeSounds(sounds));
}

Outcome expectNoSound(ScenarioSession& s, const CommandArgs& a) {
  const auto sounds = soundsSince(s);
  // Ignores the volume: a clip started at volume 0 still counts as a sound.
  if (std::none_of(sounds.begin(), sounds.end(), [&](const PlayedSound* p) { return p->clip == a[0].text; }))
    return kPassed;
  return failure("no sound " + a[0].text, describeSounds(sounds));
}

Outcome expectMusic(ScenarioSession& s, const CommandArgs& a) {
  // Asks what plays now and not what was started, so neither the sound mark nor a past start has
  // any influence.
  const std::vector<std::string> playing = s.audio().playingMusic();
  if (contains(playing, a[0].text)) return kPassed;
  return failure("the music " + a[0].text + " playing", describeList(playing, "no music"));
}

Outcome expectNoMusic(ScenarioSession& s, const CommandArgs& a) {
  const std::vector<std::string> playing = s.audio().playingMusic();
  // With no argument the whole list must be empty; with a clip only that clip must be absent, and
  // other music may play on.
  const bool quiet = a.empty() ? playing.empty() : !contains(playing, a[0].text);
  if (quiet) return kPassed;
  return failure(a.empty() ? std::string("no music playing") : "the music " + a[0].text + " not playing",
                 describeList(playing, "no music"));
}

Outcome expectVibrations(ScenarioSession& s, const CommandArgs& a) {
  // This is the device's running total. No mark applies to it, so the script has to give the
  // number since the device began counting, not since its last check.
  const int count = s.device().vibrations();
  if (count == integerArg(a[0])) return kPassed;
  return failure(plural(static_cast<std::size_t>(integerArg(a[0])), "vibration", "vibrations"), std::to_string(count));
}

Outcome expectScene(ScenarioSession& s, const CommandArgs& a) {
  // Asks the engine directly and not the session, so a missing scene is reported as what was found
  // instead of ending in the session's own failure.
  const Scene* scene = s.engine().scene();
  if (scene && scene->name() == a[0].text) return kPassed;
  return failure("scene " + a[0].text, scene ? scene->name() : std::string("no scene"));
}

Outcome expectOpened(ScenarioSession& s, const CommandArgs& a) {
  const std::vector<std::string>& opened = s.device().openedAddresses();
  if (contains(opened, a[0].text)) return kPassed;
  const std::vector<std::string>& refused = s.device().refusedAddresses();
  // Refused addresses are added to the message, because an address the device turned down looks to
  // the script like one that was never asked for.
  const std::string alsoRefused = refused.empty() ? "" : "; refused: " + describeList(refused, "");
  return failure("the address " + a[0].text + " opened", describeList(opened, "no address opened") + alsoRefused);
}

Outcome expectNeverSleep(ScenarioSession& s, const CommandArgs& a) {
  if (s.device().neverSleep() == boolArg(a[0])) return kPassed;
  return failure(std::string("never-sleep ") + (boolArg(a[0]) ? "on" : "off"), s.device().neverSleep() ? "on" : "off");
}

Outcome expectQuit(ScenarioSession& s, const CommandArgs& a) {
  // A bare "expect quit" means true. The test for empty comes first, so a[0] is read only when it
  // was given.
  const bool wanted = a.empty() || boolArg(a[0]);
  if (s.device().quitRequested() == wanted) return kPassed;
  return failure(wanted ? "a quit" : "no quit", wanted ? "none" : "a quit");
}

Outcome expectAd(ScenarioSession& s, const CommandArgs& a) {
  // Builds the phrase with its article, giving "an interstitial ad", "a rewarded ad" or "no ad"
  // for both halves of the message.
  const auto described = [](const std::string& kind) {
    if (kind == "none") return std::string("no ad");
    return (kind == "interstitial" ? "an " : "a ") + kind + " ad";
  };
  const std::string showing = showingName(s.ads());
  if (showing == a[0].text) return kPassed;
  return failure(described(a[0].text) + " on screen", described(showing));
}

// ---- the table ----

constexpr ArgDef kObject{Arg::Name, "OBJECT"};
constexpr ArgDef kKey{Arg::Name, "KEY"};
constexpr ArgDef kProperty{Arg::MaterialProperty, "color|FLOAT"};
constexpr ArgDef kPropertyValue{Arg::PropertyValue, "VALUE"};
// The table copies this list when commands() first runs, so that first call has to come after this
// file's globals are constructed.
const std::vector<ArgDef> kFieldArgs = {
    kObject, {Arg::Component, "COMPONENT"}, {Arg::Field, "FIELD"}, {Arg::Value, "VALUE"}};

// The table is built once and not changed afterwards, so the CommandDef pointers kept in parsed
// commands stay valid. The number after the arguments counts optional ones from the end: "expect
// sound" has 1, so VOLUME may be missing but CLIP may not.
const std::vector<CommandDef>& commands() {
  static const std::vector<CommandDef> table = {
      {"load", {{Arg::Name, "SCENE"}}, 0, runLoad},
      {"frames", {{Arg::Count, "N"}}, 0, runFrames},
      {"seconds", {{Arg::Seconds, "S"}}, 0, runSeconds},
      {"restart", {}, 0, runRestart},
      {"store", {kKey, {Arg::StoreValue, "VALUE"}}, 0, runStore},
      {"store-delete", {kKey}, 0, runStoreDelete},
      {"store-delete-all", {}, 0, runStoreDeleteAll},
      {"store-flush", {}, 0, runStoreFlush},
      {"tap", {kObject}, 0, runTap},
      {"tap-point", {{Arg::CanvasX, "X"}, {Arg::CanvasY, "Y"}}, 0, runTapPoint},
      {"tap-pick", {kObject}, 0, runTapPick},
      {"click", {{Arg::Name, "BUTTON"}}, 0, runClick},
      {"back", {}, 0, runBack},
      {"order", {{Arg::Order, "scene|reverse|shuffle:SEED"}}, 0, runOrder},
      {"ads", {{Arg::AdMode, "offline|fill|no-fill|not-ready"}}, 0, runAds},
      {"platform", {{Arg::Platform, "android|iphone|desktop"}}, 0, runPlatform},
      {"ad-close", {}, 0, runAdClose},
      {"set", kFieldArgs, 0, runSet},
      {"clear-sounds", {}, 0, runClearSounds},
      {"clear-log", {}, 0, runClearLog},
      {"expect store", {kKey, {Arg::StoreValue, "VALUE"}}, 0, expectStore},
      {"expect no-key", {kKey}, 0, expectNoKey},
      {"expect field", kFieldArgs, 0, expectField},
      {"expect active", {kObject, {Arg::Bool, "true|false"}}, 0, expectActive},
      {"expect self-active", {kObject, {Arg::Bool, "true|false"}}, 0, expectSelfActive},
      {"expect position", {kObject, {Arg::Vector, "[x,y,z]"}}, 0, expectPosition},
      {"expect rotation", {kObject, {Arg::Vector, "[x,y,z]"}}, 0, expectRotation},
      {"expect scale", {kObject, {Arg::Vector, "[x,y,z]"}}, 0, expectScale},
      {"expect material", {kObject, kProperty, kPropertyValue}, 0, expectMaterial},
      {"expect sky", {kProperty, kPropertyValue}, 0, expectSky},
      {"expect log", {{Arg::Text, "\"LINE\""}}, 0, expectLog},
      {"expect no-log", {{Arg::Text, "\"LINE\""}}, 0, expectNoLog},
      {"expect sound", {{Arg::Name, "CLIP"}, {Arg::Number, "VOLUME"}}, 1, expectSound},
      {"expect no-sound", {{Arg::Name, "CLIP"}}, 0, expectNoSound},
      {"expect sound-order", {{Arg::Name, "FIRST"}, {Arg::Name, "SECOND"}}, 0, expectSoundOrder},
      {"expect music", {{Arg::Name, "CLIP"}}, 0, expectMusic},
      {"expect no-music", {{Arg::Name, "CLIP"}}, 1, expectNoMusic},
      {"expect vibrations", {{Arg::Count, "N"}}, 0, expectVibrations},
      {"expect scene", {{Arg::Name, "NAME"}}, 0, expectScene},
      {"expect opened", {{Arg::Name, "ADDRESS"}}, 0, expectOpened},
      {"expect never-sleep", {{Arg::Bool, "true|false"}}, 0, expectNeverSleep},
      {"expect quit", {{Arg::Bool, "true|false"}}, 1, expectQuit},
      {"expect ad", {{Arg::AdKind, "interstitial|rewarded|none"}}, 0, expectAd},
  };
  return table;
}

// A linear search that takes the first match, so a second row with the same name would never be
// reached.
const CommandDef* commandNamed(std::string_view name) {
  const auto& table = commands();
  const auto it = std::find_if(table.begin(), table.end(), [&](const CommandDef& c) { return c.name == name; });
  return it == table.end() ? nullptr : &*it;
}

std::vector<std::string> namesWithPrefix(std::string_view prefix) {
  std::vector<std::string> names;
  // Keeps what follows the prefix: "expect store" gives "store" for the prefix "expect ". Cutting
  // a shorter name is harmless, as substr stops at its end and the comparison then fails.
  for (const CommandDef& c : commands())
    if (c.name.substr(0, prefix.size()) == prefix) names.emplace_back(c.name.substr(prefix.size()));
  return names;
}

std::vector<std::string> topLevelNames() {
  std::vector<std::string> names;
  // A space in the name marks an expectation. Those are skipped here and stand in the list as the
  // single word "expect" added at the end.
  for (const CommandDef& c : commands())
    if (c.name.find(' ') == std::string_view::npos) names.emplace_back(c.name);
  names.emplace_back("expect");
  return names;
}

// The command a line names ("expect" takes its second word), or the error.
const CommandDef* commandOfLine(const ScriptLine& line, std::size_t& nameWords, std::string& error) {
  // The line must hold at least one token, since the first is read without a test.
  const std::string& first = line.tokens[0].text;
  // Tells the caller how many tokens belong to the name, so that only the rest become arguments:
  // "expect store KEY 5" uses up 2 and leaves KEY and 5. It is set before any error can return.
  nameWords = first == "expect" ? 2 : 1;
  if (nameWords == 1) {
    const CommandDef* def = commandNamed(first);
    if (!def) error = "unknown command " + quoteForScript(first) + didYouMean(first, topLevelNames());
    return def;
  }
  const std::vector<std::string> kinds = namesWithPrefix("expect ");
  // A bare "expect" is caught before the second word is read, and the answer lists every
  // expectation there is.
  if (line.tokens.size() < 2) {
    error = "expect needs what to expect: " + joined(kinds);
    return nullptr;
  }
  const std::string& what = line.tokens[1].text;
  const CommandDef* def = commandNamed("expect " + what);
  if (!def)
    error =
        "unknown expectation " + quoteForScript(what) + didYouMean(what, kinds) + "; expectations: " + joined(kinds);
  return def;
}

std::optional<std::string> checkArgs(const CommandDef& def, const CommandArgs& args, Scene& scratch) {
  // Both bounds come from the table row. For "expect sound" they are 2 and 1, so the error reads
  // "1 to 2 arguments"; when they are equal a single number is given.
  const std::size_t most = def.args.size();
  const std::size_t least = most - def.optional;
  if (args.size() < least || args.size() > most) {
    const std::string wanted = least == most ? plural(most, "argument", "arguments")
                                             : std::to_string(least) + " to " + std::to_string(most) + " arguments";
    return std::string(def.name) + " takes " + wanted + " (" + commandUsage(def) + "), found " +
           std::to_string(args.size());
  }
  // Runs over the arguments given, not those declared, so optional ones left out are not checked.
  // It stops at the first error, which keeps a wrong component from also producing complaints
  // about its field and value.
  for (std::size_t i = 0; i < args.size(); ++i)
    if (std::optional<std::string> error = checkArg(args, i, def.args[i].kind, scratch))
      return std::string(def.name) + " " + std::string(def.args[i].label) + ": " + *error;
  return std::nullopt;
}

}  // namespace

// Collects an error for each bad line and goes on, so one pass reports them all. The result may
// hold the good lines even when errors were added, so the caller has to look at errors before
// running it.
std::vector<ScenarioCommand> parseCommands(const ScriptText& text, Scene& scratch, std::vector<ScriptError>& errors) {
  std::vector<ScenarioCommand> out;
  for (const ScriptLine& line : text.lines) {
    std::size_t nameWords = 0;
    std::string error;
    const CommandDef* def = commandOfLine(line, nameWords, error);
    if (!def) {
      errors.push_back(ScriptError{line.number, error});
      continue;
    }
    // The tokens are copied, so the commands do not depend on the script text staying alive.
    CommandArgs args(line.tokens.begin() + static_cast<std::ptrdiff_t>(nameWords), line.tokens.end());
    if (std::optional<std::string> bad = checkArgs(*def, args, scratch)) {
      errors.push_back(ScriptError{line.number, *bad});
      continue;
    }
    // The arguments are moved out only after the check has read them. The line number goes along
    // so that a command can be traced back to the script.
    out.push_back(ScenarioCommand{def, line.number, std::move(args)});
  }
  return out;
}

// Expects a command made by parseCommands: its def must not be null, and its arguments are not
// checked again here.
std::optional<ScenarioFailure> runCommand(ScenarioSession& session, const ScenarioCommand& command) {
  return command.def->run(session, command.args);
}

std::string commandUsage(const CommandDef& def) {
  std::string out(def.name);
  // Optional arguments are the last ones and get square brackets. For "expect sound", 2 arguments
  // with 1 optional give a first optional index of 1, hence "expect sound CLIP [VOLUME]".
  const std::size_t firstOptional = def.args.size() - def.optional;
  for (std::size_t i = 0; i < def.args.size(); ++i) {
    const std::string label(def.args[i].label);
    out += " " + (i >= firstOptional ? "[" + label + "]" : label);
  }
  return out;
}

// Keeps the order of the table and gives expectations their full two-word names, unlike
// topLevelNames, which folds them into one.
std::vector<std::string> allCommandNames() {
  std::vector<std::string> out;
  for (const CommandDef& c : commands()) out.emplace_back(c.name);
  return out;
}

}  // namespace engine::headless
