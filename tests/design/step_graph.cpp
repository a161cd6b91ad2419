/*
 * Turns the YAML text of a step graph into a StepGraph and gathers what is wrong with it as
 * readable messages. loadStepGraph reads the file and hands its text to parseStepGraph, where a
 * Reader pulls out the fields, readItem and readNode build the entries, and a Validator then
 * checks the finished graph as a whole. Reader and Validator append to the one error list of the
 * returned StepGraphFile, so a single run reports many problems at once. The graph comes back even
 * when there are errors, so the list must be looked at before the graph is relied on.
 */
#include "tests/design/step_graph.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace design {

namespace {

// A kind added here falls under the room rules of Validator::node: by default a node needs a room,
// while the tDoor_ prefix alone brings in the rules for doors.
const std::set<std::string, std::less<>> kKinds = {
    "tBox_Key_Open",   "tBox_Not_Open",    "tBox_Pass_Open",     "System_Item_Open", "System_Item_Order",
    "System_Not_Open", "System_Pass_Open", "System_Others_Open", "tDoor_Key_Open",   "tDoor_Not_Open",
    "tDoor_Pass_Open", "wSpecial_Move",    "Zoom_Telescope",     "Pharao",           "warp"};

// A misspelt optional field would otherwise read as an absent one and go unnoticed; readNode
// reports keys that are not listed here.
const std::set<std::string, std::less<>> kNodeKeys = {
    "name", "kind",        "step",    "room",   "joins",      "from",  "to",    "item",
    "fate", "extra_items", "reveals", "awaits", "blocked_by", "needs", "gives", "consumes"};

// Checked only when a fate is given; a node may leave it out.
const std::set<std::string, std::less<>> kFates = {"ON", "OFF", "RE"};

// Reads fields leniently: a value of the wrong shape is reported with its line and read as empty,
// so reading goes on to the next field. It keeps a reference to the error list, which must outlive
// it.
class Reader {
 public:
  Reader(std::string fileName, std::vector<std::string>& errors) : file_(std::move(fileName)), errors_(errors) {}

  void error(const YAML::Node& at, const std::string& message) const {
    // YAML marks count lines from 0, editors from 1.
    errors_.push_back(file_ + ":" + std::to_string(at.Mark().line + 1) + ": " + message);
  }

  std::string text(const YAML::Node& map, const char* key) const {
    const YAML::Node value = map[key];
    // An absent key is no error here and gives an empty string; whether the field was required is
    // left to the Validator. A key written with no value is a null, not absent, and is reported
    // below.
    if (!value) return {};
    if (!value.IsScalar()) {
      error(value, std::string(key) + " must be a single name");
      return {};
    }
    return value.as<std::string>();
  }

  std::vector<std::string> list(const YAML::Node& map, const char* key) const {
    const YAML::Node value = map[key];
    std::vector<std::string> names;
    if (!value) return names;
    if (!value.IsSequence()) {
      error(value, std::string(key) + " must be a list of names");
      return names;
    }
    for (const YAML::Node& entry : value) {
      // A bad entry is left out, and the names around it are kept.
      if (entry.IsScalar()) names.push_back(entry.as<std::string>());
      else error(entry, std::string(key) + " holds something that is not a name");
    }
    return names;
  }

