/*
 * Turns the JSON list of tunes into a BGMTuneList, keeping file order because the position is the
 * tune's number. LoadTuneList hands the file's text to ParseTuneList, which has ReadTunes fill the
 * result and report problems per record.
 */
#include "game/content/TuneListLoader.h"

#include <array>
#include <nlohmann/json.hpp>

#include "game/content/StrictJson.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::string_view kListField = "tunes";

void ReadTunes(const json& list, content::Report& report, TuneListLoadResult& result) {
  // Tune 0 is the one a first start plays, so the list may not be empty.
  if (list.empty()) report.Add("", kListField, "must be a non-empty list");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string record = content::RecordName(kListField, i);
    if (!list[i].is_object()) {
      report.Add(record, "", "must be an object with tune and title");
      // Skipping an entry shifts the ones after it, so positions in the result match the file only
      // when nothing was reported.
      continue;
    }
    content::RecordFields fields(list[i], record, report);
    BGMTune tune;
    fields.ReadText("tune", tune.tune);
    fields.ReadText("title", tune.title);
    // A tune is added even if a field failed; the report, not the list, tells whether it is
    // usable.
    result.list.tunes.push_back(std::move(tune));
  }
}

}  // namespace

TuneListLoadResult ParseTuneList(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<TuneListLoadResult>(jsonText, fileName, kListField, content::kNoTeacherName,
                                                    ReadTunes);
}

TuneListLoadResult LoadTuneList(const std::filesystem::path& file) {
  return content::LoadFile<TuneListLoadResult>(file, ParseTuneList);
}

}  // namespace game
