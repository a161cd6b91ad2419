#include "game/ui/language_data_hints.h"

// Each hint is one rich text of three blocks: where the thing to use is found,
// a coral "＋" line, where or with what to use it, a coral "↓" line, the outcome.
// A block of a single line gets an empty line so the separators stay in place.

namespace game {

const std::array<HintText, kHintCount> kHintTexts = {{
    // 0 A: key under the south stone, on the keyhole of the west door.
    {"部屋-Aの\n南側の石の下の「鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n西側のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[key] under the stone on the south side\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the "
     "west door\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 1 A: slide puzzle on the north box.
    {"部屋-Aの\n北側の箱の「スライドパズル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n絵を合せる\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[slide puzzle] box on the north side\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\nmatch "
     "pictures\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 2 A: paper with number formulas, on the number dial of the west box (the numbers are clock times).
    {"部屋-Aの\n北側の箱の「時計と計算式の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n西側の箱の「数字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n答えを時計で読むと・・・",
     "[paper with a clock and sums] from the north box\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[number "
     "dial] of the box on the west side\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nread the answers on a "
     "clock..."},
    // 3 A, A1: wooden stick combined with the wooden parts on the north side of A1.
    {"部屋-Aの\n西側の箱の「木の棒」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-A1の\n北側の取っ手のない「巻き上げ機」\n<size=80><color=#ff7f50>↓</color></size>\n回してみると・・・",
     "[wooden stick] from the west box\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[windlass] without a "
     "handle on the north side\nin Room-A1\n<size=80><color=#ff7f50>↓</color></size>\nturn it..."},
    // 4 A1, A: shovel from the south box of A1 and the two shape papers of A and A1 combined; dig where the combined
    // paper shows.
    {"部屋-A1の\n南側の木箱の「シャベル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aと部屋-A1の\n２枚の「紙の切れ端」を合成\n<size=80><color=#ff7f50>↓</color></"
     "size>\n部屋-Aの×印の場所を掘ると・・・",
     "[shovel] from the crate on the south side\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\ncombine the "
     "two [scraps of paper]\nin Room-A and Room-A1\n<size=80><color=#ff7f50>↓</color></size>\ndig at the × in "
     "Room-A..."},
    // 5 A: key from the dug hole, on the keyhole of the south box.
    {"部屋-Aの\n掘った穴の中の「小さな鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n南側の箱の引き出しの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n引き出しが・・・",
     "[small key] from the dug hole\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] of the drawer of "
     "the south chest\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nthe drawer..."},
    // 6 A: paper with letters, on the arrow dial of the north wall (directions).
    {"部屋-Aの\n南側の引き出しの「方角の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n北の壁の「矢印ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n方角を矢印にすると・・・",
     "[paper with compass letters] from the south drawer\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[arrow "
     "dial] on the north wall\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nturn the letters into arrows..."},
    // 7 A1, A: wooden hammer on the four square objects on the east side; then the buttons of the south box in order.
    {"部屋-A1の\n「木のハンマー」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n東側の４つの四角い「物体」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n「部屋-Aの」南側の箱の\n「ボタン」を順番で・・・",
     "[wood hammer]\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\nfour square [objects] on the east side\nin "
     "Room-A\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons in order] on the box\n on the south side of "
     "Room-A"},
    // 8 A, A1: rusty knife at the mouth of the central statue, with the whetstone on the north side of A1.
    {"部屋-Aの\n北側中央の像の口の「錆びたナイフ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-A1の\n北側の「砥石」\n<size=80><color=#ff7f50>↓</color></size>\n研ぐと・・・",
     "[rusty knife] in the mouth of the statue on the north side\nin "
     "Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[whetstone] on the north side\nin "
     "Room-A1\n<size=80><color=#ff7f50>↓</color></size>\nsharpen it..."},
    // 9 A: gold key 1 on keyhole 1 beside the east door.
    {"部屋-Aの\n南側の箱の「金の鍵Ⅰ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n東の壁の石板の左の「鍵穴Ⅰ」\n<size=80><color=#ff7f50>↓</color></size>\n鍵を回すと・・・",
     "[gold key Ⅰ] from the south chest\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole Ⅰ] left of the "
     "slab in the east wall\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nturn it..."},
    // 10 A: gold key 2 on keyhole 2 beside the east door.
    {"部屋-A1の\n巻き上げ機のかごの「金の鍵Ⅱ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Aの\n東の壁の石板の右の「鍵穴Ⅱ」\n<size=80><color=#ff7f50>↓</color></size>\n「石板」が・・・",
     "[gold key Ⅱ] from the windlass basket\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole Ⅱ] right "
     "of the slab in the east wall\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nthe stone slab..."},
    // 11 B: box-pushing puzzle on the south box (move the boxes onto the stars).
    {"部屋-Bの\n南側の箱の「箱押しパズル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n箱を星の上へ押す\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[box-pushing puzzle] box on the south side\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\npush the boxes "
     "onto the stars\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 12 B: paper behind the stone slab of the west wall, on the pictogram dial of the east door.
    {"部屋-Bの\n西の壁の動く石板の裏の「紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n東のドアの横の「絵柄ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[paper] behind the loose slab of the west wall\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[pictogram "
     "dial] beside the east door\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 13 B: paper with letter formulas, on the letter dial of the east box (letters as positions in the alphabet).
    {"部屋-Bの\n北のベンチの「アルファベットの紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n東側の箱の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\nＡ＝１として計算すると・・・",
     "[paper with sums of letters] on the north bench\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[letter "
     "dial] of the box on the east side\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nA is 1, B is 2..."},
    // 14 B, B2: big bait combined with the chopping board and kitchen knife in B2.
    {"部屋-Bの\n東側の箱の「大きなエサ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-B2の\n南側の「まな板と包丁」\n<size=80><color=#ff7f50>↓</color></size>\n小さく切ると・・・",
     "[lump of fish food] from the east box\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[chopping board and "
     "kitchen knife] on the south side\nin Room-B2\n<size=80><color=#ff7f50>↓</color></size>\ncut it small..."},
    // 15 B: branch whose hiding place the telescope shows, on the big leaves floating in the central pond.
    {"部屋-Bの\n東側の台の「望遠鏡」で見える\nB1へのドアの上の棚の「枝」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n中央の池に浮かぶ「大きな葉」\n<size=80><color=#ff7f50>↓</color></size>\n葉をよけると・・・",
     "[branch] on the ledge above the door to B1,\nseen with the [spyglass] on the east stand\nin "
     "Room-B\n<size=80><color=#ff7f50>＋</color></size>\nbig [leaves] floating in the central pond\nin "
     "Room-B\n<size=80><color=#ff7f50>↓</color></size>\npush them apart..."},
    // 16 A1, B: knife on the plants covering objects on the west side.
    {"部屋-A1の\n砥石で研いだ「ナイフ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n西側の茂った「植物」\n<size=80><color=#ff7f50>↓</color></size>\n切り払うと・・・",
     "[sharpened knife] from the whetstone\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\nthick [plants] on "
     "the west side\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\ncut them away..."},
    // 17 B: key under the leaves of the pond, on the uncovered object on the west side.
    {"部屋-Bの\n池の葉の下の「鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n西側の３本目の柱の「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n柱が・・・",
     "[key] under the leaves of the pond\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] of the third "
     "post on the west side\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nthe post..."},
    // 18 B, B1: height differences of the uncovered objects, on the height dial of the sphere in B1.
    {"部屋-Bの\n西側の４本の「柱」の高さ\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-B1の\n球の「高さダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n球が・・・",
     "heights of the four [posts] on the west side\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[height "
     "dial] of the sphere\nin Room-B1\n<size=80><color=#ff7f50>↓</color></size>\nthe sphere..."},
    // 19 B2, B: small bait to feed the fish of the central pond; then the buttons of the north box in order.
    {"部屋-B2の\n「小さなエサ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n中央の池の「魚」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n部屋-Bの北側の箱の\n「ボタン」を食べた順番に・・・",
     "[cut-up fish food]\nin Room-B2\n<size=80><color=#ff7f50>＋</color></size>\nthe [fish] in the central pond\nin "
     "Room-B\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons in the order they eat]\non the box on the "
     "north side of Room-B"},
    // 20 B: gold key 1 on keyhole 1 in the north wall.
    {"部屋-Bの\n西側の柱の「金の鍵Ⅰ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n北の壁の石板の左の「鍵穴Ⅰ」\n<size=80><color=#ff7f50>↓</color></size>\n鍵を回すと・・・",
     "[gold key Ⅰ] from the west post\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole Ⅰ] left of the "
     "slab in the north wall\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nturn it..."},
    // 21 B: gold key 2 on keyhole 2 in the north wall.
    {"部屋-Bの\n北側の箱の「金の鍵Ⅱ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Bの\n北の壁の石板の右の「鍵穴Ⅱ」\n<size=80><color=#ff7f50>↓</color></size>\n「石板」が・・・",
     "[gold key Ⅱ] from the north box\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole Ⅱ] right of the "
     "slab in the north wall\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nthe stone slab..."},
    // 22 C: key under the pebble on the east side, on the keyhole of the east door.
    {"部屋-Cの\n東側の小石の下の「鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n東側のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[key] under the pebble on the east side\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the "
     "east door\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 23 C1: vertical-and-horizontal picture puzzle on the south box (match the pictures, I to VI).
    {"部屋-C1の\n南側の箱の「縦横パズル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n絵を合せる\n\n<size=80><color=#ff7f50>↓</color></size>\nⅠⅡⅢ\nⅣⅤⅥ",
     "[vertical and horizontal puzzle] box on the south side\nin "
     "Room-C1\n<size=80><color=#ff7f50>＋</color></size>\nmatch "
     "pictures\n\n<size=80><color=#ff7f50>↓</color></size>\nⅠⅡⅢ\nⅣⅤⅥ"},
    // 24 C1, C: paper with a number grid, on the number dial of the south box of C.
    {"部屋-C1の\n南側の箱の「数字の表の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n南側の箱の「数字ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n紙を箱の前に重ねると・・・",
     "[paper with a number grid] from the south box\nin Room-C1\n<size=80><color=#ff7f50>＋</color></size>\n[number "
     "dial] of the box on the south side\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nlay the grid over the "
     "box front..."},
    // 25 C, C1: side view of the stone pile on the south side, on the letter dial on the west side of C1.
    {"部屋-Cの\n南側の「石の山」を横から見る\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-C1の\n西のドアの横の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n上から読むと・・・",
     "[stone pile] on the south side, seen from the side\nin "
     "Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] beside the west door\nin "
     "Room-C1\n<size=80><color=#ff7f50>↓</color></size>\nread it from the top..."},
    // 26 C, C2: unlit torch with the bonfire in C2.
    {"部屋-Cの\n南側の箱の「松明」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-C2の\n中央の「焚き火」\n<size=80><color=#ff7f50>↓</color></size>\n火をつけると・・・",
     "[unlit torch] from the south box\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[bonfire] in the "
     "middle\nin Room-C2\n<size=80><color=#ff7f50>↓</color></size>\nlight it..."},
    // 27 C: item placed where the paper on the south stone pillar shows, with the barrel on the north side.
    {"部屋-Cの\n南西の石柱の紙が示す「バール」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n北側の「樽」\n<size=80><color=#ff7f50>↓</color></size>\nこじ開けると・・・",
     "[crowbar] shown by the paper on the south-west pillar\nin "
     "Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[barrel] on the north side\nin "
     "Room-C\n<size=80><color=#ff7f50>↓</color></size>\nprise it open..."},
    // 28 C, C1: gold key on the stone pillars on the north side of C1.
    {"部屋-Cの\n樽の中の「金の鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-C1の\n北側の２本の柱の間の「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n柱が・・・",
     "[gold key] from the barrel\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] between the two "
     "pillars on the north side\nin Room-C1\n<size=80><color=#ff7f50>↓</color></size>\nthe pillars..."},
    // 29 C1, C: the turned stone pillars, on the symbol dial of the central well of C.
    {"部屋-C1の\n回った「石柱」の裏の模様\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n中央の井戸の「記号ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n粘土板の矢印の順に・・・",
     "carvings on the back of the turned [stone pillars]\nin "
     "Room-C1\n<size=80><color=#ff7f50>＋</color></size>\n[symbol dial] of the central well\nin "
     "Room-C\n<size=80><color=#ff7f50>↓</color></size>\nin the order of the clay tablet's arrows..."},
    // 30 C: lit torch on the cylinder object on the north side; the order of its movements on the pictogram dial of the
    // east box.
    {"部屋-C2の\n焚き火で火をつけた「松明」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n北側の「青銅の円柱」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n輪が回る順に部屋-Cの\n東側の箱の「絵柄ダイヤル」を・・・",
     "[lit torch] from the bonfire\nin Room-C2\n<size=80><color=#ff7f50>＋</color></size>\n[bronze cylinder] on the "
     "north side\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\n[set the pictogram dial] of the east box\nin "
     "the order the rings turn"},
    // 31 C: grey gear on the box in front of the west pond.
    {"部屋-Cの\n井戸のバケツの「灰色の歯車」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n西の池の前の「歯車の箱」\n<size=80><color=#ff7f50>↓</color></size>\n歯車をはめると・・・",
     "[grey gear] from the well's bucket\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[gear box] in front of "
     "the west pond\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nfit it on..."},
    // 32 C: gold gear on the box in front of the west pond.
    {"部屋-Cの\n東側の箱の「金の歯車」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Cの\n西の池の前の「歯車の箱」\n<size=80><color=#ff7f50>↓</color></size>\n「鉄格子」が・・・",
     "[gold gear] from the east box\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[gear box] in front of the "
     "west pond\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nthe portcullis..."},
    // 33 D: the two key parts under the central pebble combined, on the keyhole of the west door.
    {"部屋-Dの\n中央の小石の下の\n２つの「鍵の部品」を合成\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n西側のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "two [key parts] under the central pebble, combined\nin "
     "Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the west door\nin "
     "Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 34 D1: hole in the wall beside the east door, with the lit torch.
    {"部屋-D1の\n東のドアの横の壁の暗い「穴」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n火のついた「松明」\n<size=80><color=#ff7f50>↓</color></size>\nクモの巣を焼くと・・・",
     "dark [hole] in the wall beside the east door\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[lit "
     "torch]\n\n<size=80><color=#ff7f50>↓</color></size>\nburn the cobwebs..."},
    // 35 D1: pictogram paper, on the pictogram dial on the north side (numbers as the clock's hour hand).
    {"部屋-D1の\n壁の穴の中の「時計の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-D1の\n北側の「時計のダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n数字を短い針で表すと・・・",
     "[paper with numbers and a clock] from the wall hole\nin "
     "Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[clock dial] on the north side\nin "
     "Room-D1\n<size=80><color=#ff7f50>↓</color></size>\nshow the numbers with the hour hand..."},
    // 36 D1: slide puzzle on the north box.
    {"部屋-D1の\n北側の箱の「スライドパズル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n絵を合せる\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[slide puzzle] box on the north side\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\nmatch the "
     "picture\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 37 D1, D: paper with digital-number formulas, on the letter dial of the south box of D.
    {"部屋-D1の\n北側の箱の「デジタル数字の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n南側の箱の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n答えの数字を文字として読むと・・・",
     "[paper with digital-number sums] from the north box\nin "
     "Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] of the box on the south side\nin "
     "Room-D\n<size=80><color=#ff7f50>↓</color></size>\nread the answers as letters..."},
    // 38 D, D2: pliers on the fireplace in D2.
    {"部屋-Dの\n南側の箱の「ペンチ」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-D2の\n北側の「暖炉」\n<size=80><color=#ff7f50>↓</color></size>\n熾火の中から・・・",
     "[pliers] from the south box\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[fireplace] on the north "
     "side\nin Room-D2\n<size=80><color=#ff7f50>↓</color></size>\nsomething in the embers..."},
    // 39 D: the spot on the north wall seen through the telescope, with the nail hammer on the floor tile.
    {"部屋-Dの\n南側の台の「望遠鏡」で見る\n北の壁の「図」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n図で印のある「床のタイル」に\n東の池のそばの「ネイルハンマー」\n<size=80><color=#ff7f50>↓</"
     "color></size>\n叩き割ると・・・",
     "the [plan] high on the north wall, seen\nthrough the spyglass on the south stand\nin "
     "Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[nail hammer] from beside the east pond\non the floor tile "
     "the plan marks\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nbreak it..."},
    // 40 D1, D: paper with six symbols, on the small fountain in the east pond of D.
    {"部屋-D1の\n北のダイヤルの「６つの記号の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n東の池の小さな「噴水」\n<size=80><color=#ff7f50>↓</color></size>\n記号を紙の順に回すと・・・",
     "[paper with six symbols] from the north dial\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\nsmall "
     "[fountain] in the east pond\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nturn the symbols into the "
     "paper's order..."},
    // 41 D: paper with lines over symbols, on the symbol dial of the west sphinx.
    {"部屋-Dの\n床のタイルの下の「線の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n西のスフィンクスの「記号ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n線がなぞる順に・・・",
     "[paper with a line over symbols] from under the tile\nin "
     "Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[symbol dial] of the sphinx on the west side\nin "
     "Room-D\n<size=80><color=#ff7f50>↓</color></size>\nfollow the line from the dot..."},
    // 42 D, D2, D1: keyhole beside the west sphinx with the gold key of D2, light from the sphinx; then the buttons of
    // the south box of D1 in order.
    {"部屋-D2の\n暖炉の「金の鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\nスフィンクスの横の「鍵穴」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n首飾りのランプが光る順に\n部屋-D1の南側の箱の\n「ボタン」を・・・",
     "[gold key] from the fireplace\nin Room-D2\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] beside the "
     "sphinx\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons] in the order\nthe collar's "
     "lamps light up,\non the box on the south side of Room-D1"},
    // 43 D1, D: black lever on the box in front of the north pond of D.
    {"部屋-D1の\n南側の箱の「黒いレバー」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n北の池の前の「レバーの箱」\n<size=80><color=#ff7f50>↓</color></size>\nレバーを差すと・・・",
     "[black lever] from the south box\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[lever box] in front of "
     "the north pond\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nfit it in..."},
    // 44 D: gold lever on the box in front of the north pond.
    {"部屋-Dの\n噴水の「金のレバー」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Dの\n北の池の前の「レバーの箱」\n<size=80><color=#ff7f50>↓</color></size>\n池の水が・・・",
     "[gold lever] from the fountain\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[lever box] in front of "
     "the north pond\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe pond..."},
    // 45 E: paper on the west wall, with the lit torch.
    {"部屋-Eの\n西の壁のしみのある白い「紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n火のついた「松明」\n<size=80><color=#ff7f50>↓</color></size>\nあぶると・・・",
     "blank [paper] with brown marks on the west wall\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[lit "
     "torch]\n\n<size=80><color=#ff7f50>↓</color></size>\nhold it to the flame..."},
    // 46 E: burnt paper with four pictograms, on the pictogram dial of the north door.
    {"部屋-Eの\n西の壁の「焦げた紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Eの\n北のドアの横の「絵柄ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[scorched paper] from the west wall\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[pictogram dial] "
     "beside the north door\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 47 E1: box-pushing puzzle on the west box.
    {"部屋-E1の\n西側の木箱の「箱押しパズル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n箱を星の上へ押す\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[box-pushing puzzle] crate on the west side\nin Room-E1\n<size=80><color=#ff7f50>＋</color></size>\npush the "
     "boxes onto the stars\n\n<size=80><color=#ff7f50>↓</color></size>\nthe crate..."},
    // 48 E1, E: paper with numbers and arrows, on the letter dial of the east box of E.
    {"部屋-E1の\n西側の木箱の「星と矢印の紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Eの\n東側の箱の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\nふたの表を星から数えると・・・",
     "[paper with stars and arrows] from the west crate\nin "
     "Room-E1\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] of the box on the east side\nin "
     "Room-E\n<size=80><color=#ff7f50>↓</color></size>\ncount the lid's grid from the star..."},
    // 49 E, E1: wood with the saw and stand on the east side of E1.
    {"部屋-Eの\n東側の箱の「木材」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E1の\n東側の「のこぎりの台」\n<size=80><color=#ff7f50>↓</color></size>\n切ってみると・・・",
     "[wood] from the east box\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[saw and stand] on the east "
     "side\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\ncut it..."},
    // 50 E: wooden hammer under the fallen leaves in the north-east, on the heap of pebbles in the north-east.
    {"部屋-Eの\n北東の落ち葉の下の「木のハンマー」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Eの\n北東の「小石の山」\n<size=80><color=#ff7f50>↓</color></size>\n叩くと・・・",
     "[wooden mallet] under the leaves in the north-east\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[heap "
     "of pebbles] in the north-east\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nhit it..."},
    // 51 E: gold key on the four objects on the north side.
    {"部屋-Eの\n小石の山の「金の鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Eの\n北側の石の梁の端の「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n梁の形が・・・",
     "[gold key] from the heap of pebbles\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] of the "
     "stone beam on the north side\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nthe beam's shapes..."},
    // 52 E: changed shapes of the four objects, on the symbol dial of the small central pyramid.
    {"部屋-Eの\n北側の４つの「物体」の新しい形\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Eの\n中央の小さなピラミッドの\n「記号ダイヤル」\n<size=80><color=#ff7f50>↓</color></"
     "size>\nピラミッドが・・・",
     "the new shapes of the four [objects] on the north side\nin "
     "Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[symbol dial] of the small pyramid in the centre\nin "
     "Room-E\n<size=80><color=#ff7f50>↓</color></size>\nthe pyramid..."},
    // 53 E, E1: stone pillar in the south pond and the wooden handle of E1 (the waterfall changes); then the buttons of
    // the west box of E in order.
    {"部屋-E1の\nのこぎりの台の「木のハンドル」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-Eの\n南の池の「石の柱」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n滝が止まる順に\n部屋-Eの西側の箱の\n「ボタン」を・・・",
     "[wooden handle] from the saw stand\nin Room-E1\n<size=80><color=#ff7f50>＋</color></size>\n[stone pillar] in the "
     "south pond\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons in the order the streams "
     "stop]\non the box on the west side of Room-E"},
    // 54 E, E1: gold key 1 on the keyhole of the north door of E1.
    {"部屋-Eの\nピラミッドの中の「金の鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E1の\n北のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[gold key] from the pyramid\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the north "
     "door\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 55 E, E2: gold key 2 on the keyhole of the east coffin in E2.
    {"部屋-Eの\n西側の箱の「棺の模様の金の鍵」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E2の\nエレベーターで上がった先の\n東の棺の「鍵穴」\n<size=80><color=#ff7f50>↓</color></"
     "size>\n棺が・・・",
     "[gold key with a coffin pattern] from the west box\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\nride "
     "the lift up: [keyhole] of the east coffin\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nthe coffin..."},
    // 56 E2: paper on the coffin lid, read upside down, on the letter dial on the east side.
    {"部屋-E2の\n東の棺のふたの裏の「紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E2の\n東の壁の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n逆さまに読むと・・・",
     "[paper] inside the lid of the east coffin\nin Room-E2\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] "
     "on the east wall\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nread it upside down..."},
    // 57 E2, E1: paper where the pharaoh's light points, on the letter dial of the east wall of E1.
    {"部屋-E2の\nファラオの光が指す床の「紙」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E1の\n東の壁の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n矢印の向きに読むと・・・",
     "[paper] where the pharaoh's light points\nin Room-E2\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] "
     "on the east wall\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\nread round the sun from the arrow..."},
    // 58 E1, E2: lion statue on the stand on the west side of E2.
    {"部屋-E1の\n戸棚の「ライオンの像」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E2の\n西側の「台座」\n<size=80><color=#ff7f50>↓</color></size>\n置いてみると・・・",
     "[lion statue] from the cupboard\nin Room-E1\n<size=80><color=#ff7f50>＋</color></size>\n[stand] on the west "
     "side\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nput it there..."},
    // 59 EV: elevator weight, with the nail hammer.
    {"部屋-EVの\n「エレベーターのおもり」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n\n「ネイルハンマー」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[elevator weight]\nin Room-EV\n<size=80><color=#ff7f50>＋</color></size>\n[nail "
     "hammer]\n\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 60 EV, E2: dragon statue on the stand on the north side of E2.
    {"部屋-EVの\nおもりの下から出た「竜の像」\n<size=80><color=#ff7f50>＋</color></"
     "size>\n部屋-E2の\n北の扉の前の「台座」\n<size=80><color=#ff7f50>↓</color></size>\n扉が・・・",
     "[dragon statue] from the pit under the weight\nin Room-EV\n<size=80><color=#ff7f50>＋</color></size>\n[stand] "
     "before the sealed door on the north side\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nthe way out..."},
}};

}  // namespace game
