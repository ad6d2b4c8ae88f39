// A cache of at most `capacity` entries that forgets the least recently used one first. The renderer
// keeps its rasterised sprites, text textures and open font sizes in these, so a long session (window
// resizes, ever-changing numbers on screen) never grows without bound; the sprites are also held to a
// memory budget through ForgetOldestWhile.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

  // The entry for `key`, now the most recently used; null when absent. The pointer stays valid until
  // the next Insert or Clear.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->second;
  }

  // Stores `value` under `key` (replacing an entry already there) as the most recently used entry,
  // and evicts the least recently used one when the cache is over capacity.
  Value& Insert(const Key& key, Value value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      entries_.erase(it->second);
      index_.erase(it);
    }
    entries_.emplace_front(key, std::move(value));
    index_.emplace(key, entries_.begin());
    if (entries_.size() > capacity_) {
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    return entries_.front().second;
  }

  // Forgets entries from the least recently used one on, for as long as `forget(value)` (asked just
  // before each is forgotten) says so; stops at the first entry it keeps.
  template <class Forget>
  void ForgetOldestWhile(Forget forget) {
    while (!entries_.empty() && forget(entries_.back().second)) {
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
  }

  void Clear() {
    index_.clear();
    entries_.clear();
  }
  size_t Size() const { return entries_.size(); }
  size_t Capacity() const { return capacity_; }

 private:
  using Entry = std::pair<Key, Value>;

  size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
