#pragma once
// The dial code panel: a row of dials, each turned on by a tap to its next
// symbol with a short roll, and a check that reports whether the symbols
// shown spell the answer. Image dials change the picture of a plane, letter
// dials the text of a label (rich text, so a symbol may carry colour or size).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/ui/text_label.h"
#include "game/locks/lock_animator.h"

namespace game {

// What both dial kinds share: the symbol index with its wrap, the outgoing
// symbol and the roll of the two faces.
class PassWordDial : public engine::Component {
 public:
  std::string animeONOFF{"ON"};
  int mojiNum = 0;
  int mojiNumDammy = -1;

  void update() override;
  void OnClickNumberPanel();
  bool rolling() const { return anime == 1; }

 protected:
  // Where the faces start and end a roll, in Euler degrees.
  struct RollPoses {
    engine::Vec3 faceFrom, faceTo, outgoingFrom, outgoingTo;
  };
  virtual const RollPoses& poses() const = 0;
  virtual engine::Object* face() const = 0;
  virtual engine::Object* outgoing() const = 0;
  virtual int symbolCount() const = 0;
  // The face shows entry mojiNum (and the rolling face entry mojiNumDammy).
  virtual void showCurrent() = 0;
  virtual void showOutgoing() = 0;
  virtual void endRoll() = 0;

  bool animated() const { return animeONOFF == "ON"; }
  void startDial();
  float restDepth = 0.0f;  // hyoujiPlaneZpos / hyoujiTextZpos
  int anime = 0;

 private:
  void startRoll();
  void finishRoll();
};

class tPassWord_Btn_I : public PassWordDial {
 public:
  engine::ObjectRef hyoujiPlane;
  engine::ObjectRef hyoujiPlaneDammy;
  std::vector<engine::MaterialRef> materials;
  std::string moji;  // never used by the image dial

  void start() override;
  // The face shows symbol index (the answer laid out), without a roll.
  void showSymbol(int index);

  static void describe(engine::ClassBuilder<tPassWord_Btn_I>& c);

 protected:
  const RollPoses& poses() const override;
  engine::Object* face() const override { return hyoujiPlane.get(); }
  engine::Object* outgoing() const override { return hyoujiPlaneDammy.get(); }
  int symbolCount() const override { return static_cast<int>(materials.size()); }
  void showCurrent() override;
  void showOutgoing() override;
  void endRoll() override;

 private:
  void paint(const engine::ObjectRef& plane, int index) const;
};

class tPassWord_Btn_M : public PassWordDial {
 public:
  std::vector<std::string> useMojis;
  engine::ComponentRef<engine::TextLabel> hyoujiText;
  engine::ComponentRef<engine::TextLabel> hyoujiTextDammy;
  std::string moji;
  std::string mojiDammy;

  void start() override;
  // The face shows text (the answer laid out), without a roll.
  void showText(const std::string& text);

  static void describe(engine::ClassBuilder<tPassWord_Btn_M>& c);

 protected:
  const RollPoses& poses() const override;
  engine::Object* face() const override;
  engine::Object* outgoing() const override;
  int symbolCount() const override { return static_cast<int>(useMojis.size()); }
  void showCurrent() override;
  void showOutgoing() override;
  void endRoll() override;

 private:
  std::string symbol(int index) const;
};

class tPassWord_Base : public engine::Component, public SceneDataChecked {
 public:
  engine::ObjectRef myBox_Obj;
  std::string Answer;
  std::string Type_Moji_Image{"M"};
  std::vector<engine::ObjectRef> numberPanels_M;
  std::vector<engine::ObjectRef> numberPanels_I;

  void start() override;
  void update() override;
  void OnClickNumberCheck();

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<tPassWord_Base>& c);

 private:
  std::vector<engine::ObjectRef> numberPanels;
  engine::ObjectRef MusicControllerObj;
  int seikaiHyouji = 0;

  bool letters() const { return Type_Moji_Image == "M"; }
  bool images() const { return Type_Moji_Image == "I"; }
  const std::vector<engine::ObjectRef>& dialsInUse() const;
  std::string entry() const;
  void layOutAnswer();
  void checkImageAnswer(std::vector<std::string>& problems) const;
  std::vector<std::string> answerCharacters_;  // Answer split into UTF-8 characters
};

}  // namespace game
