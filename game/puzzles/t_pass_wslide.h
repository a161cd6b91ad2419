#pragma once
// The slide panels: sliding-tile boards with one empty cell. A tapped tile
// next to the empty cell slides into it; each tile is its own control and
// ignores taps for half a second after each of its own. Four by four
// (tPassWslide_Base, tiles tPassWslide_Btn), three by three (_Base2, _Btn2),
// four columns by three rows (_Base3, _Btn3); a variant adds only its numbers.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/puzzles/cell_board.h"

namespace game {

namespace slide {

inline constexpr float kTileSpeed = 1.0f;  // units per second

struct Size {
  int columns;
  int rows;
  int dummyCell;  // the cell whose position the DammyPoint marker gives
  int emptyCell;  // eN before the scene starts
  int cells() const { return columns * rows; }
};

// Whether the tile on cell n, on a board of columns columns, borders the empty cell.
bool canSlide(int n, int empty, int columns);

}  // namespace slide

class SlideBoard;

// A slide tile is its own control: tapped next to the empty cell it slides in.
class SlideTile : public BoardTile {
 public:
  void start() override;
  void update() override;

  void OnClickPushPanel();
  void BtnAfter();

  template <class D>
  static void describeSlideTile(engine::ClassBuilder<D>& c);

 protected:
  explicit SlideTile(const slide::Size& size) : a(size.columns), b(size.rows) {}

 private:
  int a = 0;
  int b = 0;
  engine::ObjectRef MusicControllerObj;
  std::string btnWait{board::kReady};
  engine::ComponentRef<SlideBoard> board_;
};

class SlideBoard : public TileBoard {
 public:
  engine::ObjectRef DammyPoint;
  int eN = 0;
  int a = 0;
  int b = 0;

  void start() override;
  void update() override;

  void checkSceneData(const board::Report& report) const override;

  template <class D>
  static void describeSlideBoard(engine::ClassBuilder<D>& c);

 protected:
  explicit SlideBoard(const slide::Size& size);

 private:
  int firstFreeCell() const;

  slide::Size size_;
};

template <class Tile>
using SlideBoardFor = BoardFor<Tile, SlideBoard>;

template <class D>
void SlideTile::describeSlideTile(engine::ClassBuilder<D>& c) {
  describeTile(c, "PassWslideObj");
  ZEPH_FIELD(c, a);
  ZEPH_FIELD(c, b);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_FIELD(c, btnWait);
  ZEPH_METHOD(c, OnClickPushPanel);
  ZEPH_METHOD(c, BtnAfter);
}

template <class D>
void SlideBoard::describeSlideBoard(engine::ClassBuilder<D>& c) {
  describeBoard(c, "slidePanels");
  ZEPH_FIELD(c, DammyPoint);
  ZEPH_FIELD(c, eN);
  ZEPH_FIELD(c, a);
  ZEPH_FIELD(c, b);
}

class tPassWslide_Btn : public SlideTile {
 public:
  tPassWslide_Btn();
  static void describe(engine::ClassBuilder<tPassWslide_Btn>& c);
};
class tPassWslide_Btn2 : public SlideTile {
 public:
  tPassWslide_Btn2();
  static void describe(engine::ClassBuilder<tPassWslide_Btn2>& c);
};
class tPassWslide_Btn3 : public SlideTile {
 public:
  tPassWslide_Btn3();
  static void describe(engine::ClassBuilder<tPassWslide_Btn3>& c);
};

class tPassWslide_Base : public SlideBoardFor<tPassWslide_Btn> {
 public:
  tPassWslide_Base();
  static void describe(engine::ClassBuilder<tPassWslide_Base>& c);
};
class tPassWslide_Base2 : public SlideBoardFor<tPassWslide_Btn2> {
 public:
  tPassWslide_Base2();
  static void describe(engine::ClassBuilder<tPassWslide_Base2>& c);
};
class tPassWslide_Base3 : public SlideBoardFor<tPassWslide_Btn3> {
 public:
  tPassWslide_Base3();
  static void describe(engine::ClassBuilder<tPassWslide_Base3>& c);
};

}  // namespace game
