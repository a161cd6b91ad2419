#include "game/puzzles/t_pass_wslide.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/puzzles/panel_link.h"

namespace game {

namespace {

constexpr slide::Size kFourByFour{4, 4, 15, 14};
constexpr slide::Size kThreeByThree{3, 3, 8, 7};
constexpr slide::Size kFourByThree{4, 3, 11, 10};

}  // namespace

bool slide::canSlide(int n, int empty, int columns) {
  if (columns <= 0) return false;
  const int column = n % columns;
  return n - columns == empty || (n - 1 == empty && column != 0) || n + columns == empty ||
         (n + 1 == empty && column != columns - 1);
}

// Tiles

void SlideTile::start() {
  board_ = PassWslideObj ? PassWslideObj->getComponent<SlideBoard>() : nullptr;
  if (const SlideBoard* board = board_.get()) {
    a = board->a;
    b = board->b;
  }
  GoN = N;
  MusicControllerObj = scene().findWithTag("MusicController");
}

void SlideTile::update() {
  const SlideBoard* board = board_.get();
  if (!board) return;
  board::glideToCell(object(), board->points, GoN, slide::kTileSpeed, engine().clock().deltaTime());
}

// A tap that cannot slide still sounds and blocks this tile for the settling time.
void SlideTile::OnClickPushPanel() {
  if (btnWait != board::kReady) return;
  SlideBoard* board = board_.get();
  if (!board) return;
  const int here = N;
  const int empty = board->eN;
  if (slide::canSlide(here, empty, a)) {
    GoN = empty;
    board->eN = here;
    N = empty;
  }
  board::playPressCue(MusicControllerObj);
  invoke("BtnAfter", board::kSettleSeconds);
  btnWait = board::kSettling;
}

void SlideTile::BtnAfter() {
  if (SlideBoard* board = board_.get()) board->AnswerCheck();
  btnWait = board::kReady;
}

// Board

SlideBoard::SlideBoard(const slide::Size& size)
    : eN(size.emptyCell),
      points(static_cast<std::size_t>(size.cells()), engine::Vec3{0.0f}),
      a(size.columns),
      b(size.rows),
      size_(size) {}

void SlideBoard::start() {
  const std::size_t listed = std::min(slidePanels.size(), points.size());
  for (std::size_t k = 0; k < listed; ++k)
    if (slidePanels[k]) points[k] = slidePanels[k]->localPosition();
  if (DammyPoint) points[static_cast<std::size_t>(size_.dummyCell)] = DammyPoint->localPosition();
  eN = firstFreeCell();
}

// The smallest of 0 .. (number of tiles) that no tile stands on.
int SlideBoard::firstFreeCell() const {
  std::vector<bool> taken(slidePanels.size() + 1, false);
  forEachTile([&taken](const SlideTile& tile) {
    if (tile.N >= 0 && static_cast<std::size_t>(tile.N) < taken.size()) taken[static_cast<std::size_t>(tile.N)] = true;
  });
  const auto free = std::find(taken.begin(), taken.end(), false);
  return static_cast<int>(free - taken.begin());
}

// A lock opened by the hint or restored: the tiles glide into the solution,
// the cells they are counted on stay as they were.
void SlideBoard::update() {
  if (panel::firstSeenOpen(myBox_Obj, openZumiCheck)) forEachTile([](SlideTile& tile) { tile.GoN = tile.Nv; });
  panel::applyColliderRule(myBox_Obj, slidePanels);
}

void SlideBoard::AnswerCheck() {
  if (!panel::closed(myBox_Obj)) return;
  std::size_t onOwnCell = 0;
  forEachTile([&onOwnCell](const SlideTile& tile) { onOwnCell += tile.N == tile.Nv ? 1 : 0; });
  board::judge(*this, myBox_Obj, onOwnCell >= slidePanels.size());
}

void SlideBoard::checkSceneData(const board::Report& report) const {
  const int cells = size_.cells();
  if (a < 1 || b < 1 || a * b != cells)
    report(object(), "a " + std::to_string(a) + " by b " + std::to_string(b) + " does not make the board's " +
                         std::to_string(cells) + " cells");
  if (slidePanels.size() + 1 != static_cast<std::size_t>(cells))
    report(object(), "slidePanels lists " + std::to_string(slidePanels.size()) + " tiles for " +
                         std::to_string(cells) + " cells, one tile per cell but the empty one");
  if (!DammyPoint) report(object(), "DammyPoint is not set");
  std::vector<int> standing;
  std::vector<int> own;
  for (std::size_t k = 0; k < slidePanels.size(); ++k) {
    const std::string entry = "slidePanels entry " + std::to_string(k);
    if (!slidePanels[k]) continue;  // reported with the colliders
    const SlideTile* tile = tileOf(*slidePanels[k]);
    if (!tile) {
      report(object(), entry + " (" + slidePanels[k]->name() + ") carries no " + tileClassName());
      continue;
    }
    if (tile->PassWslideObj.get() != &object())
      report(*slidePanels[k], "PassWslideObj does not name the board that lists it (" + object().name() + ")");
    standing.push_back(tile->N);
    own.push_back(tile->Nv);
  }
  board::requireDistinctCells(report, object(), standing, own, cells);
  board::requireColliders(report, object(), slidePanels, "slidePanels");
}

// Variants

tPassWslide_Btn::tPassWslide_Btn() : SlideTile(kFourByFour) {}
tPassWslide_Btn2::tPassWslide_Btn2() : SlideTile(kThreeByThree) {}
tPassWslide_Btn3::tPassWslide_Btn3() : SlideTile(kFourByThree) {}
void tPassWslide_Btn::describe(engine::ClassBuilder<tPassWslide_Btn>& c) { describeTile(c); }
void tPassWslide_Btn2::describe(engine::ClassBuilder<tPassWslide_Btn2>& c) { describeTile(c); }
void tPassWslide_Btn3::describe(engine::ClassBuilder<tPassWslide_Btn3>& c) { describeTile(c); }

tPassWslide_Base::tPassWslide_Base() : SlideBoardFor(kFourByFour) {}
tPassWslide_Base2::tPassWslide_Base2() : SlideBoardFor(kThreeByThree) {}
tPassWslide_Base3::tPassWslide_Base3() : SlideBoardFor(kFourByThree) {}
void tPassWslide_Base::describe(engine::ClassBuilder<tPassWslide_Base>& c) { describeBoard(c); }
void tPassWslide_Base2::describe(engine::ClassBuilder<tPassWslide_Base2>& c) { describeBoard(c); }
void tPassWslide_Base3::describe(engine::ClassBuilder<tPassWslide_Base3>& c) { describeBoard(c); }

}  // namespace game
