#pragma once
// The plate and colour pages: both count the selected platforms by what
// they carry (a plate kind, a colour id), raise the buttons of what the
// selection has, and apply the tapped item to every selected platform, after
// which the whole selection counts under that item.

#include <map>
#include <string>

#include "game/collection/editor/BookMark.h"
#include "game/collection/editor/SelectionCounts.h"

class CountingPage : public BookMark {
 public:
  SelectionCounts counts;

  void CountSelected(bool isSelected, Platform* platform) override;
  void ClearSelected() override;
  std::map<std::string, int> Counts() const override { return counts.Counts(); }
  // The tap on a usable item.
  void OnChange(EditorButton* button);

 protected:
  // What the platform carries, as the page counts it.
  virtual std::string KeyOfPlatform(const Platform& platform) const = 0;
  // What the button stands for.
  virtual std::string KeyOfItem(const std::string& itemId) const = 0;
  // Gives every selected platform the item (one save-file write).
  virtual void Apply(const std::string& itemId) = 0;
  void AfterRefresh() override;
  EditorButton* ButtonOfKey(const std::string& key) const;
};
