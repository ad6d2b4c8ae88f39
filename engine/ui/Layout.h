// A screen's widget tree declared as data: one layout file per screen or panel, read once and built
// by one builder (docs/layouts.md has the format). A layout names each widget, its kind, its place and
// what its kind needs (sprite, text, size, colour ...), its children, and the components that live on
// it (a tween, a sound, a controller); its "texts" are the screen's other player-facing lines, which
// the screen's controller reads by name (Phrase). The kinds, colours and controllers a layout may name
// are registered by the game in WidgetKinds; anything a layout says that nothing reads is an error, so
// a misspelt field never passes silently.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LinkList.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"

namespace engine {

// A layout that cannot be read or built; the message names the file and the widget.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One widget as declared, repeats already spelled out.
struct WidgetSpec {
  std::string name;
  std::string kind;
  RectTransform rect = RectTransform::Fill();
  bool shown = true;
  // Every other field: what the kind and the components read.
  nlohmann::json fields = nlohmann::json::object();
  std::vector<WidgetSpec> children;
};

struct LayoutSpec {
  std::string file;
  // The controllers of the node the layout is built under (a screen's root, say).
  std::vector<std::string> controllers;
  std::map<std::string, std::string, std::less<>> texts;
  std::vector<WidgetSpec> widgets;
};

// Reads the text of a layout file; every problem goes into the one LayoutError it throws.
LayoutSpec ParseLayout(std::string_view text, std::string_view file);

class WidgetKinds;

// The fields of one widget as its kind and components read them. Each read is remembered; what was never
// read is reported when the widget is finished.
class WidgetFields {
 public:
  WidgetFields(const nlohmann::json& fields, const WidgetKinds& kinds, std::string where)
      : fields_(fields), kinds_(kinds), where_(std::move(where)) {}

  bool Has(std::string_view key) const;
  std::string Text(std::string_view key, std::optional<std::string> fallback = std::nullopt);
  int Int(std::string_view key, std::optional<int> fallback = std::nullopt);
  float Float(std::string_view key, std::optional<float> fallback = std::nullopt);
  bool Bool(std::string_view key, std::optional<bool> fallback = std::nullopt);
  // A colour named in the palette, or written as [r, g, b] or [r, g, b, a].
  Color ColorOf(std::string_view key, std::optional<Color> fallback = std::nullopt);
  Vec2 Pair(std::string_view key, std::optional<Vec2> fallback = std::nullopt);
  // One of `names`, as its position.
  size_t Choice(std::string_view key, std::initializer_list<std::string_view> names,
                std::optional<size_t> fallback = std::nullopt);
  // The object under `key` as fields of their own (a component's settings).
  WidgetFields Section(std::string_view key);

  [[noreturn]] void Fail(std::string_view key, std::string_view why) const;
  // Throws for every field never read.
  void Finish() const;
  const std::string& Where() const { return where_; }

 private:
  const nlohmann::json& Get(std::string_view key);

  const nlohmann::json& fields_;
  const WidgetKinds& kinds_;
  std::string where_;
  std::vector<std::string> read_;
};

// What layouts may name: widget kinds, component sections, controllers and colours. One per session,
// provided by the engine; the game fills it when it registers its screens.
class WidgetKinds {
 public:
  // Makes the widget under `parent` and returns its node, reading what it needs from `fields`.
  using Kind = std::function<Node&(Node& parent, const WidgetSpec& spec, WidgetFields& fields)>;
  // Adds the component a field section describes ("tween": {...}) to `node`.
  using Section = std::function<void(Node& node, WidgetFields& fields)>;
  using Controller = std::function<void(Node& node)>;

  WidgetKinds();

  void AddKind(std::string name, Kind kind);
  void AddSection(std::string field, Section section);
  void AddController(std::string name, Controller controller);
  template <class T>
  void AddController(std::string name) {
    AddController(std::move(name), [](Node& node) { node.AddComponent<T>(); });
  }
  void AddColor(std::string name, Color color);

  const Kind* FindKind(std::string_view name) const;
  const Controller* FindController(std::string_view name) const;
  std::optional<Color> FindColor(std::string_view name) const;
  const std::map<std::string, Section, std::less<>>& Sections() const { return sections_; }

 private:
  std::map<std::string, Kind, std::less<>> kinds_;
  std::map<std::string, Section, std::less<>> sections_;
  std::map<std::string, Controller, std::less<>> controllers_;
  std::map<std::string, Color, std::less<>> colors_;
};

// The layouts of the installed game: "core/title" is data/core/layouts/title.json. Each file is read the
// first time a screen asks for it and kept.
class LayoutLibrary {
 public:
  explicit LayoutLibrary(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}
  std::shared_ptr<const LayoutSpec> Get(std::string_view name);
  std::filesystem::path FileOf(std::string_view name) const;

 private:
  std::filesystem::path dataFolder_;
  std::map<std::string, std::shared_ptr<const LayoutSpec>, std::less<>> loaded_;
};

// The texts of the layouts built below a node (kept on that node), for Phrase.
class LayoutTexts : public ComponentOf<LayoutTexts> {
 public:
  explicit LayoutTexts(std::shared_ptr<const LayoutSpec> layout) : layout_(std::move(layout)) {}
  const std::string* Find(std::string_view key) const;
  const std::string& File() const { return layout_->file; }

 private:
  std::shared_ptr<const LayoutSpec> layout_;
};

// Builds the layout under `parent` with the engine's WidgetKinds: each widget, its children, its
// components; the controllers last, once the whole tree stands, in the order they are declared.
// Throws LayoutError (or LinkError from a controller's links).
void BuildLayout(Node& parent, std::shared_ptr<const LayoutSpec> layout, const WidgetKinds& kinds);
// The same, with the named layout of the engine's LayoutLibrary.
void BuildLayout(Node& parent, std::string_view name);
// Builds a panel's layout, whose widgets are one widget at the top, and gives that widget's node.
Node& BuildPanel(Node& parent, std::string_view name);

// A text of the layouts built around a component, bound like a link: the nearest LayoutTexts at or
// above the component's node that has the key.
// The text `key` of the nearest LayoutTexts at or above `owner`'s node that has it, or null.
const std::string* FindPhrase(Component& owner, const std::string& key);

class Phrase : public LinkBase {
 public:
  Phrase(Links& links, std::string key) : LinkBase(links), key_(std::move(key)) {}
  Phrase(const Phrase& other) : LinkBase(other), key_(other.key_) {}
  void Bind(Component& owner) override;
  const std::string& operator*() const { return *text_; }
  const std::string& Get() const { return *text_; }

 private:
  std::string key_;
  const std::string* text_ = nullptr;
};

// `N` texts of the layouts around a component whose keys differ by their index ("name:{i}" binds name:0 …
// name:N-1), bound as Phrase binds each: one line per student, say.
template <size_t N>
class PhraseArray : public LinkBase {
 public:
  PhraseArray(Links& links, std::string pattern) : LinkBase(links), pattern_(std::move(pattern)) {}
  PhraseArray(const PhraseArray& other) : LinkBase(other), pattern_(other.pattern_) {}
  void Bind(Component& owner) override {
    for (size_t i = 0; i < N; ++i) {
      const std::string key = IndexedName(pattern_, static_cast<int>(i));
      texts_[i] = FindPhrase(owner, key);
      if (!texts_[i]) Fail(owner, "text " + key, typeid(std::string), "no layout around it has this text");
    }
  }
  const std::string& operator[](size_t i) const { return *texts_[i]; }

 private:
  std::string pattern_;
  std::array<const std::string*, N> texts_{};
};

}  // namespace engine
