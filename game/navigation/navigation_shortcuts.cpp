/*
 * Turns a keyboard shortcut into an ordered list of buttons. Close buttons of panels are
 * recognised by the handlers they are bound to, while the camera's buttons come from the fields of
 * the controller found by tag. The scene is searched afresh on each call, so nothing here has to
 * be refreshed when a scene changes.
 */
#include "game/navigation/navigation_shortcuts.h"

#include <algorithm>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/navigation/main_camera_controller.h"

namespace game {

namespace {

// Both names are compared as text, so renaming a listed class or method needs the same change in
// the table below.
struct Handler {
  std::string_view component;
  std::string_view method;
};

// The handlers that close a panel or answer its question with no.
constexpr Handler kClosingHandlers[] = {
    {"MapRoomController", "OnClickButton_MapOFF"},        {"SetteiController", "OnClickButton_SetteiOFF"},
    {"SetteiController", "OnClickButton_ToStartNO"},      {"LanguageController", "OnClickButton_LanguageOFF"},
    {"NextHintController", "OnClickButton_HintPanelOff"}, {"NextHintController", "OnClickButton_KakuninNO"},
    {"GetItemController", "OnClickButton_Select2not"},    {"OpeningController", "OnClickButton_HowToOFF"},
    {"OpeningController", "OnClickButton_LanguageOFF"},   {"OpeningController", "OnClickButton_No"},
};

bool closes(const engine::MethodBinding& binding) {
  const engine::Component* target = binding.target.getAny();
  if (!target || !binding.method) return false;
  return std::any_of(std::begin(kClosingHandlers), std::end(kClosingHandlers), [&](const Handler& h) {
    return h.component == target->classInfo().name && h.method == binding.method->name;
  });
}

// Every close button of the scene, the one drawn last (on top) first.
std::vector<engine::Object*> closeButtons(const engine::Scene& scene) {
  std::vector<engine::Object*> found;
  scene.forEachObject([&](engine::Object& o) {
    const engine::Button* button = o.getComponent<engine::Button>();
    // One closing handler is enough, even if the button has other bindings.
    if (button && std::any_of(button->onClick.begin(), button->onClick.end(), closes)) found.push_back(&o);
  });
  // Relies on forEachObject() visiting objects in drawing order; the reversal then puts the
  // topmost panel first.
  std::reverse(found.begin(), found.end());
  return found;
}

const MainCameraController* cameraController(const engine::Scene& scene) {
  const engine::Object* carrier = scene.findWithTag("MainCameraController");
  return carrier ? carrier->getComponent<MainCameraController>() : nullptr;
}

}  // namespace

std::vector<engine::Object*> NavigationShortcuts::buttonsFor(engine::Shortcut shortcut,
                                                             const engine::Scene& scene) const {
  using engine::Shortcut;
  std::vector<engine::Object*> buttons;
  // Gathered before the camera lookup, so a scene without a camera controller can still close its
  // panels. For the other shortcuts such a scene gives an empty list.
  if (shortcut == Shortcut::Close) buttons = closeButtons(scene);
  const MainCameraController* camera = cameraController(scene);
  if (!camera) return buttons;
  switch (shortcut) {
    case Shortcut::TurnLeft: return {camera->Button_MoveLObj.get(), camera->Button_Turn_inEVObj.get()};
    case Shortcut::TurnRight: return {camera->Button_MoveRObj.get(), camera->Button_Turn_inEVObj.get()};
    case Shortcut::StepBack:
    // With two panels open, Close gives the upper panel's button, the lower panel's and then the
    // back button. For StepBack the list holds the back button alone.
    case Shortcut::Close: buttons.push_back(camera->Button_BeforeObj.get()); break;
  }
  return buttons;
}

}  // namespace game
