#pragma once
// The white flash: a full-screen white image shown at full opacity that fades
// out in about a third of a second. Any component starts it by setting
// GradationOnOff to "On"; a request during a running flash is absorbed by it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace game {

class GradationController : public engine::Component {
 public:
  engine::ObjectRef ImageGradationObj;
  std::string GradationOnOff = "Off";

  void update() override;

  static void describe(engine::ClassBuilder<GradationController>& c);

 private:
  void begin();
  bool fade();
  void finish();
  void setAlpha(float alpha) const;

  int anime = 0;  // 0 idle, 1 fading, 2 finishing
  float timer = 0.0f;
};

// Starts the flash of the GradationController on carrier; an empty carrier or
// one without the component is skipped.
void requestFlash(const engine::ObjectRef& carrier);

}  // namespace game
