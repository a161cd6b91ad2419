/*
 * Connects the buttons of the language panel to the shared language functions. Opening and closing
 * the panel request a flash, while the two language buttons store the choice at once and recolour
 * the labels. Closing also calls the settings controller, which is how a new choice reaches its
 * labels.
 */
#include "game/ui/language_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/text_label.h"
#include "game/ui/gradation_controller.h"
#include "game/ui/language_data.h"
#include "game/ui/settei_controller.h"

namespace game {

// Only the current language's label is tinted here; the other keeps its scene colour until a
// language button is pressed.
void LanguageController::start() { tintCurrentLanguage(Text_Jp.get(), Text_En.get(), readLanguage(engine().prefs())); }

void LanguageController::OnClickButton_LanguageON() {
  if (Panel_Language) Panel_Language->setActive(true);
  requestFlash(GradationControllerObj);
}

void LanguageController::OnClickButton_LanguageOFF() {
  if (Panel_Language) Panel_Language->setActive(false);
  if (SetteiControllerObj)
    if (SetteiController* settings = SetteiControllerObj->getComponent<SetteiController>()) settings->LanguageSet();
  requestFlash(GradationControllerObj);
}

void LanguageController::OnClickButton_Japan() {
  chooseLanguage(engine().prefs(), Language::Japanese, Text_Jp.get(), Text_En.get());
}

void LanguageController::OnClickButton_English() {
  chooseLanguage(engine().prefs(), Language::English, Text_Jp.get(), Text_En.get());
}

void LanguageController::describe(engine::ClassBuilder<LanguageController>& c) {
  ZEPH_FIELD(c, Panel_Language);
  ZEPH_FIELD(c, Text_Jp);
  ZEPH_FIELD(c, Text_En);
  ZEPH_FIELD(c, SetteiControllerObj);
  ZEPH_FIELD(c, GradationControllerObj);
  ZEPH_METHOD(c, OnClickButton_LanguageON);
  ZEPH_METHOD(c, OnClickButton_LanguageOFF);
  ZEPH_METHOD(c, OnClickButton_Japan);
  ZEPH_METHOD(c, OnClickButton_English);
}

}  // namespace game
