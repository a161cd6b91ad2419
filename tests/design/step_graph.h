#pragma once
// The game's steps as a graph, read from docs/game-steps.yaml: every lock,
// mover, door and warp with what it needs, gives and takes away. The names
// are the scene objects' names, so a check of the scenes can hold them
// against the same data.

#include <string>
#include <string_view>
#include <vector>

namespace design {

struct Needs {
  std::vector<std::string> items;       // held while it is worked
  std::vector<std::string> mechanisms;  // run before
  std::vector<std::string> rooms;       // reached before
};

struct Node {
  std::string name;
  std::string kind;
  int step = -1;  // index in the hint list; -1 for nodes that are no step
  std::string room;
  std::vector<std::string> joins;  // a door's two rooms
  std::string from, to;            // a warp's rooms
  std::string item;
  std::string fate;
  std::vector<std::string> extraItems;
  std::string reveals;
  std::vector<std::string> awaits;
  std::string blockedBy;
  // Everything that must hold: the own item, what it awaits and what blocks
  // it are merged in when the data is read.
  Needs needs;
  std::vector<std::string> gives;  // the revealed item included
  std::vector<std::string> consumes;
  int line = 0;

  bool isStep() const { return step >= 0; }
  bool isDoor() const { return !joins.empty(); }
  bool isWarp() const { return !from.empty(); }
};

struct Item {
  std::string name;
  std::string room;                   // where it lies in the open
  std::vector<std::string> madeFrom;  // the two items it is combined from
  int line = 0;
};

struct StepGraph {
  std::string start;
  std::string last;
  std::vector<std::string> mapStages;
  std::string elevatorRepair;
  std::vector<std::string> rooms;  // by room number
  std::vector<Item> items;         // those lying in the open or made by combining
  std::vector<Node> nodes;

  const Node* node(std::string_view name) const;
  const Item* item(std::string_view name) const;
  // The steps by hint index.
  std::vector<const Node*> steps() const;
  bool hasRoom(std::string_view name) const;
};

struct StepGraphFile {
  StepGraph graph;
  std::vector<std::string> errors;  // "file:line: what is wrong"
};

StepGraphFile loadStepGraph(const std::string& path);
StepGraphFile parseStepGraph(const std::string& text, const std::string& fileName);

}  // namespace design
