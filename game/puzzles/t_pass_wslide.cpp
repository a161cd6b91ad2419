/*
 * Runs the sliding boards, where each tile handles its own taps. A tap next to the empty cell
 * swaps the tile's N with the board's eN at once, and the glide only catches up with it in update.
 * After the settling time the tile asks the board to check the answer. The board works out the
 * empty cell from its tiles when it starts.
 */
#include "game/puzzles/t_pass_wslide.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/puzzles/panel_link.h"

namespace game {

namespace {

// Columns come before rows, and cells count from 0: four by four has cells 0 to 15, so dummyCell
// 15 is the last one.
constexpr slide::Size kFourByFour{4, 4, 15, 14};
constexpr slide::Size kThreeByThree{3, 3, 8, 7};
constexpr slide::Size kFourByThree{4, 3, 11, 10};

}  // namespace

bool slide::canSlide(int n, int empty, int columns) {
  // Keeps the remainder below from dividing by zero.
  if (columns <= 0) return false;
  const int column = n % columns;
  // The column tests stop a slide round the edge: with four columns, cell 4 and empty cell 3
  // differ by one but lie on different rows, so the tile stays.
  return n - columns == empty || (n - 1 == empty && column != 0) || n + columns == empty ||
         (n + 1 == empty && column != columns - 1);
}

// Tiles

void SlideTile::start() {
  board_ = boardObject ? boardObject->getComponent<SlideBoard>() : nullptr;
  if (const SlideBoard* board = board_.get()) {
    a = board->a;
    b = board->b;
  }
  // The target is the tile's own cell, so nothing glides before a tap.
  GoN = N;
  MusicControllerObj = panel::findMusicController(scene());
}

void SlideTile::update() {
  if (const SlideBoard* board = board_.get()) glide(board->points, slide::kTileSpeed);
}

// A tap that cannot slide still sounds and blocks this tile for the settling time.
void SlideTile::OnClickPushPanel() {
  if (btnWait != board::kReady) return;
  SlideBoard* board = board_.get();
  if (!board) return;
  // Kept because N is overwritten: a tile on 14 beside empty cell 15 ends with N 15 and leaves eN
  // 14.
  const int here = N;
  const int empty = board->eN;
  if (slide::canSlide(here, empty, a)) {
    GoN = empty;
    board->eN = here;
    N = empty;
  }
  panel::playPress(MusicControllerObj);
  invoke("BtnAfter", board::kSettleSeconds);
  btnWait = board::kSettling;
}

void SlideTile::BtnAfter() {
  // Runs after every accepted tap, even one that moved nothing.
  if (SlideBoard* board = board_.get()) board->AnswerCheck();
  btnWait = board::kReady;
}

// Board

SlideBoard::SlideBoard(const slide::Size& size)
    : TileBoard(size.cells()), eN(size.emptyCell), a(size.columns), b(size.rows), size_(size) {}

void SlideBoard::start() {
  takeCellPositions();
  // Comes after takeCellPositions, so that the marker's position is the one that stays for this
  // cell.
  if (DammyPoint) points[static_cast<std::size_t>(size_.dummyCell)] = DammyPoint->localPosition();
  eN = firstFreeCell();
}

// The smallest of 0 .. (number of tiles) that no tile stands on.
int SlideBoard::firstFreeCell() const {
  // One cell more than there are tiles, so at least one stays free and the search finds it. Tiles
  // on 0 to 13 and 15 give 14; numbers out of range are ignored.
  std::vector<bool> taken(tiles.size() + 1, false);
  forEachTile([&taken](const BoardTile& tile) {
    if (tile.N >= 0 && static_cast<std::size_t>(tile.N) < taken.size()) taken[static_cast<std::size_t>(tile.N)] = true;
  });
  const auto free = std::find(taken.begin(), taken.end(), false);
  return static_cast<int>(free - taken.begin());
}

// A lock opened by the hint or restored: the tiles glide into the solution,
// the cells they are counted on stay as they were.
void SlideBoard::update() {
  sendTilesHomeOnOpen();
  panel::applyColliderRule(myBox_Obj, tiles);
}

void SlideBoard::checkSceneData(const board::Report& report) const {
  const int cells = size_.cells();
  // The tests for less than 1 are needed because two negatives, such as -4 and -4, would also make
  // 16.
  if (a < 1 || b < 1 || a * b != cells)
    report(object(), "a " + std::to_string(a) + " by b " + std::to_string(b) + " does not make the board's " +
                         std::to_string(cells) + " cells");
  // One tile fewer than cells, as one cell has to be empty.
  checkTiles(report, points.size() - 1, "slidePanels", "PassWslideObj");
  if (!DammyPoint) report(object(), "DammyPoint is not set");
  board::requireColliders(report, object(), tiles, "slidePanels");
}

// Variants

tPassWslide_Btn::tPassWslide_Btn() : SlideTile(kFourByFour) {}
// A tile's size holds until start copies a and b from its board.
tPassWslide_Btn2::tPassWslide_Btn2() : SlideTile(kThreeByThree) {}
tPassWslide_Btn3::tPassWslide_Btn3() : SlideTile(kFourByThree) {}
void tPassWslide_Btn::describe(engine::ClassBuilder<tPassWslide_Btn>& c) { describeSlideTile(c); }
void tPassWslide_Btn2::describe(engine::ClassBuilder<tPassWslide_Btn2>& c) { describeSlideTile(c); }
void tPassWslide_Btn3::describe(engine::ClassBuilder<tPassWslide_Btn3>& c) { describeSlideTile(c); }

tPassWslide_Base::tPassWslide_Base() : BoardFor(kFourByFour) {}
tPassWslide_Base2::tPassWslide_Base2() : BoardFor(kThreeByThree) {}
tPassWslide_Base3::tPassWslide_Base3() : BoardFor(kFourByThree) {}
void tPassWslide_Base::describe(engine::ClassBuilder<tPassWslide_Base>& c) { describeSlideBoard(c); }
void tPassWslide_Base2::describe(engine::ClassBuilder<tPassWslide_Base2>& c) { describeSlideBoard(c); }
void tPassWslide_Base3::describe(engine::ClassBuilder<tPassWslide_Base3>& c) { describeSlideBoard(c); }

}  // namespace game
