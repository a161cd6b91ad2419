#pragma once
// The line panels: a button shifts the tiles of one row or column one cell
// along, or swaps the two tiles of a column on the two-row boards. Three
// rows of three (tPassWline_Base), two rows of four (_Base2), two rows of
// three (_Base3), with their tiles _Pal, _Pal2, _Pal3.

#include "game/puzzles/cell_board.h"

namespace game {

class tPassWline_Pal : public CellTile {
 public:
  static void describe(engine::ClassBuilder<tPassWline_Pal>& c);
};
class tPassWline_Pal2 : public CellTile {
 public:
  static void describe(engine::ClassBuilder<tPassWline_Pal2>& c);
};
class tPassWline_Pal3 : public CellTile {
 public:
  static void describe(engine::ClassBuilder<tPassWline_Pal3>& c);
};

class tPassWline_Base : public CellBoardFor<tPassWline_Pal> {
 public:
  tPassWline_Base();
  static void describe(engine::ClassBuilder<tPassWline_Base>& c);
};
class tPassWline_Base2 : public CellBoardFor<tPassWline_Pal2> {
 public:
  tPassWline_Base2();
  static void describe(engine::ClassBuilder<tPassWline_Base2>& c);
};
class tPassWline_Base3 : public CellBoardFor<tPassWline_Pal3> {
 public:
  tPassWline_Base3();
  static void describe(engine::ClassBuilder<tPassWline_Base3>& c);
};

}  // namespace game
