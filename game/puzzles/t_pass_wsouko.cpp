/*
 * Plays a box-pushing puzzle whose state is plain cell numbers, counted row by row from 0. An
 * arrow button goes through move(), which tests edge, wall and box before it changes a box's GoN,
 * and then walk(), which moves the player and locks the buttons. The delayed AnswerCheck() unlocks
 * them, compares each box's GoN with the goals and reports the result while the lock is closed.
 * Meanwhile the markers' own update() glides them towards GoN, so the picture trails the state. A
 * push or a check finds boxes only through BoxList, which start() and the reset fill.
 */
#include "game/puzzles/t_pass_wsouko.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"
#include "game/puzzles/panel_link.h"

namespace game {

namespace {

constexpr std::string_view kReady = "OK";
constexpr std::string_view kSettling = "NO";
constexpr float kSettleSeconds = 0.4f;
constexpr float kGlideSpeed = 1.2f;
// Corresponds to a distance of about 0.00001 units; nearer than that, glide() leaves the object
// alone.
constexpr float kArrived = 9.9999994e-11f;  // squared distance

// The picture under a box that shows it is not on a goal.
engine::MeshRenderer* offGoalLook(const engine::ObjectRef& box) {
  engine::Object* look = box ? box->child(0) : nullptr;
  return look ? look->getComponent<engine::MeshRenderer>() : nullptr;
}

// Moves o one frame's share towards the marker of cell. Both positions are local, so o and the
// cell markers need parents with matching frames. Without a panel or a valid cell, o stays where
// it is.
void glide(engine::Object& o, const engine::ObjectRef& panelObject, int cell, float dt) {
  const auto* panel = panelObject ? panelObject->getComponent<tPassWsouko_Base>() : nullptr;
  const engine::Vec3* target = panel ? panel->cellPosition(cell) : nullptr;
  if (!target) return;
  const engine::Vec3 d = *target - o.localPosition();
  if (glm::dot(d, d) < kArrived) return;
  o.setLocalPosition(engine::moveTowards(o.localPosition(), *target, kGlideSpeed * dt));
}

}  // namespace

// An empty entry of Points gives null too. The pointer leads into the marker object, so use it at
// once and do not store it.
const engine::Vec3* tPassWsouko_Base::cellPosition(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(Points.size()) || !Points[cell]) return nullptr;
  return &Points[cell]->localPosition();
}

engine::Object* tPassWsouko_Base::copyAt(const engine::ObjectRef& prototype, int cell) {
  if (!prototype) return nullptr;
  engine::Object& copy = scene().instantiate(*prototype, Parts.get());
  // An invalid cell leaves the copy where instantiate() put it.
  if (const engine::Vec3* at = cellPosition(cell)) copy.setLocalPosition(*at);
  return &copy;
}

void tPassWsouko_Base::createBoxes() {
  for (const int cell : Box_N) {
    engine::Object* copy = copyAt(Box_Pfb, cell);
    if (!copy) continue;
    if (auto* box = copy->getComponent<tPassWsouko_Box>()) {
      // N is set along with GoN because the box's start() copies N into GoN.
      box->N = cell;
      box->GoN = cell;
      box->tPassWsouko_Base = object();
    }
    // Keeps the order of Box_N, since layOutSolution() pairs box k with goal k by index.
    BoxList.emplace_back(copy);
  }
}

void tPassWsouko_Base::start() {
  MyPanel_N = MyPanel_syoki_N;
  if (auto* marker = MyPanel ? MyPanel->getComponent<tPassWsouko_MyObj>() : nullptr) {
    marker->GoN = MyPanel_syoki_N;
    marker->N = MyPanel_syoki_N;
  }
  for (const int cell : Kabe_N) copyAt(Kabe_Pfb, cell);
  createBoxes();
  for (const int cell : Seikai_N) copyAt(Seikai_Pfb, cell);
  // The boxes must exist by now: this sets their pictures and, while the lock is closed, reports
  // the starting layout.
  AnswerCheck();
  MusicControllerObj = panel::findMusicController(scene());
}

void tPassWsouko_Base::update() {
  if (panel::firstSeenOpen(myBox_Obj, openZumiCheck)) layOutSolution();
}

// A lock opened by the hint or a continued game shows box k on goal k.
void tPassWsouko_Base::layOutSolution() {
  for (std::size_t k = 0; k < BoxList.size() && k < Seikai_N.size(); ++k) {
    auto* box = BoxList[k] ? BoxList[k]->getComponent<tPassWsouko_Box>() : nullptr;
    const engine::Vec3* at = cellPosition(Seikai_N[k]);
    if (!box || !at) continue;
    // Position and GoN change together; with the old GoN the box would glide back to its former
    // cell.
    BoxList[k]->setLocalPosition(*at);
    box->GoN = box->N = Seikai_N[k];
  }
}

