#pragma once
// The rotation panels: a button carries the four tiles of one 2 x 2 block one
// step round it (top left to top right to bottom right to bottom left);
// neighbouring blocks share cells. Three rows of three (tPassWrote_Base), two
// rows of four (_Base2), two rows of three (_Base3), with their tiles _Pal,
// _Pal2, _Pal3. The tiles keep their own rotation.

#include "game/puzzles/cell_board.h"

namespace game {

class tPassWrote_Pal : public CellTile {
 public:
  static void describe(engine::ClassBuilder<tPassWrote_Pal>& c);
};
class tPassWrote_Pal2 : public CellTile {
 public:
  static void describe(engine::ClassBuilder<tPassWrote_Pal2>& c);
};
class tPassWrote_Pal3 : public CellTile {
 public:
  static void describe(engine::ClassBuilder<tPassWrote_Pal3>& c);
};

class tPassWrote_Base : public CellBoardFor<tPassWrote_Pal> {
 public:
  tPassWrote_Base();
  static void describe(engine::ClassBuilder<tPassWrote_Base>& c);
};
class tPassWrote_Base2 : public CellBoardFor<tPassWrote_Pal2> {
 public:
  tPassWrote_Base2();
  static void describe(engine::ClassBuilder<tPassWrote_Base2>& c);
};
class tPassWrote_Base3 : public CellBoardFor<tPassWrote_Pal3> {
 public:
  tPassWrote_Base3();
  static void describe(engine::ClassBuilder<tPassWrote_Base3>& c);
};

}  // namespace game
