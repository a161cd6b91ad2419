/*
 * Runs the puzzles in which tiles glide between numbered cells, and checks their scene data. A
 * press gives the affected tiles a new target GoN, each CellTile glides there in its own update(),
 * and BtnAfter() later makes the target the standing cell N and has AnswerCheck() compare it with
 * Nv. In between, btnWait holds off further presses. The board's start() must fill points before
 * the tiles glide, as they read their target positions from it.
 */
#include "game/puzzles/cell_board.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_library.h"
#include "game/puzzles/panel_link.h"
#include "game/puzzles/t_pass_wline.h"
#include "game/puzzles/t_pass_wrote.h"
#include "game/puzzles/t_pass_wslide.h"

namespace game {

namespace board {

int Cycle::next(int cell) const {
  // Only the first length entries count: with cells {4, 5, 8, 0} and length 3, next(8) wraps by (2
  // + 1) % 3 to 4, while next(0) finds no match and returns 0.
  for (int i = 0; i < length; ++i)
    if (cells[static_cast<std::size_t>(i)] == cell) return cells[static_cast<std::size_t>((i + 1) % length)];
  return cell;
}

void requireColliders(const Report& report, const engine::Object& o, const std::vector<engine::ObjectRef>& controls,
                      const std::string& field) {
  for (std::size_t k = 0; k < controls.size(); ++k) {
    const std::string entry = field + " entry " + std::to_string(k);
    if (!controls[k]) report(o, entry + " is not set");
    else if (!controls[k]->getComponent<engine::BoxCollider>())
      report(o, entry + " (" + controls[k]->name() + ") has no BoxCollider");
  }
}

}  // namespace board

namespace {

// About 0.00001 units apart: the tile stands on its cell.
constexpr float kOnCell = 9.9999994e-11f;

// Every value is one of the cells 0 .. cells-1 and none comes twice.
bool distinctCells(const std::vector<int>& values, int cells) {
  std::vector<bool> seen(static_cast<std::size_t>(std::max(cells, 0)), false);
  for (const int v : values) {
    // The range test comes first so that seen is indexed only within its bounds. Gaps are allowed:
    // for four cells {0, 2} passes, and {0, 2, 2} fails at the second 2.
    if (v < 0 || v >= cells || seen[static_cast<std::size_t>(v)]) return false;
    seen[static_cast<std::size_t>(v)] = true;
  }
  return true;
}

}  // namespace

// Any tile

void BoardTile::glide(const std::vector<engine::Vec3>& points, float speed) {
  // A GoN of -1, the default, or one beyond the list leaves the tile where it is.
  if (GoN < 0 || static_cast<std::size_t>(GoN) >= points.size()) return;
  const engine::Vec3& target = points[static_cast<std::size_t>(GoN)];
  engine::Object& tile = object();
  const engine::Vec3 offset = target - tile.localPosition();
  if (glm::dot(offset, offset) < kOnCell) return;
  tile.setLocalPosition(engine::moveTowards(tile.localPosition(), target, speed * engine().clock().deltaTime()));
}

// Any board

void TileBoard::takeCellPositions() {
  // Scene data can set points too, so the size is forced to the cell count. A cell without a
  // listed tile keeps the position it has, or zero if newly added.
  points.resize(static_cast<std::size_t>(cells_), engine::Vec3{0.0f});
  const std::size_t listed = std::min(tiles.size(), points.size());
  for (std::size_t k = 0; k < listed; ++k)
    if (tiles[k]) points[k] = tiles[k]->localPosition();
}

bool TileBoard::sendTilesHomeOnOpen() {
  if (!panel::firstSeenOpen(myBox_Obj, openZumiCheck)) return false;
  forEachTile([](BoardTile& tile) { tile.GoN = tile.Nv; });
  return true;
}

void TileBoard::AnswerCheck() {
  if (!panel::closed(myBox_Obj)) return;
  std::size_t onOwnCell = 0;
  forEachTile([&onOwnCell](const BoardTile& tile) { onOwnCell += tile.N == tile.Nv ? 1 : 0; });
  // Unset entries and tiles of another kind are not visited yet count in tiles.size(), so with
  // four entries and one unset at most 3 of 4 match and the board stays unsolved.
  const bool solved = onOwnCell >= tiles.size();
  panel::report(myBox_Obj, solved ? 1 : 0);
  engine().log().info(solved ? board::kSolvedLine : board::kUnsolvedLine);
}

void TileBoard::checkTiles(const board::Report& report, std::size_t count, const char* tilesField,
                           const char* boardField) const {
  const std::string field = tilesField;
  if (tiles.size() != count)
    report(object(), field + " lists " + std::to_string(tiles.size()) + " tiles for " + std::to_string(cells_) +
                         " cells, one tile per cell" +
                         (count < static_cast<std::size_t>(cells_) ? " but the empty one" : ""));
  std::vector<int> standing;
  std::vector<int> own;
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    if (!tiles[k]) continue;  // reported with the controls or below
    const BoardTile* tile = tileOf(*tiles[k]);
    if (!tile) {
      report(object(),
             field + " entry " + std::to_string(k) + " (" + tiles[k]->name() + ") carries no " + tileClassName());
      continue;
    }
    if (tile->boardObject.get() != &object())
      report(*tiles[k], std::string(boardField) + " does not name the board that lists it (" + object().name() + ")");
    standing.push_back(tile->N);
    own.push_back(tile->Nv);
  }
  const std::string range = " must name distinct cells of 0 to " + std::to_string(cells_ - 1);
  if (!distinctCells(standing, cells_)) report(object(), "the tiles' N values" + range);
  if (!distinctCells(own, cells_)) report(object(), "the tiles' Nv values" + range);
}

