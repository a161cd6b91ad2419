#pragma once
// The in-game language panel. Its buttons change the stored language only;
// the settings labels turn when the panel closes, every other text the next
// time its owner fills it.

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace game {

class LanguageController : public engine::Component {
 public:
  engine::ObjectRef Panel_Language;
  engine::ComponentRef<engine::TextLabel> Text_Jp;
  engine::ComponentRef<engine::TextLabel> Text_En;
  engine::ObjectRef SetteiControllerObj;
  engine::ObjectRef GradationControllerObj;

  void start() override;

  void OnClickButton_LanguageON();
  void OnClickButton_LanguageOFF();
  void OnClickButton_Japan();
  void OnClickButton_English();

  static void describe(engine::ClassBuilder<LanguageController>& c);
};

}  // namespace game
