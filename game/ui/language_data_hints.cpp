#include "game/ui/language_data_hints.h"

// Each hint is one rich text of three blocks: where the thing to use is found,
// a coral "＋" line, where or with what to use it, a coral "↓" line, the outcome.
// A block of a single line gets an empty line so the separators stay in place.

namespace game {

const std::array<HintText, kHintCount> kHintTexts = {{
    // 0 A: key under the south stone, on the keyhole of the west door.
    {"部屋-Aの\n南側の石の下の「鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n西側のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[key] under the stone on the south side\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the west door\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 1 A: slide puzzle on the north box.
    {"部屋-Aの\n北側の箱の「スライドパズル」\n<size=80><color=#ff7f50>＋</color></size>\n\n絵を合せる\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[slide puzzle] box on the north side\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\nmatch pictures\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 2 A: paper with number formulas, on the number dial of the west box (the numbers are clock times).
    {"", ""},
    // 3 A, A1: wooden stick combined with the wooden parts on the north side of A1.
    {"", ""},
    // 4 A1, A: shovel from the south box of A1 and the two shape papers of A and A1 combined; dig where the combined paper shows.
    {"", ""},
    // 5 A: key from the dug hole, on the keyhole of the south box.
    {"", ""},
    // 6 A: paper with letters, on the arrow dial of the north wall (directions).
    {"", ""},
    // 7 A1, A: wooden hammer on the four square objects on the east side; then the buttons of the south box in order.
    {"部屋-A1の\n「木のハンマー」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n東側の４つの四角い「物体」\n<size=80><color=#ff7f50>↓</color></size>\n「部屋-Aの」南側の箱の\n「ボタン」を順番で・・・",
     "[wood hammer]\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\nfour square [objects] on the east side\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons in order] on the box\n on the south side of Room-A"},
    // 8 A, A1: rusty knife at the mouth of the central statue, with the whetstone on the north side of A1.
    {"", ""},
    // 9 A: gold key 1 on keyhole 1 beside the east door.
    {"", ""},
    // 10 A: gold key 2 on keyhole 2 beside the east door.
    {"", ""},
    // 11 B: box-pushing puzzle on the south box (move the boxes onto the stars).
    {"", ""},
    // 12 B: paper behind the stone slab of the west wall, on the pictogram dial of the east door.
    {"", ""},
    // 13 B: paper with letter formulas, on the letter dial of the east box (letters as positions in the alphabet).
    {"", ""},
    // 14 B, B2: big bait combined with the chopping board and kitchen knife in B2.
    {"", ""},
    // 15 B: branch whose hiding place the telescope shows, on the big leaves floating in the central pond.
    {"", ""},
    // 16 A1, B: knife on the plants covering objects on the west side.
    {"", ""},
    // 17 B: key under the leaves of the pond, on the uncovered object on the west side.
    {"", ""},
    // 18 B, B1: height differences of the uncovered objects, on the height dial of the sphere in B1.
    {"", ""},
    // 19 B2, B: small bait to feed the fish of the central pond; then the buttons of the north box in order.
    {"", ""},
    // 20 B: gold key 1 on keyhole 1 in the north wall.
    {"", ""},
    // 21 B: gold key 2 on keyhole 2 in the north wall.
    {"", ""},
    // 22 C: key under the pebble on the east side, on the keyhole of the east door.
    {"", ""},
    // 23 C1: vertical-and-horizontal picture puzzle on the south box (match the pictures, I to VI).
    {"部屋-C1の\n南側の箱の「縦横パズル」\n<size=80><color=#ff7f50>＋</color></size>\n絵を合せる\n\n<size=80><color=#ff7f50>↓</color></size>\nⅠⅡⅢ\nⅣⅤⅥ",
     "[vertical and horizontal puzzle] box on the south side\nin Room-C1\n<size=80><color=#ff7f50>＋</color></size>\nmatch pictures\n\n<size=80><color=#ff7f50>↓</color></size>\nⅠⅡⅢ\nⅣⅤⅥ"},
    // 24 C1, C: paper with a number grid, on the number dial of the south box of C.
    {"", ""},
    // 25 C, C1: side view of the stone pile on the south side, on the letter dial on the west side of C1.
    {"", ""},
    // 26 C, C2: unlit torch with the bonfire in C2.
    {"", ""},
    // 27 C: item placed where the paper on the south stone pillar shows, with the barrel on the north side.
    {"", ""},
    // 28 C, C1: gold key on the stone pillars on the north side of C1.
    {"", ""},
    // 29 C1, C: the turned stone pillars, on the symbol dial of the central well of C.
    {"", ""},
    // 30 C: lit torch on the cylinder object on the north side; the order of its movements on the pictogram dial of the east box.
    {"", ""},
    // 31 C: grey gear on the box in front of the west pond.
    {"", ""},
    // 32 C: gold gear on the box in front of the west pond.
    {"", ""},
    // 33 D: the two key parts under the central pebble combined, on the keyhole of the west door.
    {"", ""},
    // 34 D1: hole in the wall beside the east door, with the lit torch.
    {"", ""},
    // 35 D1: pictogram paper, on the pictogram dial on the north side (numbers as the clock's hour hand).
    {"", ""},
    // 36 D1: slide puzzle on the north box.
    {"", ""},
    // 37 D1, D: paper with digital-number formulas, on the letter dial of the south box of D.
    {"", ""},
    // 38 D, D2: pliers on the fireplace in D2.
    {"", ""},
    // 39 D: the spot on the north wall seen through the telescope, with the nail hammer on the floor tile.
    {"", ""},
    // 40 D1, D: paper with six symbols, on the small fountain in the east pond of D.
    {"", ""},
    // 41 D: paper with lines over symbols, on the symbol dial of the west sphinx.
    {"", ""},
    // 42 D, D2, D1: keyhole beside the west sphinx with the gold key of D2, light from the sphinx; then the buttons of the south box of D1 in order.
    {"", ""},
    // 43 D1, D: black lever on the box in front of the north pond of D.
    {"", ""},
    // 44 D: gold lever on the box in front of the north pond.
    {"", ""},
    // 45 E: paper on the west wall, with the lit torch.
    {"", ""},
    // 46 E: burnt paper with four pictograms, on the pictogram dial of the north door.
    {"", ""},
    // 47 E1: box-pushing puzzle on the west box.
    {"", ""},
    // 48 E1, E: paper with numbers and arrows, on the letter dial of the east box of E.
    {"", ""},
    // 49 E, E1: wood with the saw and stand on the east side of E1.
    {"", ""},
    // 50 E: wooden hammer under the fallen leaves in the north-east, on the heap of pebbles in the north-east.
    {"", ""},
    // 51 E: gold key on the four objects on the north side.
    {"", ""},
    // 52 E: changed shapes of the four objects, on the symbol dial of the small central pyramid.
    {"", ""},
    // 53 E, E1: stone pillar in the south pond and the wooden handle of E1 (the waterfall changes); then the buttons of the west box of E in order.
    {"", ""},
    // 54 E, E1: gold key 1 on the keyhole of the north door of E1.
    {"", ""},
    // 55 E, E2: gold key 2 on the keyhole of the east coffin in E2.
    {"", ""},
    // 56 E2: paper on the coffin lid, read upside down, on the letter dial on the east side.
    {"", ""},
    // 57 E2, E1: paper where the pharaoh's light points, on the letter dial of the east wall of E1.
    {"", ""},
    // 58 E1, E2: lion statue on the stand on the west side of E2.
    {"", ""},
    // 59 EV: elevator weight, with the nail hammer.
    {"部屋-EVの\n「エレベーターのおもり」\n<size=80><color=#ff7f50>＋</color></size>\n\n「ネイルハンマー」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[elevator weight]\nin Room-EV\n<size=80><color=#ff7f50>＋</color></size>\n[nail hammer]\n\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 60 EV, E2: dragon statue on the stand on the north side of E2.
    {"", ""},
}};

}  // namespace game
