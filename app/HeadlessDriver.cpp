/*
 * Sends Back to the platform as an input event and refuses screenshots with an error that names
 * the window option.
 */
#include "app/HeadlessDriver.h"

namespace chalkbloom {

void HeadlessDriver::PushBack() {
  engine::InputEvent back;
  back.type = engine::InputType::Back;
  platform_.Push(back);
}

bool HeadlessDriver::SaveScreenshot(const std::filesystem::path&, std::string& error) {
  error = "screenshot needs a window run: --window WxH";
  return false;
}

}  // namespace chalkbloom
