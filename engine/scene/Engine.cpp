#include "engine/scene/Engine.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CanvasFit.h"

namespace engine {
namespace {

// Compares bare addresses, so updating_ can be searched with a Component pointer; this relies on
// the Component base sharing its Behaviour's address.
template <class T>
void EraseValue(std::vector<T*>& list, const void* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// An inactive or destroyed node cuts off its whole subtree, so starting at a root this finds just
// the behaviours active in the hierarchy, parents before children.
void CollectActiveBehaviours(const Node& node, std::vector<Behaviour*>& out) {
  if (!node.ActiveSelf() || node.Destroyed()) return;
  for (const auto& component : node.Components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) out.push_back(behaviour);
  }
  for (const auto& child : node.Children()) CollectActiveBehaviours(*child, out);
}

}  // namespace

Engine::Engine(IPlatform& platform, uint64_t seed)
    : platform_(platform),
      random_(seed),
      persistentRoot_(std::make_unique<Node>(this, "DontDestroyOnLoad")),
      sceneRoot_(std::make_unique<Node>(this, "Scene")) {}

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
  // Screen first, then the survivors, while the scheduler still exists for their sequences.
  for (IEngineSystem* system : systems_) system->OnSceneUnloading();
  // Empty roots replace the old ones instead of null, because the destructor runs Shutdown again
  // after an explicit call.
  sceneRoot_ = std::make_unique<Node>(this, "Scene");
  persistentRoot_ = std::make_unique<Node>(this, "DontDestroyOnLoad");
  pendingDestroy_.clear();
  pendingScene_.clear();
}

RectF Engine::CanvasRect() const {
  const DisplaySize display = platform_.Display();
  return CanvasFit::For(display.width, display.height).Canvas();
}

// A repeated name swaps the builder in place and keeps its index, so LoadScene by number still
// reaches the same screen.
void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  for (auto& [existing, existingBuilder] : scenes_) {
    if (existing == name) {
      existingBuilder = std::move(builder);
      return;
    }
  }
  scenes_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& scene : scenes_) names.push_back(scene.first);
  return names;
}

bool Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    LogError("screen \"" + std::string(name) + "\" is not registered; staying on \"" + activeScene_ + "\"");
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

bool Engine::LoadScene(int index) {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) {
    LogError("screen index " + std::to_string(index) + " is not registered; staying on \"" + activeScene_ +
             "\"");
    return false;
  }
  pendingScene_ = scenes_[index].first;
  return true;
}

void Engine::DontDestroyOnLoad(Node& node) {
  if (node.Destroyed()) return;
  node.SetParent(*persistentRoot_);
}

void Engine::CollectWithTag(const Node& node, std::string_view tag, std::vector<Node*>& out) {
  for (const auto& child : node.Children()) {
    if (child->Destroyed() || !child->ActiveSelf()) continue;
    if (child->Tag() == tag) out.push_back(child.get());
    CollectWithTag(*child, tag, out);
  }
}

std::vector<Node*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<Node*> found;
  CollectWithTag(*persistentRoot_, tag, found);
  CollectWithTag(*sceneRoot_, tag, found);
  return found;
}

Node* Engine::FindWithTag(std::string_view tag) const {
  std::vector<Node*> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

void Engine::Destroy(Node& node) {
  // Roots have no parent and are ignored. Destroying a child and then its parent queues both,
  // which FlushDestroyed sorts out; the reverse order queues only the parent, since marking covers
  // the subtree.
  if (node.Destroyed() || !node.Parent()) return;
  node.MarkDestroyed();
  pendingDestroy_.push_back(&node);
}

void Engine::RemoveSystem(IEngineSystem& system) { EraseValue(systems_, &system); }

void Engine::OnComponentAttached(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    behaviour->BindScheduler(&scheduler_);
    if (behaviour->wantsUpdate_) updating_.push_back(behaviour);
  }
  if (building_) {
    pendingAwake_.push_back(&component);
  } else {
    Awaken(component);
  }
  pendingStart_.push_back(&component);
}

void Engine::Awaken(Component& component) {
  // The links first: the tree below the component is complete, and Awake may already use them.
  component.links.Bind(component);
  component.awoken_ = true;
  component.Awake();
}

void Engine::OnUpdateRegistration(Behaviour& behaviour, bool enabled) {
  EraseValue(updating_, &behaviour);
  if (enabled) updating_.push_back(&behaviour);
}

void Engine::OnComponentDetached(Component& component) {
  EraseValue(pendingAwake_, &component);
  EraseValue(pendingStart_, &component);
  EraseValue(updating_, &component);
}

void Engine::SyncScheduler() {
  scheduler_.SetNow(clock_.Time(), clock_.FrameCount(), clock_.FixedStepCount());
}

