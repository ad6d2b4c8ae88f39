// Plays a script without a window: frames on the headless platform's virtual clock through the
// HeadlessRunner, which jumps over stretches in which nothing can happen. There is nothing to take a
// screenshot of. Made by the app (or a test) around the platform the session runs on.
#pragma once

#include "app/ScriptDriver.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"

namespace chalkbloom {

class HeadlessDriver final : public ScriptDriver {
 public:
  static_assert(kFrameSeconds == engine::HeadlessRunner::kFrameSeconds);

  HeadlessDriver(engine::Engine& engine, engine::HeadlessPlatform& platform)
      : platform_(platform), runner_(engine, platform) {}

  void Frame() override { runner_.Frame(); }
  void Frames(long count) override { runner_.Frames(count); }
  void Advance(double seconds) override { runner_.Advance(seconds); }
  void PushBack() override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

 private:
  engine::HeadlessPlatform& platform_;
  engine::HeadlessRunner runner_;
};

}  // namespace chalkbloom
