/*
 * Turns layouts declared as JSON into nodes with components. A build by name takes the library and
 * the registered kinds from the engine; the library parses a file once and shares the result, and
 * a recursive pass over its widgets makes the nodes. Settings are read through an object that
 * remembers the keys asked for, so a closing check can reject leftovers. Controllers are collected
 * during the pass and run after it, because they may look for nodes anywhere in the new tree.
 * Problems found on the way are thrown as LayoutError, with the place in the message.
 */
#include "engine/ui/Layout.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"

namespace engine {
namespace {

using nlohmann::json;

// Sets only the name and the place. Whether the node is shown, its tag and its children are left
// to Build, after the kind has returned the node.
Node& MakeNode(Node& parent, const WidgetSpec& spec) {
  Node& node = parent.AddChild(spec.name);
  node.rect = spec.rect;
  return node;
}

// What an image or a panel may say besides its picture: whether it takes presses or is pressed (a button
// drawn as the picture itself: a tab, a cell), and the fill of a bar.
void ReadImageLook(Image& image, WidgetFields& fields) {
  image.raycastTarget = fields.Bool("blocksPresses", true);
  // Choice gives a position in the list, which is cast straight to the enum, so the names must
  // stay in the order of FillMethod's values: "Vertical" is position 2.
  image.fillMethod = static_cast<FillMethod>(fields.Choice(
      "fill", {"None", "Horizontal", "Vertical", "Radial"}, static_cast<size_t>(image.fillMethod)));
  image.fillFromEnd = fields.Bool("fillFromEnd", image.fillFromEnd);
  // Called only when the field is there, so an image without it keeps the amount it was made with.
  if (fields.Has("fillAmount")) image.SetFillAmount(fields.Float("fillAmount"));
}

// Shared by the "column" and "row" sections, which differ only in the axis. A field left out keeps
// the group's own default, passed in as the fallback.
void AddGroup(Node& node, WidgetFields& fields, Axis axis) {
  LayoutGroup& group = node.AddComponent<LayoutGroup>(axis);
  if (fields.Has("padding")) {
    // The padding object has its own record of reads. The outer fields only know that "padding"
    // was read, so a misspelt side is caught by the Finish of this section and nowhere else.
    WidgetFields padding = fields.Section("padding");
    group.padding = {padding.Float("left", 0), padding.Float("top", 0), padding.Float("right", 0),
                     padding.Float("bottom", 0)};
    padding.Finish();
  }
  group.spacing = fields.Float("spacing", group.spacing);
  // The position becomes the enum value here too: "MiddleCenter" is 4, so this list and
  // ChildAlignment must change together.
  group.childAlignment = static_cast<ChildAlignment>(
      fields.Choice("align",
                    {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                     "LowerLeft", "LowerCenter", "LowerRight"},
                    static_cast<size_t>(group.childAlignment)));
  group.controlChildWidth = fields.Bool("sizeWidths", group.controlChildWidth);
  group.controlChildHeight = fields.Bool("sizeHeights", group.controlChildHeight);
  group.fitWidth = fields.Bool("fitWidth", group.fitWidth);
  group.fitHeight = fields.Bool("fitHeight", group.fitHeight);
}

// The layout file a "layout" widget holds.
struct HeldLayout : ComponentOf<HeldLayout> {
  explicit HeldLayout(std::string heldFile) : file(std::move(heldFile)) {}
  std::string file;
};

// Runs from the WidgetKinds constructor, so names registered later under the same key replace
// these.
void AddEngineKinds(WidgetKinds& kinds) {
  kinds.AddKind("group", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    return MakeNode(parent, spec);
  });
  // The sprite has no fallback, so an image without one stops the build, while the colour may be
  // left out.
  kinds.AddKind("image", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    Node& node = MakeNode(parent, spec);
    Image& image = node.AddComponent<Image>(fields.Text("sprite"), fields.ColorOf("color", Color::kWhite));
    ReadImageLook(image, fields);
    return node;
  });
  // Here the colour is required. No sprite is read, so a "sprite" field on a panel is reported as
  // unknown.
  kinds.AddKind("panel", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    Node& node = MakeNode(parent, spec);
    Image& image = node.AddComponent<Image>("", fields.ColorOf("color"));
    ReadImageLook(image, fields);
    return node;
  });
  // A press area that shows nothing.
  kinds.AddKind("area", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    Node& node = MakeNode(parent, spec);
    node.AddComponent<Image>("", Color::kClear);
    node.AddComponent<Button>();
    return node;
  });

  // A widget whose contents are another layout file (its widgets, texts and controllers): a panel kept in a
  // file of its own, placed and named by the layout that holds it. Each holding widget remembers its
  // file, so a file that holds itself, directly or through others, stops the build instead of nesting
  // without end.
  kinds.AddKind("layout", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    const std::string file = fields.Text("file");
    // The search starts at the parent and compares names as written. The file at the very top has
    // no HeldLayout, so a file "core/a" that holds itself is built once more inside its widget,
    // and the second nested widget then finds "core/a" above it and fails.
    for (const Node* above = &parent; above; above = above->Parent()) {
      const auto* held = above->GetComponent<HeldLayout>();
      if (held && held->file == file) fields.Fail("file", "\"" + file + "\" holds itself");
    }
    Node& node = MakeNode(parent, spec);
    // Must be on the node before the nested build, since widgets inside look for it while they are
    // being made.
    node.AddComponent<HeldLayout>(file);
    // The held file is built completely here, its controllers included. They run before this
    // widget's shown state, tag, own children and sections are applied, and before the controllers
    // of the layout that holds it.
    BuildLayout(node, file);
    return node;
  });

  kinds.AddSection("tween", [](Node& node, WidgetFields& fields) {
    Tween& tween = node.AddComponent<Tween>();
    tween.duration = fields.Float("duration", tween.duration);
    const std::initializer_list<std::string_view> eases{"Linear",    "InQuad", "OutQuad",
                                                        "InOutQuad", "InBack", "OutBack"};
    // Both eases are cast from their position, so the list follows the order of Ease's values:
    // "OutBack" is 5.
    tween.openEase = static_cast<Ease>(fields.Choice("open", eases, static_cast<size_t>(tween.openEase)));
    tween.closeEase = static_cast<Ease>(fields.Choice("close", eases, static_cast<size_t>(tween.closeEase)));
    tween.animateScale = fields.Bool("scale", tween.animateScale);
    // Giving an offset is what switches the movement on; there is no separate field for it.
    if (fields.Has("slide")) {
      tween.animatePosition = true;
      tween.closedOffset = fields.Pair("slide");
    }
    tween.deactivateWhenClosed = fields.Bool("hideWhenClosed", tween.deactivateWhenClosed);
    tween.useUnscaledTime = fields.Bool("unscaledTime", tween.useUnscaledTime);
    tween.fadeImage = fields.Bool("fade", tween.fadeImage);
    // The picture comes from the widget's kind, which has run before any section, so the check can
    // already see it.
    if (tween.fadeImage && node.GetComponent<Image>() == nullptr)
      fields.Fail("fade", "needs a picture to fade");
  });
  // A column or a row of the node's shown children.
  kinds.AddSection("column",
                   [](Node& node, WidgetFields& fields) { AddGroup(node, fields, Axis::Vertical); });
  kinds.AddSection("row", [](Node& node, WidgetFields& fields) { AddGroup(node, fields, Axis::Horizontal); });
  kinds.AddSection("layoutSize", [](Node& node, WidgetFields& fields) {
    LayoutElement& element = node.AddComponent<LayoutElement>();
    element.minWidth = fields.Float("minWidth", element.minWidth);
    element.minHeight = fields.Float("minHeight", element.minHeight);
    // In a layout, plain "width" and "height" mean the preferred size; the minimum has its own
    // names.
    element.preferredWidth = fields.Float("width", element.preferredWidth);
    element.preferredHeight = fields.Float("height", element.preferredHeight);
    element.ignoreLayout = fields.Bool("ignore", element.ignoreLayout);
  });
  kinds.AddSection("scroll", [](Node& node, WidgetFields& fields) {
    ScrollView& view = node.AddComponent<ScrollView>();
    view.contentPath = fields.Text("content", view.contentPath);
    view.vertical = fields.Bool("vertical", view.vertical);
    view.horizontal = fields.Bool("horizontal", view.horizontal);
    view.inertia = fields.Bool("inertia", view.inertia);
  });
  // Lifted above the rest of the screen for drawing and presses (a confirmation over every pop-up).
  kinds.AddSection("overlay",
                   [](Node& node, WidgetFields& fields) { node.AddComponent<Overlay>(fields.Int("order")); });
  // A button on a widget of any kind: a picture with a label of its own takes presses.
  kinds.AddSection("press", [](Node& node, WidgetFields&) { node.AddComponent<Button>(); });
  kinds.AddSection("sound", [](Node& node, WidgetFields& fields) {
    AudioSource& source = node.AddComponent<AudioSource>(fields.Text("clip", ""));
    source.SetLoop(fields.Bool("loop", false));
  });
}

