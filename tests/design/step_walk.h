#pragma once
// What a player can reach in the step graph: the rooms behind open doors and
// warps, the items lying there or revealed, and every mechanism whose needs
// hold. Steps are done only when the caller allows them; everything else (a
// tap stone, a telescope, an ordered mechanism, a mover, a combination) is
// done as soon as it can be.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/design/step_graph.h"

namespace design {

struct Progress {
  std::set<std::string> done;      // nodes worked, doors open, warps shown
  std::set<std::string> obtained;  // items ever taken
  std::set<std::string> consumed;  // items taken away again
  std::set<std::string> rooms;     // rooms reached

  bool holds(const std::string& item) const { return obtained.contains(item) && !consumed.contains(item); }
};

// Counting consumption follows one player; ignoring it asks what any player
// could reach at all, whatever the order of the steps.
enum class Consumption { Counted, Ignored };

using StepFilter = std::function<bool(const Node&)>;

// Does everything reachable without any step the filter refuses.
void settle(const StepGraph& graph, Progress& progress, const StepFilter& mayDo, Consumption consumption);

// What a node still lacks, in words ("item Key_A", "room A1"); empty when it can be worked.
std::vector<std::string> lacking(const Progress& progress, const Node& node);

// Works one node: done, its items given, its consumed items taken away.
void work(const Node& node, Progress& progress, Consumption consumption);

// The checks of the design, each a list of problems in words.

// Whenever step i is the first unfinished one, everything it needs is there.
std::vector<std::string> hintOrderProblems(const StepGraph& graph);
// No step needs an item after a step (or a combination) has used it up.
std::vector<std::string> consumptionProblems(const StepGraph& graph);
// The steps without which the last mechanism can still be reached.
std::vector<int> stepsTheFinaleSkips(const StepGraph& graph);
// Every room is reached before the first step that is worked in it or reads from it.
std::vector<std::string> roomProblems(const StepGraph& graph);

}  // namespace design
