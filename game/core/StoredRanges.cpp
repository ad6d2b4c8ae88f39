/*
 * Brings the numbers of a loaded game back into bounded ranges in place and logs what had to
 * change. A ClampLog lives for one record, passes its values through and writes its single warning
 * when it goes out of scope. The table and the calendar pick a range by kind or position, while
 * the quest records go through ClampInts, which walks nested lists and layouts with one symmetric
 * limit. Single values need no collector and are logged at once.
 */
#include "game/core/StoredRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SaveLayout.h"
#include "game/core/Calendar.h"
#include "game/core/StoredKeys.h"

namespace game {
namespace {

// The values of one record that were clamped, logged together so a wholly damaged record gives one line.
class ClampLog {
 public:
  explicit ClampLog(std::string_view record) : record_(record) {}
  // A copy would carry the count along and log the same record a second time when it is destroyed.
  ClampLog(const ClampLog&) = delete;
  ClampLog& operator=(const ClampLog&) = delete;
  ~ClampLog() {
    if (count_ == 0) return;
    engine::LogWarning("the save record \"" + record_ + "\" held " + std::to_string(count_) +
                       " values outside their ranges, clamped into them (first: " + first_ + ")");
  }

  int Clamp(int value, int low, int high, const std::string& what) {
    const int clamped = std::clamp(value, low, high);
    // Only a changed value raises the count, and only the first one is described: with 150 and
    // then -5 in a range of 0 to 100, the count ends at 2 and the text keeps "150 to 100".
    if (clamped != value && count_++ == 0)
      first_ = what + " " + std::to_string(value) + " to " + std::to_string(clamped);
    return clamped;
  }

 private:
  std::string record_;
  std::string first_;
  int count_ = 0;
};

// Clamps every int of a record (fields of layouts, elements of lists, nested layouts) within
// ±kStoredValueLimit; strings, enumerations and floats are left as they are.
class ClampInts {
 public:
  ClampInts(ClampLog& log, std::string prefix) : log_(log), prefix_(std::move(prefix)) {}

  template <class Field>
  void operator()(std::string_view name, Field& field) {
    Clamp(field, prefix_ + "." + std::string(name));
  }

  void Clamp(int& value, const std::string& what) {
    value = log_.Clamp(value, -kStoredValueLimit, kStoredValueLimit, what);
  }
  template <class T>
  void Clamp(std::vector<T>& list, const std::string& what) {
    for (size_t i = 0; i < list.size(); ++i) Clamp(list[i], what + "[" + std::to_string(i) + "]");
  }
  template <engine::SaveLayout T>
  void Clamp(T& layout, const std::string& what) {
    // A new visitor carries the path reached so far, so field "n" in element 2 of a record "T" is
    // reported as "T[2].n".
    ClampInts inner(log_, what);
    layout.Visit(inner);
  }
  template <class T>
  void Clamp(T&, const std::string&) {}

 private:
  ClampLog& log_;
  std::string prefix_;
};

template <class T>
void ClampRecord(std::string_view tag, T& record) {
  ClampLog log(tag);
  ClampInts(log, std::string(tag)).Clamp(record, std::string(tag));
}

void ClampCalendar(std::vector<int>& dayinfo) {
  struct Range {
    int low;
    int high;
  };
  constexpr int kLastYear = 3;
  const std::array<Range, 6> ranges{{{1, kLastYear},
                                     {0, calendar::kLastQuarter},
                                     {0, calendar::kMonthsPerYear - 1},
                                     {0, calendar::kWeeksPerMonth - 1},
                                     {0, calendar::kWeekend},
                                     // Subject values are measured by the reference value, so it divides.
                                     {1, kStoredValueLimit}}};
  ClampLog log(keys::Dayinfo.DeclaredName());
  // Both bounds are needed: a short list is not extended, and elements past the sixth stay as they
  // were. A stored 7 in the first place becomes 3.
  for (size_t i = 0; i < dayinfo.size() && i < ranges.size(); ++i)
    dayinfo[i] = log.Clamp(dayinfo[i], ranges[i].low, ranges[i].high, "Dayinfo[" + std::to_string(i) + "]");
}

void ClampTable(std::vector<ParaItems>& table) {
  ClampLog log(keys::StudentList.DeclaredName());
  for (size_t i = 0; i < table.size(); ++i) {
    ParaItems& entry = table[i];
    // The kind narrows the general limit: -5 becomes 0 for `hundred` and `stress` but stays for
    // other kinds, and 130 becomes 100 only for `hundred`.
    int low = -kStoredValueLimit;
    int high = kStoredValueLimit;
    if (entry.paratype == ParaType::hundred) {
      low = 0;
      high = 100;
    } else if (entry.paratype == ParaType::stress) {
      low = 0;
    }
    entry.ParaValue = log.Clamp(entry.ParaValue, low, high, "entry " + std::to_string(i));
  }
}

}  // namespace

void ClampIntoStoredRanges(GameData& data) {
  ClampTable(data.StudentParaList);
  ClampCalendar(data.Dayinfo);
  ClampRecord(keys::CurrentQuestList.DeclaredName(), data.CurrentQuestList);
  ClampRecord(keys::SelectedQuest.DeclaredName(), data.selectedQuest);
  ClampRecord(keys::QCount.DeclaredName(), data.qcount);
  ClampRecord(keys::HQCount.DeclaredName(), data.hiddencount);
}

// Needs low <= high, since std::clamp is undefined otherwise; an empty list is left alone and logs
// nothing.
void ClampStoredList(std::vector<int>& list, int low, int high, std::string_view record) {
  ClampLog log(record);
  for (size_t i = 0; i < list.size(); ++i)
    list[i] = log.Clamp(list[i], low, high, std::string(record) + "[" + std::to_string(i) + "]");
}

int ClampStoredValue(int value, int low, int high, std::string_view what) {
  const int clamped = std::clamp(value, low, high);
  if (clamped != value) {
    engine::LogWarning(std::string(what) + " held " + std::to_string(value) + ", outside " +
                       std::to_string(low) + "-" + std::to_string(high) + "; " + std::to_string(clamped) +
                       " is used");
  }
  return clamped;
}

float ClampStoredValue(float value, float low, float high, std::string_view what) {
  // std::clamp would hand a NaN back, as its comparisons with one are false, so it is replaced
  // first. NaN also compares unequal to every number, so the check below still logs it.
  const float clamped = std::isnan(value) ? low : std::clamp(value, low, high);
  if (clamped != value) {
    engine::LogWarning(std::string(what) + " held " + std::to_string(value) + ", outside " +
                       std::to_string(low) + "-" + std::to_string(high) + "; " + std::to_string(clamped) +
                       " is used");
  }
  return clamped;
}

}  // namespace game