// Opened as binary so the bytes reach the parser unchanged, with no translation of line ends.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LayoutError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Controllers found for one node, waiting for the tree to be finished. The pointers lead into the
// WidgetKinds map, whose entries do not move when others are added.
struct PendingControllers {
  Node* node;
  std::vector<const WidgetKinds::Controller*> controllers;
};

// Makes one widget and everything below it. The order is kind, shown state, tag, children,
// sections, controllers, and last the check for unread fields.
void Build(Node& parent, const WidgetSpec& spec, const WidgetKinds& kinds, const std::string& file,
           const std::string& parentWhere, std::vector<PendingControllers>& pending) {
  const std::string where = file + ": " + (parentWhere.empty() ? spec.name : parentWhere + "/" + spec.name);
  const WidgetKinds::Kind* kind = kinds.FindKind(spec.kind);
  if (!kind) throw LayoutError(where + ": no widget kind \"" + spec.kind + "\"");
  // One object serves the kind, the tag, the sections and the controllers, so the reads of all of
  // them count in the final Finish. It refers to the spec's JSON without copying it.
  WidgetFields fields(spec.fields, kinds, where);
  Node& node = (*kind)(parent, spec, fields);
  // Applied before the children and sections are added, so those of a hidden widget are added to a
  // node that is already inactive.
  node.SetActive(spec.shown);
  if (fields.Has("tag")) node.SetTag(fields.Text("tag"));
  const std::string path = parentWhere.empty() ? spec.name : parentWhere + "/" + spec.name;
  // Children come before the sections, so a component added by a section finds them in place.
  // Their controllers are queued before this widget's own for the same reason.
  for (const WidgetSpec& child : spec.children) Build(node, child, kinds, file, path, pending);
  // Goes through the registered sections in the map's key order, not in the order of the file:
  // "column" is added before "tween" wherever they stand in the layout.
  for (const auto& [key, section] : kinds.Sections()) {
    if (!fields.Has(key)) continue;
    WidgetFields settings = fields.Section(key);
    section(node, settings);
    settings.Finish();
  }
  if (fields.Has("controller")) {
    PendingControllers entry{&node, {}};
    std::vector<std::string> names;
    // Read directly because the value may be a text or a list. The Has check above guarantees the
    // key, which the const lookup needs.
    const json& declared = spec.fields["controller"];
    if (declared.is_string()) {
      names.push_back(fields.Text("controller"));
    } else if (declared.is_array()) {
      fields.Section("controller");  // marks it read; each name is checked below
      for (const json& name : declared) {
        if (!name.is_string()) fields.Fail("controller", "must name controllers");
        names.push_back(name.get<std::string>());
      }
    } else {
      fields.Fail("controller", "must name a controller or list controllers");
    }
    for (const std::string& name : names) {
      const WidgetKinds::Controller* controller = kinds.FindController(name);
      if (!controller) fields.Fail("controller", "no controller \"" + name + "\"");
      entry.controllers.push_back(controller);
    }
    // Names are looked up before queuing, so an unknown controller stops the build before any
    // queued one has run.
    pending.push_back(std::move(entry));
  }
  // Has to come last: any earlier and fields that the sections or controllers still read would be
  // reported as unknown.
  fields.Finish();
}

}  // namespace

