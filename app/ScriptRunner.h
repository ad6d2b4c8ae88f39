// The script runner: plays the real screens headless from a list of commands — advance time, press a
// named button, type into an input, press back, load a screen, expect the screen or a widget's text,
// set up state, dump the whole state as JSON. The project's way to play any screen without a window and
// the harness of its scenario tests. The command set is documented in docs/script-runner.md.
#pragma once

#include <istream>
#include <string>

#include "app/GameBridge.h"
#include "app/ScriptParser.h"
#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"

namespace chalkbloom {

class ScriptRunner {
 public:
  ScriptRunner(Session& session, engine::HeadlessPlatform& platform, IGameBridge* game);

  // Runs every line; stops at the first failing one. Returns true when the script ran to its end;
  // otherwise Error() is "line N: ...".
  bool Run(std::istream& script);
  bool RunLine(const ScriptLine& line);
  const std::string& Error() const { return error_; }
  engine::HeadlessRunner& Frames() { return runner_; }
  // Runs the frame that carries out an action; when that frame loaded a screen, also the new screen's
  // first frame, so the next line meets the screen as a player would (its Start has run).
  void Settle();

 private:
  bool Fail(const std::string& message);
  bool Press(const ScriptLine& line);
  bool Type(const ScriptLine& line);
  bool Expect(const ScriptLine& line);
  bool Set(const ScriptLine& line);
  bool Dump(const ScriptLine& line);
  bool Rng(const ScriptLine& line);
  bool ForGame(const ScriptLine& line, bool call);

  Session& session_;
  engine::HeadlessPlatform& platform_;
  engine::HeadlessRunner runner_;
  IGameBridge* game_;
  int lineNumber_ = 0;
  std::string error_;
};

}  // namespace chalkbloom
