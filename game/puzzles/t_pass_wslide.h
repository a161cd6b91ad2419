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
  int dummyCell;   // the cell whose position the DammyPoint marker gives
  int emptyCell;   // eN before the scene starts
  int cells() const { return columns * rows; }
};

// Whether the tile on cell n, on a board of columns columns, borders the empty cell.
bool canSlide(int n, int empty, int columns);

}  // namespace slide

class SlideBoard;

class SlideTile : public engine::Component {
 public:
  int Nv = 0;
  int N = 0;
  engine::ObjectRef PassWslideObj;
  int a = 0;
  int b = 0;
  int GoN = -1;
  engine::ObjectRef MusicControllerObj;
  std::string btnWait{board::kReady};

  void start() override;
  void update() override;

  void OnClickPushPanel();
  void BtnAfter();

  SlideBoard* board() const { return board_.get(); }

  template <class D>
  static void describeTile(engine::ClassBuilder<D>& c);

 protected:
  explicit SlideTile(const slide::Size& size) : a(size.columns), b(size.rows) {}

 private:
  engine::ComponentRef<SlideBoard> board_;
};

class SlideBoard : public engine::Component {
 public:
  engine::ObjectRef myBox_Obj;
  std::vector<engine::ObjectRef> slidePanels;
  engine::ObjectRef DammyPoint;
  int eN = 0;
  std::vector<engine::Vec3> points;
  int a = 0;
  int b = 0;
  int openZumiCheck = 0;

  void start() override;
  void update() override;

  void AnswerCheck();

  void checkSceneData(const board::Report& report) const;

  template <class D>
  static void describeBoard(engine::ClassBuilder<D>& c);

 protected:
  explicit SlideBoard(const slide::Size& size);
  virtual SlideTile* tileOf(const engine::Object& o) const = 0;
  virtual const std::string& tileClassName() const = 0;

 private:
  template <class F>
  void forEachTile(F&& visit) const;
  int firstFreeCell() const;

  slide::Size size_;
};

template <class Tile>
class SlideBoardFor : public SlideBoard {
 protected:
  using SlideBoard::SlideBoard;
  SlideTile* tileOf(const engine::Object& o) const override { return o.getComponent<Tile>(); }
  const std::string& tileClassName() const override { return engine::registry().ensure<Tile>().name; }
};

template <class F>
void SlideBoard::forEachTile(F&& visit) const {
  for (const auto& t : slidePanels)
    if (t)
      if (SlideTile* tile = tileOf(*t)) visit(*tile);
}

template <class D>
void SlideTile::describeTile(engine::ClassBuilder<D>& c) {
  c.field("Nv", lock::member<D>(&SlideTile::Nv))
      .field("N", lock::member<D>(&SlideTile::N))
      .field("PassWslideObj", lock::member<D>(&SlideTile::PassWslideObj))
      .field("a", lock::member<D>(&SlideTile::a))
      .field("b", lock::member<D>(&SlideTile::b))
      .field("GoN", lock::member<D>(&SlideTile::GoN))
      .field("MusicControllerObj", lock::member<D>(&SlideTile::MusicControllerObj))
      .field("btnWait", lock::member<D>(&SlideTile::btnWait))
      .method("OnClickPushPanel", static_cast<void (D::*)()>(&SlideTile::OnClickPushPanel))
      .method("BtnAfter", static_cast<void (D::*)()>(&SlideTile::BtnAfter));
}

template <class D>
void SlideBoard::describeBoard(engine::ClassBuilder<D>& c) {
  c.field("myBox_Obj", lock::member<D>(&SlideBoard::myBox_Obj))
      .field("slidePanels", lock::member<D>(&SlideBoard::slidePanels))
      .field("DammyPoint", lock::member<D>(&SlideBoard::DammyPoint))
      .field("eN", lock::member<D>(&SlideBoard::eN))
      .field("points", lock::member<D>(&SlideBoard::points))
      .field("a", lock::member<D>(&SlideBoard::a))
      .field("b", lock::member<D>(&SlideBoard::b))
      .field("openZumiCheck", lock::member<D>(&SlideBoard::openZumiCheck))
      .method("AnswerCheck", static_cast<void (D::*)()>(&SlideBoard::AnswerCheck));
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