 private:
  std::string file_;
  std::vector<std::string>& errors_;
};

// Keeps the order of first mention. Empty names are dropped, so callers can pass optional fields
// without testing them.
void appendUnique(std::vector<std::string>& to, const std::string& name) {
  if (!name.empty() && std::find(to.begin(), to.end(), name) == to.end()) to.push_back(name);
}

// Besides copying the fields, folds the special ones into the general lists, so that later checks
// need only look at needs and gives. A key that is not a scalar makes the conversion to a string
// throw, which parseStepGraph catches.
Node readNode(const Reader& r, const YAML::Node& n) {
  Node node;
  node.line = n.Mark().line + 1;
  for (const auto& entry : n)
    if (!kNodeKeys.contains(entry.first.as<std::string>()))
      r.error(entry.first, "unknown field " + entry.first.as<std::string>());
  node.name = r.text(n, "name");
  node.kind = r.text(n, "kind");
  // Text that is no integer, such as "step: two", becomes -2 instead of throwing; Validator::node
  // then reports it, being below -1.
  if (n["step"]) node.step = n["step"].as<int>(-2);
  node.room = r.text(n, "room");
  node.joins = r.list(n, "joins");
  node.from = r.text(n, "from");
  node.to = r.text(n, "to");
  node.item = r.text(n, "item");
  node.fate = r.text(n, "fate");
  node.extraItems = r.list(n, "extra_items");
  node.reveals = r.text(n, "reveals");
  node.awaits = r.list(n, "awaits");
  node.blockedBy = r.text(n, "blocked_by");
  if (const YAML::Node needs = n["needs"]) {
    if (!needs.IsMap()) r.error(needs, "needs must hold items, mechanisms and rooms");
    for (const auto& entry : needs)
      if (const std::string key = entry.first.as<std::string>();
          key != "items" && key != "mechanisms" && key != "rooms")
        r.error(entry.first, "needs holds an unknown list " + key);
    node.needs = {r.list(needs, "items"), r.list(needs, "mechanisms"), r.list(needs, "rooms")};
  }
  node.gives = r.list(n, "gives");
  node.consumes = r.list(n, "consumes");
  // Has to follow the reading of needs and gives, which assign those lists whole. With item "key"
  // and needs.items [key, lamp], the list stays [key, lamp]. Likewise a name in both reveals and
  // gives is added once, or itemSources would count two sources for it.
  appendUnique(node.needs.items, node.item);
  for (const std::string& awaited : node.awaits) appendUnique(node.needs.mechanisms, awaited);
  appendUnique(node.needs.mechanisms, node.blockedBy);
  appendUnique(node.gives, node.reveals);
  return node;
}

Item readItem(const Reader& r, const YAML::Node& n) {
  Item item;
  item.line = n.Mark().line + 1;
  for (const auto& entry : n)
    if (const std::string key = entry.first.as<std::string>(); key != "name" && key != "room" && key != "made_from")
      r.error(entry.first, "unknown field " + key);
  item.name = r.text(n, "name");
  item.room = r.text(n, "room");
  item.madeFrom = r.list(n, "made_from");
  return item;
}

// What the data says must hang together: names that exist, one source per
// item, the steps numbered without a gap.
class Validator {
 public:
  Validator(const StepGraph& g, std::string file, std::vector<std::string>& errors)
      : g_(g), file_(std::move(file)), errors_(errors) {}

  // No check stops the ones after it, so each must cope with a graph that failed an earlier one,
  // such as names that are not found.
  void run() {
    uniqueNames();
    for (const Node& n : g_.nodes) node(n);
    itemSources();
    stepNumbers();
    watchers();
  }

 private:
  void error(int line, const std::string& message) {
    errors_.push_back(file_ + ":" + std::to_string(line) + ": " + message);
  }

  // Nodes and items share one set of names, so an item may not be called what a node is called.
  // Rooms are compared only with each other.
  void uniqueNames() {
    std::set<std::string> seen;
    for (const Node& n : g_.nodes)
      if (!seen.insert(n.name).second) error(n.line, "the name " + n.name + " is used twice");
    for (const Item& i : g_.items)
      if (!seen.insert(i.name).second) error(i.line, "the name " + i.name + " is used twice");
    std::set<std::string> rooms;
    for (const std::string& room : g_.rooms)
      if (!rooms.insert(room).second) errors_.push_back(file_ + ": room " + room + " is listed twice");
  }

