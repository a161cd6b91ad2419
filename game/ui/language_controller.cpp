#include "game/ui/language_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/text_label.h"
#include "game/ui/gradation_controller.h"
#include "game/ui/language_data.h"
#include "game/ui/settei_controller.h"

namespace game {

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
  using L = LanguageController;
  c.field("Panel_Language", &L::Panel_Language)
      .field("Text_Jp", &L::Text_Jp)
      .field("Text_En", &L::Text_En)
      .field("SetteiControllerObj", &L::SetteiControllerObj)
      .field("GradationControllerObj", &L::GradationControllerObj)
      .method("OnClickButton_LanguageON", &L::OnClickButton_LanguageON)
      .method("OnClickButton_LanguageOFF", &L::OnClickButton_LanguageOFF)
      .method("OnClickButton_Japan", &L::OnClickButton_Japan)
      .method("OnClickButton_English", &L::OnClickButton_English);
}

}  // namespace game
