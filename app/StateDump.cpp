#include "app/StateDump.h"

#include "app/PressableButtons.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/StoredKeys.h"

namespace chalkbloom {
namespace {

void CollectTexts(const engine::Node& node, nlohmann::json& out) {
  for (const auto& child : node.Children()) {
    // Skipping comes before the recursion, so an inactive or destroyed node hides its whole
    // subtree. ActiveSelf is enough because each ancestor below the starting node was tested on
    // the way down.
    if (!child->ActiveSelf() || child->Destroyed()) continue;
    if (auto* text = child->GetComponent<engine::Text>()) {
      // Paths are the keys, so of two nodes with the same path the later one replaces the earlier.
      out[child->Path()] = text->GetText();
    } else if (auto* input = child->GetComponent<engine::InputField>()) {
      out[child->Path()] = input->GetText();
    }
    CollectTexts(*child, out);
  }
}

nlohmann::json PreferenceJson(const engine::PreferenceValue& value) {
  switch (engine::KindOf(value)) {
    case engine::PreferenceKind::Int:
      return {{"int", std::get<int>(value)}};
    case engine::PreferenceKind::Float:
      return {{"float", std::get<float>(value)}};
    case engine::PreferenceKind::String:
      break;
  }
  return {{"string", std::get<std::string>(value)}};
}

// The registry of the game's keys and save tags: what each is, who owns it and where it is kept, so a
// dump can be read without the source at hand.
nlohmann::json DeclaredKeys() {
  using game::keys::Kept;
  using game::keys::ValueKind;
  nlohmann::json out = nlohmann::json::object();
  for (const game::keys::Declaration& d : game::keys::Declarations()) {
    nlohmann::json entry = {{"domain", d.domain},
                            {"kept", game::keys::KeptName(d.kept)},
                            {"type", game::keys::ValueKindName(d.kind)}};
    if (d.indexCount > 0) entry["indexes"] = d.indexCount;
    if (!d.file.empty()) entry["file"] = d.file;
    if (d.kept == Kept::Plain) {
      if (d.kind == ValueKind::String) {
        entry["default"] = d.fallbackText;
      } else if (d.kind == ValueKind::Int) {
        entry["default"] = static_cast<int>(d.fallback);
      } else {
        entry["default"] = d.fallback;
      }
      if (d.low && d.high) entry["range"] = {*d.low, *d.high};
    }
    out[std::string(d.name)] = std::move(entry);
  }
  return out;
}

// The random source as a script author needs it: the values still waiting in the script (with the
// draw each is pinned to) and the latest draws the game made, by name, in order. The next draw's name is
// not known before the game makes it; the latest draws show which names a press or a wait draws.
nlohmann::json DrawsJson(const engine::Random& random) {
  nlohmann::json scripted = nlohmann::json::array();
  for (const engine::ScriptedValue& value : random.Scripted()) {
    nlohmann::json entry = {{"value", value.value}, {"line", value.line}};
    if (!value.draw.empty()) entry["draw"] = value.draw;
    scripted.push_back(std::move(entry));
  }
  nlohmann::json latest = nlohmann::json::array();
  for (const engine::DrawRecord& draw : random.LatestDraws()) {
    latest.push_back({{"draw", draw.draw},
                      {"range", {draw.lo, draw.hi}},
                      {"value", draw.value},
                      {"scripted", draw.scripted}});
  }
  return {{"scripted", std::move(scripted)}, {"latest", std::move(latest)}};
}

}  // namespace

nlohmann::json DumpSaves(engine::Preferences& preferences, engine::SaveStore& saves,
                         std::string_view password) {
  nlohmann::json prefs = nlohmann::json::object();
  nlohmann::json secure = nlohmann::json::object();
  nlohmann::json undeclared = nlohmann::json::array();
  for (const auto& [key, value] : preferences.Entries()) {
    if (!game::keys::IsPreferenceKey(key)) undeclared.push_back(key);
    if (std::optional<engine::SaveValue> record = saves.PreferenceRecord(key, password)) {
      secure[key] = *record;
    } else {
      prefs[key] = PreferenceJson(value);
    }
  }
  // Entries no declaration covers: a test screen's own keys, or a key an older version left behind.
  return {{"prefs", std::move(prefs)},
          {"secure", std::move(secure)},
          {"keys", DeclaredKeys()},
          {"undeclared", std::move(undeclared)},
          {"records", saves.Dump(password)}};
}

nlohmann::json DumpState(Session& session, const IGameBridge* game) {
  nlohmann::json state;
  engine::Engine& engine = session.Engine();
  state["screen"] = engine.ActiveSceneName();

  state.update(DumpSaves(session.Preferences(), session.SaveStore(), session.GetConfig().savePassword));

  nlohmann::json texts = nlohmann::json::object();
  CollectTexts(engine.PersistentRoot(), texts);
  CollectTexts(engine.SceneRoot(), texts);
  state["texts"] = std::move(texts);
  state["buttons"] = PressableButtons(engine, session.Ui());
  state["inputs"] = TypableInputs(engine, session.Ui());
  state["quitRequested"] = engine.QuitRequested();

  nlohmann::json sources = nlohmann::json::array();
  for (const engine::AudioSourceInfo& source : session.Audio().Sources()) {
    sources.push_back({{"node", source.nodePath},
                       {"clip", source.clip},
                       {"volume", source.volume},
                       {"mute", source.mute},
                       {"playing", source.playing},
                       {"loop", source.loop},
                       {"paused", source.paused}});
  }
  state["audio"] = {{"paused", session.Audio().Paused()}, {"sources", std::move(sources)}};
  // Named "draws": "random" is the name of a save entry, spelt only in the registry of keys.
  state["draws"] = DrawsJson(engine.Rng());

  if (game && game->StoreAvailable()) game->Dump(state);
  return state;
}

}  // namespace chalkbloom