  void room(int line, const std::string& name, const std::string& what) {
    if (!g_.hasRoom(name)) error(line, what + " names " + (name.empty() ? "no room" : "the unknown room " + name));
  }

  void mechanism(int line, const std::string& name, const std::string& what) {
    if (!g_.node(name)) error(line, what + " names the unknown node " + name);
  }

  void item(int line, const std::string& name, const std::string& what) {
    if (!isItem(name)) error(line, what + " names the unknown item " + name);
  }

  // An item that some node gives exists even without an entry of its own in the items list.
  bool isItem(const std::string& name) const {
    if (g_.item(name)) return true;
    return std::any_of(g_.nodes.begin(), g_.nodes.end(),
                       [&](const Node& n) { return std::find(n.gives.begin(), n.gives.end(), name) != n.gives.end(); });
  }

  void node(const Node& n) {
    const std::string who = n.name.empty() ? "a node" : n.name;
    if (n.name.empty()) error(n.line, "a node has no name");
    if (!kKinds.contains(n.kind)) error(n.line, who + " has the unknown kind \"" + n.kind + "\"");
    if (n.step < -1) error(n.line, who + " has a step that is not a number from 0");
    if (!n.fate.empty() && !kFates.contains(n.fate)) error(n.line, who + " has the fate \"" + n.fate + "\"");
    if (n.kind == "warp") {
      room(n.line, n.from, who + " from");
      room(n.line, n.to, who + " to");
    } else if (n.kind.starts_with("tDoor_")) {
      if (n.joins.size() != 2) error(n.line, who + " must join two rooms");
      for (const std::string& r : n.joins) room(n.line, r, who + " joins");
      // A door's place is told by the two rooms it joins; only a door that is a step must also say
      // in which room it is used.
      if (n.isStep()) room(n.line, n.room, who);
    } else if (n.kind != "wSpecial_Move" && n.kind != "Pharao") {
      room(n.line, n.room, who);
    }
    for (const std::string& i : n.needs.items) item(n.line, i, who + " needs");
    for (const std::string& i : n.extraItems) item(n.line, i, who + " takes");
    for (const std::string& i : n.consumes) item(n.line, i, who + " consumes");
    for (const std::string& m : n.needs.mechanisms) mechanism(n.line, m, who + " needs");
    for (const std::string& r : n.needs.rooms) room(n.line, r, who + " needs");
  }

  void itemSources() {
    std::map<std::string, int> revealed;
    for (const Node& n : g_.nodes)
      for (const std::string& i : n.gives) ++revealed[i];
    for (const Item& i : g_.items) {
      // Each way of getting the item counts one, and each node that gives it one more. An item
      // lying in a room and also revealed by one node has 1 + 0 + 1 = 2 sources and is reported;
      // one with no source at all has 0 and is reported too.
      const int sources = (i.room.empty() ? 0 : 1) + (i.madeFrom.empty() ? 0 : 1) + revealed[i.name];
      if (sources != 1)
        error(i.line, "item " + i.name + " must lie in a room, be made from two items or be revealed: it has " +
                          std::to_string(sources) + " sources");
      if (!i.room.empty()) room(i.line, i.room, "item " + i.name);
      if (!i.madeFrom.empty() && i.madeFrom.size() != 2) error(i.line, "item " + i.name + " is made from two items");
      for (const std::string& part : i.madeFrom) item(i.line, part, "item " + i.name + " is made from");
    }
    // Listed items were already counted above, so only those known solely through gives are left
    // to check.
    for (const auto& [name, count] : revealed)
      if (count > 1 && !g_.item(name))
        errors_.push_back(file_ + ": item " + name + " is revealed by more than one node");
  }

