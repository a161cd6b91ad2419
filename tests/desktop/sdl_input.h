#pragma once
// Input for window tests, pushed into SDL's queue as the mouse and the
// keyboard would deliver it.

#include <SDL.h>

#include "engine/desktop/desktop_window.h"

namespace desktoptest {

// The window point (as mouse events count) over a canvas point.
inline SDL_Point windowPoint(engine::desktop::DesktopWindow& w, engine::Vec2 canvas) {
  const engine::desktop::Viewport v = w.viewport();
  const float px = static_cast<float>(v.x) + canvas.x * v.scale();
  const float py = static_cast<float>(w.drawableHeight()) - (static_cast<float>(v.y) + canvas.y * v.scale());
  return SDL_Point{static_cast<int>(px / w.pixelRatio()), static_cast<int>(py / w.pixelRatio())};
}

// The left button goes down (SDL_MOUSEBUTTONDOWN) or up over a canvas point;
// which is SDL_TOUCH_MOUSEID for the mouse that SDL makes of a finger.
inline void pushMouse(engine::desktop::DesktopWindow& w, Uint32 type, engine::Vec2 canvas, Uint32 which = 0) {
  const SDL_Point at = windowPoint(w, canvas);
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = at.x;
  e.button.y = at.y;
  SDL_PushEvent(&e);
}

// A finger goes down (SDL_FINGERDOWN), moves or lifts over a canvas point, as a
// touch screen reports it (0 to 1 across the window); device is
// SDL_MOUSE_TOUCHID for the finger that SDL makes of the mouse.
inline void pushFinger(engine::desktop::DesktopWindow& w, Uint32 type, engine::Vec2 canvas, SDL_FingerID id = 1,
                       SDL_TouchID device = 1) {
  const SDL_Point at = windowPoint(w, canvas);
  int width = 0, height = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = (static_cast<float>(at.x) + 0.5f) / static_cast<float>(width);
  e.tfinger.y = (static_cast<float>(at.y) + 0.5f) / static_cast<float>(height);
  SDL_PushEvent(&e);
}

inline void pushKey(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  SDL_PushEvent(&e);
}

}  // namespace desktoptest
