#pragma once
// The boards of tiles on numbered cells that the line and rotation panels
// share: every button carries the tiles of some cells one step around a cycle
// of cells, presses settle for half a second, then the board checks whether
// every tile stands on its own cell and tells its lock. A board variant adds
// only its move table; its tiles glide to the positions the listed tiles
// stood on at scene start.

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

// Does the tile stand on (or near enough to) its cell's position, and if not,
// one frame's step towards it at speed units per second.
void glideToCell(engine::Object& tile, const std::vector<engine::Vec3>& points, int cell, float speed, float dt);

// Plays the panel-control cue on the cue player, when there is one.
void playPressCue(const engine::ObjectRef& musicController);

// Tells the panel's lock whether every tile stands on its own cell, and logs
// "正解" or "間違い".
void judge(engine::Component& checker, const engine::ObjectRef& lockObject, bool solved);

// Whether every value is one of the cells 0 .. cells-1 and none comes twice.
bool distinctCells(const std::vector<int>& values, int cells);

// Scene-data checks: each problem with the object it concerns.
using Report = std::function<void(const engine::Object&, std::string)>;
// No two tiles stand on, or belong to, one cell, and every such cell is one of the board's.
void requireDistinctCells(const Report& report, const engine::Object& o, const std::vector<int>& standing,
                          const std::vector<int>& own, int cells);
// Every control is set and can be tapped.
void requireColliders(const Report& report, const engine::Object& o, const std::vector<engine::ObjectRef>& controls,
                      const std::string& field);

}  // namespace board

class CellBoard;

// A tile of a cell board: its own cell, the cell it stands on and the one it moves to.
class CellTile : public engine::Component {
 public:
  int Nv = 0;
  int N = 0;
  engine::ObjectRef boardObject;  // the object carrying the tile's board
  int GoN = -1;

  void start() override;
  void update() override;

  CellBoard* board() const { return board_.get(); }

  template <class D>
  static void describeTile(engine::ClassBuilder<D>& c, const board::Names& names);

 private:
  engine::ComponentRef<CellBoard> board_;
};

class CellBoard : public engine::Component {
 public:
  engine::ObjectRef myBox_Obj;
  std::vector<engine::ObjectRef> tiles;
  std::vector<engine::ObjectRef> BtnRotes;
  std::vector<engine::Vec3> points;
  engine::ObjectRef MusicControllerObj;
  int openZumiCheck = 0;
  std::string btnWait{board::kReady};

  void start() override;
  void update() override;

  // Applies button's move; ignored while a move settles.
  void press(int button);
  template <int Button>
  void pressButton() {
    press(Button);
  }
  void BtnAfter();
  void AnswerCheck();

  const board::MoveTable& moves() const { return moves_; }
  // Problems of the scene data, each with the object it concerns.
  void checkSceneData(const board::Report& report) const;

  template <class D>
  static void describeBoard(engine::ClassBuilder<D>& c, const board::MoveTable& moves, const board::Names& names);

 protected:
  CellBoard(const board::MoveTable& moves, const board::Names& names);
  // The tile component of the board's own kind on o, or null.
  virtual CellTile* tileOf(const engine::Object& o) const = 0;
  virtual const std::string& tileClassName() const = 0;

 private:
  template <class F>
  void forEachTile(F&& visit) const;
  void layOutSolution();

  board::MoveTable moves_;
  const board::Names* names_;
};

// A board whose tiles carry Tile.
template <class Tile>
class CellBoardFor : public CellBoard {
 protected:
  using CellBoard::CellBoard;
  CellTile* tileOf(const engine::Object& o) const override { return o.getComponent<Tile>(); }
  const std::string& tileClassName() const override { return engine::registry().ensure<Tile>().name; }
};

template <class F>
void CellBoard::forEachTile(F&& visit) const {
  for (const auto& t : tiles)
    if (t)
      if (CellTile* tile = tileOf(*t)) visit(*tile);
}

// Registration of the line, rotation and slide panels, and the checks of their
// scene data when a scene loads.
void registerTileBoardComponents(engine::Registry& registry);
void addTileBoardSceneRules(engine::SceneLibrary& library);

template <class D>
void CellTile::describeTile(engine::ClassBuilder<D>& c, const board::Names& names) {
  c.field("Nv", lock::member<D>(&CellTile::Nv))
      .field("N", lock::member<D>(&CellTile::N))
      .field(names.tileBoard, lock::member<D>(&CellTile::boardObject))
      .field("GoN", lock::member<D>(&CellTile::GoN));
}

template <class D>
void CellBoard::describeBoard(engine::ClassBuilder<D>& c, const board::MoveTable& moves, const board::Names& names) {
  c.field("myBox_Obj", lock::member<D>(&CellBoard::myBox_Obj))
      .field(names.tiles, lock::member<D>(&CellBoard::tiles))
      .field("BtnRotes", lock::member<D>(&CellBoard::BtnRotes))
      .field("points", lock::member<D>(&CellBoard::points))
      .field("MusicControllerObj", lock::member<D>(&CellBoard::MusicControllerObj))
      .field("openZumiCheck", lock::member<D>(&CellBoard::openZumiCheck))
      .field("btnWait", lock::member<D>(&CellBoard::btnWait));
  using Press = void (CellBoard::*)();
  static constexpr std::array<Press, 6> kPresses{
      &CellBoard::pressButton<0>, &CellBoard::pressButton<1>, &CellBoard::pressButton<2>,
      &CellBoard::pressButton<3>, &CellBoard::pressButton<4>, &CellBoard::pressButton<5>};
  for (std::size_t i = 0; i < moves.buttons.size() && i < kPresses.size(); ++i)
    c.method(std::string(names.buttonPrefix) + std::to_string(i), static_cast<void (D::*)()>(kPresses[i]));
  c.method("BtnAfter", static_cast<void (D::*)()>(&CellBoard::BtnAfter))
      .method("AnswerCheck", static_cast<void (D::*)()>(&CellBoard::AnswerCheck));
}

}  // namespace game
