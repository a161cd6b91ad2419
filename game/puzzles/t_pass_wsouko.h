#pragma once
// The box-pushing panel: a grid of cells with walls, boxes and goal cells.
// Arrow buttons walk the player one cell and push a box one cell further
// when the cell behind it is free; the lock is solved while every goal holds
// a box. The panel keeps the cells; the box and player markers only glide
// to them.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

class tPassWsouko_Base : public engine::Component, public SceneDataChecked {
 public:
  engine::ObjectRef myBox_Obj;
  int Mx = 4;
  int My = 4;
  std::vector<engine::ObjectRef> Points;
  engine::ObjectRef MyPanel;
  int MyPanel_syoki_N = 0;
  std::vector<int> Kabe_N;
  engine::ObjectRef Kabe_Pfb;
  engine::ObjectRef Parts;
  std::vector<int> Box_N;
  engine::ObjectRef Box_Pfb;
  std::vector<int> Seikai_N;
  engine::ObjectRef Seikai_Pfb;

  void start() override;
  void update() override;
  void OnClick_Btn_U();
  void OnClick_Btn_L();
  void OnClick_Btn_R();
  void OnClick_Btn_D();
  void OnClick_Btn_Reset();
  void AnswerCheck();

  // The local position of a cell, or null outside the grid.
  const engine::Vec3* cellPosition(int cell) const;

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<tPassWsouko_Base>& c);

 private:
  int MyPanel_N = 0;
  std::vector<engine::ObjectRef> BoxList;
  engine::ObjectRef MusicControllerObj;
  int openZumiCheck = 0;
  std::string Btn_OK{"OK"};
  int pushBox_N = -1;

  enum class Direction { Up, Left, Right, Down };
  void move(Direction d);
  void walk(int cell, Direction d);
  int step(Direction d) const;
  bool atEdge(int cell, Direction d) const;
  bool wallAt(int cell) const;
  engine::Object* boxAt(int cell) const;  // the last box of BoxList there
  engine::Object* copyAt(const engine::ObjectRef& prototype, int cell);
  void createBoxes();
  void layOutSolution();
  void checkCells(std::vector<std::string>& problems, const std::vector<int>& cells, const char* field) const;
};

// A box of the panel, created from its template; glides to its cell.
class tPassWsouko_Box : public engine::Component {
 public:
  int N = 0;
  engine::ObjectRef tPassWsouko_Base;
  int GoN = -1;

  void start() override { GoN = N; }
  void update() override;

  static void describe(engine::ClassBuilder<tPassWsouko_Box>& c);
};

// The player marker; its first child turns to face the last move.
class tPassWsouko_MyObj : public engine::Component {
 public:
  engine::ObjectRef tPassWsouko_Base;
  int N = 0;
  int GoN = 0;

  void update() override;

  static void describe(engine::ClassBuilder<tPassWsouko_MyObj>& c);
};

}  // namespace game
