// What the town's rule tests share: a game-data store on disk whose table is built from the shipped
// parameter definitions, a calendar date, and a small library of eight books whose prices and effects the
// tests name (the shipped library is checked by the loader's tests).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ParameterLoader.h"
#include "game/core/ParameterTable.h"
#include "game/town/LibraryBook.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game::town::towntest {

inline const ParameterList& ShippedDefinitions() {
  static const ParameterLoadResult loaded =
      LoadParameterList(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kParameterFile);
  return loaded.definitions;
}

struct Date {
  int year = 1;
  int quarter = 0;
  int month = 0;
  int week = 0;
  int day = 5;
};

class TownStore {
 public:
  explicit TownStore(std::string_view prefix) : disk_(prefix, ShippedDefinitions()) { Fill(); }
  DataManager& Store() { return disk_.Store(); }
  engine::Preferences& Prefs() { return disk_.Prefs(); }
  engine::SaveStore& Saves() { return disk_.Saves(); }

  void SetDate(const Date& date) {
    Store().Dayinfo = {date.year, date.quarter, date.month, date.week, date.day, 250};
  }
  void SetPara(int index, int value) { Store().StudentParaList[index].ParaValue = value; }

  // The next start of the app: the table as it was saved, the rest as the last store held it.
  void Reopen() {
    const std::vector<int> dayinfo = Store().Dayinfo;
    disk_.Reopen();
    Fill();
    if (auto table = Store().Saves().Load<std::vector<ParaItems>>("StudentList", Store().settingpre))
      Store().StudentParaList = *table;
    Store().Dayinfo = dayinfo;
  }

 private:
  void Fill() {
    Store().StudentParaList = BuildStudentParaList(ShippedDefinitions());
    Store().CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  }
  chalkbloom::testing::StoreOnDisk disk_;
};

// Book b costs the price in its text: books 0-3 raise the student's 국어 value by 5 for 1 point, books
// 4-5 the four acquisitions by 10 for 2 points, books 6-7 the trust by 3 for 3 points.
inline LibraryList EightBooks() {
  LibraryList library;
  for (int b = 0; b < 8; ++b) {
    LibraryBook book;
    book.itemname = "책" + std::to_string(b);
    const int price = b < 4 ? 1 : (b < 6 ? 2 : 3);
    book.itemEffectText = "가격 : " + std::to_string(price) + "점";
    book.iconImage = "assets/art/town/cover_" + std::to_string(b) + ".svg";
    for (int s = 0; s < 4; ++s) {
      BookEffect& effect = book.itemeffect[s];
      if (b < 4) {
        effect = {{16 * s}, {5}};
      } else if (b < 6) {
        effect = {{16 * s + 1, 16 * s + 4, 16 * s + 7, 16 * s + 10}, {10, 10, 10, 10}};
      } else {
        effect = {{16 * s + 14}, {3}};
      }
    }
    library.ItemList.push_back(book);
  }
  return library;
}

}  // namespace game::town::towntest
