// The shipped class catalogue and parameter definitions, and a class day on a fresh parameter table,
// shared by the class-hour tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "game/classhours/ClassDay.h"
#include "game/classhours/ClassEffects.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/core/ParameterTable.h"

namespace game::classtest {

inline const ClassCodeList& ShippedCatalogue() {
  static const ClassCatalogueLoadResult loaded =
      LoadClassCatalogue(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kClassCatalogueFile);
  return loaded.catalogue;
}

inline const ParameterList& ShippedDefinitions() {
  static const ParameterLoadResult loaded =
      LoadParameterList(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kParameterFile);
  return loaded.definitions;
}

// One visit of the class room: a parameter table built from the shipped definitions, the room's own
// copy of the catalogue, the working state and a random source whose draws the tests script.
class ClassRoomFixture : public ::testing::Test {
 protected:
  ClassRoomFixture() {
    data_.StudentParaList = BuildStudentParaList(ShippedDefinitions());
    catalogue_ = ShippedCatalogue();
  }

  void SetUp() override {
    ASSERT_EQ(data_.StudentParaList.size(), static_cast<size_t>(kParameterCount));
    ASSERT_EQ(catalogue_.ClassList.size(), static_cast<size_t>(classpos::kCount));
  }

  void Set(int index, int value) { data_.StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  int P(int index) const { return data_.Para(index); }
  void Script(std::initializer_list<int> draws) {
    for (int draw : draws) random_.Script(draw);
  }
  // Values that only the draws named `draw` take, so a rule that starts drawing in another order fails
  // the test at that draw, with both names, instead of quietly handing one draw's value to another.
  template <typename Values = std::initializer_list<int>>
  void Script(engine::DrawName draw, const Values& values) {
    for (int value : values) random_.Script(draw.View(), value);
  }
  void TearDown() override {
    if (const std::optional<engine::DrawMismatch> mismatch = random_.TakeMismatch()) {
      ADD_FAILURE() << mismatch->Message();
    }
  }

  // Prepares the catalogue from the table as the screen does when it opens, loads working stress and
  // trust, and makes the entry of `code` the running period.
  void Select(std::string_view code) {
    ClassHourDataSetting(catalogue_, data_);
    day_.LoadStressAndTrust(data_);
    for (const ClassCodeItem& item : catalogue_.ClassList) {
      if (item.ClassCode == code) {
        day_.selectedClassItem = item;
        return;
      }
    }
    ADD_FAILURE() << "no class " << code << " in the catalogue";
  }

  GameData data_;
  ClassCodeList catalogue_;
  ClassDay day_;
  engine::Random random_{7};
  ClassEffects effects_{day_, data_, random_};
};

}  // namespace game::classtest
