#pragma once
// The dictionary type of the player record: a map that remembers the order in
// which its keys were first added and iterates (and is saved) in that order,
// the way the record's dictionaries always behaved. Achievement states, for
// example, are listed in the order they were unlocked, and a saved record
// loads back with its keys in the order the text holds them.
//
// References and iterators to entries stay valid until that entry is erased,
// so other systems may keep a reference to a value the record hands out.
// Assigning to an existing key keeps the key's place. Lookups are O(log n).

#include <cstddef>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

template <class K, class V>
class OrderedDictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;
  using size_type = std::size_t;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<value_type> entries) {
    for (const auto& entry : entries) insert_or_assign(entry.first, entry.second);
  }
  OrderedDictionary(const OrderedDictionary& other) : entries_(other.entries_) { Reindex(); }
  OrderedDictionary(OrderedDictionary&&) noexcept = default;
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    if (this != &other) {
      OrderedDictionary copy(other);
      swap(copy);
    }
    return *this;
  }
  OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;
  ~OrderedDictionary() = default;

  void swap(OrderedDictionary& other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
  }

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_iterator cbegin() const { return entries_.cbegin(); }
  const_iterator cend() const { return entries_.cend(); }

  bool contains(const K& key) const { return index_.find(key) != index_.end(); }
  size_type count(const K& key) const { return contains(key) ? 1 : 0; }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : it->second;
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.cend() : const_iterator(it->second);
  }

  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedDictionary::at: no such key");
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedDictionary::at: no such key");
    return it->second;
  }

  // The value under the key, added at the end (value-initialised) when absent.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Adds the key at the end with a value made from args, unless it is present.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    auto it = index_.find(key);
    if (it != index_.end()) return {it->second, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto last = std::prev(entries_.end());
    index_.emplace(key, last);
    return {last, true};
  }

  // Replaces the value of a present key in place, or adds the key at the end.
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto [it, added] = try_emplace(key, std::forward<M>(value));
    if (!added) it->second = std::forward<M>(value);
    return {it, added};
  }

  size_type erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    entries_.erase(it->second);
    index_.erase(it);
    return 1;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  // Same entries in the same order.
  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
    return a.entries_ == b.entries_;
  }

 private:
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  std::list<value_type> entries_;
  std::map<K, iterator> index_;
};
