// Reading a layout file into its widgets: the places, the repeats and the fields the kinds read later.
#include <algorithm>
#include <set>

#include "engine/scene/Links.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

using nlohmann::json;

// Widget expands a repeat into copies; Single turns one copy into a spec and hands its children
// back to Widget. A mistake in the file is noted through Problem and reading goes on with a
// default where it can, so one load can report several mistakes. ParseLayout throws if any were
// noted, so those defaults never reach its caller.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  // `where` is the slash-joined path of the widget, or empty for the file as a whole:
  // "Panel/Title" with "a widget needs a kind" gives "menu.json: Panel/Title: a widget needs a
  // kind".
  void Problem(const std::string& where, const std::string& what) {
    problems_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }
  bool Failed() const { return !problems_.empty(); }
  std::string Message() const {
    std::string message;
    for (const std::string& problem : problems_) message += (message.empty() ? "" : "\n") + problem;
    return message;
  }

  std::optional<float> Number(const json& value, const std::string& where, const char* what) {
    if (value.is_number()) return value.get<float>();
    Problem(where, std::string(what) + " must be a number");
    return std::nullopt;
  }

  // `count` numbers in a list.
  std::optional<std::vector<float>> Numbers(const json& value, size_t count, const std::string& where,
                                            const char* what) {
    // The length is checked first, so a caller that gets a list may index up to `count` - 1
    // without a check of its own.
    if (!value.is_array() || value.size() != count) {
      Problem(where, std::string(what) + " must be a list of " + std::to_string(count) + " numbers");
      return std::nullopt;
    }
    std::vector<float> numbers;
    for (const json& element : value) {
      const std::optional<float> number = Number(element, where, what);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    return numbers;
  }

  // Tries the text "fill", the list of four, an object with one shorthand key, then the object of
  // parts. After a problem some rectangle is still returned, only so that reading can continue.
  RectTransform Rect(const json& value, const std::string& where) {
    if (value == "fill") return RectTransform::Fill();
    if (value.is_array()) {
      if (auto n = Numbers(value, 4, where, "rect"))
        return RectTransform::At((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
      return RectTransform::Fill();
    }
    if (!value.is_object() || value.empty()) {
      Problem(where, "rect must be [x, y, w, h], \"fill\" or an object");
      return RectTransform::Fill();
    }
    // A single key may also be a part of the whole form, such as {"size": [200, 80]}; it matches
    // none of the three shorthands and falls through to the loop over the parts.
    if (value.size() == 1) {
      const std::string form = value.begin().key();
      const json& numbers = value.begin().value();
      if (form == "fill") {
        if (auto n = Numbers(numbers, 4, where, "rect fill"))
          return RectTransform::Fill((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
        return RectTransform::Fill();
      }
      if (form == "bottom") {
        if (auto n = Numbers(numbers, 4, where, "rect bottom"))
          return RectTransform::AtBottom((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
        return RectTransform::Fill();
      }
      if (form == "centre") {
        RectTransform rect;
        if (auto n = Numbers(numbers, 2, where, "rect centre")) rect.size = {(*n)[0], (*n)[1]};
        return rect;
      }
    }
    // The whole form: anchors, pivot, position, size and scale, each [x, y]; what is left out keeps the
    // default of a centred rectangle.
    RectTransform rect;
    const std::pair<const char*, Vec2*> parts[] = {
        {"anchorMin", &rect.anchorMin}, {"anchorMax", &rect.anchorMax}, {"pivot", &rect.pivot},
        {"position", &rect.position},   {"size", &rect.size},           {"scale", &rect.scale}};
    for (const auto& [key, numbers] : value.items()) {
      Vec2* into = nullptr;
      for (const auto& [name, target] : parts) {
        if (key == name) into = target;
      }
      if (!into) {
        Problem(where, "rect has no part \"" + key + "\"");
        continue;
      }
      if (auto n = Numbers(numbers, 2, where, "rect part")) *into = {(*n)[0], (*n)[1]};
    }
    return rect;
  }

  // Replaces "{i}" in every text below `value` (names of children included).
  static void Substitute(json& value, int index) {
    if (value.is_string()) {
      value = IndexedName(value.get<std::string>(), index);
    } else if (value.is_structured()) {
      // Iterating an object visits its values only, so keys keep their "{i}"; Widget fills in the
      // keys of `each` itself.
      for (json& element : value) Substitute(element, index);
    }
  }

  // Sets a copy's own field, or with "Child/Grandchild/field" the field of a widget inside it (named as
  // in the copy, its index already filled in).
  void SetEach(json& widget, const std::string& path, const json& value, const std::string& where) {
    json* target = &widget;
    size_t begin = 0;
    // Each pass steps into one child, and what follows the last slash is the field:
    // "Row/Title/text" goes to "Row", then to "Title" inside it, and sets "text" there. Without a
    // slash the loop does not run and the copy itself is changed.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', begin)) {
      const std::string child = path.substr(begin, slash - begin);
      json* found = nullptr;
      if (target->contains("children") && (*target)["children"].is_array()) {
        for (json& candidate : (*target)["children"]) {
          if (candidate.is_object() && candidate.value("name", "") == child) found = &candidate;
        }
      }
      if (!found) {
        Problem(where, "each." + path + ": no widget \"" + child + "\" inside");
        return;
      }
      target = found;
      begin = slash + 1;
    }
    (*target)[path.substr(begin)] = value;
  }

  // One declared widget, as one or (repeated) several specs appended to `into`.
  void Widget(const json& object, const std::string& parentPath, std::vector<WidgetSpec>& into) {
    if (!object.is_object()) {
      Problem(parentPath, "a widget must be an object");
      return;
    }
    const std::string label = object.contains("name") && object["name"].is_string()
                                  ? object["name"].get<std::string>()
                                  : "(no name)";
    const std::string where = parentPath.empty() ? label : parentPath + "/" + label;
    int count = 1;
    int from = 0;
    Vec2 step{0, 0};
    // A grid: after every `wrap` copies the next line starts `wrapStep` further than the line before.
    int wrap = 0;
    Vec2 wrapStep{0, 0};
    json each = json::object();
    if (object.contains("repeat")) {
      const json& repeat = object["repeat"];
      // Returns because without a valid count neither the copies nor the length of the `each`
      // lists can be settled. A bad `from`, `step` or `wrap` is only noted, and the widget is
      // still read for further problems.
      if (!repeat.is_number_integer() || repeat.get<int>() < 1) {
        Problem(where, "repeat must be a whole number of at least 1");
        return;
      }
      count = repeat.get<int>();
      if (object.contains("from")) {
        if (object["from"].is_number_integer())
          from = object["from"].get<int>();
        else
          Problem(where, "from must be a whole number");
      }
      if (object.contains("step")) {
        if (auto n = Numbers(object["step"], 2, where, "step")) step = {(*n)[0], (*n)[1]};
      }
      if (object.contains("wrap") != object.contains("wrapStep")) {
        Problem(where, "wrap and wrapStep go together");
      } else if (object.contains("wrap")) {
        if (object["wrap"].is_number_integer() && object["wrap"].get<int>() >= 1)
          wrap = object["wrap"].get<int>();
        else
          Problem(where, "wrap must be a whole number of at least 1");
        if (auto n = Numbers(object["wrapStep"], 2, where, "wrapStep")) wrapStep = {(*n)[0], (*n)[1]};
      }
      if (object.contains("each")) {
        each = object["each"];
        if (!each.is_object()) {
          Problem(where, "each must be an object of lists");
          return;
        }
        // Each list must hold one value per copy, which keeps the lookup by `n` in the copying
        // loop in range.
        for (const auto& [key, values] : each.items()) {
          if (!values.is_array() || static_cast<int>(values.size()) != count) {
            Problem(where, "each." + key + " must be a list of " + std::to_string(count) + " values");
            return;
          }
        }
      }
    } else {
      // Reported here because these keys are erased from the copy below and would otherwise vanish
      // unnoticed.
      for (const char* key : {"from", "step", "wrap", "wrapStep", "each"}) {
        if (object.contains(key)) Problem(where, std::string(key) + " belongs to a repeated widget only");
      }
    }
    for (int n = 0; n < count; ++n) {
      json copy = object;
      for (const char* key : {"repeat", "from", "step", "wrap", "wrapStep", "each"}) copy.erase(key);
      const int index = from + n;
      // A repeat of 1 still counts as repeated, so its "{i}" and `each` are handled like those of
      // a longer run.
      if (count > 1 || object.contains("repeat")) {
        // Has to come before SetEach, whose paths name children with the index already filled in.
        // It also means that a "{i}" inside an `each` value is not replaced by this index.
        Substitute(copy, index);
        // Runs before Single reads the copy, so a list can also give each copy its own rect, shown
        // or name.
        for (const auto& [key, values] : each.items()) {
          // The name takes `index`, the list takes `n`: with `from` 1 the second copy is number 2
          // but gets the value at place 1.
          SetEach(copy, IndexedName(key, index), values[static_cast<size_t>(n)], where);
        }
      }
      into.push_back(Single(copy, parentPath, where));
      const int along = wrap > 0 ? n % wrap : n;
      const int line = wrap > 0 ? n / wrap : 0;
      into.back().rect.position.x +=
          step.x * static_cast<float>(along) + wrapStep.x * static_cast<float>(line);
      into.back().rect.position.y +=
          step.y * static_cast<float>(along) + wrapStep.y * static_cast<float>(line);
    }
  }

  // Uses up `object`: the common keys are read and erased, and the remainder is moved into the
  // spec, which is why Widget makes a fresh copy each round. `declared` holds this widget's name
  // as written, any "{i}" unfilled, and serves in messages until the copy's own name is read.
  WidgetSpec Single(json& object, const std::string& parentPath, const std::string& declared) {
    WidgetSpec spec;
    if (!object.contains("name") || !object["name"].is_string() ||
        object["name"].get<std::string>().empty()) {
      Problem(declared, "a widget needs a name");
    } else {
      spec.name = object["name"].get<std::string>();
    }
    const std::string where = parentPath.empty() ? spec.name : parentPath + "/" + spec.name;
    if (!object.contains("kind") || !object["kind"].is_string()) {
      Problem(where, "a widget needs a kind");
    } else {
      spec.kind = object["kind"].get<std::string>();
    }
    if (object.contains("rect")) spec.rect = Rect(object["rect"], where);
    if (object.contains("shown")) {
      if (object["shown"].is_boolean())
        spec.shown = object["shown"].get<bool>();
      else
        Problem(where, "shown must be true or false");
    }
    if (object.contains("children")) {
      const json& children = object["children"];
      if (!children.is_array()) {
        Problem(where, "children must be a list");
      } else {
        // Children go through Widget rather than Single, so a child can be repeated too.
        for (const json& child : children) Widget(child, where, spec.children);
      }
    }
    // What is left belongs to the widget's kind, so a key unknown here is kept in the fields and
    // not reported at this stage.
    for (const char* key : {"name", "kind", "rect", "shown", "children", "_note"}) object.erase(key);
    spec.fields = std::move(object);
    return spec;
  }

 private:
  std::string file_;
  std::vector<std::string> problems_;
};

// Parses the text, noting a key repeated within one object, which the JSON reader would otherwise settle
// silently by keeping the last copy.
json ParseNotingRepeatedKeys(std::string_view text, Reader& reader) {
  // One set of keys for each object still open, innermost last, so the same key in a nested or
  // neighbouring object is not taken for a repeat.
  std::vector<std::set<std::string>> open;
  json::parser_callback_t callback = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) open.emplace_back();
    if (event == json::parse_event_t::object_end && !open.empty()) open.pop_back();
    if (event == json::parse_event_t::key && !open.empty() &&
        !open.back().insert(parsed.get<std::string>()).second) {
      reader.Problem("", "the key \"" + parsed.get<std::string>() + "\" is written twice in one object");
    }
    return true;
  };
  // The last argument turns exceptions off: malformed text yields a discarded value, which
  // ParseLayout tests for.
  return json::parse(text, callback, false);
}

}  // namespace

// Fails in two stages. Text that is not JSON or has no widget list throws at once, as there is
// nothing to read; later problems are gathered in the reader and thrown as one message at the end,
// so a layout is returned only when none was noted.
LayoutSpec ParseLayout(std::string_view text, std::string_view file) {
  Reader reader(file);
  LayoutSpec layout;
  layout.file = std::string(file);
  const json root = ParseNotingRepeatedKeys(text, reader);
  if (root.is_discarded()) throw LayoutError(std::string(file) + ": not JSON");
  if (!root.is_object() || !root.contains("widgets") || !root["widgets"].is_array()) {
    throw LayoutError(std::string(file) + ": the top object must hold the list \"widgets\"");
  }
  for (const auto& [key, value] : root.items()) {
    if (key == "widgets" || key == "_note") continue;
    if (key == "controller") {
      if (value.is_string())
        layout.controllers.push_back(value.get<std::string>());
      else
        reader.Problem("controller", "must name a controller");
      continue;
    }
    if (key != "texts") {
      reader.Problem("", "unknown field \"" + key + "\"");
      continue;
    }
    if (!value.is_object()) {
      reader.Problem("texts", "must be an object of texts");
      continue;
    }
    for (const auto& [name, line] : value.items()) {
      if (line.is_string())
        layout.texts.emplace(name, line.get<std::string>());
      else
        reader.Problem("texts." + name, "must be a text");
    }
  }
  for (const json& widget : root["widgets"]) reader.Widget(widget, "", layout.widgets);
  if (reader.Failed()) throw LayoutError(reader.Message());
  return layout;
}

}  // namespace engine
