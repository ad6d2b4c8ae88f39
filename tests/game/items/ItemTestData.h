// What the item rules' tests share: a parameter table built from the shipped definitions (so each entry
// has its real clamping kind and name), the shipped item catalogue, and a store on disk over that table.
#pragma once

#include <filesystem>
#include <string_view>

#include "game/content/ItemCatalogueLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/core/ParameterTable.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game::items::itemtest {

inline std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_SOURCE_DIR); }

inline const ParameterList& ShippedDefinitions() {
  static const ParameterLoadResult loaded = LoadParameterList(SourceRoot() / kParameterFile);
  return loaded.definitions;
}

inline const ItemCatalogueLoadResult& ShippedCatalogue() {
  static const ItemCatalogueLoadResult loaded =
      LoadItemCatalogue(SourceRoot() / kItemCatalogueFile, SourceRoot() / "assets" / "art");
  return loaded;
}

inline GameData ShippedTable() {
  GameData data;
  data.StudentsParaAsset = &ShippedDefinitions();
  data.StudentParaList = BuildStudentParaList(ShippedDefinitions());
  data.Dayinfo = {1, 0, 0, 0, 5, 250};
  return data;
}

inline void SetPara(GameData& data, int index, int value) {
  data.StudentParaList[static_cast<size_t>(index)].ParaValue = value;
}

// A store on disk whose table is built from the shipped definitions.
class ItemStore {
 public:
  explicit ItemStore(std::string_view prefix) : disk_(prefix, ShippedDefinitions()) { Fill(); }
  DataManager& Store() { return disk_.Store(); }
  // The next start of the app: a new store, its table read back from what the last one saved.
  void Reopen() {
    const int nowday = Store().nowday;
    disk_.Reopen();
    Fill();
    if (auto table = Store().Saves().Load<std::vector<ParaItems>>("StudentList", Store().settingpre))
      Store().StudentParaList = *table;
    Store().nowday = nowday;
  }

 private:
  void Fill() { Store().StudentParaList = BuildStudentParaList(ShippedDefinitions()); }
  chalkbloom::testing::StoreOnDisk disk_;
};

}  // namespace game::items::itemtest
