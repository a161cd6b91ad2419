/*
 * Owns the object tree and drives its components through starting, updating, delayed calls and
 * destruction. Components enter through componentAdded, wait in side lists, and are merged into
 * the sorted update list at the next updateAll. These lists hold raw pointers, so whatever removes
 * objects first marks their components as dying and sweeps the lists before anything is freed or
 * handed on. Changes to the tree must go through treeChanged, because tag lookups rely on a cached
 * index.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/field_access.h"

namespace engine {

namespace {

// The same seed and index give the same key, so a shuffled order can be repeated. Cutting the
// result to 32 bits allows equal keys, which rebuildOrder settles by scene index.
unsigned mixKey(unsigned seed, unsigned index) {
  unsigned long long z = (static_cast<unsigned long long>(seed) << 32) + index + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<unsigned>(z ^ (z >> 31));
}

// Parents come before their children. The walk iterates the live child lists, so visit must not
// add or remove children along the way.
void visitTree(Object& object, const std::function<void(Object&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) visitTree(*child, visit);
}

// The copy of one object and its subtree, without scene attachment; fills map.
std::unique_ptr<Object> copyTree(const Object& source, ObjectMap& map) {
  auto copy = std::make_unique<Object>(source.name());
  copy->setTag(source.tag());
  copy->setSource(source.source());
  copy->setActive(source.activeSelf());
  copy->setLocalPosition(source.localPosition());
  copy->setLocalRotation(source.localRotation());
  copy->setLocalScale(source.localScale());
  // Filled for the whole subtree, so that instantiate can later translate references from source
  // objects to their copies.
  map[&source] = copy.get();
  for (const auto& c : source.components()) {
    Component& added = copy->addComponent(c->classInfo());
    // References copied here may still point into the source tree until instantiate remaps them.
    for (const FieldInfo& f : c->classInfo().fields) copyField(f, *c, added);
  }
  for (const auto& child : source.children()) copy->adoptChild(copyTree(*child, map));
  return copy;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Deactivation hooks run (music stops) before anything is freed.
  for (const auto& root : roots_) root->refreshActive(false);
  // The lists and delayed calls go before the trees they refer to.
  order_.clear();
  added_.clear();
  pendingStart_.clear();
  calls_.clear();
  roots_.clear();
  templates_.clear();
}

Object& Scene::createObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(std::move(name));
  Object& object = *owned;
  if (parent) {
    parent->adoptChild(std::move(owned));
    object.attachTo(parent->scene());
    object.refreshActive(parent->activeInHierarchy());
    return object;
  }
  return adoptRoot(std::move(owned));
}

Object& Scene::adoptRoot(std::unique_ptr<Object> root) {
  Object& object = *root;
  roots_.push_back(std::move(root));
  object.attachTo(this);
  object.refreshActive(true);
  return object;
}

// Hands ownership to the caller, or returns null if the object is not a root. The component lists
// are left alone, so a caller that means to free the object must sweep them itself.
std::unique_ptr<Object> Scene::takeRoot(Object& root) {
  treeChanged();
  const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

// Unlike adoptRoot, this only stores the root; it neither attaches it to the scene nor refreshes
// its active state.
void Scene::putRoot(std::unique_ptr<Object> root) {
  treeChanged();
  roots_.push_back(std::move(root));
}

Object& Scene::instantiate(const Object& prototype, Object* parent) {
  ObjectMap map;
  std::unique_ptr<Object> copy = copyTree(prototype, map);
  // Remapping waits until the entire tree is copied, since a field may refer to an object that is
  // copied later than its own.
  for (const auto& [source, target] : map) {
    for (const auto& c : target->components())
      for (const FieldInfo& f : c->classInfo().fields) remapField(f, *c, map);
  }
  Object& object = *copy;
  if (parent) {
    parent->adoptChild(std::move(copy));
    object.attachTo(this);
    object.refreshActive(parent->activeInHierarchy());
  } else {
    adoptRoot(std::move(copy));
  }
  return object;
}

void Scene::destroy(Object& object) {
  // A repeated request is ignored, so an object is queued once. It stays in the tree, and can
  // still update, until flushDestroyed.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.push_back(ObjectRef(object));
}

// Only marks the components of the subtree; the caller must then erase the marked ones from the
// lists.
void Scene::forget(Object& object) {
  visitTree(object, [](Object& o) {
    for (const auto& c : o.components()) c->dying_ = true;
  });
}

void Scene::flushDestroyed() {
  if (destroyQueue_.empty()) return;
  treeChanged();
  std::vector<ObjectRef> queue;
  // Swapping the queue out lets deactivation hooks call destroy during the loop; those requests
  // wait for the next flush.
  queue.swap(destroyQueue_);
  std::vector<std::unique_ptr<Object>> doomed;
  for (const ObjectRef& ref : queue) {
    Object* object = ref.get();
    if (!object) continue;
    object->refreshActive(false);
    forget(*object);
    // If a parent and its child are both queued, the child is still alive inside doomed when its
    // turn comes, and is simply detached from the parent.
    std::unique_ptr<Object> owned = object->parent() ? object->parent()->detachChild(*object) : takeRoot(*object);
    if (owned) doomed.push_back(std::move(owned));
  }
  // The sweep reads dying_ from the components themselves, so it must finish before doomed is
  // cleared and they are freed.
  const auto dying = [](const Component* c) { return c->dying_; };
  std::erase_if(order_, dying);
  std::erase_if(added_, dying);
  std::erase_if(pendingStart_, dying);
  doomed.clear();
}

// Moves the surviving roots out to the caller without deactivating them. The dying_ mark is
// borrowed to sweep their components from the lists and then taken back, since these components
// live on.
std::vector<std::unique_ptr<Object>> Scene::takeSurvivors() {
  treeChanged();
  std::vector<std::unique_ptr<Object>> out;
  for (auto it = roots_.begin(); it != roots_.end();) {
    if (!(*it)->survivesSceneChange()) {
      ++it;
      continue;
    }
    forget(**it);
    out.push_back(std::move(*it));
    it = roots_.erase(it);
  }
  const auto dying = [](const Component* c) { return c->dying_; };
  std::erase_if(order_, dying);
  std::erase_if(added_, dying);
  std::erase_if(pendingStart_, dying);
  for (auto& root : out)
    visitTree(*root, [](Object& o) {
      for (const auto& c : o.components()) c->dying_ = false;
    });
  return out;
}

// Rebuilds the index on the first lookup after a tree change. The returned reference is into that
// index, so it must not be held across a change and another lookup; the public functions return
// copies or single objects.
const std::vector<Object*>& Scene::tagged(std::string_view tag) const {
  static const std::vector<Object*> kNone;
  if (!tagIndexValid_) {
    tagIndex_.clear();
    forEachObject([&](Object& o) { tagIndex_[o.tag()].push_back(&o); });
    tagIndexValid_ = true;
  }
  const auto it = tagIndex_.find(tag);
  return it == tagIndex_.end() ? kNone : it->second;
}

Object* Scene::findWithTag(std::string_view tag) const {
  for (Object* o : tagged(tag))
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<Object*> Scene::findAllActiveWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (Object* o : tagged(tag))
    if (o->activeInHierarchy()) out.push_back(o);
  return out;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const { return tagged(tag); }

// "Lamp[2]" gives the name "Lamp" and index 2. Malformed suffixes such as "Lamp[]" leave the whole
// text as the name with index 0. The name is a view into part, so it is valid only as long as that
// text.
PathStep parsePathStep(std::string_view part) {
  constexpr std::size_t kMaxDigits = 9;  // far more siblings than any scene has, and no overflow
  if (part.size() < 3 || part.back() != ']') return {part, 0};
  const std::size_t open = part.rfind('[');
  const std::string_view digits =
      open == std::string_view::npos ? std::string_view() : part.substr(open + 1, part.size() - open - 2);
  if (digits.empty() || digits.size() > kMaxDigits) return {part, 0};
  std::size_t index = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return {part, 0};
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return {part.substr(0, open), index};
}

// Goes down one level for each step. For "/A/B" the first step spans position 1 to 2 and the
// second 3 to 4, after which pos is 5 and the loop ends. A trailing slash adds a step with an
// empty name, which matches only an object named so.
Object* Scene::findByPath(std::string_view path) const {
  if (path.empty() || path.front() != '/') return nullptr;
  const std::vector<std::unique_ptr<Object>>* level = &roots_;
  Object* current = nullptr;
  std::size_t pos = 1;
  while (pos <= path.size()) {
    const std::size_t end = std::min(path.find('/', pos), path.size());
    const PathStep step = parsePathStep(path.substr(pos, end - pos));
    std::size_t wanted = step.index;
    Object* next = nullptr;
    for (const auto& candidate : *level) {
      if (candidate->name() != step.name) continue;
      // Counts down over equal names: for "Lamp[2]" two Lamps are passed over and the third is
      // taken.
      if (wanted == 0) {
        next = candidate.get();
        break;
      }
      --wanted;
    }
    if (!next) return nullptr;
    current = next;
    level = &current->children();
    pos = end + 1;
  }
  return current;
}

Object* Scene::findById(std::string_view id) const {
  Object* found = nullptr;
  forEachObject([&](Object& o) {
    // The walk cannot stop early, so the test on found keeps the first match.
    if (!found && o.id() == id) found = &o;
  });
  return found;
}

void Scene::forEachObject(const std::function<void(Object&)>& visit) const {
  for (const auto& root : roots_) visitTree(*root, visit);
}

Object& Scene::addTemplate(std::string name, std::unique_ptr<Object> root) {
  Object& object = *root;
  // A template already stored under this name is destroyed, and pointers to it become invalid.
  templates_[std::move(name)] = std::move(root);
  return object;
}

const Object* Scene::findTemplate(std::string_view name) const {
  const auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

MaterialRef Scene::findMaterial(std::string_view name) const {
  const auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

void Scene::componentAdded(Component& component) {
  // Indices only grow, so scene order among components is the order in which they were added.
  component.sceneIndex_ = nextSceneIndex_++;
  component.shuffleKey_ = mixKey(shuffleSeed_, component.sceneIndex_);
  component.dying_ = false;
  // New components wait here instead of entering order_, so an update that creates objects does
  // not disturb the loop in updateAll.
  added_.push_back(&component);
  if (!component.started_) pendingStart_.push_back(&component);
  startScanNeeded_ = true;
  orderDirty_ = true;
}

void Scene::setUpdateOrder(UpdateOrder order, unsigned seed) {
  updateOrder_ = order;
  shuffleSeed_ = seed;
  // Keys depend on the seed, so components in both lists need new ones; start order does not use
  // them.
  for (Component* c : order_) c->shuffleKey_ = mixKey(seed, c->sceneIndex_);
  for (Component* c : added_) c->shuffleKey_ = mixKey(seed, c->sceneIndex_);
  orderDirty_ = true;
}

void Scene::rebuildOrder() {
  order_.insert(order_.end(), added_.begin(), added_.end());
  added_.clear();
  const UpdateOrder mode = updateOrder_;
  // The order of the class outranks the mode. With class orders 0, 0 and -5 at scene indices 1, 2
  // and 3, Scene gives 3, 1, 2 and Reverse gives 3, 2, 1.
  std::sort(order_.begin(), order_.end(), [mode](const Component* a, const Component* b) {
    if (a->class_->order != b->class_->order) return a->class_->order < b->class_->order;
    switch (mode) {
      case UpdateOrder::Reverse: return a->sceneIndex_ > b->sceneIndex_;
      case UpdateOrder::Shuffle:
        if (a->shuffleKey_ != b->shuffleKey_) return a->shuffleKey_ < b->shuffleKey_;
        break;
      case UpdateOrder::Scene: break;
    }
    return a->sceneIndex_ < b->sceneIndex_;
  });
  orderDirty_ = false;
}

bool Scene::runStartPass() {
  // Cleared before any start step runs, so that a step which adds or activates something can set
  // it again and cause another pass.
  startScanNeeded_ = false;
  // The two lists trade places, so both keep their capacity: an object switched on
  // and off every frame costs no allocation.
  startBatch_.clear();
  startBatch_.swap(pendingStart_);
  // Start steps always run in execution order, then scene order.
  std::sort(startBatch_.begin(), startBatch_.end(), [](const Component* a, const Component* b) {
    if (a->class_->order != b->class_->order) return a->class_->order < b->class_->order;
    return a->sceneIndex_ < b->sceneIndex_;
  });
  bool ranAny = false;
  for (std::size_t i = 0; i < startBatch_.size(); ++i) {
    Component* c = startBatch_[i];
    if (c->started_ || c->dying_) continue;
    if (!c->object_->activeInHierarchy()) {
      // Components of inactive objects wait without causing further passes; objectActivated
      // requests the next scan.
      pendingStart_.push_back(c);
      continue;
    }
    // Set before the call, so the component already counts as started while its own start step
    // runs.
    c->started_ = true;
    c->start();
    ranAny = true;
  }
  startBatch_.clear();
  return ranAny;
}

void Scene::startPending() {
  // A start step may activate or create objects whose components start in the same frame.
  for (int pass = 0; pass < 64 && startScanNeeded_; ++pass) runStartPass();
}

void Scene::updateAll() {
  if (orderDirty_) rebuildOrder();
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    // Checked just before each update, so a component is skipped if an earlier one in the same
    // pass switched its object off.
    if (!c->started_ || !c->object_->activeInHierarchy()) continue;
    c->update();
  }
}

void Scene::schedule(Component& target, const MethodInfo& method, double due) {
  calls_.push_back(DelayedCall{AnyComponentRef(&target), &method, nullptr, due, nextSeq_++});
}

void Scene::scheduleRoutine(Component& owner, std::function<void()> then, double due) {
  calls_.push_back(DelayedCall{AnyComponentRef(&owner), nullptr, std::move(then), due, nextSeq_++});
}

// Due calls are moved out of calls_ before any of them runs. A call scheduled by a running one
// therefore waits for the next runDueCalls, even with no delay.
void Scene::runDueCalls(double now) {
  if (calls_.empty()) return;
  constexpr double kSlack = 1e-6;  // fixed steps add up with rounding
  dueNow_.clear();
  for (auto it = calls_.begin(); it != calls_.end();) {
    // A call due at 0.3 still runs when the summed clock reads 0.29999999.
    if (it->due <= now + kSlack) {
      dueNow_.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(dueNow_.begin(), dueNow_.end(), [](const DelayedCall& a, const DelayedCall& b) {
    // Calls due at the same time run in the order they were scheduled.
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  std::vector<DelayedCall> running;
  running.swap(dueNow_);
  for (DelayedCall& call : running) {
    Component* target = call.target.getAny();
    // Looked up at the moment of the call, because the component may have gone since scheduling or
    // been marked by an earlier call.
    if (!target || target->dying_) continue;
    if (call.method) {
      call.method->call(*target, MethodArg{});
    } else if (target->isActive() && call.routine) {
      call.routine();
    }
  }
}

}  // namespace engine
