// The script runner: plays the real screens from a list of commands — advance time, press a named
// button, type into an input, press back, load a screen, expect the screen or a widget's text, set up
// state, dump the whole state as JSON, save a screenshot. It plays through a ScriptDriver: headless (the
// harness of the scenario tests) or in a window, where each state a script reaches can be looked at.
// The command set is documented in docs/script-runner.md.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "app/GameBridge.h"
#include "app/ScriptDriver.h"
#include "app/ScriptParser.h"
#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/ui/InputField.h"

namespace chalkbloom {

class ScriptRunner {
 public:
  // Plays through `driver`, which must outlive the runner.
  ScriptRunner(Session& session, ScriptDriver& driver, IGameBridge* game);
  // Plays headless on the session's platform.
  ScriptRunner(Session& session, engine::HeadlessPlatform& platform, IGameBridge* game);

  // Runs every line; stops at the first failing one. Returns true when the script ran to its end;
  // otherwise Error() is "line N: ...". A script may be played in several pieces, one Run each.
  bool Run(std::istream& script);
  // After the last piece of a script: fails naming the rng line of a value pinned to a draw that never
  // came, which a script that ran to its end would otherwise leave unnoticed.
  bool Finish();
  bool RunLine(const ScriptLine& line);
  const std::string& Error() const { return error_; }
  // Runs the frame that carries out an action; when that frame loaded a screen, also the new screen's
  // first frame, so the next line meets the screen as a player would (its Start has run).
  void Settle();

 private:
  bool Fail(const std::string& message);
  bool RunCommand(const ScriptLine& line);
  bool Press(const ScriptLine& line);
  bool Type(const ScriptLine& line);
  // "keys" (committed text, without submitting) and "compose" (the syllable being composed).
  bool Keys(const ScriptLine& line, bool composing);
  // The one visible input named `name`; null after reporting none or several.
  engine::InputField* FindInput(const std::string& name);
  bool Expect(const ScriptLine& line);
  bool Set(const ScriptLine& line);
  bool Dump(const ScriptLine& line);
  bool Screenshot(const ScriptLine& line);
  bool Rng(const ScriptLine& line);
  bool ForGame(const ScriptLine& line, bool call);

  Session& session_;
  // The headless driver made by the second constructor; empty when the driver was given.
  std::unique_ptr<ScriptDriver> ownDriver_;
  ScriptDriver& driver_;
  IGameBridge* game_;
  int lineNumber_ = 0;
  std::string error_;
};

}  // namespace chalkbloom
