/*
 * Reads the item catalogue and the seller's offers from JSON and checks them against the layout of
 * the students' parameter entries. ParseItemCatalogue passes each list element to ReadItem, which
 * first reads the fields, then tests each student's effect with CheckEffect, and last compares the
 * four students with CheckSameEntryForAll. Each stage indexes into what the one before has
 * verified, so the Complete() tests between them must stay in place. An item's position in the
 * list carries meaning: it fixes its count entry and, for the subject items, its type and subject.
 */
#include "game/content/ItemCatalogueLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "game/content/StrictJson.h"

namespace game {
namespace {

using content::Quoted;
using content::Report;
using items::ItemDetail;
using items::ItemEffect;
using items::itemType;
using nlohmann::json;

constexpr std::string_view kListField = "ItemList";
constexpr std::string_view kSellerField = "itemindex";
// Student s owns the entries 16·s to 16·s + 15. Offsets 0 to 11 hold three entries for each of the
// four subjects, with the subject value at 3·k and the interest at 3·k + 2; the two offsets below
// are the trust and the stress. For student 2 the block starts at 32, so the trust is 46 and the
// stress 47.
constexpr int kBlock = 16;
constexpr int kStressOffset = 15;
constexpr int kTrustOffset = 14;

// An icon is a plain file name in the items' art folder, so a path in the file never reaches outside it.
bool IsIconPath(std::string_view path) {
  constexpr std::string_view kExtension = ".svg";
  if (!path.starts_with(kItemArtFolder) || !path.ends_with(kExtension)) return false;
  // What is left between folder and extension. "tea_2.svg" in the folder leaves "tea_2" and
  // passes; "../tea.svg" leaves "../tea" and fails on the dot, and ".svg" alone leaves nothing and
  // is refused.
  const std::string_view name =
      path.substr(kItemArtFolder.size(), path.size() - kItemArtFolder.size() - kExtension.size());
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The offset inside a student's block of the entries an item of `type` may change, one entry each:
// stress its stress; hundred an interest or the trust (the acquisitions are reset every quarter, so an
// item raising one would be lost); nolimit a subject value.
bool OffsetFitsType(itemType type, int offset) {
  switch (type) {
    case itemType::stress:
      return offset == kStressOffset;
    case itemType::hundred:
      // Offset 5 is the interest of subject 1, as 5 % 3 is 2. Offsets 1, 4, 7 and 10 fit no type,
      // nor do 12 and 13.
      return offset == kTrustOffset || (offset < 12 && offset % 3 == 2);
    case itemType::nolimit:
      // The bound matters: 12 and 15 also divide by 3, and without it a nolimit item could change
      // the stress entry.
      return offset < 12 && offset % 3 == 0;
    // A like item changes four entries at once, so a single offset can't be judged here;
    // CheckEffect compares its whole list instead.
    case itemType::like:
      break;
  }
  return false;
}

// The wording for the error messages of CheckEffect. It repeats in text what OffsetFitsType and
// the like comparison test, so a change to either rule has to be made here too.
std::string_view TypeRule(itemType type) {
  switch (type) {
    case itemType::stress:
      return "a stress item changes the student's stress (16·s + 15)";
    case itemType::hundred:
      return "a hundred item changes one interest (16·s + 3·k + 2) or the trust (16·s + 14) of the student";
    case itemType::nolimit:
      return "a nolimit item changes one subject value (16·s + 3·k) of the student";
    case itemType::like:
      break;
  }
  return "a like item changes the student's four interests in subject order (16·s + 2, + 5, + 8, + 11)";
}

std::optional<ItemEffect> ReadEffect(const json& entry, const std::string& record, Report& report) {
  if (!entry.is_object()) {
    report.Add(record, "", "must be an object with paraIndex and deltaValue");
    return std::nullopt;
  }
  content::RecordFields fields(entry, record, report);
  ItemEffect effect;
  // Both lists are emptied so that nothing an ItemEffect may start with mixes with the file's
  // values.
  effect.paraIndex.clear();
  effect.deltaValue.clear();
  fields.ReadInts("paraIndex", effect.paraIndex, content::EmptyList::refused);
  fields.ReadInts("deltaValue", effect.deltaValue, content::EmptyList::refused);
  // Stops before the lengths are compared, as a list that could not be read would add a second,
  // misleading complaint.
  if (!fields.Complete()) return std::nullopt;
  // The two lists are read in pairs: change i belongs to entry i. Four entries with three changes
  // are reported as "holds 3 changes for 4 entries".
  if (effect.paraIndex.size() != effect.deltaValue.size()) {
    fields.Fail("deltaValue", "holds " + std::to_string(effect.deltaValue.size()) + " changes for " +
                                  std::to_string(effect.paraIndex.size()) + " entries");
  }
  if (std::find(effect.deltaValue.begin(), effect.deltaValue.end(), 0) != effect.deltaValue.end())
    fields.Fail("deltaValue", "holds a change of 0, which would spend the item for nothing");
  if (!fields.Complete()) return std::nullopt;
  return effect;
}

// The checks of one student's effect against the item's type. The item screen labels every student row
// with student 0's entry name, so all four must change the same entry of their own block.
void CheckEffect(const ItemDetail& item, const ItemEffect& effect, int student, int position,
                 content::RecordFields& fields) {
  const std::string at = "itemeffect[" + std::to_string(student) + "]";
  const int base = kBlock * student;
  if (item.itemtype == itemType::like) {
    // Student 1 must give exactly 18, 21, 24, 27. Vectors compare element by element, so the same
    // numbers in another order are refused too; the order says which change belongs to which
    // subject.
    const std::vector<int> interests{base + 2, base + 5, base + 8, base + 11};
    if (effect.paraIndex != interests) fields.Fail(at + ".paraIndex", TypeRule(item.itemtype));
    return;
  }
  if (effect.paraIndex.size() != 1) {
    fields.Fail(at + ".paraIndex", "holds " + std::to_string(effect.paraIndex.size()) +
                                       " entries; the item screen applies only one for this type");
    return;
  }
  const int index = effect.paraIndex[0];
  // Tested against the block before subtracting, so an index near the lowest int cannot overflow.
  const bool inBlock = index >= base && index < base + kBlock;
  // For student 1 (base 16), index 31 gives offset 15, the stress; index 15 is student 0's stress
  // and lies outside the block. The -1 is only a filler, since the test below stops at !inBlock
  // before using it.
  const int offset = inBlock ? index - base : -1;
  if (!inBlock || !OffsetFitsType(item.itemtype, offset)) {
    fields.Fail(at + ".paraIndex", std::to_string(index) +
                                       " does not fit: " + std::string(TypeRule(item.itemtype)) +
                                       ", s = " + std::to_string(student));
    return;
  }
  // ReadEffect has already refused 0, so what passes here is a real reduction.
  if (item.itemtype == itemType::stress && effect.deltaValue[0] > 0)
    fields.Fail(at + ".deltaValue",
                std::to_string(effect.deltaValue[0]) + " would raise the stress it is given for");
  if (position >= items::kFirstSubjectItem) {
    // The item's position names its subject. The item two places after the first subject item is
    // subject 2, so its offset must be 6, which is entry 54 for student 3 (48 + 6).
    const int subject = position - items::kFirstSubjectItem;
    if (offset != 3 * subject) {
      fields.Fail(at + ".paraIndex", std::to_string(index) + " is not subject " + std::to_string(subject) +
                                         " of student " + std::to_string(student) +
                                         " (the subject of this item)");
    }
  }
}

void CheckSameEntryForAll(const ItemDetail& item, content::RecordFields& fields) {
  // Reads paraIndex[0] without a test, so it may run only after CheckEffect has passed for all
  // students.
  const int offset = item.itemeffect[0].paraIndex[0];
  for (size_t s = 1; s < item.itemeffect.size(); ++s) {
    // Catches what CheckEffect can't see one student at a time. A hundred item with 2, 18, 34, 53
    // fits each block, but 53 - 48 is 5 where student 0 has 2, so student 3 is reported.
    if (item.itemeffect[s].paraIndex[0] - kBlock * static_cast<int>(s) != offset) {
      fields.Fail("itemeffect[" + std::to_string(s) + "].paraIndex",
                  "changes another entry than student 0's (" + std::to_string(offset) +
                      "): the student rows are all labelled with student 0's entry");
    }
  }
}

std::optional<ItemDetail> ReadItem(const json& entry, size_t position, const std::filesystem::path& artRoot,
                                   Report& report) {
  const std::string record = content::RecordName(kListField, position);
  if (!content::IsRecordObject(entry, record, report)) return std::nullopt;
  content::RecordFields fields(entry, record, report);
  ItemDetail item;
  fields.ReadText("itemname", item.itemname);
  fields.ReadText("itemEffectText", item.itemEffectText);
  if (const json* type = fields.Find("itemtype")) {
    if (const auto read =
            content::ReadEnum<itemType>(*type, "itemtype", items::kItemTypeNames, fields.Problems()))
      item.itemtype = *read;
  }
  if (fields.ReadText("iconImage", item.iconImage)) {
    // The error_code overload does not throw; a path that can't be examined yields false and is
    // reported as not existing. The name's form is tested first, so the disk is asked only about
    // files in the items' art folder.
    std::error_code error;
    if (!IsIconPath(item.iconImage)) {
      fields.Fail("iconImage", Quoted(item.iconImage) + " must be " + std::string(kItemArtFolder) +
                                   "<name>.svg with a name of a-z, 0-9 and _");
    } else if (!std::filesystem::is_regular_file(artRoot / item.iconImage, error)) {
      fields.Fail("iconImage", Quoted(item.iconImage) + " does not exist");
    }
  }
  const int position32 = static_cast<int>(position);
  // The count entry follows from the position, so the file's number is a cross-check: moving an
  // item in the list without changing its number is caught here.
  if (fields.ReadInt("itemCountIndex", item.itemCountIndex) &&
      item.itemCountIndex != items::ItemCountEntry(position32)) {
    fields.Fail("itemCountIndex", std::to_string(item.itemCountIndex) + " must be " +
                                      std::to_string(items::ItemCountEntry(position32)) +
                                      ", the count entry of catalogue position " + std::to_string(position));
  }
  if (const json* effects = fields.Find("itemeffect")) {
    if (!effects->is_array() || effects->size() != static_cast<size_t>(kStudentCount)) {
      fields.Fail("itemeffect", "must be a list of four effects, one per student in student order");
    } else {
      // An effect that can't be read is left out, which shifts the later ones forward. The size
      // comparison after the loop then fails the item before anyone takes an index in itemeffect
      // for a student number.
      for (size_t s = 0; s < effects->size(); ++s) {
        const std::string at = record + ".itemeffect[" + std::to_string(s) + "]";
        if (std::optional<ItemEffect> effect = ReadEffect((*effects)[s], at, report))
          item.itemeffect.push_back(std::move(*effect));
      }
      if (item.itemeffect.size() != effects->size())
        fields.Fail("itemeffect", "holds an effect that cannot be read");
    }
  }
  // From here on there are four readable effects and a known type, which the loop over the
  // students relies on when it indexes itemeffect.
  if (!fields.Complete()) return std::nullopt;
  if (position32 >= items::kFirstSubjectItem && item.itemtype != itemType::nolimit)
    fields.Fail("itemtype",
                "must be \"nolimit\": positions 6-9 are the subject items, which raise a subject value");
  for (int s = 0; s < kStudentCount; ++s)
    CheckEffect(item, item.itemeffect[static_cast<size_t>(s)], s, position32, fields);
  // CheckSameEntryForAll needs exactly one entry per effect, which holds only if no CheckEffect
  // call has failed.
  if (!fields.Complete()) return std::nullopt;
  // Like items are left out because CheckEffect has already fixed all their entries for each
  // student.
  if (item.itemtype != itemType::like) CheckSameEntryForAll(item, fields);
  if (!fields.Complete()) return std::nullopt;
  return item;
}

void ReadSellerOffers(content::RecordFields& top, Report& report, items::ItemCatalogue& catalogue) {
  std::vector<int> offers;
  // An empty list is let through at this point so that it gets the message about three items
  // below, like any other wrong count.
  if (!top.ReadInts(kSellerField, offers, content::EmptyList::allowed)) return;
  if (offers.size() != catalogue.itemindex.size()) {
    report.Add("", kSellerField, "must hold the count entries of the seller's three items");
    return;
  }
  for (size_t i = 0; i < offers.size(); ++i) {
    // Turns the count entry back into a catalogue position, the form in which IsCappedItem takes
    // it.
    const int position = offers[i] - para::kFirstItem;
    const std::string field = std::string(kSellerField) + "[" + std::to_string(i) + "]";
    if (!items::IsCappedItem(position)) {
      report.Add("", field,
                 std::to_string(offers[i]) +
                     " is not the count entry of a general or high item (133-138): the seller "
                     "checks its sales against the item capacity");
    } else if (std::find(offers.begin(), offers.begin() + static_cast<long>(i), offers[i]) !=
               offers.begin() + static_cast<long>(i)) {
      // Only the offers before i were searched, so the later one of a pair is named: 133, 134, 133
      // reports itemindex[2].
      report.Add("", field, std::to_string(offers[i]) + " is offered twice");
    }
    catalogue.itemindex[i] = offers[i];
  }
}

}  // namespace

ItemCatalogueLoadResult ParseItemCatalogue(std::string_view jsonText, std::string_view fileName,
                                           const std::filesystem::path& artRoot) {
  Report report(fileName);
  ItemCatalogueLoadResult result;
  const std::optional<json> root =
      content::ParseNotingRepeatedKeys(jsonText, kListField, content::kNoTeacherName, report);
  if (root && content::IsTopObject(*root, {kListField, kSellerField}, report)) {
    content::RecordFields top(*root, "", report);
    if (const json* list = content::ReadTopList(top, kListField)) {
      // A wrong count does not end the reading; the items present are still checked, so their
      // problems appear in the same report.
      if (list->size() != static_cast<size_t>(items::kItemKindCount)) {
        report.Add("", kListField,
                   "holds " + std::to_string(list->size()) + " items, not the " +
                       std::to_string(items::kItemKindCount) + " whose positions the rules read");
      }
      // Items beyond the expected number are not read, since the position rules say nothing about
      // them.
      for (size_t position = 0; position < std::min<size_t>(list->size(), items::kItemKindCount);
           ++position) {
        // The position comes from the file's list, not from the size of the result. An item that
        // failed and was left out therefore does not shift the rules applied to those after it.
        if (std::optional<ItemDetail> item = ReadItem((*list)[position], position, artRoot, report))
          result.catalogue.list.ItemList.push_back(std::move(*item));
      }
    }
    // Runs even if the item list was missing or faulty, because the offers are checked by their
    // numbers alone and not looked up in the loaded items.
    ReadSellerOffers(top, report, result.catalogue);
  }
  return content::Finish(std::move(result), report);
}

ItemCatalogueLoadResult LoadItemCatalogue(const std::filesystem::path& file,
                                          const std::filesystem::path& artRoot) {
  // LoadFile calls its parser with text and name only, so the lambda supplies the art root as the
  // third argument.
  return content::LoadFile<ItemCatalogueLoadResult>(file,
                                                    [&artRoot](std::string_view text, std::string_view name) {
                                                      return ParseItemCatalogue(text, name, artRoot);
                                                    });
}

}  // namespace game
