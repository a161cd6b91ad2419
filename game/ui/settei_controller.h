#pragma once
// The in-game settings panel: hint, language, camera move speed, vibration
// and the return to the title with a confirmation. Choices go straight into
// the store; whoever uses a setting reads it again when it needs it.

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace game {

// The move-speed and vibration values, the same in both languages, the
// current choice in red; index = the stored value.
inline constexpr std::array<std::string_view, 3> kMoveSpeedLabels = {
    "<color=#FF0000>normal</color>/fast/very fast",
    "normal/<color=#FF0000>fast</color>/very fast",
    "normal/fast/<color=#FF0000>very fast</color>",
};
inline constexpr std::array<std::string_view, 2> kVibrateLabels = {"<color=#FF0000>ON</color>", "OFF"};

class SetteiController : public engine::Component {
 public:
  engine::ObjectRef Panel_SetteiObj;
  engine::ObjectRef Panel_ReallyObj;
  engine::ComponentRef<engine::TextLabel> TextHint;
  engine::ComponentRef<engine::TextLabel> TextToStart;
  engine::ComponentRef<engine::TextLabel> TextLanguage;
  engine::ComponentRef<engine::TextLabel> TextMoveSpeed;
  engine::ComponentRef<engine::TextLabel> TextVibrate;
  engine::ComponentRef<engine::TextLabel> TextKakunin;
  engine::ObjectRef Language_Data;
  engine::ObjectRef GradationControllerObj;
  engine::ComponentRef<engine::TextLabel> TextMoveSpeed2;
  engine::ComponentRef<engine::TextLabel> TextVibrate2;

  void start() override;

  void OnClickButton_SetteiON();
  void OnClickButton_SetteiOFF();
  void OnClickButton_ToOpeningScene();
  void OnClickButton_ToStartOK();
  void OnClickButton_ToStartNO();
  void OnClickButton_MoveSpeed();
  void OnClickButton_Vibrate_OnOff();

  // Fills the panel's labels (also when the language panel closes).
  void LanguageSet();
  // Fills the return-to-title question.
  void LanguageSet2();

  static void describe(engine::ClassBuilder<SetteiController>& c);

 private:
  void showInventoryIcons(bool shown) const;
  void showMoveSpeed(int value) const;
  void showVibrate(int value) const;

  engine::ObjectRef GetItemControllerObj;
};

// The move-speed label for a stored value (0 normal, 1 fast, 2 very fast, the
// current one in red), or empty for any other value.
std::string_view moveSpeedLabel(int value);
// The vibration label (0 on, in red; 1 off), or empty for any other value.
std::string_view vibrateLabel(int value);

}  // namespace game
