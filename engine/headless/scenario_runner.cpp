/*
 * Turns script text into checked command lists and plays each list against its own
 * ScenarioSession. runFiles() reads the files and hands them to runSources(), which lets check()
 * fill one Script per source and later gives those same Scripts to run(). Wherever a stage returns
 * false, it has already written the reason to err_, so callers need only the result.
 */
#include "engine/headless/scenario_runner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/headless/scenario_commands.h"

namespace engine::headless {

struct ScenarioRunner::Script {
  std::string file;
  std::vector<ScenarioCommand> commands;
};

namespace {

// Asks for a regular file first, so that a directory is refused before it is opened as a stream.
// An empty file counts as read, and check() then reports that it has no commands.
bool readFile(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

void printFailure(std::ostream& err, const std::string& file, int line, const ScenarioFailure& failure) {
  for (const std::string& detail : failure.details) err << detail << "\n";
  err << file << ":" << line << ": expected " << failure.expected << ", found " << failure.found << "\n";
}

}  // namespace

ScenarioRunner::ScenarioRunner(SceneSource& scenes, ScenarioSettings settings, std::ostream& out, std::ostream& err)
    : scenes_(scenes), settings_(std::move(settings)), out_(out), err_(err) {}

bool ScenarioRunner::runFiles(const std::vector<std::string>& paths) {
  std::vector<ScenarioSource> sources;
  bool readable = true;
  for (const std::string& path : paths) {
    ScenarioSource source{path, {}};
    if (!readFile(path, source.text)) {
      err_ << path << ": cannot read the script\n";
      // The loop goes on, so one call reports every unreadable file.
      readable = false;
    }
    sources.push_back(std::move(source));
  }
  return readable && runSources(sources);
}

bool ScenarioRunner::runSources(const std::vector<ScenarioSource>& sources) {
  std::vector<Script> scripts(sources.size());
  bool valid = true;
  // check() stands left of &&, so it still runs for the scripts after a failed one and their
  // errors are printed too.
  for (std::size_t i = 0; i < sources.size(); ++i) valid = check(sources[i], scripts[i]) && valid;
  if (!valid) return false;
  for (const Script& script : scripts)
    if (!run(script)) return false;
  return true;
}

bool ScenarioRunner::check(const ScenarioSource& source, Script& script) {
  // Field values are tried on a scene of their own, in an engine nobody runs.
  HeadlessServices parts = makeServices();
  Engine checker(std::move(parts.services));
  checker.log().setEcho(false);
  // Declared after the engine it refers to, so it is destroyed before it.
  Scene scratch(checker, "check");
  const ScriptText text = tokenizeScript(source.text);
  std::vector<ScriptError> errors = text.errors;
  script.file = source.file;
  script.commands = parseCommands(text, scratch, errors);
  std::stable_sort(errors.begin(), errors.end(),
                   [](const ScriptError& a, const ScriptError& b) { return a.line < b.line; });
  for (const ScriptError& e : errors) err_ << source.file << ":" << e.line << ": " << e.message << "\n";
  // An empty script would pass without testing anything: most likely the wrong file.
  if (errors.empty() && script.commands.empty()) err_ << source.file << ": no commands\n";
  return errors.empty() && !script.commands.empty();
}

bool ScenarioRunner::run(const Script& script) {
  std::vector<std::string> storeMessages;
  std::unique_ptr<PreferenceStore> store;
  // Without an opener the store stays null, and the session makes one in memory.
  if (openStore_) {
    store = openStore_(storeMessages);
    if (!store) {
      // There is no session yet whose log could take the messages, so they go to err_.
      for (const std::string& m : storeMessages) err_ << m << "\n";
      err_ << script.file << ": expected a preference store, found it could not be opened\n";
      return false;
    }
  }
  ScenarioSession session(scenes_, settings_, std::move(store), storeMessages);
  for (const ScenarioCommand& command : script.commands) {
    // The observer is told before the command runs, so it also sees the one that then fails.
    if (settings_.observer) settings_.observer->beforeCommand(session, command);
    if (std::optional<ScenarioFailure> failure = runCommand(session, command)) {
      printFailure(err_, script.file, command.line, *failure);
      return false;
    }
  }
  const long long frames = session.framesRun();
  out_ << script.file << ": passed (" << frames << (frames == 1 ? " frame" : " frames") << ")\n";
  return true;
}

}  // namespace engine::headless
