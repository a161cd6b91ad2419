/*
 * Runs the title screen from two sides: button handlers that open panels or leave for the game
 * scene, and a per-frame update that moves the backdrop. Whether a save exists is looked up once
 * at start and kept in `data`, which decides if Continue shows and if a new game needs confirming.
 * The language is not cached: each text fill reads it back from the preferences, so a choice must
 * be stored before the texts are filled. The camera sweep is a small state machine held in `anime`
 * and `timer`, and the how-to panel keeps its position in `page`.
 */
#include "game/ui/opening_controller.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/ads/ad_mob_inter_stitial.h"
#include "game/flow/progress_store.h"
#include "game/ui/gradation_controller.h"
#include "game/ui/language_data.h"

namespace game {

namespace {

constexpr std::string_view kGameScene = "MainScene";
// Upper bounds for best-fit sizing, applied by LanguageChange for Japanese only.
constexpr int kTitleMaxSizeJp = 77;
constexpr int kSubtitleMaxSizeJp = 44;
// Pages count from 0, so 2 is the third; the three-entry arrays in selectHyouji must grow along
// with it.
constexpr int kLastPage = 2;

// World positions of one leg and the yaw in degrees that is held all along it.
struct SweepLeg {
  engine::Vec3 start;
  float turnY;
  engine::Vec3 end;
};

// Four straight legs around the world origin, each looking across it.
constexpr std::array<SweepLeg, 4> kLegs = {{
    {{-5.4f, 3.0f, 0.0f}, 0.0f, {5.4f, 5.0f, 0.0f}},
    {{0.0f, 5.0f, 5.4f}, 90.0f, {0.0f, 3.0f, -5.4f}},
    {{5.4f, 3.0f, 0.0f}, 180.0f, {-5.4f, 5.0f, 0.0f}},
    {{0.0f, 5.0f, -5.4f}, 270.0f, {0.0f, 3.0f, 5.4f}},
}};
// Two states per leg, eight in all: leg 2, for example, is set up in state 4 and travelled in
// state 5.
constexpr int kSweepStates = 2 * static_cast<int>(kLegs.size());

// Places an object by its world pose although rotation can only be handed over locally here. World
// rotation is parent times local, so the parent's inverse is multiplied in from the left: under a
// parent turned 90 degrees about Y, a wanted yaw of 180 becomes a local yaw of 90.
void setWorldPose(engine::Object& object, const engine::Vec3& position, const engine::Quat& rotation) {
  const engine::Object* parent = object.parent();
  object.setLocalRotation(parent ? glm::inverse(parent->worldRotation()) * rotation : rotation);
  object.setWorldPosition(position);
}

}  // namespace

// `data` is set nowhere else, so an erase later on this screen does not change it.
void OpeningController::start() {
  if (progress::hasSavedGame(engine().prefs())) data = "Ari";
  if (Button_ContinueObj) Button_ContinueObj->setActive(data == "Ari");
  LanguageChange();
}

void OpeningController::update() {
  turnSky();
  sweepCamera();
  quitOnBackKey();
}

// Without a save the scene is requested directly, with no erase and no placement. With one,
// nothing is lost yet: the panel's OK and No buttons decide.
void OpeningController::OnClickButton_ToStart() {
  if (data != "Ari") {
    engine().requestSceneLoad(kGameScene);
    return;
  }
  if (Panel_ReallyObj) Panel_ReallyObj->setActive(true);
  requestFlash(GradationControllerObj);
}

void OpeningController::OnClickButton_No() {
  if (Panel_ReallyObj) Panel_ReallyObj->setActive(false);
}

void OpeningController::OnClickButton_OkStart() {
  // The erase comes before both ways out, so old progress is gone before the game scene can be
  // requested.
  progress::eraseForNewGame(engine().prefs());
  showInterstitial();
}

// Leaves by the same route as a confirmed new game, but with the saved progress untouched.
void OpeningController::OnClickButton_Continue() { showInterstitial(); }

// The placement ends in loading the game scene; without one the game goes on at once.
void OpeningController::showInterstitial() {
  // An unset object and an object without the component both give null here and take the direct
  // route below.
  AdMobInterStitial* placement =
      Google_AdMobInterStitialObj ? Google_AdMobInterStitialObj->getComponent<AdMobInterStitial>() : nullptr;
  if (placement) {
    placement->ShowAd();
    // Returning here keeps a second scene request from being made beside the placement's own.
    return;
  }
  engine().requestSceneLoad(kGameScene);
}

void OpeningController::OnClickButton_LanguageON() {
  if (Panel_Language) Panel_Language->setActive(true);
  tintCurrentLanguage(Text_Jp.get(), Text_En.get(), readLanguage(engine().prefs()));
  requestFlash(GradationControllerObj);
}

void OpeningController::OnClickButton_LanguageOFF() {
  if (Panel_Language) Panel_Language->setActive(false);
}

void OpeningController::OnClickButton_Japan() {
  // LanguageChange reads the language from the store, so it has to follow the choice.
  chooseLanguage(engine().prefs(), Language::Japanese, Text_Jp.get(), Text_En.get());
  LanguageChange();
}

void OpeningController::OnClickButton_English() {
  chooseLanguage(engine().prefs(), Language::English, Text_Jp.get(), Text_En.get());
  LanguageChange();
}

void OpeningController::OnClickButton_HowToON() {
  if (Panel_HowTo) Panel_HowTo->setActive(true);
  // Refilled at each opening, so a language chosen since the last visit shows here too.
  selectHyouji();
}

// The page is kept, so the panel reopens where the player left it.
void OpeningController::OnClickButton_HowToOFF() {
  if (Panel_HowTo) Panel_HowTo->setActive(false);
}

void OpeningController::OnClickButton_L() {
  // Wraps from 0 to 2, though selectHyouji switches the left button off on page 0, and likewise
  // the right one on the last page.
  page = page == 0 ? kLastPage : page - 1;
  selectHyouji();
}

void OpeningController::OnClickButton_R() {
  page = page == kLastPage ? 0 : page + 1;
  selectHyouji();
}

// Refills the confirmation question and both titles. Without a text table it returns early,
// leaving texts and size bounds as they were.
void OpeningController::LanguageChange() {
  const game::Language_Data* table = textTable(Language_Data);
  if (!table) return;
  const Language language = readLanguage(engine().prefs());
  fillText(TextKakunin.get(), language, table->TextKakunin_Jp, table->TextKakunin_En);
  fillText(TextTitle.get(), language, table->TextTitle_Jp, table->TextTitle_En);
  fillText(TextTitleSab.get(), language, table->TextTitleSab_Jp, table->TextTitleSab_En);
  // The Japanese title needs its own size bounds; English keeps whatever is set.
  if (language != Language::Japanese) return;
  if (TextTitle) TextTitle->bestFitMaxSize = kTitleMaxSizeJp;
  if (TextTitleSab) TextTitleSab->bestFitMaxSize = kSubtitleMaxSizeJp;
}

// Shows the current `page` in the current language and ends with a flash. All page content is
// picked by the same index, so the entries of the three arrays must stay in matching order.
// Without a text table nothing changes and no flash is requested.
void OpeningController::selectHyouji() {
  const game::Language_Data* table = textTable(Language_Data);
  if (!table) return;
  const Language language = readLanguage(engine().prefs());
  fillText(Text_HowToDai.get(), language, table->TextHowToDai_Jp, table->TextHowToDai_En);
  const std::array<const std::string*, 3> jp = {&table->TextHowTo1_Jp, &table->TextHowTo2_Jp, &table->TextHowTo3_Jp};
  const std::array<const std::string*, 3> en = {&table->TextHowTo1_En, &table->TextHowTo2_En, &table->TextHowTo3_En};
  const std::array<const engine::PictureRef*, 3> pictures = {&setsu1, &setsu2, &setsu3};
  // Guards the array lookups; an index outside 0 to 2 would leave body, picture and arrows alone.
  if (page >= 0 && page <= kLastPage) {
    fillText(Text_HowTo.get(), language, *jp[page], *en[page]);
    if (ImageSetsumei) ImageSetsumei->picture = *pictures[page];
    if (ButtonL) ButtonL->setActive(page != 0);
    if (ButtonR) ButtonR->setActive(page != kLastPage);
  }
  requestFlash(GradationControllerObj);
}

void OpeningController::turnSky() {
  // Scaled by frame time, so the rate is per second: at -1, ten seconds turn the sky by -10
  // degrees at any frame rate.
  _rot += _anglePerFrame * engine().clock().deltaTime();
  if (_rot >= 360.0f) _rot -= 360.0f;
  const engine::MaterialRef& sky = scene().renderSettings().sky;
  if (sky) sky->setFloat("_Rotation", _rot);
}

// States are taken in order within the frame, so a leg's set-up and its first
// step share a frame; only the wrap from the last leg to the first waits.
void OpeningController::sweepCamera() {
  if (!cameraObj) return;
  // Because `anime` is advanced inside the loop, a later iteration can pick up the new state.
  // Ending leg 0 in state 1 sets 2, so the same frame sets up leg 1 and starts moving in state 3.
  // Ending state 7 sets 0, which this pass has already gone by.
  for (int state = 0; state < kSweepStates; ++state) {
    if (anime != state) continue;
    const int leg = state / 2;
    if (state % 2 == 0) {
      setUpLeg(leg);
      anime = state + 1;
    } else if (moveLeg(leg)) {
      anime = (state + 1) % kSweepStates;
      // Must be cleared before the next leg moves, possibly later in this same frame; a timer
      // still at 10 seconds would put the camera on that leg's end at once.
      timer = 0.0f;
      requestFlash(GradationControllerObj);
    }
  }
}

// Sets the yaw once per leg; moveLeg changes only the position, so the view direction stays fixed
// while travelling.
void OpeningController::setUpLeg(int leg) {
  const SweepLeg& l = kLegs[leg];
  setWorldPose(*cameraObj, l.start, engine::rotationFromEuler(engine::Vec3(0.0f, l.turnY, 0.0f)));
}

// True once the camera stands on the leg's end.
bool OpeningController::moveLeg(int leg) {
  const SweepLeg& l = kLegs[leg];
  timer += engine().clock().deltaTime();
  // The share of the leg covered: 5 of 10 seconds gives 0.5, which on the first leg is the point
  // (0, 4, 0). The clamp stops a late frame from overshooting, and the arrival test below depends
  // on that, since it compares the position with the end.
  rate = engine::clamp01(timer / moveTime);
  const engine::Vec3 position = l.start + (l.end - l.start) * rate;
  cameraObj->setWorldPosition(position);
  return engine::sameVector(position, l.end);
}

void OpeningController::quitOnBackKey() {
  engine::DeviceServices& device = engine().device();
  // The platform is tested first, so the back key is consulted on Android only.
  if (device.platform() == engine::Platform::Android && device.backKeyPressed()) device.quit();
}

// Registers the scene references and the button handlers; running state such as `anime`, `timer`
// and `page` is left out.
void OpeningController::describe(engine::ClassBuilder<OpeningController>& c) {
  ZEPH_FIELD(c, Panel_ReallyObj);
  ZEPH_FIELD(c, TextKakunin);
  ZEPH_FIELD(c, TextTitle);
  ZEPH_FIELD(c, TextTitleSab);
  ZEPH_FIELD(c, Button_ContinueObj);
  ZEPH_FIELD(c, Language_Data);
  ZEPH_FIELD(c, GradationControllerObj);
  ZEPH_FIELD(c, Google_AdMobInterStitialObj);
  ZEPH_FIELD(c, cameraObj);
  ZEPH_FIELD(c, Panel_Language);
  ZEPH_FIELD(c, Text_Jp);
  ZEPH_FIELD(c, Text_En);
  ZEPH_FIELD(c, Panel_HowTo);
  ZEPH_FIELD(c, ButtonL);
  ZEPH_FIELD(c, ButtonR);
  ZEPH_FIELD(c, Text_HowToDai);
  ZEPH_FIELD(c, Text_HowTo);
  ZEPH_FIELD(c, ImageSetsumei);
  ZEPH_FIELD(c, setsu1);
  ZEPH_FIELD(c, setsu2);
  ZEPH_FIELD(c, setsu3);
  ZEPH_METHOD(c, OnClickButton_ToStart);
  ZEPH_METHOD(c, OnClickButton_No);
  ZEPH_METHOD(c, OnClickButton_OkStart);
  ZEPH_METHOD(c, OnClickButton_Continue);
  ZEPH_METHOD(c, OnClickButton_LanguageON);
  ZEPH_METHOD(c, OnClickButton_LanguageOFF);
  ZEPH_METHOD(c, OnClickButton_Japan);
  ZEPH_METHOD(c, OnClickButton_English);
  ZEPH_METHOD(c, OnClickButton_HowToON);
  ZEPH_METHOD(c, OnClickButton_HowToOFF);
  ZEPH_METHOD(c, OnClickButton_L);
  ZEPH_METHOD(c, OnClickButton_R);
}

}  // namespace game