// With Mx = 4, cell 5 leads up to 1, left to 4, right to 6 and down to 9. The sum may leave the
// grid or slip into a neighbouring row, so callers must also ask atEdge().
int tPassWsouko_Base::step(Direction d) const {
  switch (d) {
    case Direction::Up: return -Mx;
    case Direction::Left: return -1;
    case Direction::Right: return 1;
    case Direction::Down: return Mx;
  }
  return 0;
}

// Columns are tested by remainder so that a one-column grid has both edges.
bool tPassWsouko_Base::atEdge(int cell, Direction d) const {
  switch (d) {
    case Direction::Up: return cell < Mx;
    case Direction::Left: return cell % Mx == 0;
    case Direction::Right: return cell % Mx == Mx - 1;
    // On a 4 x 4 grid the bottom row starts at 16 - 4 = 12.
    case Direction::Down: return cell >= Mx * My - Mx;
  }
  return true;
}

bool tPassWsouko_Base::wallAt(int cell) const { return std::find(Kabe_N.begin(), Kabe_N.end(), cell) != Kabe_N.end(); }

// Goes by GoN and not by position, so a box that is still gliding already counts on its new cell.
engine::Object* tPassWsouko_Base::boxAt(int cell) const {
  engine::Object* found = nullptr;
  for (const auto& ref : BoxList) {
    const auto* box = ref ? ref->getComponent<tPassWsouko_Box>() : nullptr;
    if (box && box->GoN == cell) found = ref.get();
  }
  return found;
}

void tPassWsouko_Base::move(Direction d) {
  // A grid without columns stops here because atEdge() takes a remainder by Mx. Refused presses
  // return before walk(), so they neither lock the buttons nor play the sound.
  if (Btn_OK != kReady || Mx <= 0) return;
  const int p = MyPanel_N;
  if (atEdge(p, d)) return;
  const int t = p + step(d);
  if (wallAt(t)) return;
  engine::Object* pushed = boxAt(t);
  if (pushed) {
    pushBox_N = t;
    // On a 4 x 4 grid with the player on 5 and a box on 6, Right gives t = 6 and behind = 7, and
    // the box goes to 7. Pressed again, t = 7 lies in the last column, so the push is refused even
    // if cell 8, the start of the next row, is free.
    const int behind = t + step(d);
    if (atEdge(t, d) || wallAt(behind) || boxAt(behind)) return;
    pushed->getComponent<tPassWsouko_Box>()->GoN = behind;
  }
  walk(t, d);
}

void tPassWsouko_Base::walk(int cell, Direction d) {
  // Indexed by Direction, so the entries must keep the order of that enum.
  static const engine::Vec3 facing[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, -90}, {0, 0, 180}};
  MyPanel_N = cell;
  auto* marker = MyPanel ? MyPanel->getComponent<tPassWsouko_MyObj>() : nullptr;
  if (marker) marker->GoN = cell;
  Btn_OK = kSettling;
  // The method is named by a string, so renaming AnswerCheck must include this text, or the
  // buttons stay locked.
  invoke("AnswerCheck", kSettleSeconds);
  panel::playPress(MusicControllerObj);
  if (engine::Object* picture = MyPanel ? MyPanel->child(0) : nullptr)
    picture->setLocalEulerAngles(facing[static_cast<int>(d)]);
}

void tPassWsouko_Base::OnClick_Btn_U() { move(Direction::Up); }
void tPassWsouko_Base::OnClick_Btn_L() { move(Direction::Left); }
void tPassWsouko_Base::OnClick_Btn_R() { move(Direction::Right); }
void tPassWsouko_Base::OnClick_Btn_D() { move(Direction::Down); }

void tPassWsouko_Base::AnswerCheck() {
  // Comes before the lock test so that the buttons also return once the lock is open.
  Btn_OK = kReady;
  if (!panel::closed(myBox_Obj)) return;
  // Every box first gets its off-goal picture back; the loop below hides it again for boxes on a
  // goal. This way a box pushed off its goal changes back.
  for (const auto& box : BoxList)
    if (auto* look = offGoalLook(box)) look->enabled = true;
  std::size_t onGoals = 0;
  for (const int goal : Seikai_N)
    for (const auto& ref : BoxList) {
      const auto* box = ref ? ref->getComponent<tPassWsouko_Box>() : nullptr;
      if (!box || box->GoN != goal) continue;
      ++onGoals;
      if (auto* look = offGoalLook(ref)) look->enabled = false;
    }
  const bool solved = onGoals >= Seikai_N.size();
  panel::report(myBox_Obj, solved ? 1 : 0);
  engine().log().info(solved ? "正解" : "間違い");
}

