#pragma once
// The tile boards of the line, rotation and slide panels: tiles on numbered
// cells gliding to the positions the listed tiles stood on at scene start,
// the check that tells the lock whether every tile stands on its own cell,
// and the solution laid out when the lock is first seen open. The line and
// rotation boards also share their buttons here: each carries the tiles of
// some cells one step round a cycle, and presses settle for half a second. A
// board variant adds only its move table.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/locks/lock.h"

namespace engine {
class Object;
class Registry;
class SceneLibrary;
}  // namespace engine

namespace game {

namespace board {

inline constexpr std::string_view kReady = "OK";
inline constexpr std::string_view kSettling = "Wait";
inline constexpr float kSettleSeconds = 0.5f;
inline constexpr float kCellTileSpeed = 1.2f;  // units per second
inline constexpr std::string_view kSolvedLine = "正解";
inline constexpr std::string_view kUnsolvedLine = "間違い";

// One button's move: the tile on cells[i] goes to cells[i + 1], the last to the first.
struct Cycle {
  std::array<int, 4> cells{};
  int length = 0;

  // The cell a tile on cell goes to, or cell itself when the move leaves it.
  int next(int cell) const;
};

struct MoveTable {
  int cellCount = 0;
  std::span<const Cycle> buttons;
};

// What the line and rotation panels call the same things.
struct Names {
  const char* tiles;         // the board's tile list
  const char* tileBoard;     // the tile's reference to its board
  const char* buttonPrefix;  // followed by the button's number
};

// Scene-data checks: each problem with the object it concerns.
using Report = std::function<void(const engine::Object&, std::string)>;
// Every control is set and can be tapped.
void requireColliders(const Report& report, const engine::Object& o, const std::vector<engine::ObjectRef>& controls,
                      const std::string& field);

}  // namespace board

// A tile on a numbered cell: its own cell, the cell it stands on and the one
// it moves to, and the object carrying its board. Tiles glide to their board's
// cell positions.
class BoardTile : public engine::Component {
 public:
  int Nv = 0;
  int N = 0;
  engine::ObjectRef boardObject;
  int GoN = -1;

  template <class D>
  static void describeTile(engine::ClassBuilder<D>& c, const char* boardField);

 protected:
  void glide(const std::vector<engine::Vec3>& points, float speed);
};

// A board of tiles listed in cell order: where the tile listed at k stands at
// scene start is the position of cell k. Every tile on its own cell solves it.
class TileBoard : public engine::Component {
 public:
  engine::ObjectRef myBox_Obj;
  std::vector<engine::ObjectRef> tiles;
  std::vector<engine::Vec3> points;

  // Counts the tiles on their own cells and tells the lock, while it is closed.
  void AnswerCheck();
  // Problems of the scene data, each with the object it concerns.
  virtual void checkSceneData(const board::Report& report) const = 0;

  template <class D>
  static void describeBoard(engine::ClassBuilder<D>& c, const char* tilesField);

 protected:
  explicit TileBoard(int cells) : points(static_cast<std::size_t>(cells), engine::Vec3{0.0f}), cells_(cells) {}
  int cells() const { return cells_; }
  // The tile component of the board's own kind on o, or null.
  virtual BoardTile* tileOf(const engine::Object& o) const = 0;
  virtual const std::string& tileClassName() const = 0;

  template <class F>
  void forEachTile(F&& visit) const;
  // One position per cell, whatever the scene data set; listed tile k's for cell k.
  void takeCellPositions();
  // True once, on the first frame the lock is open: every tile heads for its own cell.
  bool sendTilesHomeOnOpen();
  // The list holds count tiles of the board's kind that name it back, on distinct cells.
  void checkTiles(const board::Report& report, std::size_t count, const char* tilesField, const char* boardField) const;

 private:
  int openZumiCheck = 0;
  int cells_;
};

// A board whose tiles carry Tile.
template <class Tile, class Board>
class BoardFor : public Board {
 protected:
  using Board::Board;
  BoardTile* tileOf(const engine::Object& o) const override { return o.getComponent<Tile>(); }
  const std::string& tileClassName() const override { return engine::registry().ensure<Tile>().name; }
};

template <class F>
void TileBoard::forEachTile(F&& visit) const {
  for (const auto& t : tiles)
    if (t)
      if (BoardTile* tile = tileOf(*t)) visit(*tile);
}

class CellBoard;

// A tile of a line or rotation board.
class CellTile : public BoardTile {
 public:
  void start() override;
  void update() override;

 private:
  engine::ComponentRef<CellBoard> board_;
};

// The line and rotation boards: buttons move tiles by the board's move table.
class CellBoard : public TileBoard {
 public:
  std::vector<engine::ObjectRef> BtnRotes;

  void start() override;
  void update() override;

  // Applies button's move; ignored while a move settles.
  void press(int button);
  template <int Button>
  void pressButton() {
    press(Button);
  }
  void BtnAfter();

  void checkSceneData(const board::Report& report) const override;

  template <class D>
  static void describeCellBoard(engine::ClassBuilder<D>& c, const board::MoveTable& moves, const board::Names& names);

 protected:
  CellBoard(const board::MoveTable& moves, const board::Names& names);

 private:
  engine::ObjectRef MusicControllerObj;
  std::string btnWait{board::kReady};
  board::MoveTable moves_;
  const board::Names* names_;
};

template <class Tile>
using CellBoardFor = BoardFor<Tile, CellBoard>;

// Registration of the line, rotation and slide panels, and the checks of their
// scene data when a scene loads.
void registerTileBoardComponents(engine::Registry& registry);
void addTileBoardSceneRules(engine::SceneLibrary& library);

template <class D>
void BoardTile::describeTile(engine::ClassBuilder<D>& c, const char* boardField) {
  ZEPH_FIELD(c, Nv);
  ZEPH_FIELD(c, N);
  c.field(boardField, &D::boardObject);
  ZEPH_FIELD(c, GoN);
}

template <class D>
void TileBoard::describeBoard(engine::ClassBuilder<D>& c, const char* tilesField) {
  ZEPH_FIELD(c, myBox_Obj);
  c.field(tilesField, &D::tiles);
  ZEPH_FIELD(c, points);
  ZEPH_FIELD(c, openZumiCheck);
  ZEPH_METHOD(c, AnswerCheck);
}

template <class D>
void CellBoard::describeCellBoard(engine::ClassBuilder<D>& c, const board::MoveTable& moves,
                                  const board::Names& names) {
  describeBoard(c, names.tiles);
  ZEPH_FIELD(c, BtnRotes);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_FIELD(c, btnWait);
  using Press = void (CellBoard::*)();
  static constexpr std::array<Press, 6> kPresses{&CellBoard::pressButton<0>, &CellBoard::pressButton<1>,
                                                 &CellBoard::pressButton<2>, &CellBoard::pressButton<3>,
                                                 &CellBoard::pressButton<4>, &CellBoard::pressButton<5>};
  for (std::size_t i = 0; i < moves.buttons.size() && i < kPresses.size(); ++i)
    c.method(std::string(names.buttonPrefix) + std::to_string(i), kPresses[i]);
  ZEPH_METHOD(c, BtnAfter);
}

}  // namespace game
