#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/HeadlessDriver.h"
#include "app/StateDump.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/StoredKeys.h"

namespace chalkbloom {
namespace {

bool ParseInt(const std::string& text, int& out) {
  // from_chars skips no leading blanks and takes no plus sign. The end check rejects trailing
  // characters, so 12x fails, and a number too large for int fails through ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also reads inf and nan, which would pass the other two tests, so they are ruled out
  // here.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The longest stretch one `wait` or `frames` line may run: a day of game time. Far longer than any
// scene needs, and it keeps a slip such as `wait 2147483647` (some eighteen minutes of real time) from
// looking like a hung run.
constexpr double kLongestWaitSeconds = 86400;
constexpr int kMostFrames =
    static_cast<int>(kLongestWaitSeconds / engine::HeadlessRunner::kFrameSeconds + 0.5);

// The text a widget shows: a text component, or the text of an input field.
const std::string* ShownText(const engine::Node& node) {
  // Text is looked up first, so a node holding both components reports its Text.
  if (auto* text = node.GetComponent<engine::Text>()) return &text->GetText();
  if (auto* input = node.GetComponent<engine::InputField>()) return &input->GetText();
  return nullptr;
}

// A script that sets a key the game declares as another kind would leave a value the game reads as its
// default; the line is refused instead, naming the declared kind. Keys the game does not declare (a test
// screen's own) are set as written.
std::optional<std::string> KindProblem(const std::string& key, const std::string& kind) {
  const game::keys::Declaration* declaration = game::keys::FindDeclaration(key);
  if (declaration == nullptr || declaration->kept != game::keys::Kept::Plain) return std::nullopt;
  const std::string_view declared = game::keys::ValueKindName(declaration->kind);
  if (declared == kind) return std::nullopt;
  return "the preference " + std::string("\"") + key + "\" is declared as " + std::string(declared) +
         ", not " + kind;
}

}  // namespace

ScriptRunner::ScriptRunner(Session& session, ScriptDriver& driver, IGameBridge* game)
    : session_(session), driver_(driver), game_(game) {}

// Members are initialised in the order they are declared, so ownDriver_ has to stay declared
// before driver_, which is bound to the object it owns.
ScriptRunner::ScriptRunner(Session& session, engine::HeadlessPlatform& platform, IGameBridge* game)
    : session_(session),
      ownDriver_(std::make_unique<HeadlessDriver>(session.Engine(), platform)),
      driver_(*ownDriver_),
      game_(game) {}

void ScriptRunner::Settle() {
  // The count is taken before the frame, so a load during that frame shows as a difference. If it
  // goes from 4 to 5, a second frame runs; if it is still 5 after that, the loop ends. The guard
  // caps a chain of screens that keep loading one another at 17 frames in all.
  long loads = session_.Engine().SceneLoadCount();
  driver_.Frame();
  // A screen whose Start loads another screen at once settles on the last one.
  for (int guard = 0; guard < 16 && session_.Engine().SceneLoadCount() != loads; ++guard) {
    loads = session_.Engine().SceneLoadCount();
    driver_.Frame();
  }
}

// Returns false in every case, so a command can store its message and give up in one statement.
bool ScriptRunner::Fail(const std::string& message) {
  error_ = "line " + std::to_string(lineNumber_) + ": " + message;
  return false;
}

bool ScriptRunner::Run(std::istream& script) {
  std::string text;
  int number = 0;
  while (std::getline(script, text)) {
    ++number;
    // Set before parsing because a malformed line never reaches RunLine, which sets the number
    // again for callers that use it directly.
    lineNumber_ = number;
    std::string parseError;
    std::optional<ScriptLine> line = ParseScriptLine(text, number, parseError);
    // The error is tested before the line, since a blank or comment line gives no value either but
    // is simply skipped.
    if (!parseError.empty()) return Fail(parseError);
    if (line && !RunLine(*line)) return false;
    // Tested after each line, the last one included, so closing the window fails even a script
    // whose commands all passed.
    if (driver_.Closed()) return Fail("the window was closed");
  }
  return true;
}

bool ScriptRunner::RunLine(const ScriptLine& line) {
  const bool ran = RunCommand(line);
  // A draw that met a value pinned to another draw happened during this line; it is the cause of
  // whatever else went wrong, so it is the error reported.
  if (const std::optional<engine::DrawMismatch> mismatch = session_.Engine().Rng().TakeMismatch()) {
    return Fail(mismatch->Message());
  }
  return ran;
}

bool ScriptRunner::Finish() {
  for (const engine::ScriptedValue& value : session_.Engine().Rng().Scripted()) {
    if (value.draw.empty()) continue;
    // The rng line is the one to look at: the draw it pinned never came.
    lineNumber_ = value.line;
    return Fail("the script ended before the game drew \"" + value.draw + "\" pinned here");
  }
  return true;
}

bool ScriptRunner::RunCommand(const ScriptLine& line) {
  lineNumber_ = line.number;
  const auto& a = line.args;
  const std::string& command = a[0];
  auto needs = [&](size_t count, const char* usage) {
    if (a.size() == count) return true;
    Fail(std::string("usage: ") + usage);
    return false;
  };
  engine::Engine& engine = session_.Engine();

  if (command == "wait") {
    double seconds = 0;
    if (!needs(2, "wait SECONDS")) return false;
    if (!ParseDouble(a[1], seconds) || seconds < 0)
      return Fail("wait needs a number of seconds, not " + a[1]);
    if (seconds > kLongestWaitSeconds)
      return Fail("wait is at most 86400 seconds (a day of game time), not " + a[1]);
    driver_.Advance(seconds);
    return true;
  }
  if (command == "frames") {
    int frames = 0;
    if (!needs(2, "frames N")) return false;
    if (!ParseInt(a[1], frames) || frames < 0) return Fail("frames needs a whole number, not " + a[1]);
    if (frames > kMostFrames) return Fail("frames is at most 5184000 (a day of game time), not " + a[1]);
    driver_.Frames(frames);
    return true;
  }
  if (command == "press") return needs(2, "press NAME") && Press(line);
  if (command == "type") return needs(3, "type NAME \"TEXT\"") && Type(line);
  if (command == "keys") return needs(3, "keys NAME \"TEXT\"") && Keys(line, false);
  if (command == "compose") return needs(3, "compose NAME \"TEXT\"") && Keys(line, true);
  if (command == "back") {
    if (!needs(1, "back")) return false;
    driver_.PushBack();
    Settle();
    return true;
  }
  if (command == "load") {
    if (!needs(2, "load SCREEN")) return false;
    int index = 0;
    bool known = ParseInt(a[1], index) ? engine.LoadScene(index) : engine.LoadScene(a[1]);
    if (!known) return Fail("no screen " + Quoted(a[1]) + " is registered");
    Settle();
    return true;
  }
  if (command == "expect") return Expect(line);
  if (command == "set" || command == "delete") return Set(line);
  if (command == "rng") return Rng(line);
  if (command == "call") return ForGame(line, true);
  if (command == "dump") return needs(2, "dump FILE") && Dump(line);
  if (command == "screenshot") return needs(2, "screenshot FILE") && Screenshot(line);
  return Fail("unknown command " + Quoted(command));
}

bool ScriptRunner::Press(const ScriptLine& line) {
  const std::string& name = line.args[1];
  // A screen loaded at the end of the last frame starts before a press reaches it, as in a frame.
  session_.Engine().RunStarts();
  std::vector<engine::Button*> found = session_.Ui().FindButtons(name);
  std::vector<engine::Button*> active;
  for (engine::Button* b : found) {
    if (b->GetNode().ActiveInHierarchy()) active.push_back(b);
  }
  if (found.empty()) return Fail("no button " + Quoted(name));
  if (active.empty()) return Fail("button " + Quoted(name) + " is hidden");
  if (active.size() > 1) {
    std::string paths;
    for (engine::Button* b : active) paths += " " + b->GetNode().Path();
    return Fail("more than one button matches " + Quoted(name) + ":" + paths);
  }
  if (!active[0]->IsInteractable()) return Fail("button " + Quoted(name) + " is not interactable");
  active[0]->Click();
  Settle();
  return true;
}

engine::InputField* ScriptRunner::FindInput(const std::string& name) {
  // As with a press: a screen loaded in the last frame has started before the script reaches it.
  session_.Engine().RunStarts();
  engine::InputField* target = nullptr;
  int matches = 0;
  for (engine::Node* node : session_.Ui().FindNodes(name)) {
    auto* input = node->GetComponent<engine::InputField>();
    if (input && node->ActiveInHierarchy()) {
      target = input;
      ++matches;
    }
  }
  if (matches == 0) Fail("no visible input " + Quoted(name));
  if (matches > 1) Fail("more than one input matches " + Quoted(name));
  return matches == 1 ? target : nullptr;
}

bool ScriptRunner::Type(const ScriptLine& line) {
  engine::InputField* target = FindInput(line.args[1]);
  if (target == nullptr) return false;
  target->SetTextAndSubmit(line.args[2]);
  Settle();
  return true;
}

bool ScriptRunner::Keys(const ScriptLine& line, bool composing) {
  engine::InputField* target = FindInput(line.args[1]);
  if (target == nullptr) return false;
  // The field gets the focus as a tap would, then the text arrives as the IME sends it: committed one
  // character at a time, or as the syllable still being composed.
  session_.Ui().Focus(target);
  const std::string& text = line.args[2];
  if (composing) {
    target->OnComposition(text);
  } else {
    for (size_t index = 0, count = engine::CodePointCount(text); index < count; ++index) {
      target->OnTextInput(engine::CodePointAt(text, index));
    }
  }
  Settle();
  return true;
}

bool ScriptRunner::Expect(const ScriptLine& line) {
  const auto& a = line.args;
  engine::Engine& engine = session_.Engine();
  if (a.size() == 3 && a[1] == "screen") {
    if (engine.ActiveSceneName() == a[2]) return true;
    return Fail("expected screen " + Quoted(a[2]) + ", the screen is " + Quoted(engine.ActiveSceneName()));
  }
  if (a.size() == 3 && (a[1] == "visible" || a[1] == "hidden")) {
    std::vector<engine::Node*> nodes = session_.Ui().FindNodes(a[2]);
    bool anyVisible = false;
    for (engine::Node* node : nodes) anyVisible = anyVisible || node->ActiveInHierarchy();
    // With several matches, `visible` needs just one of them active, while `hidden` needs none.
    // `hidden` therefore also holds when no widget has the name.
    if (a[1] == "visible" && !anyVisible) {
      return Fail(nodes.empty() ? "no widget " + Quoted(a[2]) : "widget " + Quoted(a[2]) + " is hidden");
    }
    if (a[1] == "hidden" && anyVisible) return Fail("widget " + Quoted(a[2]) + " is visible");
    return true;
  }
  if (a.size() == 4 && a[1] == "text") {
    std::vector<const std::string*> shown;
    for (engine::Node* node : session_.Ui().FindNodes(a[2])) {
      const std::string* text = ShownText(*node);
      if (text && node->ActiveInHierarchy()) shown.push_back(text);
    }
    if (shown.empty()) return Fail("no visible text widget " + Quoted(a[2]));
    if (shown.size() > 1) return Fail("more than one visible text widget matches " + Quoted(a[2]));
    // The expected text may be written with or without the rich-text tags.
    if (*shown[0] == a[3] || engine::StripRichText(*shown[0]) == a[3]) return true;
    return Fail("text of " + Quoted(a[2]) + " is " + Quoted(*shown[0]) + ", expected " + Quoted(a[3]));
  }
  if (a.size() == 5 && a[1] == "pref" && a[2] == "int") {
    int expected = 0;
    if (!ParseInt(a[4], expected)) return Fail("not an int: " + a[4]);
    // An absent key fails here, which tells a missing preference apart from one with a wrong
    // value.
    if (!session_.Preferences().HasKey(a[3])) return Fail("no preference " + Quoted(a[3]));
    const int value = session_.Preferences().GetInt(a[3]);
    if (value == expected) return true;
    return Fail("preference " + Quoted(a[3]) + " is " + std::to_string(value) + ", expected " + a[4]);
  }
  if (a.size() == 4 && a[1] == "para") {
    // The parameter table as the dump shows it, so a script checks exactly what a dump would report.
    nlohmann::json dump;
    // With no bridge, dump stays a null JSON value. contains is false on null, so the check below
    // reports the missing store before anything is indexed.
    if (game_ != nullptr) game_->Dump(dump);
    int index = 0;
    int expected = 0;
    if (!ParseInt(a[2], index) || !ParseInt(a[3], expected)) return Fail("usage: expect para INDEX VALUE");
    if (!dump.contains("para")) return Fail("expect para needs the game-data store");
    if (index < 0 || static_cast<size_t>(index) >= dump["para"].size()) return Fail("no parameter " + a[2]);
    const int value = dump["para"][static_cast<size_t>(index)].get<int>();
    if (value == expected) return true;
    return Fail("parameter " + a[2] + " is " + std::to_string(value) + ", expected " + a[3]);
  }
  return Fail(
      "usage: expect screen SCREEN | expect text NAME \"TEXT\" | expect visible NAME | expect hidden NAME | "
      "expect pref int KEY V | expect para INDEX V");
}

bool ScriptRunner::Set(const ScriptLine& line) {
  const auto& a = line.args;
  engine::Preferences& prefs = session_.Preferences();
  if (a[0] == "delete") {
    if (a.size() != 3 || a[1] != "pref") return Fail("usage: delete pref KEY");
    prefs.DeleteKey(a[2]);
    return true;
  }
  if (a.size() >= 2 && a[1] == "pref") {
    if (a.size() != 5) return Fail("usage: set pref int|float|string KEY VALUE");
    if (const std::optional<std::string> problem = KindProblem(a[3], a[2])) return Fail(*problem);
    if (a[2] == "int") {
      int v = 0;
      if (!ParseInt(a[4], v)) return Fail("not an int: " + a[4]);
      prefs.SetInt(a[3], v);
    } else if (a[2] == "float") {
      double v = 0;
      if (!ParseDouble(a[4], v)) return Fail("not a float: " + a[4]);
      prefs.SetFloat(a[3], static_cast<float>(v));
    } else if (a[2] == "string") {
      prefs.SetString(a[3], a[4]);
    } else {
      return Fail("a preference is int, float or string, not " + a[2]);
    }
    return true;
  }
  if (a.size() >= 2 && a[1] == "secure") {
    if (a.size() != 5) return Fail("usage: set secure int|string KEY VALUE");
    engine::SaveSettings settings = session_.SecurePreferenceSettings();
    bool saved = false;
    if (a[2] == "int") {
      int v = 0;
      if (!ParseInt(a[4], v)) return Fail("not an int: " + a[4]);
      saved = session_.SaveStore().Save(a[3], v, settings);
    } else if (a[2] == "string") {
      saved = session_.SaveStore().Save(a[3], a[4], settings);
    } else {
      return Fail("a secure entry is int or string, not " + a[2]);
    }
    return saved || Fail("the secure entry " + Quoted(a[3]) + " could not be written");
  }
  return ForGame(line, false);
}

bool ScriptRunner::Rng(const ScriptLine& line) {
  const auto& a = line.args;
  if (a.size() < 2) return Fail("usage: rng V1 V2 ... | rng DRAW V1 V2 ... [DRAW V ...]");
  // The whole line is read before anything is queued, so a refused line leaves the queue as it was.
  std::vector<engine::ScriptedValue> values;
  std::string draw;
  const bool named = engine::IsDrawName(a[1]);
  for (size_t i = 1; i < a.size(); ++i) {
    double v = 0;
    if (ParseDouble(a[i], v)) {
      values.push_back({draw, v, line.number});
      continue;
    }
    if (!named) return Fail("rng needs numbers, not " + a[i]);
    if (!engine::IsDrawName(a[i])) return Fail("rng needs numbers or a draw's name, not " + a[i]);
    if (!draw.empty() && (values.empty() || values.back().draw != draw)) {
      return Fail("rng " + draw + " needs at least one value");
    }
    draw = a[i];
  }
  if (values.empty() || values.back().draw != draw) return Fail("rng " + draw + " needs at least one value");
  engine::Random& random = session_.Engine().Rng();
  for (const engine::ScriptedValue& value : values) {
    if (value.draw.empty()) {
      random.Script(value.value);
    } else {
      random.Script(value.draw, value.value, value.line);
    }
  }
  return true;
}

bool ScriptRunner::ForGame(const ScriptLine& line, bool call) {
  // Availability is asked for each command, because the bridge can exist while its store does not.
  // The message names the first two words of the line, for example "set quest".
  if (!game_ || !game_->StoreAvailable()) {
    return Fail(Quoted(line.args[0] + (line.args.size() > 1 ? " " + line.args[1] : "")) +
                " needs the game-data store, which does not exist now");
  }
  std::string error;
  bool ok = call ? game_->Call(line, error) : game_->Set(line, error);
  return ok || Fail(error);
}

bool ScriptRunner::Dump(const ScriptLine& line) {
  // The buttons it lists are the ones a press would find: a screen loaded in the last frame has started.
  session_.Engine().RunStarts();
  nlohmann::json state = DumpState(session_, game_);
  if (line.args[1] == "-") {
    // One line on standard output, flushed, so a program driving the game through a pipe reads one dump
    // per request.
    std::cout << state.dump() << std::endl;
    return std::cout.good() || Fail("cannot write the dump to standard output");
  }
  std::ofstream out(line.args[1], std::ios::binary | std::ios::trunc);
  out << state.dump(2) << "\n";
  if (!out) return Fail("cannot write " + Quoted(line.args[1]));
  return true;
}

bool ScriptRunner::Screenshot(const ScriptLine& line) {
  std::string error;
  return driver_.SaveScreenshot(line.args[1], error) || Fail(error);
}

}  // namespace chalkbloom