// ---- fields ----

bool WidgetFields::Has(std::string_view key) const { return fields_.is_object() && fields_.contains(key); }

// Callers check Has first, since a missing key would throw the JSON library's error instead of a
// LayoutError. The key counts as read even if its value is then refused.
const json& WidgetFields::Get(std::string_view key) {
  read_.emplace_back(key);
  return fields_.at(std::string(key));
}

void WidgetFields::Fail(std::string_view key, std::string_view why) const {
  throw LayoutError(where_ + ": " + std::string(key) + ": " + std::string(why));
}

void WidgetFields::Finish() const {
  // A section whose value is no object has no keys to check. Has is false for every key in it, so
  // "press": true works, while "overlay": 3 fails because "order" is missing.
  if (!fields_.is_object()) return;
  std::string unknown;
  for (const auto& [key, value] : fields_.items()) {
    // Leftovers are gathered into one message: unread "colr" and "siz" give "unknown field(s)
    // colr, siz".
    if (std::find(read_.begin(), read_.end(), key) == read_.end())
      unknown += (unknown.empty() ? "" : ", ") + key;
  }
  if (!unknown.empty()) throw LayoutError(where_ + ": unknown field(s) " + unknown);
}

// The pattern of all the readers: a missing key gives the fallback, or fails without one. A key
// that is present must have the right type even when there is a fallback, so null is refused too.
std::string WidgetFields::Text(std::string_view key, std::optional<std::string> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  if (!value.is_string()) Fail(key, "must be a text");
  return value.get<std::string>();
}

