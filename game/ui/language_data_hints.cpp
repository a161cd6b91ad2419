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
    {"部屋-Aの\n北側の箱の「数式の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n西側の箱の「数字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n数字は時計の時刻・・・",
     "[paper with number formulas] from the north box\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[number dial] of the box on the west side\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nthe numbers are clock times..."},
    // 3 A, A1: wooden stick combined with the wooden parts on the north side of A1.
    {"部屋-Aの\n西側の箱の「木の棒」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-A1の\n北側の「木のパーツ」\n<size=80><color=#ff7f50>↓</color></size>\n組み合わせると・・・",
     "[wooden stick] from the west box\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[wooden parts] on the north side\nin Room-A1\n<size=80><color=#ff7f50>↓</color></size>\nfit it in..."},
    // 4 A1, A: shovel from the south box of A1 and the two shape papers of A and A1 combined; dig where the combined paper shows.
    {"部屋-A1の\n南側の箱の「シャベル」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aと部屋-A1の\n２枚の「形の紙」を合成\n<size=80><color=#ff7f50>↓</color></size>\n示された場所を掘ると・・・",
     "[shovel] from the box on the south side\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\ncombine the two [shape papers]\nin Room-A and Room-A1\n<size=80><color=#ff7f50>↓</color></size>\ndig where they show..."},
    // 5 A: key from the dug hole, on the keyhole of the south box.
    {"部屋-Aの\n掘った穴の中の「鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n南側の箱の「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[key] in the dug hole\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] of the box on the south side\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 6 A: paper with letters, on the arrow dial of the north wall (directions).
    {"部屋-Aの\n南側の箱の「文字の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n北の壁の「矢印ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n文字は方角・・・",
     "[paper with letters] from the south box\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[arrow dial] on the north wall\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nthe letters are directions..."},
    // 7 A1, A: wooden hammer on the four square objects on the east side; then the buttons of the south box in order.
    {"部屋-A1の\n「木のハンマー」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n東側の４つの四角い「物体」\n<size=80><color=#ff7f50>↓</color></size>\n「部屋-Aの」南側の箱の\n「ボタン」を順番で・・・",
     "[wood hammer]\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\nfour square [objects] on the east side\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons in order] on the box\n on the south side of Room-A"},
    // 8 A, A1: rusty knife at the mouth of the central statue, with the whetstone on the north side of A1.
    {"部屋-Aの\n中央の像の口の「錆びたナイフ」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-A1の\n北側の「砥石」\n<size=80><color=#ff7f50>↓</color></size>\n研ぐと・・・",
     "[rusty knife] in the mouth of the central statue\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[whetstone] on the north side\nin Room-A1\n<size=80><color=#ff7f50>↓</color></size>\nsharpen it..."},
    // 9 A: gold key 1 on keyhole 1 beside the east door.
    {"部屋-Aの\n「金の鍵１」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n東のドアの横の「鍵穴１」\n<size=80><color=#ff7f50>↓</color></size>\n鍵を差すと・・・",
     "[gold key 1]\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole 1] beside the east door\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nturn it..."},
    // 10 A: gold key 2 on keyhole 2 beside the east door.
    {"部屋-Aの\n「金の鍵２」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Aの\n東のドアの横の「鍵穴２」\n<size=80><color=#ff7f50>↓</color></size>\n「石板」が・・・",
     "[gold key 2]\nin Room-A\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole 2] beside the east door\nin Room-A\n<size=80><color=#ff7f50>↓</color></size>\nthe stone slab..."},
    // 11 B: box-pushing puzzle on the south box (move the boxes onto the stars).
    {"部屋-Bの\n南側の箱の「箱押しパズル」\n<size=80><color=#ff7f50>＋</color></size>\n\n箱を星の上へ動かす\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[box-pushing puzzle] box on the south side\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\npush the boxes onto the stars\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 12 B: paper behind the stone slab of the west wall, on the pictogram dial of the east door.
    {"部屋-Bの\n西の壁の石板の裏の「紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n東のドアの「絵柄ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[paper] behind the stone slab of the west wall\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[pictogram dial] of the east door\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 13 B: paper with letter formulas, on the letter dial of the east box (letters as positions in the alphabet).
    {"部屋-Bの\n「文字の式の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n東側の箱の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n文字はアルファベットの順番・・・",
     "[paper with letter formulas]\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] of the box on the east side\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\neach letter is its place in the alphabet..."},
    // 14 B, B2: big bait combined with the chopping board and kitchen knife in B2.
    {"部屋-Bの\n東側の箱の「大きなエサ」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-B2の\n「まな板と包丁」\n<size=80><color=#ff7f50>↓</color></size>\n切ってみると・・・",
     "[big bait] from the east box\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[chopping board and kitchen knife]\nin Room-B2\n<size=80><color=#ff7f50>↓</color></size>\ncut it..."},
    // 15 B: branch whose hiding place the telescope shows, on the big leaves floating in the central pond.
    {"部屋-Bの\n望遠鏡が映す場所の「枝」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n中央の池に浮かぶ「大きな葉」\n<size=80><color=#ff7f50>↓</color></size>\n葉をどけると・・・",
     "[branch] where the telescope shows it\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\nbig [leaves] floating in the central pond\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\npush them aside..."},
    // 16 A1, B: knife on the plants covering objects on the west side.
    {"部屋-A1の\n砥石で研いだ「ナイフ」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n西側の物体を覆う「植物」\n<size=80><color=#ff7f50>↓</color></size>\n切ってみると・・・",
     "[knife] sharpened on the whetstone\nin Room-A1\n<size=80><color=#ff7f50>＋</color></size>\n[plants] covering the objects on the west side\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\ncut them..."},
    // 17 B: key under the leaves of the pond, on the uncovered object on the west side.
    {"部屋-Bの\n池の葉の下の「鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n西側に現れた「物体」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[key] under the leaves of the pond\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\nuncovered [object] on the west side\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 18 B, B1: height differences of the uncovered objects, on the height dial of the sphere in B1.
    {"部屋-Bの\n西側の「物体」の高さの違い\n<size=80><color=#ff7f50>＋</color></size>\n部屋-B1の\n球の「高さダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n高さを合わせると・・・",
     "height differences of the [objects] on the west side\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[height dial] of the sphere\nin Room-B1\n<size=80><color=#ff7f50>↓</color></size>\nset the heights..."},
    // 19 B2, B: small bait to feed the fish of the central pond; then the buttons of the north box in order.
    {"部屋-B2の\n「小さなエサ」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n中央の池の「魚」\n<size=80><color=#ff7f50>↓</color></size>\n部屋-Bの北側の箱の\n「ボタン」を順番に・・・",
     "[small bait]\nin Room-B2\n<size=80><color=#ff7f50>＋</color></size>\nthe [fish] in the central pond\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\n[press the buttons in order] on the box\non the north side of Room-B"},
    // 20 B: gold key 1 on keyhole 1 in the north wall.
    {"部屋-Bの\n「金の鍵１」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n北の壁の「鍵穴１」\n<size=80><color=#ff7f50>↓</color></size>\n鍵を差すと・・・",
     "[gold key 1]\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole 1] in the north wall\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nturn it..."},
    // 21 B: gold key 2 on keyhole 2 in the north wall.
    {"部屋-Bの\n「金の鍵２」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Bの\n北の壁の「鍵穴２」\n<size=80><color=#ff7f50>↓</color></size>\n「石板」が・・・",
     "[gold key 2]\nin Room-B\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole 2] in the north wall\nin Room-B\n<size=80><color=#ff7f50>↓</color></size>\nthe stone slab..."},
    // 22 C: key under the pebble on the east side, on the keyhole of the east door.
    {"部屋-Cの\n東側の小石の下の「鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n東側のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[key] under the pebble on the east side\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the east door\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 23 C1: vertical-and-horizontal picture puzzle on the south box (match the pictures, I to VI).
    {"部屋-C1の\n南側の箱の「縦横パズル」\n<size=80><color=#ff7f50>＋</color></size>\n絵を合せる\n\n<size=80><color=#ff7f50>↓</color></size>\nⅠⅡⅢ\nⅣⅤⅥ",
     "[vertical and horizontal puzzle] box on the south side\nin Room-C1\n<size=80><color=#ff7f50>＋</color></size>\nmatch pictures\n\n<size=80><color=#ff7f50>↓</color></size>\nⅠⅡⅢ\nⅣⅤⅥ"},
    // 24 C1, C: paper with a number grid, on the number dial of the south box of C.
    {"部屋-C1の\n南側の箱の「数字の表の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n南側の箱の「数字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[paper with a number grid] from the south box\nin Room-C1\n<size=80><color=#ff7f50>＋</color></size>\n[number dial] of the box on the south side\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 25 C, C1: side view of the stone pile on the south side, on the letter dial on the west side of C1.
    {"部屋-Cの\n南側の「石の山」を横から見る\n<size=80><color=#ff7f50>＋</color></size>\n部屋-C1の\n西側の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n形が文字に・・・",
     "[stone pile] on the south side, seen from the side\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] on the west side\nin Room-C1\n<size=80><color=#ff7f50>↓</color></size>\nthe shape is a letter..."},
    // 26 C, C2: unlit torch with the bonfire in C2.
    {"部屋-Cの\n火の消えた「松明」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-C2の\n「焚き火」\n<size=80><color=#ff7f50>↓</color></size>\n火をつけると・・・",
     "[unlit torch]\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[bonfire]\nin Room-C2\n<size=80><color=#ff7f50>↓</color></size>\nlight it..."},
    // 27 C: item placed where the paper on the south stone pillar shows, with the barrel on the north side.
    {"部屋-Cの\n南の石柱の紙が示す場所の「アイテム」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n北側の「樽」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[item] where the paper on the south stone pillar shows\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[barrel] on the north side\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 28 C, C1: gold key on the stone pillars on the north side of C1.
    {"部屋-Cの\n「金の鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-C1の\n北側の「石柱」\n<size=80><color=#ff7f50>↓</color></size>\n石柱が・・・",
     "[gold key]\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[stone pillars] on the north side\nin Room-C1\n<size=80><color=#ff7f50>↓</color></size>\nthe pillars..."},
    // 29 C1, C: the turned stone pillars, on the symbol dial of the central well of C.
    {"部屋-C1の\n回った「石柱」の記号\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n中央の井戸の「記号ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n井戸が・・・",
     "the turned [stone pillars]\nin Room-C1\n<size=80><color=#ff7f50>＋</color></size>\n[symbol dial] of the central well\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nthe well..."},
    // 30 C: lit torch on the cylinder object on the north side; the order of its movements on the pictogram dial of the east box.
    {"部屋-C2の\n焚き火で火をつけた「松明」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n北側の円柱の「物体」\n<size=80><color=#ff7f50>↓</color></size>\n動く順番を部屋-Cの\n東側の箱の「絵柄ダイヤル」へ・・・",
     "[lit torch] from the bonfire\nin Room-C2\n<size=80><color=#ff7f50>＋</color></size>\ncylinder [object] on the north side\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nits moves in order on the [pictogram dial]\nof the box on the east side of Room-C"},
    // 31 C: grey gear on the box in front of the west pond.
    {"部屋-Cの\n「灰色の歯車」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n西の池の前の「箱」\n<size=80><color=#ff7f50>↓</color></size>\n歯車をはめると・・・",
     "[grey gear]\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[box] in front of the west pond\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nfit it in..."},
    // 32 C: gold gear on the box in front of the west pond.
    {"部屋-Cの\n「金の歯車」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Cの\n西の池の前の「箱」\n<size=80><color=#ff7f50>↓</color></size>\n「鉄格子」が・・・",
     "[gold gear]\nin Room-C\n<size=80><color=#ff7f50>＋</color></size>\n[box] in front of the west pond\nin Room-C\n<size=80><color=#ff7f50>↓</color></size>\nthe portcullis..."},
    // 33 D: the two key parts under the central pebble combined, on the keyhole of the west door.
    {"部屋-Dの\n中央の小石の下の\n２つの「鍵のパーツ」を合成\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n西側のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "two [key parts] under the central pebble, combined\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the west door\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 34 D1: hole in the wall beside the east door, with the lit torch.
    {"部屋-D1の\n東のドアの横の壁の「穴」\n<size=80><color=#ff7f50>＋</color></size>\n\n火のついた「松明」\n<size=80><color=#ff7f50>↓</color></size>\n照らすと・・・",
     "[hole] in the wall beside the east door\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[lit torch]\n\n<size=80><color=#ff7f50>↓</color></size>\nlight it up..."},
    // 35 D1: pictogram paper, on the pictogram dial on the north side (numbers as the clock's hour hand).
    {"部屋-D1の\n壁の穴の中の「絵柄の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-D1の\n北側の「絵柄ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n数字は時計の短針・・・",
     "[pictogram paper] in the hole in the wall\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[pictogram dial] on the north side\nin Room-D1\n<size=80><color=#ff7f50>↓</color></size>\nthe numbers are the clock's hour hand..."},
    // 36 D1: slide puzzle on the north box.
    {"部屋-D1の\n北側の箱の「スライドパズル」\n<size=80><color=#ff7f50>＋</color></size>\n\n絵を合せる\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[slide puzzle] box on the north side\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\nmatch pictures\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 37 D1, D: paper with digital-number formulas, on the letter dial of the south box of D.
    {"部屋-D1の\n北側の箱の「デジタル数字の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n南側の箱の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[paper with digital-number formulas] from the north box\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] of the box on the south side\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 38 D, D2: pliers on the fireplace in D2.
    {"部屋-Dの\n南側の箱の「ペンチ」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-D2の\n「暖炉」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[pliers] from the south box\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[fireplace]\nin Room-D2\n<size=80><color=#ff7f50>↓</color></size>\nuse them..."},
    // 39 D: the spot on the north wall seen through the telescope, with the nail hammer on the floor tile.
    {"部屋-Dの\n望遠鏡で見た北の壁の「印」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n床のタイルに「ネイルハンマー」\n<size=80><color=#ff7f50>↓</color></size>\n叩くと・・・",
     "the [spot] on the north wall, through the telescope\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[nail hammer] on the floor tile\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nhit it..."},
    // 40 D1, D: paper with six symbols, on the small fountain in the east pond of D.
    {"部屋-D1の\n６つの記号の「紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n東の池の小さな「噴水」\n<size=80><color=#ff7f50>↓</color></size>\n噴水が・・・",
     "[paper with six symbols]\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\nsmall [fountain] in the east pond\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe fountain..."},
    // 41 D: paper with lines over symbols, on the symbol dial of the west sphinx.
    {"部屋-Dの\n記号に線を引いた「紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n西のスフィンクスの「記号ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\nスフィンクスが・・・",
     "[paper with lines over symbols]\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[symbol dial] of the sphinx on the west side\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe sphinx..."},
    // 42 D, D2, D1: keyhole beside the west sphinx with the gold key of D2, light from the sphinx; then the buttons of the south box of D1 in order.
    {"部屋-D2の\n「金の鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n西のスフィンクスの横の「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\nスフィンクスの光を見て\n部屋-D1の南側の箱の\n「ボタン」を順番に・・・",
     "[gold key]\nin Room-D2\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] beside the sphinx on the west side\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nfollow the sphinx's light:\n[press the buttons in order] on the box\non the south side of Room-D1"},
    // 43 D1, D: black lever on the box in front of the north pond of D.
    {"部屋-D1の\n南側の箱の「黒いレバー」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n北の池の前の「箱」\n<size=80><color=#ff7f50>↓</color></size>\nレバーを差すと・・・",
     "[black lever] from the south box\nin Room-D1\n<size=80><color=#ff7f50>＋</color></size>\n[box] in front of the north pond\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nfit it in..."},
    // 44 D: gold lever on the box in front of the north pond.
    {"部屋-Dの\n「金のレバー」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Dの\n北の池の前の「箱」\n<size=80><color=#ff7f50>↓</color></size>\n池の水が・・・",
     "[gold lever]\nin Room-D\n<size=80><color=#ff7f50>＋</color></size>\n[box] in front of the north pond\nin Room-D\n<size=80><color=#ff7f50>↓</color></size>\nthe pond..."},
    // 45 E: paper on the west wall, with the lit torch.
    {"部屋-Eの\n西の壁の「紙」\n<size=80><color=#ff7f50>＋</color></size>\n\n火のついた「松明」\n<size=80><color=#ff7f50>↓</color></size>\nあぶると・・・",
     "[paper] on the west wall\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[lit torch]\n\n<size=80><color=#ff7f50>↓</color></size>\nhold it to the flame..."},
    // 46 E: burnt paper with four pictograms, on the pictogram dial of the north door.
    {"部屋-Eの\n焼けた「４つの絵柄の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Eの\n北のドアの「絵柄ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "burnt [paper with four pictograms]\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[pictogram dial] of the north door\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 47 E1: box-pushing puzzle on the west box.
    {"部屋-E1の\n西側の箱の「箱押しパズル」\n<size=80><color=#ff7f50>＋</color></size>\n\n箱を星の上へ動かす\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[box-pushing puzzle] box on the west side\nin Room-E1\n<size=80><color=#ff7f50>＋</color></size>\npush the boxes onto the stars\n\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 48 E1, E: paper with numbers and arrows, on the letter dial of the east box of E.
    {"部屋-E1の\n西側の箱の「数字と矢印の紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Eの\n東側の箱の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n箱が・・・",
     "[paper with numbers and arrows] from the west box\nin Room-E1\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] of the box on the east side\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nthe box..."},
    // 49 E, E1: wood with the saw and stand on the east side of E1.
    {"部屋-Eの\n東側の箱の「木材」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E1の\n東側の「のこぎりと台」\n<size=80><color=#ff7f50>↓</color></size>\n切ってみると・・・",
     "[wood] from the east box\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[saw and stand] on the east side\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\ncut it..."},
    // 50 E: wooden hammer under the fallen leaves in the north-east, on the heap of pebbles in the north-east.
    {"部屋-Eの\n北東の落ち葉の下の「木のハンマー」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Eの\n北東の「小石の山」\n<size=80><color=#ff7f50>↓</color></size>\n叩くと・・・",
     "[wood hammer] under the fallen leaves in the north-east\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[heap of pebbles] in the north-east\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nhit it..."},
    // 51 E: gold key on the four objects on the north side.
    {"部屋-Eの\n「金の鍵」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Eの\n北側の４つの「物体」\n<size=80><color=#ff7f50>↓</color></size>\n形が・・・",
     "[gold key]\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\nfour [objects] on the north side\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\ntheir shapes..."},
    // 52 E: changed shapes of the four objects, on the symbol dial of the small central pyramid.
    {"部屋-Eの\n北側の４つの「物体」の変わった形\n<size=80><color=#ff7f50>＋</color></size>\n部屋-Eの\n中央の小さなピラミッドの\n「記号ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\nピラミッドが・・・",
     "changed shapes of the four [objects] on the north side\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[symbol dial] of the small central pyramid\nin Room-E\n<size=80><color=#ff7f50>↓</color></size>\nthe pyramid..."},
    // 53 E, E1: stone pillar in the south pond and the wooden handle of E1 (the waterfall changes); then the buttons of the west box of E in order.
    {"部屋-Eの\n南の池の「石柱」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E1の\n「木の取っ手」\n<size=80><color=#ff7f50>↓</color></size>\n滝の変化を見て\n部屋-Eの西側の箱の\n「ボタン」を順番に・・・",
     "[stone pillar] in the south pond\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[wooden handle]\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\nwatch the waterfall:\n[press the buttons in order] on the box\non the west side of Room-E"},
    // 54 E, E1: gold key 1 on the keyhole of the north door of E1.
    {"部屋-Eの\n西側の箱の「金の鍵１」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E1の\n北のドアの「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n「ドア」が・・・",
     "[gold key 1] from the west box\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] in the north door\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\nthe door..."},
    // 55 E, E2: gold key 2 on the keyhole of the east coffin in E2.
    {"部屋-Eの\n「金の鍵２」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E2の\n東の棺の「鍵穴」\n<size=80><color=#ff7f50>↓</color></size>\n棺が・・・",
     "[gold key 2]\nin Room-E\n<size=80><color=#ff7f50>＋</color></size>\n[keyhole] of the coffin on the east side\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nthe coffin..."},
    // 56 E2: paper on the coffin lid, read upside down, on the letter dial on the east side.
    {"部屋-E2の\n棺のふたの「紙」を逆さに読む\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E2の\n東側の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[paper] on the coffin lid, read upside down\nin Room-E2\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] on the east side\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 57 E2, E1: paper where the pharaoh's light points, on the letter dial of the east wall of E1.
    {"部屋-E2の\nファラオの光が指す「紙」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E1の\n東の壁の「文字ダイヤル」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[paper] where the pharaoh's light points\nin Room-E2\n<size=80><color=#ff7f50>＋</color></size>\n[letter dial] on the east wall\nin Room-E1\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 58 E1, E2: lion statue on the stand on the west side of E2.
    {"部屋-E1の\n「ライオンの像」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E2の\n西側の「台座」\n<size=80><color=#ff7f50>↓</color></size>\n置くと・・・",
     "[lion statue]\nin Room-E1\n<size=80><color=#ff7f50>＋</color></size>\n[stand] on the west side\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nput it there..."},
    // 59 EV: elevator weight, with the nail hammer.
    {"部屋-EVの\n「エレベーターのおもり」\n<size=80><color=#ff7f50>＋</color></size>\n\n「ネイルハンマー」\n<size=80><color=#ff7f50>↓</color></size>\n使うと・・・",
     "[elevator weight]\nin Room-EV\n<size=80><color=#ff7f50>＋</color></size>\n[nail hammer]\n\n<size=80><color=#ff7f50>↓</color></size>\nuse it..."},
    // 60 EV, E2: dragon statue on the stand on the north side of E2.
    {"部屋-EVの\nおもりの下の「竜の像」\n<size=80><color=#ff7f50>＋</color></size>\n部屋-E2の\n北側の「台座」\n<size=80><color=#ff7f50>↓</color></size>\n出口が・・・",
     "[dragon statue] under the weight\nin Room-EV\n<size=80><color=#ff7f50>＋</color></size>\n[stand] on the north side\nin Room-E2\n<size=80><color=#ff7f50>↓</color></size>\nthe way out..."},
}};

}  // namespace game
