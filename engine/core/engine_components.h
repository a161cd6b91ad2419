#pragma once
namespace engine {
// Registers every component class of the engine (colliders, renderers, canvas,
// audio). Safe to call more than once.
void registerEngineComponents();
}  // namespace engine
