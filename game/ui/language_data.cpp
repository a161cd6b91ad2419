/*
 * Holds the game's two-language texts, turns the stored language number into a choice of text, and
 * checks the hint tables of a scene. Readers go from readLanguage() through pickText() or
 * fillText(), and chooseLanguage() writes the number they read. The constructor copies the hints
 * from kHintTexts into two lists that share one index. checkHintTables() then visits the tables in
 * a scene, splits each hint into lines and reports separators that are absent, repeated or out of
 * order.
 */
#include "game/ui/language_data.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_source.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text_label.h"
#include "game/flow/progress_store.h"
#include "game/ui/language_data_hints.h"

namespace game {

// The numbers must match those chooseLanguage() writes: 0 for Japanese and 1 for English.
Language readLanguage(const engine::PreferenceStore& store) {
  switch (store.getInt(progress::kLanguage)) {
    case 0: return Language::Japanese;
    case 1: return Language::English;
    default: return Language::Foreign;
  }
}

// Returns the address of one of the caller's strings, so do not pass temporaries if the result is
// kept beyond the call expression.
const std::string* pickText(Language language, const std::string& jp, const std::string& en) {
  switch (language) {
    case Language::Japanese: return &jp;
    case Language::English: return &en;
    case Language::Foreign: break;
  }
  return nullptr;
}

bool fillText(engine::TextLabel* label, Language language, const std::string& jp, const std::string& en) {
  const std::string* text = pickText(language, jp, en);
  if (!label || !text) return false;
  label->text = *text;
  return true;
}

void tintCurrentLanguage(engine::TextLabel* jp, engine::TextLabel* en, Language language) {
  // Foreign picks no label, so the null test below also covers it.
  engine::TextLabel* current = language == Language::Japanese ? jp : language == Language::English ? en : nullptr;
  if (current) current->color = kChoiceRed;
}

void chooseLanguage(engine::PreferenceStore& store, Language chosen, engine::TextLabel* jp, engine::TextLabel* en) {
  // Everything but English is stored as 0, so this function cannot write a foreign value.
  const bool english = chosen == Language::English;
  store.setInt(progress::kLanguage, english ? 1 : 0);
  // The store is written and flushed before the labels are touched, so the choice is saved even
  // when both labels are null.
  store.flush();
  engine::TextLabel* picked = english ? en : jp;
  engine::TextLabel* other = english ? jp : en;
  if (picked) picked->color = kChoiceRed;
  if (other) other->color = kChoiceGrey;
}

Language_Data::Language_Data()
    : TextKakunin_Jp("前回までのデータは消えますが\n本当にOK？"),
      TextKakunin_En("Previous data will be deleted,\n are you sure?"),
      TextTitle_Jp("ゼフタラ"),
      TextTitle_En("Zephtara"),
      TextTitleSab_Jp("脱出ゲーム"),
      TextTitleSab_En("Escape Game"),
      TextHowToDai_Jp("== 操作方法 =="),
      TextHowToDai_En("== How to play =="),
      TextHowTo1_Jp("気になる所をタップして下さい。\nズームしたり、アイテムを\n手に入れたりします。"),
      TextHowTo1_En("Please tap \nthe area of interest.\nYou can zoom in \nor obtain items."),
      TextHowTo2_Jp(
          "アイテムを１回タップすることで\nセレクト状態になります。\nその状態で使用したい箇所を\nタップして下さい。"),
      TextHowTo2_En(
          "Tapping an item once \nwill select it.\nWhen an item is selected, \ntap the place \non which you wish to "
          "use it."),
      TextHowTo3_Jp(
          "アイテムを２回タップすることで\n拡大することが出来ます。\n別のアイテムと合成する時は\nその状態で他のアイテム"
          "を\nタップして下さい。"),
      TextHowTo3_En(
          "Tapping an item twice \nwill zoom in on it.\nWhen you want to combine it \nwith another item, \ntap the "
          "other item in that state."),
      TextHint_Jp("ヒント"),
      TextHint_En("Hint"),
      TextToStart_Jp("メインメニューへ"),
      TextToStart_En("To MainMenu"),
      TextLanguage_Jp("言語"),
      TextLanguage_En("Language"),
      TextMoveSpeed_Jp("移動スピード"),
      TextMoveSpeed_En("Move Speed"),
      TextVibrate_Jp("バイブレーション"),
      TextVibrate_En("Vibration"),
      TextKakunin3_Jp("ゲームを中断して\nメインメニューへ戻りますか？"),
      TextKakunin3_En("Would you like to\n pause the game\n and return to the main-menu?"),
      TextKakunin2_Jp("短い動画を視聴して\nヒントを見ますか？"),
      TextKakunin2_En("Would you like to watch\n a short video for a hint?"),
      TextKakunin21_Jp("※ 読み込みに失敗しました。\nネット環境を確認して下さい。"),
      TextKakunin21_En("※ Failed to read. Please check\n your internet environment."),
      TextKakunin22_Jp("※ 途中で中断されました。"),
      TextKakunin22_En("※ It was interrupted midway."),
      TextKakunin23_Jp("※ 再読み込みします。\n少し待って再視聴して下さい。"),
      TextKakunin23_En("※ Reload. Please wait a moment\n and watch it again.") {
  NextHints_Jp.reserve(kHintTexts.size());
  NextHints_En.reserve(kHintTexts.size());
  // Both lists grow in the same pass, so index i names the same hint in either language.
  for (const HintText& hint : kHintTexts) {
    NextHints_Jp.emplace_back(hint.jp);
    NextHints_En.emplace_back(hint.en);
  }
}

// A new text needs its member, its default in the constructor and its line here.
void Language_Data::describe(engine::ClassBuilder<Language_Data>& c) {
  ZEPH_FIELD(c, TextKakunin_Jp);
  ZEPH_FIELD(c, TextKakunin_En);
  ZEPH_FIELD(c, TextTitle_Jp);
  ZEPH_FIELD(c, TextTitle_En);
  ZEPH_FIELD(c, TextTitleSab_Jp);
  ZEPH_FIELD(c, TextTitleSab_En);
  ZEPH_FIELD(c, TextHowToDai_Jp);
  ZEPH_FIELD(c, TextHowToDai_En);
  ZEPH_FIELD(c, TextHowTo1_Jp);
  ZEPH_FIELD(c, TextHowTo1_En);
  ZEPH_FIELD(c, TextHowTo2_Jp);
  ZEPH_FIELD(c, TextHowTo2_En);
  ZEPH_FIELD(c, TextHowTo3_Jp);
  ZEPH_FIELD(c, TextHowTo3_En);
  ZEPH_FIELD(c, TextHint_Jp);
  ZEPH_FIELD(c, TextHint_En);
  ZEPH_FIELD(c, TextToStart_Jp);
  ZEPH_FIELD(c, TextToStart_En);
  ZEPH_FIELD(c, TextLanguage_Jp);
  ZEPH_FIELD(c, TextLanguage_En);
  ZEPH_FIELD(c, TextMoveSpeed_Jp);
  ZEPH_FIELD(c, TextMoveSpeed_En);
  ZEPH_FIELD(c, TextVibrate_Jp);
  ZEPH_FIELD(c, TextVibrate_En);
  ZEPH_FIELD(c, TextKakunin3_Jp);
  ZEPH_FIELD(c, TextKakunin3_En);
  ZEPH_FIELD(c, TextKakunin2_Jp);
  ZEPH_FIELD(c, TextKakunin2_En);
  ZEPH_FIELD(c, TextKakunin21_Jp);
  ZEPH_FIELD(c, TextKakunin21_En);
  ZEPH_FIELD(c, TextKakunin22_Jp);
  ZEPH_FIELD(c, TextKakunin22_En);
  ZEPH_FIELD(c, TextKakunin23_Jp);
  ZEPH_FIELD(c, TextKakunin23_En);
  ZEPH_FIELD(c, NextHints_Jp);
  ZEPH_FIELD(c, NextHints_En);
}

namespace {

// The two coloured lines that part a hint's three blocks.
constexpr std::string_view kPlusLine = "<size=80><color=#ff7f50>＋</color></size>";
// Lines are compared whole with these strings, so a different size or colour, or one trailing
// space, makes a separator count as absent.
constexpr std::string_view kArrowLine = "<size=80><color=#ff7f50>↓</color></size>";

// Ties the message to the file and line the object was read from, so the report leads to the scene
// data and not to this code.
void report(const engine::Object& o, std::vector<engine::SceneProblem>& problems, std::string message) {
  problems.push_back({o.source().file, o.source().line, std::move(message)});
}

// Tests one language's list on its own, so a hint left out of only one language is reported under
// that field.
void checkCount(const engine::Object& o, const std::vector<std::string>& hints, const char* field,
                std::vector<engine::SceneProblem>& problems) {
  if (static_cast<int>(hints.size()) == kHintCount) return;
  report(
      o, problems,
      std::string(field) + " holds " + std::to_string(hints.size()) + " hint texts, not " + std::to_string(kHintCount));
}

// Where each separator stands as a line of its own, by line index.
struct Separators {
  // Line indices count from 0 and are stored in ascending order, so front() is the first
  // occurrence.
  std::vector<int> plus, arrow;
};

// Walks the hint line by line. For the first Japanese hint of kHintTexts, plus becomes {2} and
// arrow {5}. An empty hint counts as one empty line and yields two empty lists.
Separators findSeparators(std::string_view hint) {
  Separators found;
  int index = 0;
  for (std::size_t start = 0; start <= hint.size(); ++index) {
    // On the last line find() returns npos, which min() cuts down to the hint's size. start then
    // becomes size + 1 and ends the loop.
    const std::size_t end = std::min(hint.find('\n', start), hint.size());
    const std::string_view line = hint.substr(start, end - start);
    if (line == kPlusLine) found.plus.push_back(index);
    if (line == kArrowLine) found.arrow.push_back(index);
    start = end + 1;
  }
  return found;
}

// What is wrong with one hint: each separator once on a line of its own, ＋ before ↓.
std::vector<std::string> layoutProblems(std::string_view hint) {
  const Separators lines = findSeparators(hint);
  std::vector<std::string> found;
  for (const auto& [at, symbol] : {std::pair{&lines.plus, "＋"}, std::pair{&lines.arrow, "↓"}}) {
    if (at->empty()) found.push_back(std::string("lacks its \"") + symbol + "\" separator line");
    if (at->size() > 1) found.push_back(std::string("holds its \"") + symbol + "\" separator line more than once");
  }
  // Both lists must be tested first, since front() on an empty vector is undefined. With repeated
  // separators only the first of each kind is compared.
  if (!lines.plus.empty() && !lines.arrow.empty() && lines.arrow.front() < lines.plus.front())
    found.push_back("holds its \"↓\" separator line before its \"＋\" line");
  return found;
}

void checkHints(const engine::Object& o, const std::vector<std::string>& hints, const char* field,
                std::vector<engine::SceneProblem>& problems) {
  // A wrong count does not stop the check; the hints that are there are still examined one by one.
  checkCount(o, hints, field, problems);
  for (std::size_t i = 0; i < hints.size(); ++i)
    for (const std::string& problem : layoutProblems(hints[i]))
      report(o, problems, std::string(field) + "[" + std::to_string(i) + "] " + problem);
}

}  // namespace

// Gives null both for an empty carrier and for an object without a Language_Data, so callers need
// a single test.
const Language_Data* textTable(const engine::ObjectRef& carrier) {
  return carrier ? carrier->getComponent<Language_Data>() : nullptr;
}

// Adds to problems and keeps what is already in it. It reads the lists as they stand on the
// scene's objects, not kHintTexts, and a scene without a table adds nothing.
void checkHintTables(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  scene.forEachObject([&](engine::Object& o) {
    const Language_Data* table = o.getComponent<Language_Data>();
    if (!table) return;
    checkHints(o, table->NextHints_Jp, "NextHints_Jp", problems);
    checkHints(o, table->NextHints_En, "NextHints_En", problems);
  });
}

}  // namespace game
