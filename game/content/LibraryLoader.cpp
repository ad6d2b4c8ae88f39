/*
 * Turns the book list's JSON into town::LibraryBook records, gathering problems in a shared Report
 * instead of stopping at the first. LoadLibrary passes a file's text to ParseLibrary, whose list
 * goes to ReadBooks, then book by book to ReadBook and student by student to ReadEffect. A reader
 * that fails returns an empty optional, and its caller leaves that record out. Shape is checked
 * before meaning: CheckEffect compares values only once both of an effect's lists have been read.
 */
#include "game/content/LibraryLoader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/content/StrictJson.h"
#include "game/content/TownContentLoader.h"
#include "game/core/GameData.h"
#include "game/town/BookShop.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "ItemList";

bool IsStudentsAcquisitions(int student, const std::vector<int>& entries) {
  // The length is compared first so that the loop cannot index past a short list. Order counts
  // too: the right four entries with two swapped are refused.
  if (entries.size() != static_cast<size_t>(kSubjectCount)) return false;
  for (int k = 0; k < kSubjectCount; ++k)
    if (entries[static_cast<size_t>(k)] != para::Acquisition(student, k)) return false;
  return true;
}

void CheckEffect(const town::BookEffect& effect, int student, content::RecordFields& fields) {
  // Change i belongs to entry i, so lists of different lengths cannot be paired: four entries with
  // three changes end the check here.
  if (effect.paraIndex.size() != effect.deltaValue.size()) {
    fields.Fail("deltaValue", "must hold one change per entry of paraIndex (" +
                                  std::to_string(effect.paraIndex.size()) + ")");
    return;
  }
  const int first = para::SubjectValue(student, 0);
  const int last = para::Stress(student);
  if (effect.paraIndex.size() == 1) {
    const int entry = effect.paraIndex[0];
    if (entry < first || entry > last)
      fields.Fail("paraIndex[0]", std::to_string(entry) + " is not one of the student's values (" +
                                      std::to_string(first) + "-" + std::to_string(last) + ")");
  } else if (!IsStudentsAcquisitions(student, effect.paraIndex)) {
    // A list of two or three entries lands here as well. The text spells out subjects 0 to 3 by
    // hand while the check runs to kSubjectCount, so a changed count means editing both.
    fields.Fail("paraIndex", "must be one entry, or the student's four acquisitions in subject order (" +
                                 std::to_string(para::Acquisition(student, 0)) + ", " +
                                 std::to_string(para::Acquisition(student, 1)) + ", " +
                                 std::to_string(para::Acquisition(student, 2)) + ", " +
                                 std::to_string(para::Acquisition(student, 3)) +
                                 "), which the shop's preview names \"습득력 국수영탐\"");
  }
  // Runs even when paraIndex was refused, so both slips show at once. Changes of 5, 0, 5, 5 give
  // one problem, at deltaValue[1]; negative changes pass.
  for (size_t i = 0; i < effect.deltaValue.size(); ++i) {
    if (effect.deltaValue[i] == 0)
      fields.Fail("deltaValue[" + std::to_string(i) + "]",
                  "must not be 0: a book that changes nothing is sold for points");
  }
}

std::optional<town::BookEffect> ReadEffect(const json& entry, const std::string& record, int student,
                                           Report& report) {
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with paraIndex and deltaValue");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  town::BookEffect effect;
  fields.ReadInts("paraIndex", effect.paraIndex, content::EmptyList::refused);
  fields.ReadInts("deltaValue", effect.deltaValue, content::EmptyList::refused);
  // CheckEffect needs two lists that were read and are not empty. It reports through the same
  // fields, which is why Complete() is asked again after it.
  if (!fields.Complete()) return std::nullopt;
  CheckEffect(effect, student, fields);
  if (!fields.Complete()) return std::nullopt;
  return effect;
}

std::optional<town::LibraryBook> ReadBook(const json& entry, size_t position,
                                          const std::filesystem::path& installRoot, Report& report) {
  const std::string record = content::RecordName(kListField, position);
  if (!content::IsRecordObject(entry, record, report)) return std::nullopt;
  content::RecordFields fields(entry, record, report);
  town::LibraryBook book;
  fields.ReadText("itemname", book.itemname);
  // The price is looked for only in a text that was read, so a missing text is not also reported
  // as having no price.
  if (fields.ReadText("itemEffectText", book.itemEffectText) && !town::BookPrice(book.itemEffectText)) {
    fields.Fail("itemEffectText", Quoted(book.itemEffectText) + " has no price digit 1-9 at character " +
                                      std::to_string(town::kPriceCharacter) +
                                      " (counted from 0, in characters), where the shop reads the price");
  }
  content::ReadTownPicture(fields, "iconImage", book.iconImage, installRoot);
  if (const json* effects = fields.Find("itemeffect")) {
    if (!effects->is_array() || effects->size() != static_cast<size_t>(kStudentCount)) {
      fields.Fail("itemeffect", "must be a list of four effects, one per student in student order");
    } else {
      for (int s = 0; s < kStudentCount; ++s) {
        const std::string at = record + ".itemeffect[" + std::to_string(s) + "]";
        // The effect's problems are filed under its own record, so the book's fields are failed as
        // well; otherwise the book could be returned with a default effect for this student. The
        // loop carries on, so later students' effects are still checked.
        if (std::optional<town::BookEffect> effect =
                ReadEffect((*effects)[static_cast<size_t>(s)], at, s, report))
          book.itemeffect[static_cast<size_t>(s)] = std::move(*effect);
        else
          fields.Fail("itemeffect", "holds an effect that cannot be used");
      }
    }
  }
  if (!fields.Complete()) return std::nullopt;
  return book;
}

void ReadBooks(const json& list, const std::filesystem::path& installRoot, Report& report,
               LibraryLoadResult& result) {
  // A short list is reported but still read, so slips in its books appear in the same run.
  if (list.size() < static_cast<size_t>(town::kBooksOnSale)) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " books, fewer than the " +
                   std::to_string(town::kBooksOnSale) + " different ones a quarter's stock draws");
  }
  for (size_t position = 0; position < list.size(); ++position) {
    // The position comes from the JSON list and not from the books kept so far, so a message still
    // points at the right record after an earlier book was left out.
    if (std::optional<town::LibraryBook> book = ReadBook(list[position], position, installRoot, report))
      result.library.ItemList.push_back(std::move(*book));
  }
}

}  // namespace

LibraryLoadResult ParseLibrary(std::string_view jsonText, std::string_view fileName,
                               const std::filesystem::path& installRoot) {
  return content::ParseListFile<LibraryLoadResult>(
      jsonText, fileName, kListField, content::kNoTeacherName,
      [&installRoot](const json& list, Report& report, LibraryLoadResult& result) {
        ReadBooks(list, installRoot, report, result);
      });
}

LibraryLoadResult LoadLibrary(const std::filesystem::path& file, const std::filesystem::path& installRoot) {
  return content::LoadFile<LibraryLoadResult>(file,
                                              [&installRoot](std::string_view text, std::string_view name) {
                                                return ParseLibrary(text, name, installRoot);
                                              });
}

}  // namespace game
