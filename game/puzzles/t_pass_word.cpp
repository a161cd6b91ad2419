/*
 * Turns the dials of a code panel and judges what they show. A tap steps the dial's index, shows
 * the new symbol at once and, on an animated dial, starts a roll that update carries on until
 * finishRoll sets the end poses. The panel picks one of its two dial lists by Type_Moji_Image,
 * joins the dials' symbols into one string and reports whether it equals Answer. Once the box is
 * seen open, the answer is written on the faces without touching the dials' indices.
 */
#include "game/puzzles/t_pass_word.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"
#include "game/puzzles/panel_link.h"

namespace game {

namespace {

// At kRollSpeed the lift of 0.6 takes 0.6 / 3.0 = 0.2 seconds to cover.
constexpr float kRollLift = 0.6f;   // the incoming face starts this far above its rest
constexpr float kRollSpeed = 3.0f;  // units per second
constexpr float kTurnRate = 5.0f;   // rotation easing per second

// The answer's characters, whole UTF-8 sequences, so a Japanese answer lines up with its dials.
std::vector<std::string> splitCharacters(const std::string& text) {
  // A byte of the form 10xxxxxx continues the character before it, so each piece runs up to the
  // next byte of another form: "3あ" gives one piece of 1 byte and one of 3. Empty text gives no
  // pieces, and no piece is ever empty.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// Wraps after the last symbol: with a count of 3 the index runs 0, 1, 2, 0. From -1 it goes to 0,
// and with no symbols at all it stays at 0.
int nextSymbol(int index, int count) { return index >= count - 1 ? 0 : index + 1; }

void place(engine::Object* o, const engine::Vec3& position, const engine::Vec3& angles) {
  if (!o) return;
  o->setLocalPosition(position);
  o->setLocalEulerAngles(angles);
}

// Position moves at a fixed speed while rotation is eased by a share of the frame time, so the two
// need not arrive together; finishRoll sets both exactly.
void ease(engine::Object* o, const engine::Vec3& target, const engine::Vec3& angles, float dt) {
  if (!o) return;
  o->setLocalPosition(engine::moveTowards(o->localPosition(), target, kRollSpeed * dt));
  o->setLocalRotation(engine::lerpRotation(o->localRotation(), engine::rotationFromEuler(angles), kTurnRate * dt));
}

}  // namespace

// ---- the roll both dials share

void PassWordDial::startDial() {
  // Must run before the first roll, while the face still lies at its rest. Only the depth is kept:
  // a roll puts the face at x 0 and y 0 of its parent.
  if (animated() && face()) restDepth = face()->localPosition().z;
}

void PassWordDial::OnClickNumberPanel() {
  mojiNum = nextSymbol(mojiNum, symbolCount());
  // The outgoing index trails mojiNum by one, starting at -1 against 0, and so names the symbol
  // just left: with three symbols the pairs run 1 and 0, 2 and 1, 0 and 2. Scene data that starts
  // mojiNum elsewhere has to keep this distance.
  if (animated()) mojiNumDammy = nextSymbol(mojiNumDammy, symbolCount());
  showCurrent();
  if (!animated()) return;
  showOutgoing();
  startRoll();
}

// A tap during a roll comes through here too: both faces jump back to their starting poses and the
// roll begins again with the newer pair of symbols.
void PassWordDial::startRoll() {
  const RollPoses& p = poses();
  place(face(), {0.0f, kRollLift, restDepth}, p.faceFrom);
  place(outgoing(), {0.0f, 0.0f, restDepth}, p.outgoingFrom);
  anime = 1;
}

void PassWordDial::update() {
  if (!animated() || anime != 1 || !face()) return;
  const float dt = engine().clock().deltaTime();
  const RollPoses& p = poses();
  ease(face(), {0.0f, 0.0f, restDepth}, p.faceTo, dt);
  ease(outgoing(), {0.0f, -kRollLift, restDepth}, p.outgoingTo, dt);
  // The height of the incoming face alone decides the end, whatever angle the rotation has reached
  // by then.
  if (face()->localPosition().y <= 0.0f) finishRoll();
}

void PassWordDial::finishRoll() {
  const RollPoses& p = poses();
  place(face(), {0.0f, 0.0f, restDepth}, p.faceTo);
  place(outgoing(), {0.0f, -kRollLift, restDepth}, p.outgoingTo);
  // The outgoing face is hidden or blanked only after the roll, since it has to stay visible while
  // it sinks.
  endRoll();
  anime = 0;
}

// ---- image dial

const PassWordDial::RollPoses& tPassWord_Btn_I::poses() const {
  // In the order faceFrom, faceTo, outgoingFrom, outgoingTo. A plane at rest stands at 90 degrees
  // about x, so the new one turns from 0 to 90 while the old one goes on from 90 to 180.
  static const RollPoses poses{{0, 180, 0}, {90, 180, 0}, {90, 180, 0}, {180, 180, 0}};
  return poses;
}

void tPassWord_Btn_I::start() {
  showCurrent();
  if (hyoujiPlaneDammy) hyoujiPlaneDammy->setActive(false);
  startDial();
}

void tPassWord_Btn_I::paint(const engine::ObjectRef& plane, int index) const {
  // An index outside the materials leaves the plane as it is; this also covers the -1 that
  // mojiNumDammy starts with.
  if (!plane || index < 0 || index >= symbolCount()) return;
  if (auto* renderer = plane->getComponent<engine::MeshRenderer>()) renderer->material = materials[index];
}

// Leaves mojiNum alone, so entry still reads the index the dial was turned to.
void tPassWord_Btn_I::showSymbol(int index) { paint(hyoujiPlane, index); }
void tPassWord_Btn_I::showCurrent() { paint(hyoujiPlane, mojiNum); }

void tPassWord_Btn_I::showOutgoing() {
  // Painted before it is switched on, so the plane does not appear with the symbol of an earlier
  // roll.
  paint(hyoujiPlaneDammy, mojiNumDammy);
  if (hyoujiPlaneDammy) hyoujiPlaneDammy->setActive(true);
}

void tPassWord_Btn_I::endRoll() {
  if (hyoujiPlaneDammy) hyoujiPlaneDammy->setActive(false);
}

void tPassWord_Btn_I::describe(engine::ClassBuilder<tPassWord_Btn_I>& c) {
  ZEPH_FIELD(c, hyoujiPlane);
  ZEPH_FIELD(c, hyoujiPlaneDammy);
  ZEPH_FIELD(c, materials);
  ZEPH_FIELD(c, animeONOFF);
  ZEPH_FIELD(c, mojiNum);
  ZEPH_FIELD(c, moji);
  ZEPH_FIELD(c, mojiNumDammy);
  ZEPH_METHOD(c, OnClickNumberPanel);
}

// ---- letter dial

const PassWordDial::RollPoses& tPassWord_Btn_M::poses() const {
  // Labels rest at 0 degrees, unlike the planes: the new text turns from 90 to 0 and the old one
  // from 0 to -90.
  static const RollPoses poses{{90, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-90, 0, 0}};
  return poses;
}

// The roll moves the object that carries the label, as the label itself is only a component.
engine::Object* tPassWord_Btn_M::face() const { return hyoujiText ? &hyoujiText->object() : nullptr; }
engine::Object* tPassWord_Btn_M::outgoing() const { return hyoujiTextDammy ? &hyoujiTextDammy->object() : nullptr; }

std::string tPassWord_Btn_M::symbol(int index) const {
  // Outside the list the symbol is empty, which blanks the label.
  return index >= 0 && index < symbolCount() ? useMojis[index] : std::string{};
}

void tPassWord_Btn_M::start() {
  showCurrent();
  if (hyoujiTextDammy) hyoujiTextDammy->text.clear();
  startDial();
}

void tPassWord_Btn_M::showText(const std::string& text) {
  if (hyoujiText) hyoujiText->text = text;
}

void tPassWord_Btn_M::showCurrent() {
  // The panel's entry reads moji and not the label, so both are set together here.
  moji = symbol(mojiNum);
  showText(moji);
}

void tPassWord_Btn_M::showOutgoing() {
  mojiDammy = symbol(mojiNumDammy);
  if (hyoujiTextDammy) hyoujiTextDammy->text = mojiDammy;
}

void tPassWord_Btn_M::endRoll() {
  if (hyoujiTextDammy) hyoujiTextDammy->text.clear();
}

void tPassWord_Btn_M::describe(engine::ClassBuilder<tPassWord_Btn_M>& c) {
  ZEPH_FIELD(c, useMojis);
  ZEPH_FIELD(c, hyoujiText);
  ZEPH_FIELD(c, hyoujiTextDammy);
  ZEPH_FIELD(c, animeONOFF);
  ZEPH_FIELD(c, mojiNum);
  ZEPH_FIELD(c, moji);
  ZEPH_FIELD(c, mojiNumDammy);
  ZEPH_FIELD(c, mojiDammy);
  ZEPH_METHOD(c, OnClickNumberPanel);
}

// ---- the panel

const std::vector<engine::ObjectRef>& tPassWord_Base::dialsInUse() const {
  return images() ? numberPanels_I : numberPanels_M;
}

void tPassWord_Base::start() {
  // With an unknown type the list stays empty, and no dial is read or laid out.
  if (letters() || images()) numberPanels = dialsInUse();
  MusicControllerObj = panel::findMusicController(scene());
  answerCharacters_ = splitCharacters(Answer);
}

void tPassWord_Base::update() {
  if (panel::firstSeenOpen(myBox_Obj, seikaiHyouji)) layOutAnswer();
  panel::applyColliderRule(myBox_Obj, numberPanels);
}

// A lock opened by the hint or a continued game shows the answer on the dials.
void tPassWord_Base::layOutAnswer() {
  // Dials and characters are paired by position. A missing dial still uses up its character, so
  // the later ones stay in line, and of two unequal lengths the shorter one sets the end.
  for (std::size_t i = 0; i < numberPanels.size() && i < answerCharacters_.size(); ++i) {
    if (!numberPanels[i]) continue;
    const std::string& c = answerCharacters_[i];
    if (letters()) {
      if (auto* dial = numberPanels[i]->getComponent<tPassWord_Btn_M>()) dial->showText(c);
    } else if (auto* dial = numberPanels[i]->getComponent<tPassWord_Btn_I>()) {
      // The digit is the index of the material: '7' shows materials[7].
      dial->showSymbol(c[0] - '0');
    }
  }
}

// Letter dials add their symbol, image dials their index in decimal: image dials at 1, 0 and 2
// give "102". Missing dials add nothing.
std::string tPassWord_Base::entry() const {
  std::string out;
  for (const auto& dial : numberPanels) {
    if (!dial) continue;
    if (letters()) {
      if (const auto* m = dial->getComponent<tPassWord_Btn_M>()) out += m->moji;
    } else if (const auto* i = dial->getComponent<tPassWord_Btn_I>()) {
      out += std::to_string(i->mojiNum);
    }
  }
  return out;
}

void tPassWord_Base::OnClickNumberCheck() {
  // Once the box is no longer closed, the check neither sounds nor reports.
  if (!panel::closed(myBox_Obj)) return;
  panel::playPress(MusicControllerObj);
  panel::report(myBox_Obj, entry() == Answer ? 1 : 0);
}

void tPassWord_Base::checkImageAnswer(std::vector<std::string>& problems) const {
  const std::vector<std::string> chars = splitCharacters(Answer);
  for (std::size_t i = 0; i < chars.size() && i < numberPanels_I.size(); ++i) {
    // A dial without its component is passed over here because checkSceneData has already listed
    // it.
    const auto* dial = numberPanels_I[i] ? numberPanels_I[i]->getComponent<tPassWord_Btn_I>() : nullptr;
    if (!dial) continue;
    const std::string& c = chars[i];
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    // With four materials the characters 0 to 3 are accepted, and 4 is reported.
    if (!digit || c[0] - '0' >= static_cast<int>(dial->materials.size()))
      problems.push_back("Answer character " + std::to_string(i) + " \"" + c + "\" is not a symbol of dial " +
                         numberPanels_I[i]->name() + ", which has " + std::to_string(dial->materials.size()) +
                         " materials");
  }
}

void tPassWord_Base::checkSceneData(std::vector<std::string>& problems) const {
  if (!letters() && !images()) {
    problems.push_back("Type_Moji_Image is \"" + Type_Moji_Image + "\", neither M nor I");
    return;
  }
  // Reads the scene's own lists, as numberPanels is filled only in start. The length is counted in
  // characters, not bytes, to match one dial each.
  const auto& dials = dialsInUse();
  const std::string list = letters() ? "numberPanels_M" : "numberPanels_I";
  const std::size_t length = splitCharacters(Answer).size();
  if (length != dials.size())
    problems.push_back("Answer has " + std::to_string(length) + " characters but " + list + " has " +
                       std::to_string(dials.size()) + " dials");
  for (const auto& dial : dials) {
    const bool fits = dial && (letters() ? dial->getComponent<tPassWord_Btn_M>() != nullptr
                                         : dial->getComponent<tPassWord_Btn_I>() != nullptr);
    if (!fits)
      problems.push_back(list + " holds an object without its " + (letters() ? "tPassWord_Btn_M" : "tPassWord_Btn_I"));
  }
  if (images()) checkImageAnswer(problems);
}

void tPassWord_Base::describe(engine::ClassBuilder<tPassWord_Base>& c) {
  ZEPH_FIELD(c, myBox_Obj);
  ZEPH_FIELD(c, Answer);
  ZEPH_FIELD(c, Type_Moji_Image);
  ZEPH_FIELD(c, numberPanels_M);
  ZEPH_FIELD(c, numberPanels_I);
  ZEPH_FIELD(c, seikaiHyouji);
  ZEPH_METHOD(c, OnClickNumberCheck);
}

}  // namespace game
