// The configuration file is read by the content files' record reader: each problem is named by its field,
// all of them at once, and a misspelt field is refused rather than left behind a default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Config.h"
#include "tests/fixtures/TestFolder.h"

namespace chalkbloom {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct ConfigCase {
  const char* name;
  json file;
  // Every line of the error, each after the file's name and ": ".
  std::vector<std::string> expected;
  friend void PrintTo(const ConfigCase& row, std::ostream* out) { *out << row.name; }
};

json Valid() {
  return {
      {"_note", "x"}, {"savePassword", "pw"}, {"maintenanceWipeCode", "W1"}, {"maintenanceRebuildCode", "r"}};
}

class ConfigFile : public ::testing::TestWithParam<ConfigCase> {
 protected:
  ~ConfigFile() override { fs::remove_all(folder); }
  fs::path folder = testing::MakeTestFolder("chalkbloom-config");
};

TEST_P(ConfigFile, NamesEveryProblemByItsField) {
  const fs::path file = folder / "chalkbloom.json";
  std::ofstream(file) << GetParam().file.dump();
  std::string error;
  EXPECT_FALSE(LoadConfig(file, error).has_value());
  std::string expected;
  for (const std::string& line : GetParam().expected)
    expected += (expected.empty() ? "" : "\n") + file.string() + ": " + line;
  EXPECT_EQ(error, expected);
}

TEST(ConfigFile, TheShippedFileIsRead) {
  std::string error;
  EXPECT_TRUE(LoadConfig(fs::path(CHALKBLOOM_SOURCE_DIR) / "config/chalkbloom.json", error).has_value())
      << error;
}

json Without(const char* field) {
  json file = Valid();
  file.erase(field);
  return file;
}

json With(const char* field, json value) {
  json file = Valid();
  file[field] = std::move(value);
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConfigFile,
    ::testing::Values(
        ConfigCase{"Missing", Without("savePassword"), {"savePassword: missing"}},
        ConfigCase{
            "Empty", With("maintenanceWipeCode", ""), {"maintenanceWipeCode: must be a non-empty text"}},
        ConfigCase{"Misspelt",
                   [] {
                     json file = Without("maintenanceRebuildCode");
                     file["maintenanceRebuiltCode"] = "r";
                     return file;
                   }(),
                   {"maintenanceRebuildCode: missing", "maintenanceRebuiltCode: unknown field"}},
        ConfigCase{"NoteOfANumber", With("_note", 3), {"_note: must be a text or a list of texts"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chalkbloom
