#pragma once
// What the editor and the album ask of the gacha: its new-item marks (the
// gacha system's lists "Plate", "Color", "BackGround", "CatParts") and its
// menu (PopupIAP), opened through the hook ShowIAP with the action to run
// when the menu closes. Tests put a fake in and call Reset() afterwards,
// which puts the gacha menu back.

#include <functional>
#include <string>

struct CollectionSeams {
  using MenuHook = std::function<void(std::function<void()> onReturn)>;
  // Opens the gacha menu; onReturn runs when it closes.
  static MenuHook ShowIAP;

  // The gacha marks the item (a plate, colour, background or cat part) as new.
  static bool NewItem(const std::string& itemId);
  // Some item of the group is new.
  static bool NewItems(const std::string& group);
  // Drops the new marks of the group.
  static void ClearNew(const std::string& group);
  static void OpenIAP(std::function<void()> onReturn);
  static void Reset();
};
