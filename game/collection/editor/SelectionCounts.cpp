/*
 * Keeps counts above zero by creating entries on first use and erasing them at zero, so an entry's
 * presence alone tells whether a button is raised.
 */
#include "game/collection/editor/SelectionCounts.h"

bool SelectionCounts::Add(const std::string& key) {
  const auto [it, created] = counts_.try_emplace(key, 0);
  ++it->second;
  return created;
}

bool SelectionCounts::Remove(const std::string& key) {
  const auto it = counts_.find(key);
  if (it == counts_.end()) return false;
  if (--it->second > 0) return false;
  counts_.erase(it);
  return true;
}

std::vector<std::string> SelectionCounts::MoveAllTo(const std::string& key) {
  std::vector<std::string> dropped;
  // The total must be taken before clearing. With Circle 2 and Square 1, moving to Fan returns
  // Circle and Square and leaves Fan 3.
  const int total = Total();
  for (const auto& [each, count] : counts_)
    if (each != key) dropped.push_back(each);
  counts_.clear();
  if (total > 0) counts_[key] = total;
  return dropped;
}

int SelectionCounts::Count(const std::string& key) const {
  const auto it = counts_.find(key);
  return it == counts_.end() ? 0 : it->second;
}

int SelectionCounts::Total() const {
  int total = 0;
  for (const auto& [key, count] : counts_) total += count;
  return total;
}
