#pragma once
// What the shop, the offers and the gift slot machine share: opening the two
// refusal popups, the way to the gacha (the gacha menu when the gems are too
// few, the starter pack's epic draw), and the small text and placement steps
// every one of these popups takes.
//
// The gacha's screens come with the gacha itself. Until they are in the
// game, the two gacha routes only log; they never queue anything in the
// popup line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
namespace UI {
class Text;
}
}  // namespace engine

class OfferPopups {
 public:
  // The gacha's side of the two routes; a member left empty logs that the gacha is not in the game.
  struct GachaRoutes {
    std::function<void()> showGachaMenu;
    std::function<std::string()> drawEpic;
    std::function<void(const std::vector<std::string>& ids)> showEpicDraw;
  };
  static void SetGachaRoutes(GachaRoutes routes) { gacha_ = std::move(routes); }

  // The development environment: the desktop without the native plug-in (no phone, no scripted fake).
  static bool IsDevelopmentEnvironment();
  // An offer's rewarded video: the grant runs only when the plug-in reports the reward, and at once in
  // the development environment, which has no videos to show.
  static void WatchRewardedVideo(engine::Delegate<void()> grant);

  static void ShowNoSpace();
  static void ShowNoGem();
  // The gacha menu (no return action).
  static void ShowGachaMenu();
  // Grants and presents the starter pack's draw of `ids` on the purple machine.
  static void ShowEpicDraw(const std::vector<std::string>& ids);
  // One draw of the epic machine: the drawn item id, "" while the gacha is not in the game.
  static std::string DrawEpic();

  // The localized text of `id` with the language's font for the two Chinese languages.
  static void SetLocalized(engine::UI::Text* text, std::string_view id);
  // The two Chinese languages take the localization table's font; the others keep the layout's.
  static void UseLanguageFont(engine::UI::Text* text);
  static void Place(engine::RectTransform* rect, engine::Vector2 position);

 private:
  static inline GachaRoutes gacha_;
};
