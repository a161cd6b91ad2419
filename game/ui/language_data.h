#pragma once
// The fixed texts of the game in Japanese and English, one table per scene,
// and the rule every label filler follows when it reads the language key:
// 1 English, 0 Japanese, any other stored value leaves the label as it is.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace engine {
class PreferenceStore;
class Scene;
class TextLabel;
struct SceneProblem;
}  // namespace engine

namespace game {

enum class Language { Japanese, English, Foreign };

// The stored choice; a missing key reads 0, so a fresh install is Japanese.
Language readLanguage(const engine::PreferenceStore& store);

// The text for language, or null for a foreign value (the caller leaves its label).
const std::string* pickText(Language language, const std::string& jp, const std::string& en);

// Fills label with the text for the stored language; a foreign value or a
// missing label changes nothing. True when the label was filled.
bool fillText(engine::TextLabel* label, Language language, const std::string& jp, const std::string& en);

// The language panels (title and settings) mark the current choice red and,
// after a language button, the other choice dark grey (50 of 255).
inline const engine::Color kChoiceRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const engine::Color kChoiceGrey{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};

// Tints the label of the current language red; a foreign value tints neither.
void tintCurrentLanguage(engine::TextLabel* jp, engine::TextLabel* en, Language language);

// A language button: writes the choice, flushes, tints it red and the other grey.
void chooseLanguage(engine::PreferenceStore& store, Language chosen, engine::TextLabel* jp, engine::TextLabel* en);

// Number of hint texts in each language: one per step of the hint list.
inline constexpr int kHintCount = 61;

class Language_Data : public engine::Component {
 public:
  Language_Data();

  std::string TextKakunin_Jp, TextKakunin_En;
  std::string TextTitle_Jp, TextTitle_En;
  std::string TextTitleSab_Jp, TextTitleSab_En;
  std::string TextHowToDai_Jp, TextHowToDai_En;
  std::string TextHowTo1_Jp, TextHowTo1_En;
  std::string TextHowTo2_Jp, TextHowTo2_En;
  std::string TextHowTo3_Jp, TextHowTo3_En;
  std::string TextHint_Jp, TextHint_En;
  std::string TextToStart_Jp, TextToStart_En;
  std::string TextLanguage_Jp, TextLanguage_En;
  std::string TextMoveSpeed_Jp, TextMoveSpeed_En;
  std::string TextVibrate_Jp, TextVibrate_En;
  std::string TextKakunin3_Jp, TextKakunin3_En;
  std::string TextKakunin2_Jp, TextKakunin2_En;
  std::string TextKakunin21_Jp, TextKakunin21_En;
  std::string TextKakunin22_Jp, TextKakunin22_En;
  std::string TextKakunin23_Jp, TextKakunin23_En;
  std::vector<std::string> NextHints_Jp;
  std::vector<std::string> NextHints_En;

  static void describe(engine::ClassBuilder<Language_Data>& c);
};

// The text table on carrier (the users' Language_Data field), or null.
const Language_Data* textTable(const engine::ObjectRef& carrier);

// Scene rule: every text table holds exactly one hint per step in each
// language, since a hint index past the end would show nothing, and every
// hint keeps its three blocks apart by the "＋" and the "↓" line, each once,
// on a line of its own and in that order, since a damaged hint would show as a jumble.
void checkHintTables(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems);

}  // namespace game