int WidgetFields::Int(std::string_view key, std::optional<int> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  // The JSON type decides: 3 passes and 3.0 does not.
  if (!value.is_number_integer()) Fail(key, "must be a whole number");
  return value.get<int>();
}

float WidgetFields::Float(std::string_view key, std::optional<float> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  // Whole numbers are accepted as well, so 12 need not be written 12.0.
  if (!value.is_number()) Fail(key, "must be a number");
  return value.get<float>();
}

bool WidgetFields::Bool(std::string_view key, std::optional<bool> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  if (!value.is_boolean()) Fail(key, "must be true or false");
  return value.get<bool>();
}

Color WidgetFields::ColorOf(std::string_view key, std::optional<Color> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  if (value.is_string()) {
    if (const std::optional<Color> named = kinds_.FindColor(value.get<std::string>())) return *named;
    Fail(key, "no colour \"" + value.get<std::string>() + "\" in the palette");
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 255, so [255, 0, 0] is opaque red and only a fourth part changes that.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < value.size(); ++i) {
      // Checked before the narrowing below, which would turn 256 into 0.
      if (!value[i].is_number_integer() || value[i].get<int>() < 0 || value[i].get<int>() > 255) {
        Fail(key, "a colour's parts are whole numbers 0 to 255");
      }
      parts[i] = static_cast<uint8_t>(value[i].get<int>());
    }
    return Color(parts[0], parts[1], parts[2], parts[3]);
  }
  Fail(key, "must name a colour or be [r, g, b] or [r, g, b, a]");
}