  void stepNumbers() {
    // The map sorts the steps by number, and emplace keeps the first node of a repeated number.
    std::map<int, const Node*> byIndex;
    for (const Node& n : g_.nodes)
      if (n.isStep() && !byIndex.emplace(n.step, &n).second)
        error(n.line, "step " + std::to_string(n.step) + " is given twice");
    int expected = 0;
    for (const auto& [index, n] : byIndex) {
      if (index != expected) error(n->line, "step " + std::to_string(expected) + " is missing");
      // Goes on from the number found, so a gap is reported once, by its first missing number: for
      // 0, 1, 4, 5 the error at 4 names step 2, and 5 passes.
      expected = index + 1;
    }
  }

  void itemMechanism(const std::string& name, const std::string& what) {
    const Node* n = g_.node(name);
    if (!n || n->kind != "System_Item_Open")
      errors_.push_back(file_ + ": " + what + " must name an item mechanism, not \"" + name + "\"");
  }

  // These names are kept without their lines, so the messages carry only the file. start and last
  // are required, since an empty name is not found; elevator_repair may be left out.
  void watchers() {
    if (!g_.hasRoom(g_.start)) errors_.push_back(file_ + ": start names no room of the list");
    itemMechanism(g_.last, "last");
    // An unknown name was just reported by itemMechanism and is not reported again.
    if (const Node* n = g_.node(g_.last); n && !n->isStep()) errors_.push_back(file_ + ": last must be a step");
    for (const std::string& stage : g_.mapStages) itemMechanism(stage, "map_stages");
    if (!g_.elevatorRepair.empty()) itemMechanism(g_.elevatorRepair, "elevator_repair");
  }

  const StepGraph& g_;
  std::string file_;
  std::vector<std::string>& errors_;
};

}  // namespace

// Returns the first match, or null. The pointer leads into the nodes vector, so it is invalid once
// that vector reallocates or is destroyed; the same holds for item() and steps().
const Node* StepGraph::node(std::string_view name) const {
  const auto it = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == name; });
  return it == nodes.end() ? nullptr : &*it;
}

const Item* StepGraph::item(std::string_view name) const {
  const auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.name == name; });
  return it == items.end() ? nullptr : &*it;
}

std::vector<const Node*> StepGraph::steps() const {
  std::vector<const Node*> found;
  for (const Node& n : nodes)
    if (n.isStep()) found.push_back(&n);
  // Nodes sharing a step number come out in no fixed order; the Validator reports such graphs.
  std::sort(found.begin(), found.end(), [](const Node* a, const Node* b) { return a->step < b->step; });
  return found;
}

bool StepGraph::hasRoom(std::string_view name) const {
  return std::find(rooms.begin(), rooms.end(), name) != rooms.end();
}

StepGraphFile parseStepGraph(const std::string& text, const std::string& fileName) {
  StepGraphFile file;
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    file.errors.push_back(fileName + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    return file;
  }
  // Empty text loads as a null node and ends here.
  if (!root.IsMap()) {
    file.errors.push_back(fileName + ": the step graph must be a map");
    return file;
  }
  const Reader r(fileName, file.errors);
  StepGraph& g = file.graph;
  try {
    g.start = r.text(root, "start");
    g.last = r.text(root, "last");
    g.mapStages = r.list(root, "map_stages");
    g.elevatorRepair = r.text(root, "elevator_repair");
    g.rooms = r.list(root, "rooms");
    // A missing items or nodes list is walked as an empty one.
    for (const YAML::Node& n : root["items"]) g.items.push_back(readItem(r, n));
    for (const YAML::Node& n : root["nodes"]) g.nodes.push_back(readNode(r, n));
  } catch (const YAML::Exception& e) {
    // The graph is only partly filled at this point. Validating it would report names as unknown
    // merely because their entries were not reached.
    file.errors.push_back(fileName + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    return file;
  }
  Validator(g, fileName, file.errors).run();
  return file;
}

StepGraphFile loadStepGraph(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    StepGraphFile file;
    file.errors.push_back(path + ": cannot be read");
    return file;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The path doubles as the file name that the messages begin with.
  return parseStepGraph(text.str(), path);
}

}  // namespace design
