#pragma once
namespace engine {
// The portrait reference resolution every canvas is laid out in.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;
}  // namespace engine
