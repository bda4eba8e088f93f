#pragma once
// What the editor and the album ask of the gacha: its new-item marks (the
// gacha system's lists "Plate", "Color", "BackGround", "CatParts") and its
// menu (PopupIAP). The menu is reached through a hook: until the gacha menu
// is in the game, opening it writes one line saying so and does nothing,
// queueing nothing in the popup line. The gacha menu fills ShowIAP when it
// starts; tests put a fake in and call Reset() afterwards.

#include <functional>
#include <string>

struct CollectionSeams {
  // Opens the gacha menu; onReturn runs when it closes.
  static inline std::function<void(std::function<void()> onReturn)> ShowIAP;

  // The gacha marks the item (a plate, colour, background or cat part) as new.
  static bool NewItem(const std::string& itemId);
  // Some item of the group is new.
  static bool NewItems(const std::string& group);
  // Drops the new marks of the group.
  static void ClearNew(const std::string& group);
  static void OpenIAP(std::function<void()> onReturn);
  static void Reset();
};
