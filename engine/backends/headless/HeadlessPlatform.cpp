/*
 * Hands over queued input when polled and refuses screenshots with a logged warning.
 */
#include "engine/backends/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessRenderer::SaveScreenshot(const std::filesystem::path& file) {
  LogWarning("no screenshot of " + file.string() + ": the headless backend draws nothing");
  return false;
}

// The lambda gives audio the virtual clock through `this`, so it must not be called after the
// platform is gone.
HeadlessPlatform::HeadlessPlatform(DisplaySize display)
    : display_(display), audio_([this] { return now_; }) {}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& out) {
  for (auto& e : queued_) out.push_back(std::move(e));
  queued_.clear();
}

}  // namespace engine
