#pragma once
// The commands of scenario scripts: each is checked when the script is read
// (name, argument count, the form of every value, component classes and
// fields) and run later against a session.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/scenario_script.h"
#include "engine/headless/scenario_session.h"

namespace engine::headless {

struct CommandDef;
using CommandArgs = std::vector<ScriptToken>;

struct ScenarioCommand {
  const CommandDef* def = nullptr;
  int line = 0;
  CommandArgs args;
};

// Checks every line; the commands of the lines without errors, the errors of the others.
// scratch is an empty scene that field values are tried on.
std::vector<ScenarioCommand> parseCommands(const ScriptText& text, Scene& scratch, std::vector<ScriptError>& errors);

std::optional<ScenarioFailure> runCommand(ScenarioSession& session, const ScenarioCommand& command);

// "tap OBJECT", for error messages.
std::string commandUsage(const CommandDef& def);
// The names of every command, "expect" ones with their second word ("expect sound").
std::vector<std::string> allCommandNames();

}  // namespace engine::headless
