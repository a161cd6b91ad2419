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

// The left button goes down (SDL_MOUSEBUTTONDOWN) or up over a canvas point.
inline void pushMouse(engine::desktop::DesktopWindow& w, Uint32 type, engine::Vec2 canvas) {
  const SDL_Point at = windowPoint(w, canvas);
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = at.x;
  e.button.y = at.y;
  SDL_PushEvent(&e);
}

inline void pushKey(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  SDL_PushEvent(&e);
}

}  // namespace desktoptest
