#pragma once
// The game scene's sound-cue player: seven short sounds played by name, each
// once, at its own volume scale, over whatever the source already plays.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {
class AudioSource;
}

namespace game {

class MusicDisc : public engine::Component {
 public:
  engine::SoundRef SE01;   // item taken, right item accepted, tap opens
  engine::SoundRef SE02;   // opening or mechanism stage reached
  engine::SoundRef SE03;   // wrong item, still locked, wrong code
  engine::SoundRef SE04;   // puzzle-panel control pressed
  engine::SoundRef SE05;   // warp
  engine::SoundRef SE06;   // elevator starts
  engine::SoundRef BGM01;  // ending music

  void start() override;

  void MusicOn_SE01();
  void MusicOn_SE02();
  void MusicOn_SE03();
  void MusicOn_SE04();
  void MusicOn_SE05();
  void MusicOn_SE06();
  void MusicOn_BGM01();

  static void describe(engine::ClassBuilder<MusicDisc>& c);

 private:
  void play(const engine::SoundRef& clip, float volumeScale);
  engine::ComponentRef<engine::AudioSource> audioSource;
};

}  // namespace game
