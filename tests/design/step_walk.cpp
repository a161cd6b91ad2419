/*
 * Walks the step graph from its start room and builds the design checks on that walk. settle
 * repeats three moves on the caller's Progress, spreading through rooms, taking and combining
 * items, and working nodes that lack nothing, until a whole pass changes nothing. The hint order
 * and room checks go through followHints, which lets settle do no step and then works the steps
 * itself, one by one. The finale check runs settle afresh for each step with that step refused.
 * The consumption check does not walk at all; it compares step numbers.
 */
#include "tests/design/step_walk.h"

#include <algorithm>
#include <map>

namespace design {

namespace {

// A named room decides alone, even for a door: one with room Hall that joins Hall and Store cannot
// be worked from Store only.
bool inRoom(const Node& node, const Progress& p) {
  if (!node.room.empty()) return p.rooms.contains(node.room);
  // A door without a step opens from either side; a warp or a mover acts anywhere.
  if (node.isDoor()) return p.rooms.contains(node.joins[0]) || p.rooms.contains(node.joins[1]);
  return true;
}

bool opensWay(const Node& node, const Progress& p) {
  return p.done.contains(node.name) && (node.isDoor() || node.isWarp());
}

// Rooms behind open doors (both ways) and shown warps (one way).
bool spreadRooms(const StepGraph& g, Progress& p) {
  // Passes repeat because a room opened late can serve a door listed earlier. With the doors B-C
  // and A-B in that order and only A reached, the first pass adds B, the second C, and the third
  // adds nothing and ends the loop.
  bool changed = false;
  for (bool again = true; again;) {
    again = false;
    for (const Node& n : g.nodes) {
      if (!opensWay(n, p)) continue;
      const bool reachesTo =
          n.isWarp() ? p.rooms.contains(n.from) : (p.rooms.contains(n.joins[0]) || p.rooms.contains(n.joins[1]));
      if (!reachesTo) continue;
      // A door offers both its rooms, and the one already reached adds nothing. Only a real
      // insertion sets again, otherwise the loop would not end.
      const std::vector<std::string> targets = n.isWarp() ? std::vector<std::string>{n.to} : n.joins;
      for (const std::string& room : targets) again |= p.rooms.insert(room).second;
    }
    changed |= again;
  }
  return changed;
}

// An item is obtained once only. One that was used up stays in obtained and is passed over, so it
// cannot be picked up from its room a second time.
bool takeAndCombine(const StepGraph& g, Progress& p, Consumption consumption) {
  bool changed = false;
  for (const Item& i : g.items) {
    if (p.obtained.contains(i.name)) continue;
    const bool lies = !i.room.empty() && p.rooms.contains(i.room);
    const bool made = !i.madeFrom.empty() && std::all_of(i.madeFrom.begin(), i.madeFrom.end(),
                                                         [&](const std::string& part) { return p.holds(part); });
    if (!lies && !made) continue;
    p.obtained.insert(i.name);
    // A counted combination uses up its parts, so a later item made from the same part fails the
    // holds test. When consumption is ignored, the parts stay available.
    if (made && consumption == Consumption::Counted) p.consumed.insert(i.madeFrom.begin(), i.madeFrom.end());
    changed = true;
  }
  return changed;
}

std::string stepName(const Node& n) { return "step " + std::to_string(n.step) + " " + n.name; }

}  // namespace

std::vector<std::string> lacking(const Progress& p, const Node& node) {
  std::vector<std::string> missing;
  // inRoom fails only for a node with a room or for a door, so joins[0] exists when room is empty.
  // For such a door either room would do; the first one stands for both in the report.
  if (!inRoom(node, p)) missing.push_back("room " + (node.room.empty() ? node.joins[0] : node.room));
  for (const std::string& i : node.needs.items)
    if (!p.holds(i)) missing.push_back("item " + i + (p.consumed.contains(i) ? " (used up)" : ""));
  for (const std::string& m : node.needs.mechanisms)
    if (!p.done.contains(m)) missing.push_back("mechanism " + m);
  for (const std::string& r : node.needs.rooms)
    if (!p.rooms.contains(r)) missing.push_back("room " + r);
  return missing;
}

// Checks nothing itself: settle calls it only after lacking came back empty, while followHints
// calls it regardless. An item given again after it was used up stays used up, because holds looks
// at both sets.
void work(const Node& node, Progress& p, Consumption consumption) {
  p.done.insert(node.name);
  p.obtained.insert(node.gives.begin(), node.gives.end());
  if (consumption == Consumption::Counted) p.consumed.insert(node.consumes.begin(), node.consumes.end());
}

// The start room is added here, so an empty Progress is enough to begin with. The loop ends
// because the sets only grow and the graph has a limited number of names to put in them.
void settle(const StepGraph& g, Progress& p, const StepFilter& mayDo, Consumption consumption) {
  p.rooms.insert(g.start);
  for (bool changed = true; changed;) {
    changed = spreadRooms(g, p);
    changed |= takeAndCombine(g, p, consumption);
    for (const Node& n : g.nodes) {
      // The filter is asked about steps only. Nodes that are no step are worked as soon as they
      // lack nothing, and what they give may free a node listed before them, hence the further
      // pass.
      if (p.done.contains(n.name) || (n.isStep() && !mayDo(n))) continue;
      if (!lacking(p, n).empty()) continue;
      work(n, p, consumption);
      changed = true;
    }
  }
}

namespace {

const StepFilter kNoStep = [](const Node&) { return false; };

// Follows the hint order, calling back with the progress before each step.
template <typename BeforeStep>
void followHints(const StepGraph& g, BeforeStep before) {
  // One Progress runs through all steps, so what is used up early is gone later. The step is
  // worked even if the callback found something lacking; later steps are then judged by their own
  // needs and not by the earlier fault.
  Progress p;
  for (const Node* step : g.steps()) {
    settle(g, p, kNoStep, Consumption::Counted);
    before(*step, p);
    work(*step, p, Consumption::Counted);
  }
}

// The items a step needs, with those of the mechanisms that are no step and
// that it waits for, all the way down.
void collectNeeds(const StepGraph& g, const Node& n, std::set<std::string>& items, std::set<std::string>& seen) {
  // Visits each node once, which also ends the descent when mechanisms wait for each other in a
  // circle.
  if (!seen.insert(n.name).second) return;
  items.insert(n.needs.items.begin(), n.needs.items.end());
  for (const std::string& m : n.needs.mechanisms)
    if (const Node* needed = g.node(m); needed && !needed->isStep()) collectNeeds(g, *needed, items, seen);
}

}  // namespace

std::vector<std::string> hintOrderProblems(const StepGraph& g) {
  std::vector<std::string> problems;
  followHints(g, [&](const Node& step, const Progress& p) {
    const std::vector<std::string> missing = lacking(p, step);
    if (missing.empty()) return;
    std::string line = stepName(step) + " is next but lacks";
    for (const std::string& m : missing) line += " " + m + ",";
    // Every part was added with a comma after it, so the last one is cut: "room Store" and "item
    // Key" end up as "lacks room Store, item Key".
    line.pop_back();
    problems.push_back(line);
  });
  return problems;
}

std::vector<std::string> consumptionProblems(const StepGraph& g) {
  std::vector<std::string> problems;
  // Where each item is taken away: the step that uses it up, or the combination it goes into.
  struct UsedUp {
    int step;
    std::string how;
  };
  std::map<std::string, UsedUp> usedUp;
  for (const Node& n : g.nodes)
    for (const std::string& i : n.consumes) {
      // Such a node carries step -1 and is still entered below, so each step that needs the item
      // is reported as well.
      if (!n.isStep()) problems.push_back("item " + i + " is used up by " + n.name + ", which is no step");
      if (!usedUp.emplace(i, UsedUp{n.step, "used up at " + stepName(n)}).second)
        problems.push_back("item " + i + " is used up twice");
    }
  // A combination has no place in the hint order. Its -1 lies below every step number, so a step
  // that needs one of the parts is reported wherever it stands.
  for (const Item& i : g.items)
    for (const std::string& part : i.madeFrom)
      if (!usedUp.emplace(part, UsedUp{-1, "combined into " + i.name}).second)
        problems.push_back("item " + part + " is used up twice");
  for (const Node* step : g.steps()) {
    std::set<std::string> items, seen;
    collectNeeds(g, *step, items, seen);
    // The comparison is strict so that a step may use up what it needs itself. A key needed and
    // used up at step 0 passes there (0 < 0 is false), but a need for it at step 1 is a problem.
    for (const std::string& i : items)
      if (const auto at = usedUp.find(i); at != usedUp.end() && at->second.step < step->step)
        problems.push_back(stepName(*step) + " needs item " + i + ", " + at->second.how);
  }
  return problems;
}

// If the last mechanism is a step itself, its own turn refuses it and so never lists it.
// Consumption is ignored, so a step is not counted as needed merely because an item ran out.
std::vector<int> stepsTheFinaleSkips(const StepGraph& g) {
  std::vector<int> skipped;
  for (const Node* left : g.steps()) {
    Progress p;
    settle(
        g, p, [&](const Node& n) { return n.name != left->name; }, Consumption::Ignored);
    if (p.done.contains(g.last)) skipped.push_back(left->step);
  }
  return skipped;
}

std::vector<std::string> roomProblems(const StepGraph& g) {
  std::map<std::string, const Node*> firstStep;
  for (const Node* step : g.steps()) {
    std::vector<std::string> rooms = step->needs.rooms;
    if (!step->room.empty()) rooms.push_back(step->room);
    // emplace keeps the entry already there, and the steps come in hint order, so each room keeps
    // its earliest step.
    for (const std::string& room : rooms) firstStep.emplace(room, step);
  }
  std::vector<std::string> problems;
  for (const std::string& room : g.rooms)
    if (!firstStep.contains(room)) problems.push_back("room " + room + " has no step");
  followHints(g, [&](const Node& step, const Progress& p) {
    // Nodes are compared by address, which works because the map and the walk take their steps
    // from the same g.
    for (const auto& [room, first] : firstStep)
      if (first == &step && !p.rooms.contains(room))
        problems.push_back("room " + room + " is still shut when its first step, " + stepName(step) + ", is next");
  });
  return problems;
}

}  // namespace design