void tPassWsouko_Base::OnClick_Btn_Reset() {
  if (Btn_OK != kReady) return;
  for (const auto& box : BoxList)
    if (box) scene().destroy(*box);
  // The old entries must go before createBoxes() appends, or index k would no longer mean box k.
  BoxList.clear();
  MyPanel_N = MyPanel_syoki_N;
  if (auto* marker = MyPanel ? MyPanel->getComponent<tPassWsouko_MyObj>() : nullptr) marker->GoN = MyPanel_syoki_N;
  // Together with GoN this makes the player jump to the start cell instead of gliding there.
  if (const engine::Vec3* at = cellPosition(MyPanel_syoki_N); at && MyPanel) MyPanel->setLocalPosition(*at);
  createBoxes();
}

void tPassWsouko_Base::checkCells(std::vector<std::string>& problems, const std::vector<int>& cells,
                                  const char* field) const {
  for (const int cell : cells)
    if (cell < 0 || cell >= Mx * My)
      problems.push_back(std::string(field) + " holds cell " + std::to_string(cell) + ", outside the " +
                         std::to_string(Mx) + " x " + std::to_string(My) + " grid");
}

void tPassWsouko_Base::checkSceneData(std::vector<std::string>& problems) const {
  // The later checks measure against Mx * My, so they are skipped when the grid itself has no
  // valid size.
  if (Mx < 1 || My < 1) {
    problems.push_back("Mx and My must be at least 1");
    return;
  }
  if (static_cast<int>(Points.size()) != Mx * My)
    problems.push_back("Points has " + std::to_string(Points.size()) + " markers for the " + std::to_string(Mx * My) +
                       " cells");
  if (Box_N.size() != Seikai_N.size())
    problems.push_back("Box_N has " + std::to_string(Box_N.size()) + " boxes for the " +
                       std::to_string(Seikai_N.size()) + " goals of Seikai_N");
  checkCells(problems, Kabe_N, "Kabe_N");
  checkCells(problems, Box_N, "Box_N");
  checkCells(problems, Seikai_N, "Seikai_N");
  checkCells(problems, {MyPanel_syoki_N}, "MyPanel_syoki_N");
  if (!MyPanel || !MyPanel->getComponent<tPassWsouko_MyObj>())
    problems.push_back("MyPanel must name an object with a tPassWsouko_MyObj");
  if (!Box_Pfb || !Box_Pfb->getComponent<tPassWsouko_Box>())
    problems.push_back("Box_Pfb must be a template with a tPassWsouko_Box");
  if (!Kabe_Pfb || !Seikai_Pfb || !Parts) problems.push_back("Kabe_Pfb, Seikai_Pfb and Parts must be set");
}

void tPassWsouko_Base::describe(engine::ClassBuilder<tPassWsouko_Base>& c) {
  ZEPH_FIELD(c, myBox_Obj);
  ZEPH_FIELD(c, Mx);
  ZEPH_FIELD(c, My);
  ZEPH_FIELD(c, Points);
  ZEPH_FIELD(c, MyPanel);
  ZEPH_FIELD(c, MyPanel_syoki_N);
  ZEPH_FIELD(c, MyPanel_N);
  ZEPH_FIELD(c, Kabe_N);
  ZEPH_FIELD(c, Kabe_Pfb);
  ZEPH_FIELD(c, Parts);
  ZEPH_FIELD(c, Box_N);
  ZEPH_FIELD(c, Box_Pfb);
  ZEPH_FIELD(c, Seikai_N);
  ZEPH_FIELD(c, Seikai_Pfb);
  ZEPH_FIELD(c, openZumiCheck);
  ZEPH_FIELD(c, Btn_OK);
  ZEPH_METHOD(c, OnClick_Btn_U);
  ZEPH_METHOD(c, OnClick_Btn_L);
  ZEPH_METHOD(c, OnClick_Btn_R);
  ZEPH_METHOD(c, OnClick_Btn_D);
  ZEPH_METHOD(c, OnClick_Btn_Reset);
  ZEPH_METHOD(c, AnswerCheck);
}

// Inside this class tPassWsouko_Base is the object reference and hides the panel class of that
// name; the lookup by type happens in glide(), outside the class.
void tPassWsouko_Box::update() { glide(object(), tPassWsouko_Base, GoN, engine().clock().deltaTime()); }

void tPassWsouko_Box::describe(engine::ClassBuilder<tPassWsouko_Box>& c) {
  ZEPH_FIELD(c, N);
  ZEPH_FIELD(c, tPassWsouko_Base);
  ZEPH_FIELD(c, GoN);
}

void tPassWsouko_MyObj::update() { glide(object(), tPassWsouko_Base, GoN, engine().clock().deltaTime()); }

void tPassWsouko_MyObj::describe(engine::ClassBuilder<tPassWsouko_MyObj>& c) {
  ZEPH_FIELD(c, tPassWsouko_Base);
  ZEPH_FIELD(c, N);
  ZEPH_FIELD(c, GoN);
}

}  // namespace game
