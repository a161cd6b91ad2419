/*
 * Collects the digits of pressed buttons and judges them once there are as many as in Answer. A
 * button hands its digit to the panel object it names, then dips its cap and lets it return. The
 * panel's pushOKtime is the gate: a full entry shuts it, and MojiReset, which a wrong entry
 * schedules, opens it again. After a right entry it stays shut, with the marks left black.
 */
#include "game/puzzles/t_pass_wpush.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/graphics/graphics_components.h"
#include "engine/graphics/material.h"
#include "game/locks/boxes.h"
#include "game/puzzles/panel_link.h"

namespace game {

namespace {

// The header starts pushOKtime with this same text; if the two differed, PushBtn would turn away
// the first press.
constexpr std::string_view kAccepting = "OK";
constexpr std::string_view kIgnoring = "NO";
constexpr float kResetDelay = 1.0f;
// The return is a delay in seconds, the travel a distance along local z; that both are 0.2 ties
// nothing together.
constexpr float kCapReturn = 0.2f;
constexpr float kCapTravel = 0.2f;
const engine::Vec4 kEntered{0.0f, 0.0f, 0.0f, 1.0f};
const engine::Vec4 kEmpty{1.0f, 1.0f, 1.0f, 1.0f};

// A mark is recoloured on a material of its own, so marks sharing a look in
// the scene data do not change together.
void colourMark(const engine::ObjectRef& mark, const engine::Vec4& colour) {
  auto* renderer = mark ? mark->getComponent<engine::MeshRenderer>() : nullptr;
  if (!renderer) return;
  // A use count above 1 means something else holds the material too, so the mark gets a copy
  // first. Later calls find a count of 1 and recolour in place.
  if (!renderer->material || renderer->material.use_count() > 1)
    renderer->material = renderer->material ? std::make_shared<engine::Material>(*renderer->material)
                                            : std::make_shared<engine::Material>();
  renderer->material->color = colour;
}

bool allDigits(const std::string& text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  // True for empty text as well, which is why checkSceneData tests for that separately.
  return true;
}

}  // namespace

void tPassWpush_Base::start() { MusicControllerObj = panel::findMusicController(scene()); }

void tPassWpush_Base::update() { panel::applyColliderRule(myBox_Obj, pushPanels); }

void tPassWpush_Base::PushBtn(int bangou) {
  if (pushOKtime != kAccepting) return;
  // One press adds one character, so comparing sizes counts presses: with Answer "314" the third
  // press completes the entry.
  if (pushBtnMoji.size() < Answer.size()) pushBtnMoji += std::to_string(bangou);
  if (pushBtnMoji.size() == Answer.size()) {
    AnswerCheck();
    // MojiReset sets the gate back to accepting, so it has to run after this line; the delay given
    // to invoke sees to that. It also keeps the entry full for paintMarks below.
    pushOKtime = kIgnoring;
  }
  engine().log().info("途中: " + pushBtnMoji);
  panel::playPress(MusicControllerObj);
  paintMarks();
}

void tPassWpush_Base::paintMarks() {
  for (std::size_t i = 0; i < markPoints.size(); ++i)
    colourMark(markPoints[i], i < pushBtnMoji.size() ? kEntered : kEmpty);
}

bool tPassWpush_Base::boxReady() const {
  const auto* box = myBox_Obj ? myBox_Obj->getComponent<tBox_Pass_Open>() : nullptr;
  // A box object that is missing or has no tBox_Pass_Open counts as not ready, so no entry can be
  // right.
  return box && box->Plus_Kesu_GetZumi == lock::kOK;
}

void tPassWpush_Base::AnswerCheck() {
  const bool ready = boxReady();
  if (!panel::closed(myBox_Obj)) return;
  // The right digits on a box that is not ready take the same path as wrong ones, cue and reset
  // included.
  if (pushBtnMoji == Answer && ready) {
    panel::report(myBox_Obj, 1);
    engine().log().info("正解: " + pushBtnMoji);
    return;
  }
  panel::report(myBox_Obj, 0);
  engine().log().info("間違い: " + pushBtnMoji);
  panel::playWrong(MusicControllerObj);
  invoke("MojiReset", kResetDelay);
}

void tPassWpush_Base::MojiReset() {
  pushBtnMoji.clear();
  for (const auto& mark : markPoints) colourMark(mark, kEmpty);
  pushOKtime = kAccepting;
}

void tPassWpush_Base::checkSceneData(std::vector<std::string>& problems) const {
  // Presses append decimal digits, so an Answer with any other character could not be matched.
  if (Answer.empty() || !allDigits(Answer))
    problems.push_back("Answer \"" + Answer + "\" must be decimal digits, one per press");
}

void tPassWpush_Base::describe(engine::ClassBuilder<tPassWpush_Base>& c) {
  ZEPH_FIELD(c, myBox_Obj);
  ZEPH_FIELD(c, Answer);
  ZEPH_FIELD(c, pushPanels);
  ZEPH_FIELD(c, markPoints);
  ZEPH_FIELD(c, pushOKtime);
  ZEPH_FIELD(c, pushBtnMoji);
  ZEPH_METHOD(c, PushBtn);
  ZEPH_METHOD(c, AnswerCheck);
  ZEPH_METHOD(c, MojiReset);
}

// ---- a button

void tPassWpush_Btn::start() {
  // The rest position is taken before any press, as both the dip and the return are worked out
  // from it.
  if (HyoujiPlane) hyoujiPanelPos_ex = HyoujiPlane->localPosition();
}

void tPassWpush_Btn::OnClickPushPanel() {
  if (auto* panel = PassWpushObj ? PassWpushObj->getComponent<tPassWpush_Base>() : nullptr) panel->PushBtn(Btn_Bangou);
  // Measured from rest and not from where the cap is now, so quick taps do not add up: a cap
  // resting at z 1.0 goes to 1.2 each time. It dips even when the panel ignores the press.
  if (HyoujiPlane) HyoujiPlane->setLocalPosition(hyoujiPanelPos_ex + engine::Vec3{0.0f, 0.0f, kCapTravel});
  invoke("BtnReset", kCapReturn);
}

void tPassWpush_Btn::BtnReset() {
  if (HyoujiPlane) HyoujiPlane->setLocalPosition(hyoujiPanelPos_ex);
}

// A number of two digits would enter two presses at once and shift every
// later digit of the entry: such a button is a scene error.
void tPassWpush_Btn::checkSceneData(std::vector<std::string>& problems) const {
  if (Btn_Bangou < 0 || Btn_Bangou > 9)
    problems.push_back("Btn_Bangou is " + std::to_string(Btn_Bangou) + ", not a single decimal digit");
  if (!PassWpushObj || !PassWpushObj->getComponent<tPassWpush_Base>())
    problems.push_back("PassWpushObj must name an object with a tPassWpush_Base");
}

void tPassWpush_Btn::describe(engine::ClassBuilder<tPassWpush_Btn>& c) {
  ZEPH_FIELD(c, Btn_Bangou);
  ZEPH_FIELD(c, PassWpushObj);
  ZEPH_FIELD(c, HyoujiPlane);
  ZEPH_METHOD(c, OnClickPushPanel);
  ZEPH_METHOD(c, BtnReset);
}

}  // namespace game
