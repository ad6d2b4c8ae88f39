// Device facts of a desktop or headless run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/services/LocalDeviceInfo.h"
#include "engine/storage/AtomicFile.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder for product-name files of its own and a platform whose display size is
// known.
class DeviceInfoTest : public ::testing::Test {
 protected:
  DeviceInfoTest() { folder = chalkbloom::testing::MakeTestFolder("chalkbloom-device"); }
  ~DeviceInfoTest() override { fs::remove_all(folder); }

  fs::path folder;
  // The sides differ, so a swapped width and height would fail the display test.
  HeadlessPlatform platform{DisplaySize{1080, 2340}};
};

TEST_F(DeviceInfoTest, FactsAreNeverEmpty) {
  // With no file passed, the model depends on the machine running the test, so only its form is
  // checked.
  const LocalDeviceInfo device(platform);
  EXPECT_FALSE(device.DeviceModel().empty());
  EXPECT_EQ(device.DeviceModel().find('\n'), std::string::npos);
  // uname on this system: the kernel's name, its release and the machine, separated by spaces.
  const std::string os = device.OperatingSystem();
  EXPECT_TRUE(os.starts_with("Linux ")) << os;
  // Three parts joined by single spaces hold two spaces, as in "Linux 6.1 x86_64".
  EXPECT_GE(std::count(os.begin(), os.end(), ' '), 2) << os;
}

TEST_F(DeviceInfoTest, TheModelIsTheTrimmedProductNameOrDesktop) {
  const fs::path file = folder / "product_name";
  // The outer blanks and the newline must go while the inner spaces stay.
  ASSERT_TRUE(WriteFileAtomically(file, "  ThinkPad X1 Carbon Gen 11\n"));
  EXPECT_EQ(LocalDeviceInfo(platform, file).DeviceModel(), "ThinkPad X1 Carbon Gen 11");
  // Only whitespace trims to nothing, which must give the same fallback as a missing file.
  ASSERT_TRUE(WriteFileAtomically(file, " \n"));
  EXPECT_EQ(LocalDeviceInfo(platform, file).DeviceModel(), "Desktop");
  EXPECT_EQ(LocalDeviceInfo(platform, folder / "missing").DeviceModel(), "Desktop");
}

TEST_F(DeviceInfoTest, TheDisplayFollowsThePlatform) {
  const LocalDeviceInfo device(platform);
  EXPECT_EQ(device.Display().width, 1080);
  EXPECT_EQ(device.Display().height, 2340);
  // The device was built before this change, so a width of 2340 shows that Display() does not keep
  // the size from construction.
  platform.SetDisplay({2340, 1080});
  EXPECT_EQ(device.Display().width, 2340);
}

}  // namespace
}  // namespace engine
