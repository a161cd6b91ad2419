/*
 * Holds the move tables of the three rotation boards and ties each to its board class. The tables
 * are plain data: the constructors and describe functions pass them on to the shared cell board
 * code, and a table's place in its array is the button's number.
 */
#include "game/puzzles/t_pass_wrote.h"

#include <array>

namespace game {

namespace {

constexpr board::Names kNames{"rotePanels", "PassWroteObj", "OnClick_BtnRote_"};

// Cells row by row; the blocks numbered from the top left, row by row. There
// is no turn the other way: three presses undo one.
constexpr std::array<board::Cycle, 4> kNine{{
    {{0, 1, 4, 3}, 4},
    {{1, 2, 5, 4}, 4},
    {{3, 4, 7, 6}, 4},
    {{4, 5, 8, 7}, 4},
}};
// With four columns, the block whose top left cell is c takes c, c + 1, c + 5, c + 4.
constexpr std::array<board::Cycle, 3> kEight{{
    {{0, 1, 5, 4}, 4},
    {{1, 2, 6, 5}, 4},
    {{2, 3, 7, 6}, 4},
}};
// Three columns as on the nine-cell board, so these equal its first two blocks.
constexpr std::array<board::Cycle, 2> kSix{{
    {{0, 1, 4, 3}, 4},
    {{1, 2, 5, 4}, 4},
}};

constexpr board::MoveTable kMovesNine{9, kNine};
constexpr board::MoveTable kMovesEight{8, kEight};
constexpr board::MoveTable kMovesSix{6, kSix};

}  // namespace

void tPassWrote_Pal::describe(engine::ClassBuilder<tPassWrote_Pal>& c) { describeTile(c, kNames.tileBoard); }
void tPassWrote_Pal2::describe(engine::ClassBuilder<tPassWrote_Pal2>& c) { describeTile(c, kNames.tileBoard); }
void tPassWrote_Pal3::describe(engine::ClassBuilder<tPassWrote_Pal3>& c) { describeTile(c, kNames.tileBoard); }

// Each board passes the same table here and to describeCellBoard; change both together.
tPassWrote_Base::tPassWrote_Base() : BoardFor(kMovesNine, kNames) {}
tPassWrote_Base2::tPassWrote_Base2() : BoardFor(kMovesEight, kNames) {}
tPassWrote_Base3::tPassWrote_Base3() : BoardFor(kMovesSix, kNames) {}

void tPassWrote_Base::describe(engine::ClassBuilder<tPassWrote_Base>& c) { describeCellBoard(c, kMovesNine, kNames); }
void tPassWrote_Base2::describe(engine::ClassBuilder<tPassWrote_Base2>& c) {
  describeCellBoard(c, kMovesEight, kNames);
}
void tPassWrote_Base3::describe(engine::ClassBuilder<tPassWrote_Base3>& c) { describeCellBoard(c, kMovesSix, kNames); }

}  // namespace game