// Line and rotation tiles

void CellTile::start() {
  // BtnAfter() copies GoN into N for every tile, so a tile that no press has moved must already
  // have its own standing cell as target, not -1.
  GoN = N;
  board_ = boardObject ? boardObject->getComponent<CellBoard>() : nullptr;
}

void CellTile::update() {
  if (const CellBoard* board = board_.get()) glide(board->points, board::kCellTileSpeed);
}

// Line and rotation boards

CellBoard::CellBoard(const board::MoveTable& moves, const board::Names& names)
    : TileBoard(moves.cellCount), moves_(moves), names_(&names) {}

void CellBoard::start() {
  takeCellPositions();
  MusicControllerObj = panel::findMusicController(scene());
}

// A lock opened by the hint or restored: the tiles glide into the solution
// and are counted on their cells once settled.
void CellBoard::update() {
  if (sendTilesHomeOnOpen()) {
    // The delayed BtnAfter() is what brings N up to date, since sendTilesHomeOnOpen() changes only
    // the targets.
    invoke("BtnAfter", board::kSettleSeconds);
    btnWait = board::kSettling;
  }
  panel::applyColliderRule(myBox_Obj, BtnRotes);
}

void CellBoard::press(int button) {
  if (btnWait != board::kReady) return;
  if (button < 0 || static_cast<std::size_t>(button) >= moves_.buttons.size()) return;
  const board::Cycle& move = moves_.buttons[static_cast<std::size_t>(button)];
  // The move is worked out from N, which stays unchanged until BtnAfter(), so the order of the
  // tiles does not matter: in a cycle 0, 1, 3 the tile on 0 gets target 1 and the one on 1 gets 3,
  // and neither moves twice.
  forEachTile([&move](BoardTile& tile) {
    const int next = move.next(tile.N);
    if (next != tile.N) tile.GoN = next;  // the others keep their targets
  });
  panel::playPress(MusicControllerObj);
  invoke("BtnAfter", board::kSettleSeconds);
  btnWait = board::kSettling;
}

// These are the presses describeCellBoard() can register, pressButton<2>() calling press(2). It
// stops at six, so further buttons in a move table would get no registered method.
template void CellBoard::pressButton<0>();
template void CellBoard::pressButton<1>();
template void CellBoard::pressButton<2>();
template void CellBoard::pressButton<3>();
template void CellBoard::pressButton<4>();
template void CellBoard::pressButton<5>();

void CellBoard::BtnAfter() {
  // Must come before AnswerCheck(), which counts by N and would otherwise judge the arrangement
  // before the press. Positions are not looked at; a tile still on its way glides on.
  forEachTile([](BoardTile& tile) { tile.N = tile.GoN; });
  AnswerCheck();
  btnWait = board::kReady;
}

void CellBoard::checkSceneData(const board::Report& report) const {
  checkTiles(report, static_cast<std::size_t>(cells()), names_->tiles, names_->tileBoard);
  board::requireColliders(report, object(), BtnRotes, "BtnRotes");
  // checkTiles() passes over unset entries, so they are named here.
  for (std::size_t k = 0; k < tiles.size(); ++k)
    if (!tiles[k]) report(object(), std::string(names_->tiles) + " entry " + std::to_string(k) + " is not set");
}

// Registration and scene checks

namespace {

void checkTileBoards(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  const board::Report report = [&problems](const engine::Object& o, const std::string& message) {
    problems.push_back({o.source().file, o.source().line, o.name() + ": " + message});
  };
  scene.forEachObject([&](engine::Object& o) {
    for (const auto& component : o.components()) {
      // The cast finds every board derived from TileBoard, so a new variant is checked without a
      // change here.
      if (const auto* board = dynamic_cast<const TileBoard*>(component.get())) board->checkSceneData(report);
    }
  });
}

}  // namespace

// Each class is added under its own C++ name. The numbered variants are separate classes, so a new
// one needs its own line.
void registerTileBoardComponents(engine::Registry& r) {
  r.add<tPassWline_Base>("tPassWline_Base");
  r.add<tPassWline_Base2>("tPassWline_Base2");
  r.add<tPassWline_Base3>("tPassWline_Base3");
  r.add<tPassWline_Pal>("tPassWline_Pal");
  r.add<tPassWline_Pal2>("tPassWline_Pal2");
  r.add<tPassWline_Pal3>("tPassWline_Pal3");
  r.add<tPassWrote_Base>("tPassWrote_Base");
  r.add<tPassWrote_Base2>("tPassWrote_Base2");
  r.add<tPassWrote_Base3>("tPassWrote_Base3");
  r.add<tPassWrote_Pal>("tPassWrote_Pal");
  r.add<tPassWrote_Pal2>("tPassWrote_Pal2");
  r.add<tPassWrote_Pal3>("tPassWrote_Pal3");
  r.add<tPassWslide_Base>("tPassWslide_Base");
  r.add<tPassWslide_Base2>("tPassWslide_Base2");
  r.add<tPassWslide_Base3>("tPassWslide_Base3");
  r.add<tPassWslide_Btn>("tPassWslide_Btn");
  r.add<tPassWslide_Btn2>("tPassWslide_Btn2");
  r.add<tPassWslide_Btn3>("tPassWslide_Btn3");
}

void addTileBoardSceneRules(engine::SceneLibrary& library) { library.addRule(checkTileBoards); }

}  // namespace game
