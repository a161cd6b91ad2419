/*
 * Opens and closes the settings panel and its return-to-title question, and steps the two stored
 * settings through their values. Each setting is read from the store, advanced, shown and written
 * back in one click, so no copy is kept here. An empty label stands for a value outside the known
 * range, and both the display and the click handlers rely on that. While the panel is open the
 * inventory icons are switched off, so opening and closing must stay paired.
 */
#include "game/ui/settei_controller.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/text_label.h"
#include "game/flow/progress_store.h"
#include "game/inventory/get_item_controller.h"
#include "game/ui/gradation_controller.h"
#include "game/ui/language_data.h"

namespace game {

namespace {

constexpr std::string_view kTitleScene = "OpeningScene";

// Looks a stored value up by index. The range is tested while the value is still signed, since a
// negative one would turn into a huge index after the cast; anything outside gives an empty view.
template <std::size_t N>
std::string_view labelFor(const std::array<std::string_view, N>& labels, int value) {
  if (value < 0 || value >= static_cast<int>(N)) return {};
  return labels[static_cast<std::size_t>(value)];
}

// Empty text means an unknown value, and the label then keeps what it showed.
void setLabel(engine::TextLabel* label, std::string_view text) {
  if (label && !text.empty()) label->text = std::string(text);
}

void setActive(const engine::ObjectRef& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

std::string_view moveSpeedLabel(int value) { return labelFor(kMoveSpeedLabels, value); }
std::string_view vibrateLabel(int value) { return labelFor(kVibrateLabels, value); }

void SetteiController::start() {
  // Looked up once by tag; showInventoryIcons copes with a scene where it is not found.
  GetItemControllerObj = scene().findWithTag("GetItemController");
  showMoveSpeed(engine().prefs().getInt(progress::kMoveSpeed));
  showVibrate(engine().prefs().getInt(progress::kVibrate));
}

void SetteiController::OnClickButton_SetteiON() {
  setActive(Panel_SetteiObj, true);
  showInventoryIcons(false);
  // Filled at each opening, so the labels follow a language changed in the meantime.
  LanguageSet();
  requestFlash(GradationControllerObj);
}

void SetteiController::OnClickButton_SetteiOFF() {
  setActive(Panel_SetteiObj, false);
  showInventoryIcons(true);
}

void SetteiController::OnClickButton_ToOpeningScene() {
  // Only asks; the scene is left from the OK handler, while No closes the question and leaves the
  // settings panel as it is.
  setActive(Panel_ReallyObj, true);
  LanguageSet2();
  requestFlash(GradationControllerObj);
}

// Progress is already in the store; nothing is saved or erased on the way out.
void SetteiController::OnClickButton_ToStartOK() { engine().requestSceneLoad(kTitleScene); }

void SetteiController::OnClickButton_ToStartNO() {
  setActive(Panel_ReallyObj, false);
  requestFlash(GradationControllerObj);
}

// Normal, fast, very fast and round again; a foreign value is written back as it is.
void SetteiController::OnClickButton_MoveSpeed() {
  engine::PreferenceStore& store = engine().prefs();
  int value = store.getInt(progress::kMoveSpeed);
  // Steps 0 to 1, 1 to 2, and 2 back to 0 as 3 modulo 3. A stored 7 has no label, so it stays 7
  // and the text on screen does not change.
  if (!moveSpeedLabel(value).empty()) value = (value + 1) % static_cast<int>(kMoveSpeedLabels.size());
  showMoveSpeed(value);
  store.setInt(progress::kMoveSpeed, value);
  // Follows the write so that the flush covers the new value.
  store.flush();
}

void SetteiController::OnClickButton_Vibrate_OnOff() {
  engine::PreferenceStore& store = engine().prefs();
  int value = store.getInt(progress::kVibrate);
  // Swaps 0 (on) and 1 (off). The guard matters because the subtraction only makes sense for those
  // two: 5 would become -4.
  if (!vibrateLabel(value).empty()) value = 1 - value;
  showVibrate(value);
  store.setInt(progress::kVibrate, value);
  store.flush();
}

// Fills the captions only. The value labels beside them read the same in both languages and are
// handled by showMoveSpeed and showVibrate.
void SetteiController::LanguageSet() {
  const game::Language_Data* table = textTable(Language_Data);
  if (!table) return;
  const Language language = readLanguage(engine().prefs());
  fillText(TextHint.get(), language, table->TextHint_Jp, table->TextHint_En);
  fillText(TextToStart.get(), language, table->TextToStart_Jp, table->TextToStart_En);
  fillText(TextLanguage.get(), language, table->TextLanguage_Jp, table->TextLanguage_En);
  fillText(TextMoveSpeed.get(), language, table->TextMoveSpeed_Jp, table->TextMoveSpeed_En);
  fillText(TextVibrate.get(), language, table->TextVibrate_Jp, table->TextVibrate_En);
}

// Kept apart from LanguageSet because the question has its own panel and is filled when that
// opens.
void SetteiController::LanguageSet2() {
  const game::Language_Data* table = textTable(Language_Data);
  if (!table) return;
  fillText(TextKakunin.get(), readLanguage(engine().prefs()), table->TextKakunin3_Jp, table->TextKakunin3_En);
}

// The icons would show over the panel.
void SetteiController::showInventoryIcons(bool shown) const {
  if (!GetItemControllerObj) return;
  const GetItemController* inventory = GetItemControllerObj->getComponent<GetItemController>();
  if (!inventory) return;
  // The list is read anew at each call, so icons added since the last one are included; empty
  // references are skipped by setActive.
  for (const engine::ObjectRef& icon : inventory->IconPfbList) setActive(icon, shown);
}

void SetteiController::showMoveSpeed(int value) const { setLabel(TextMoveSpeed2.get(), moveSpeedLabel(value)); }
void SetteiController::showVibrate(int value) const { setLabel(TextVibrate2.get(), vibrateLabel(value)); }

void SetteiController::describe(engine::ClassBuilder<SetteiController>& c) {
  ZEPH_FIELD(c, Panel_SetteiObj);
  ZEPH_FIELD(c, Panel_ReallyObj);
  ZEPH_FIELD(c, TextHint);
  ZEPH_FIELD(c, TextToStart);
  ZEPH_FIELD(c, TextLanguage);
  ZEPH_FIELD(c, TextMoveSpeed);
  ZEPH_FIELD(c, TextVibrate);
  ZEPH_FIELD(c, TextKakunin);
  ZEPH_FIELD(c, Language_Data);
  ZEPH_FIELD(c, GradationControllerObj);
  ZEPH_FIELD(c, TextMoveSpeed2);
  ZEPH_FIELD(c, TextVibrate2);
  ZEPH_METHOD(c, OnClickButton_SetteiON);
  ZEPH_METHOD(c, OnClickButton_SetteiOFF);
  ZEPH_METHOD(c, OnClickButton_ToOpeningScene);
  ZEPH_METHOD(c, OnClickButton_ToStartOK);
  ZEPH_METHOD(c, OnClickButton_ToStartNO);
  ZEPH_METHOD(c, OnClickButton_MoveSpeed);
  ZEPH_METHOD(c, OnClickButton_Vibrate_OnOff);
  // Both text fills are registered along with the button handlers, as they are public and
  // LanguageSet also serves the closing of the language panel.
  ZEPH_METHOD(c, LanguageSet);
  ZEPH_METHOD(c, LanguageSet2);
}

}  // namespace game
