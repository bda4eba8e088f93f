#pragma once
// How many selected platforms carry each plate (or each colour), for one
// page of the platform editor. A key's entry exists exactly while at least
// one selected platform has it, which is when the page raises that key's
// button; the answers tell the page when to raise or lower a button.
// Keys are the plate kind's name or the colour id.

#include <map>
#include <string>
#include <vector>

class SelectionCounts {
 public:
  // One more selected platform with the key; true when the entry was created (raise its button).
  bool Add(const std::string& key);
  // One selected platform with the key fewer; true when the entry reached 0 and was dropped (lower its
  // button). A key without an entry changes nothing and answers false.
  bool Remove(const std::string& key);
  void Clear() { counts_.clear(); }
  // Every selected platform now carries the key: all counts move onto it. Returns the keys whose entries
  // were dropped (their buttons go down) and leaves the key with the total, when above 0.
  std::vector<std::string> MoveAllTo(const std::string& key);

  bool Has(const std::string& key) const { return counts_.contains(key); }
  int Count(const std::string& key) const;
  int Total() const;
  const std::map<std::string, int>& Counts() const { return counts_; }

 private:
  std::map<std::string, int> counts_;
};
