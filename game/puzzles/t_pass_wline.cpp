#include "game/puzzles/t_pass_wline.h"

#include <array>

namespace game {

namespace {

constexpr board::Names kNames{"linePanels", "PassWlineObj", "OnClick_BtnLine_"};

// Cells row by row. Three rows of three: buttons 0 to 2 move a column one row
// down, 3 to 5 a row one column right, the last tile coming round to the first.
constexpr std::array<board::Cycle, 6> kNine{{
    {{0, 3, 6}, 3},
    {{1, 4, 7}, 3},
    {{2, 5, 8}, 3},
    {{0, 1, 2}, 3},
    {{3, 4, 5}, 3},
    {{6, 7, 8}, 3},
}};
// Two rows of four: buttons 0 to 3 swap a column's two tiles, 4 and 5 shift a row.
constexpr std::array<board::Cycle, 6> kEight{{
    {{0, 4}, 2},
    {{1, 5}, 2},
    {{2, 6}, 2},
    {{3, 7}, 2},
    {{0, 1, 2, 3}, 4},
    {{4, 5, 6, 7}, 4},
}};
// Two rows of three, in the same way.
constexpr std::array<board::Cycle, 5> kSix{{
    {{0, 3}, 2},
    {{1, 4}, 2},
    {{2, 5}, 2},
    {{0, 1, 2}, 3},
    {{3, 4, 5}, 3},
}};

constexpr board::MoveTable kMovesNine{9, kNine};
constexpr board::MoveTable kMovesEight{8, kEight};
constexpr board::MoveTable kMovesSix{6, kSix};

}  // namespace

void tPassWline_Pal::describe(engine::ClassBuilder<tPassWline_Pal>& c) { describeTile(c, kNames.tileBoard); }
void tPassWline_Pal2::describe(engine::ClassBuilder<tPassWline_Pal2>& c) { describeTile(c, kNames.tileBoard); }
void tPassWline_Pal3::describe(engine::ClassBuilder<tPassWline_Pal3>& c) { describeTile(c, kNames.tileBoard); }

tPassWline_Base::tPassWline_Base() : BoardFor(kMovesNine, kNames) {}
tPassWline_Base2::tPassWline_Base2() : BoardFor(kMovesEight, kNames) {}
tPassWline_Base3::tPassWline_Base3() : BoardFor(kMovesSix, kNames) {}

void tPassWline_Base::describe(engine::ClassBuilder<tPassWline_Base>& c) { describeCellBoard(c, kMovesNine, kNames); }
void tPassWline_Base2::describe(engine::ClassBuilder<tPassWline_Base2>& c) {
  describeCellBoard(c, kMovesEight, kNames);
}
void tPassWline_Base3::describe(engine::ClassBuilder<tPassWline_Base3>& c) { describeCellBoard(c, kMovesSix, kNames); }

}  // namespace game