Vec2 WidgetFields::Pair(std::string_view key, std::optional<Vec2> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  // The size is tested before the elements, so neither index is used on a list that is too short.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    Fail(key, "must be [x, y]");
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

// Returns the index of the matching name: "Vertical" in {"None", "Horizontal", "Vertical",
// "Radial"} gives 2. The fallback is returned as it is, without being compared with the list.
size_t WidgetFields::Choice(std::string_view key, std::initializer_list<std::string_view> names,
                            std::optional<size_t> fallback) {
  if (!Has(key)) {
    if (fallback) return *fallback;
    Fail(key, "missing");
  }
  const json& value = Get(key);
  std::string known;
  size_t position = 0;
  for (std::string_view name : names) {
    if (value.is_string() && value.get<std::string>() == name) return position;
    // The names passed over build the error text, so a value that matches none, or is no text at
    // all, is answered with the full list.
    known += (known.empty() ? "" : ", ") + std::string(name);
    ++position;
  }
  Fail(key, "must be one of " + known);
}

// Does not check that the key exists; callers do. The result refers to JSON inside this one and
// keeps its own reads, so it needs a Finish of its own.
WidgetFields WidgetFields::Section(std::string_view key) {
  const json& value = Get(key);
  return WidgetFields(value, kinds_, where_ + ": " + std::string(key));
}

// ---- kinds ----

WidgetKinds::WidgetKinds() {
  AddEngineKinds(*this);
  AddColor("Clear", Color::kClear);
  AddColor("White", Color::kWhite);
  AddColor("Black", Color::kBlack);
}

// Assigning through the key means a second registration under a name replaces the first. The other
// Add methods do the same.
void WidgetKinds::AddKind(std::string name, Kind kind) { kinds_[std::move(name)] = std::move(kind); }
void WidgetKinds::AddSection(std::string field, Section section) {
  sections_[std::move(field)] = std::move(section);
}
void WidgetKinds::AddController(std::string name, Controller controller) {
  controllers_[std::move(name)] = std::move(controller);
}
void WidgetKinds::AddColor(std::string name, Color color) { colors_[std::move(name)] = color; }

// Null for an unknown name; Build turns that into an error naming the widget.
const WidgetKinds::Kind* WidgetKinds::FindKind(std::string_view name) const {
  auto it = kinds_.find(name);
  return it == kinds_.end() ? nullptr : &it->second;
}
const WidgetKinds::Controller* WidgetKinds::FindController(std::string_view name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : &it->second;
}
std::optional<Color> WidgetKinds::FindColor(std::string_view name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

// ---- the library ----

std::filesystem::path LayoutLibrary::FileOf(std::string_view name) const {
  const std::string text(name);
  const size_t slash = text.find('/');
  // The name is split at the first slash, so "core/a/b" becomes core/layouts/a/b.json in the data
  // folder. Two dots are refused anywhere in the name, even inside a word.
  if (slash == std::string::npos || text.find("..") != std::string::npos) {
    throw LayoutError("\"" + text + "\" is no layout name (domain/name)");
  }
  return dataFolder_ / text.substr(0, slash) / "layouts" / (text.substr(slash + 1) + ".json");
}

// Later calls share the kept layout, so a file changed on disk is not read again. A failed read or
// parse throws before anything is stored, and the next call tries again.
std::shared_ptr<const LayoutSpec> LayoutLibrary::Get(std::string_view name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) return it->second;
  const std::filesystem::path file = FileOf(name);
  auto layout = std::make_shared<const LayoutSpec>(ParseLayout(ReadFile(file), std::string(name)));
  loaded_.emplace(std::string(name), layout);
  return layout;
}

// ---- building ----

const std::string* LayoutTexts::Find(std::string_view key) const {
  // The pointer leads into the layout's own map and stays good while the layout lives, which this
  // component ensures by sharing ownership.
  auto it = layout_->texts.find(key);
  return it == layout_->texts.end() ? nullptr : &it->second;
}

void BuildLayout(Node& parent, std::shared_ptr<const LayoutSpec> layout, const WidgetKinds& kinds) {
  // Added before any widget, so that a component can find its phrases as soon as it is created
  // below.
  if (!layout->texts.empty()) parent.AddComponent<LayoutTexts>(layout);
  std::vector<PendingControllers> pending;
  // With a widget Root that has a child Ok, the list ends up as Ok, then Root, because Build
  // queues children first.
  for (const WidgetSpec& widget : layout->widgets) Build(parent, widget, kinds, layout->file, "", pending);
  PendingControllers own{&parent, {}};
  for (const std::string& name : layout->controllers) {
    const WidgetKinds::Controller* controller = kinds.FindController(name);
    if (!controller) throw LayoutError(layout->file + ": no controller \"" + name + "\"");
    own.controllers.push_back(controller);
  }
  // The controllers of the node built under come first, as a screen's controller did when screens were
  // built in code.
  if (!own.controllers.empty()) pending.insert(pending.begin(), std::move(own));
  // By now every name of this layout has been resolved and all its widgets exist, so a controller
  // can reach siblings and children alike.
  for (const PendingControllers& entry : pending) {
    for (const WidgetKinds::Controller* controller : entry.controllers) (*controller)(*entry.node);
  }
}

Node& BuildPanel(Node& parent, std::string_view name) {
  Engine& engine = parent.GetEngine();
  auto* library = engine.Service<LayoutLibrary>();
  auto* kinds = engine.Service<WidgetKinds>();
  if (!library || !kinds)
    throw LayoutError("no layouts in this session (building \"" + std::string(name) + "\")");
  std::shared_ptr<const LayoutSpec> layout = library->Get(name);
  // Tested before building, so a layout of the wrong shape adds nothing to the parent.
  if (layout->widgets.size() != 1)
    throw LayoutError(layout->file + ": a panel's layout holds one widget at the top");
  // The parent may have children already. With three there, the new widget is expected at index 3,
  // which relies on new children going to the end.
  const size_t before = parent.Children().size();
  BuildLayout(parent, layout, *kinds);
  return *parent.Children()[before];
}

// Unlike BuildPanel, this accepts any number of widgets at the top and returns none of them.
void BuildLayout(Node& parent, std::string_view name) {
  Engine& engine = parent.GetEngine();
  auto* library = engine.Service<LayoutLibrary>();
  auto* kinds = engine.Service<WidgetKinds>();
  if (!library || !kinds)
    throw LayoutError("no layouts in this session (building \"" + std::string(name) + "\")");
  BuildLayout(parent, library->Get(name), *kinds);
}

const std::string* FindPhrase(Component& owner, const std::string& key) {
  // Goes outwards from the component's own node, so a held layout's text wins over one with the
  // same key further out, and a key it lacks is still found above.
  for (Node* node = &owner.GetNode(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      // Looks at every component, because a node that several layouts were built under has one
      // LayoutTexts for each that has texts.
      if (const auto* texts = dynamic_cast<const LayoutTexts*>(component.get())) {
        if (const std::string* text = texts->Find(key)) return text;
      }
    }
  }
  return nullptr;
}

void Phrase::Bind(Component& owner) {
  // Keeps a pointer to the text, not a copy. Get and the * operator follow it unchecked, so the
  // phrase must be bound before it is read.
  text_ = FindPhrase(owner, key_);
  if (!text_) Fail(owner, "text " + key_, typeid(std::string), "no layout around it has this text");
}

}  // namespace engine
