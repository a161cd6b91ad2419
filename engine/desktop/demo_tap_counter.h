#pragma once
// The behaviour of the desktop demo room (tests/fixtures/desktop-demo, opened
// by --demo): counts and logs taps on the shapes and clicks on the button,
// chimes on each click, and turns the night sky.

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine::desktop {

class DemoTapCounter : public Component {
 public:
  // Taps by the name of what was tapped.
  std::map<std::string, int> taps;
  int presses = 0;
  float skySpeed = 3.0f;  // degrees per second
  SoundRef pressSound;    // played on this object's audio source at each press

  void Tap(const std::string& what);
  void Press();
  void update() override;

  static void describe(ClassBuilder<DemoTapCounter>& c);
};

// The demo scene's name, and its file's folder below the game's data (installed)
// or the source tree.
inline constexpr const char* kDemoSceneName = "DesktopDemo";
inline constexpr const char* kInstalledDemoDir = "demo";
inline constexpr const char* kSourceDemoDir = "tests/fixtures/desktop-demo";

void registerDemoComponents();

}  // namespace engine::desktop
