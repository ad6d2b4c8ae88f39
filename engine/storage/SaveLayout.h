// Conversion of the value kinds the game saves to and from save-store JSON, including record layouts.
// A layout is a struct that lists its fields, in the order they are saved, in one visitor:
//
//   struct ClassRecord {
//     int day = 0;
//     std::vector<std::string> names;
//     template <class V> void Visit(V& v) { v("day", day); v("names", names); }
//   };
//
// The same Visit serves saving, loading and dumping, so the field list exists exactly once. Fields may be
// int, float, bool, std::string, std::vector of a saveable kind, or nested layouts. A loaded record that
// lacks a field (an older save) keeps the struct's default for it; a field of the wrong kind also keeps
// the default and is named in the problems list so the store can report it. JSON has no NaN or infinity:
// such a float is saved as null and loads as the field's default, with a reported problem.
#pragma once

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Save values keep object fields in the order they were written, so a layout's file text follows its
// visit order.
using SaveValue = nlohmann::ordered_json;

namespace detail {
struct VisitProbe {
  template <class Field>
  void operator()(std::string_view, Field&) {}
};
}  // namespace detail

template <class T>
concept SaveLayout = requires(T& layout, detail::VisitProbe& probe) {
  layout.Visit(probe);
};

template <class T>
struct IsSaveVector : std::false_type {};
template <class T>
struct IsSaveVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsSaveable
    : std::bool_constant<std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> ||
                         std::same_as<T, std::string> || std::is_enum_v<T> || SaveLayout<T>> {};
template <class T>
struct IsSaveable<std::vector<T>> : IsSaveable<T> {};

template <class T>
concept SaveableValue = IsSaveable<T>::value;

template <SaveableValue T>
SaveValue ToSaveValue(const T& value);

// Reads `json` into `out`. Returns false when `json` is not of T's kind; for a layout, wrong fields are
// appended to `problems` (as "field" or "outer.inner") and the rest is still read.
template <SaveableValue T>
bool FromSaveValue(const SaveValue& json, T& out, std::vector<std::string>& problems);

namespace detail {

// An integer that fits an int; a fraction or an out-of-range number is another kind of value.
inline bool ReadInt(const SaveValue& json, int& out) {
  if (json.is_number_unsigned()) {
    if (json.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      return false;
  } else if (!json.is_number_integer()) {
    return false;
  }
  const auto number = json.get<long long>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(number);
  return true;
}

class LayoutWriter {
 public:
  template <class Field>
  void operator()(std::string_view name, const Field& field) {
    object_[std::string(name)] = ToSaveValue(field);
  }
  SaveValue Take() { return std::move(object_); }

 private:
  SaveValue object_ = SaveValue::object();
};

class LayoutReader {
 public:
  LayoutReader(const SaveValue& object, std::vector<std::string>& problems)
      : object_(object), problems_(problems) {}

  template <class Field>
  void operator()(std::string_view name, Field& field) {
    const auto it = object_.find(name);
    if (it == object_.end()) return;
    std::vector<std::string> inner;
    Field loaded = field;
    if (!FromSaveValue(*it, loaded, inner)) {
      problems_.emplace_back(name);
      return;
    }
    field = std::move(loaded);
    for (const std::string& problem : inner) problems_.push_back(std::string(name) + "." + problem);
  }

 private:
  const SaveValue& object_;
  std::vector<std::string>& problems_;
};

}  // namespace detail

template <SaveableValue T>
SaveValue ToSaveValue(const T& value) {
  if constexpr (SaveLayout<T>) {
    detail::LayoutWriter writer;
    // Visit is declared non-const so one member serves reading and writing; the writer only reads.
    const_cast<T&>(value).Visit(writer);
    return writer.Take();
  } else if constexpr (IsSaveVector<T>::value) {
    SaveValue array = SaveValue::array();
    // Naming the element type turns std::vector<bool>'s proxies into plain bools.
    for (const typename T::value_type& element : value) array.push_back(ToSaveValue(element));
    return array;
  } else if constexpr (std::is_enum_v<T>) {
    // An enumeration is saved as its integer value.
    return SaveValue(static_cast<int>(value));
  } else {
    return SaveValue(value);
  }
}

template <SaveableValue T>
bool FromSaveValue(const SaveValue& json, T& out, std::vector<std::string>& problems) {
  if constexpr (SaveLayout<T>) {
    if (!json.is_object()) return false;
    detail::LayoutReader reader(json, problems);
    out.Visit(reader);
    return true;
  } else if constexpr (IsSaveVector<T>::value) {
    if (!json.is_array()) return false;
    T loaded;
    loaded.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element{};
      std::vector<std::string> inner;
      if (!FromSaveValue(json[i], element, inner)) return false;
      for (const std::string& problem : inner) problems.push_back("[" + std::to_string(i) + "]." + problem);
      loaded.push_back(std::move(element));
    }
    out = std::move(loaded);
    return true;
  } else if constexpr (std::same_as<T, int>) {
    return detail::ReadInt(json, out);
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!detail::ReadInt(json, number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::same_as<T, float>) {
    if (!json.is_number()) return false;
    out = json.get<float>();
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
  } else {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  }
}

}  // namespace engine