void Engine::RunStarts() {
  // Components whose node is inactive wait for their first active frame.
  std::vector<Component*> ready;
  std::vector<Component*> waiting;
  for (Component* c : pendingStart_) {
    (c->GetNode().ActiveInHierarchy() && !c->GetNode().Destroyed() ? ready : waiting).push_back(c);
  }
  // Replaced before the first Start runs, so a component that a Start attaches joins the new list
  // and waits for the next frame's pass.
  pendingStart_ = std::move(waiting);
  for (Component* c : ready) {
    // A Start may destroy or re-add components; those changes only mark and queue.
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(bool backKey) {
  // Update may register or remove behaviours, so the loop walks a copy; one registered meanwhile
  // gets its first Update next frame.
  std::vector<Behaviour*> snapshot = updating_;
  for (Behaviour* b : snapshot) {
    // A behaviour removed during this loop is no longer in updating_ and must not be touched.
    if (std::find(updating_.begin(), updating_.end(), b) == updating_.end()) continue;
    if (b->GetNode().Destroyed() || !b->GetNode().ActiveInHierarchy() || !b->started_) continue;
    b->Update();
  }
  if (!backKey) return;
  std::vector<Behaviour*> listeners;
  CollectActiveBehaviours(*persistentRoot_, listeners);
  CollectActiveBehaviours(*sceneRoot_, listeners);
  for (Behaviour* b : listeners) {
    if (!b->GetNode().Destroyed()) b->OnBackKey();
  }
}

void Engine::FlushDestroyed() {
  if (pendingDestroy_.empty()) return;
  // Taking the list first lets an OnDestroy call Destroy: its node enters the emptied queue and
  // waits for the next flush.
  std::vector<Node*> doomed = std::move(pendingDestroy_);
  pendingDestroy_.clear();
  // Only the topmost destroyed nodes are removed; their subtrees go with them.
  std::vector<Node*> tops;
  for (Node* node : doomed) {
    bool ancestorDoomed = false;
    for (Node* p = node->Parent(); p; p = p->Parent()) {
      // With both a panel and its button queued, only the panel becomes a top; its destructor
      // frees the button, whose pointer must not be used afterwards.
      if (std::find(doomed.begin(), doomed.end(), p) != doomed.end()) ancestorDoomed = true;
    }
    if (!ancestorDoomed) tops.push_back(node);
  }
  for (Node* node : tops) {
    auto& siblings = node->Parent()->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [node](auto& c) { return c.get() == node; });
    if (it == siblings.end()) continue;
    // Unlinked before it is freed, so OnDestroy code that changes the parent's children does not
    // disturb an erase in progress.
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
  }
}

void Engine::PerformSceneLoad() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  for (IEngineSystem* system : systems_) system->OnSceneUnloading();
  sceneRoot_->MarkDestroyed();
  std::unique_ptr<Node> old = std::move(sceneRoot_);
  old.reset();
  FlushDestroyed();  // anything an OnDestroy destroyed among the survivors
  sceneRoot_ = std::make_unique<Node>(this, "Scene");
  activeScene_ = name;
  ++sceneLoads_;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
  building_ = true;
  it->second(*sceneRoot_);
  building_ = false;
  // Every object of the new screen exists before the first Awake runs, and every link of the screen is
  // bound before it: an Awake may call into a component it links to, whose own links must hold already.
  std::vector<Component*> awake = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* c : awake) c->links.Bind(*c);
  for (Component* c : awake) {
    c->awoken_ = true;
    c->Awake();
  }
  LogInfo("screen \"" + name + "\" loaded");
}

void Engine::RunFrame(double realSeconds, const std::vector<InputEvent>& events) {
  long fixedBefore = clock_.FixedStepCount();
  int fixedSteps = clock_.Advance(realSeconds);
  for (int i = 1; i <= fixedSteps; ++i) {
    scheduler_.SetNow(clock_.Time(), clock_.FrameCount(), fixedBefore + i);
    scheduler_.ResumeFixedStep();
  }
  SyncScheduler();

  bool backKey = false;
  for (const InputEvent& e : events) {
    if (e.type == InputType::Back) backKey = true;
    if (e.type == InputType::Quit) quitRequested_ = true;
  }
  // A screen loaded at the end of the last frame starts before its first input: a press in that frame
  // must find its controllers set up. Components that input handlers create start after it, in the
  // same frame.
  RunStarts();
  for (IEngineSystem* system : std::vector<IEngineSystem*>(systems_)) system->OnInput(events);
  RunStarts();
  RunUpdates(backKey);
  scheduler_.ResumeUpdate();
  for (IEngineSystem* system : std::vector<IEngineSystem*>(systems_)) system->LateUpdate();

  if (rendering_) {
    IRenderer& renderer = platform_.Renderer();
    renderer.BeginFrame(Color{0, 0, 0, 255});
    for (IEngineSystem* system : systems_) system->Render(renderer);
    renderer.EndFrame();
  }

  scheduler_.ResumeEndOfFrame();
  FlushDestroyed();
  if (!pendingScene_.empty()) PerformSceneLoad();
  for (IEngineSystem* system : std::vector<IEngineSystem*>(systems_)) system->EndFrame();
}

void Engine::SkipIdleFrames(long frames, double frameSeconds) {
  for (long i = 0; i < frames; ++i) clock_.Advance(frameSeconds);
  SyncScheduler();
}

bool Engine::NeedsEveryFrame() const {
  if (!pendingScene_.empty() || !pendingStart_.empty() || !pendingDestroy_.empty()) {
    // Components that wait on an inactive node do not need frames until something changes.
    bool startable = std::any_of(pendingStart_.begin(), pendingStart_.end(),
                                 [](Component* c) { return c->GetNode().ActiveInHierarchy(); });
    // When the only pending work is a component on an inactive panel, startable is false and the
    // checks below decide.
    if (!pendingScene_.empty() || !pendingDestroy_.empty() || startable) return true;
  }
  if (scheduler_.NeedsEveryFrame()) return true;
  for (Behaviour* b : updating_) {
    if (b->GetNode().ActiveInHierarchy() && !b->GetNode().Destroyed()) return true;
  }
  return std::any_of(systems_.begin(), systems_.end(), [](IEngineSystem* s) { return s->NeedsEveryFrame(); });
}

}  // namespace engine
