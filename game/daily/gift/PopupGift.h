#pragma once
// The gift slot machine, shown when a rare or gift box opens. The box has
// placed its prize already; the reels spin for 1.7 s and stop on it (a cat
// with its name, or gems). A gift box may then be upgraded once for a
// watched rewarded video: the cat becomes the next cat, gems are paid again.
// A cat of the last kind has no next cat, so its box offers no upgrade.

#include <functional>
#include <memory>
#include <string>

#include "content/resources/eBundle.h"
#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "framework/save/eBoxType.h"
#include "game/daily/gift/GiftUIMode.h"

namespace engine {
class Animator;
class RectTransform;
class Sprite;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace engine

class PopupGift : public GUIBase {
 public:
  // The box's part of the upgrade, called with the upgraded prize id.
  using AfterAdsRecall = std::function<void(const std::string&)>;
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static constexpr engine::Vector2 ButtonAdsUpgrade_SHOW_POS{0, -540};
  static constexpr engine::Vector2 ButtonX_SHOW_POS{445, 600};
  static constexpr engine::Vector2 NAME_POS_WITH_UPGRADE{0, -385};
  static constexpr engine::Vector2 NAME_POS_ALONE{0, -450};
  static constexpr float SLOT_SECONDS = 1.7f;
  static constexpr const char* GemItemId = "101";

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Text> TextTitle;
  engine::Ref<engine::Animator> AnimatorSlot;
  engine::Ref<engine::Animator> AnimatorTwincle;
  engine::Ref<engine::UI::Image> ImageCat;
  engine::Ref<engine::UI::Text> TextName;
  engine::Ref<engine::RectTransform> RectTransformButtonAdsUpgrade;
  engine::Ref<engine::UI::Button> ButtonUpgrade;
  engine::Ref<engine::RectTransform> RectTransformButtonX;
  engine::Ref<engine::UI::Button> ButtonClose;

  AfterAdsRecall Recall;
  eBoxType BoxType = eBoxType::None;
  eBundle bundle = eBundle::None;
  std::string id;
  int parameter = 0;
  bool IsPlaying = false;

  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(eBoxType boxType, eBundle bundleName, const std::string& prizeId, AfterAdsRecall afterAdsRecall,
            int prizeParameter);
  void Hide() override;
  void EscapeDo() override;

  void OnUpgradeClick();
  void OnCloseClick();
  // The upgrade video's reward.
  void AdsUpgrade();

  bool UpgradeShown() const;
  GiftUIMode* CurrMode() const { return currMode.get(); }
  void SetMode(std::unique_ptr<GiftUIMode> mode);

  // The prize after an upgrade: the next cat of a cat ("" for the last kind, whose next is no cat),
  // the gems again for gems, nothing for anything else.
  static std::string UpgradedId(eBundle bundle, const std::string& id);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence PlaySlot(bool adsUpgrade);
  void ShowPrize(bool adsUpgrade);

  std::unique_ptr<GiftUIMode> currMode;
  engine::SequenceHandle slot_;
  bool bound_ = false;
};
