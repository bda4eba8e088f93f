/*
 * Paints an item card in two steps. Fill stores the draw, sets the pictures that depend on the
 * item alone and hides the level group and marks; then ShowLevel or ShowLevelAnimate reads the
 * stored draw and brings the level group back. Fill therefore has to come first. Both level
 * methods write the same texts, slider and group position, so each sets them all anew rather than
 * relying on what the other left.
 */
#include "game/gacha/GachaRewardElement.h"

#include <algorithm>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/tables/ItemTable.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "game/gacha/GachaSystem.h"
#include "game/progress/ItemCountDisplay.h"
#include "game/progress/popups/PopupPlacing.h"
#include "game/progress/popups/PopupPowerUpInfo.h"

using Orvane::Framework::OVLog;
using popup_placing::Place;
using popup_placing::RectOf;
using popup_placing::SetActive;

namespace {

std::string LevelText(int level) { return OVLog::Format("Lv.{0}", level); }

}  // namespace

void GachaRewardElement::Fill(const GachaUIData& data) {
  Gacha = data;
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  const std::string feature = items->Feature(data.ID);
  if (auto* head = ImageHead.Get()) {
    if (GachaSystem::FeatureHas(feature, "CatParts")) {
      const auto cat = ResourceStation::LoadJson<CatTable>()->DecorationToID(data.ID);
      const std::string asset = cat ? ResourceStation::LoadJson<CatTable>()->Asset(*cat) : std::string();
      head->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, asset + "_Head"));
    } else {
      head->SetSprite(ResourceStation::LoadAsset<SpritePtr>(
          eBundle::itemsprite, GachaSystem::IsPlatformLook(feature) ? "Edit_Head" : "Upgrade_Head"));
    }
    head->SetPreserveAspect(true);
  }
  if (auto* icon = ImageIcon.Get()) {
    icon->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite, data.ID));
    icon->SetPreserveAspect(true);
  }
  // Ranks above 2 share the last look. The outline list is checked because it is set per card,
  // while the light colours are indexed directly and so must hold at least three entries.
  const std::size_t rank = std::min<std::size_t>(items->Rank(data.ID), 2);
  if (auto* outline = ImageRankOutline.Get(); outline && rank < RankOutlines.size() && RankOutlines[rank]) {
    outline->SetSprite(RankOutlines[rank]);
    outline->SetNativeSize();
  }
  if (auto* light = ImageRankLight.Get()) light->SetColor(PopupPowerUpInfo::RankLightColors()[rank]);
  // A card filled again must not show the level or marks of its previous item.
  SetActive(RectLevelGroup.Get(), false);
  SetMark(ImageNew.Get(), false);
  SetMark(ImageLevelUp.Get(), false);
}

// Works from the stored draw, so cat parts and power-ups show a level and platform looks make both
// level methods return at once.
bool GachaRewardElement::ShowsLevel() const {
  return !GachaSystem::IsPlatformLook(ResourceStation::LoadJson<ItemTable>()->Feature(Gacha.ID));
}

void GachaRewardElement::SetMark(engine::UI::Image* mark, bool shown) { SetActive(mark, shown); }

void GachaRewardElement::ShowCount(int level, std::int64_t count) {
  ItemCountDisplay::Of(level, count).ApplyTo(SliderCount.Get(), TextCount.Get());
}

void GachaRewardElement::ShowLevel() {
  if (!ShowsLevel()) return;
  const bool changed = Gacha.NewLevel != Gacha.OldLevel;
  SetMark(ImageNew.Get(), Gacha.IsNew);
  SetMark(ImageLevelUp.Get(), !Gacha.IsNew && changed);
  SetActive(RectLevelGroup.Get(), true);
  Place(RectLevelGroup.Get(), LevelGroupPosition);
  // One level text: the level as it is now, orange and raised when the draw changed it.
  if (auto* text = TextOldLevel.Get()) {
    // A draw from level 2 to 3 reads "Lv.3" in orange with the group raised by 100; an unchanged
    // level 3 reads the same in brown at height 0.
    text->SetText(LevelText(Gacha.NewLevel));
    text->SetColor(changed ? LevelUpColor : LevelColor);
  }
  // ShowLevelAnimate may have left the new level here.
  if (auto* text = TextNewLevel.Get()) text->SetText("");
  Place(RectLevelTextGroup.Get(), {0, changed ? LevelTextRaisedY : 0});
  ShowCount(Gacha.NewLevel, Gacha.NewCount);
}

void GachaRewardElement::ShowLevelAnimate() {
  if (!ShowsLevel()) return;
  SetMark(ImageNew.Get(), false);
  SetMark(ImageLevelUp.Get(), false);
  SetActive(RectLevelGroup.Get(), true);
  Place(RectLevelGroup.Get(), LevelGroupPosition);
  const bool changed = Gacha.NewLevel != Gacha.OldLevel;
  if (auto* text = TextOldLevel.Get()) {
    text->SetText(LevelText(Gacha.OldLevel));
    text->SetColor(LevelColor);
  }
  if (auto* text = TextNewLevel.Get()) text->SetText(changed ? LevelText(Gacha.NewLevel) : "");
  Place(RectLevelTextGroup.Get(), {0, 0});
  ShowCount(Gacha.OldLevel, Gacha.OldCount);
  engine::UI::Slider* slider = SliderCount.Get();
  if (!slider) return;
  // The completion callbacks use this copy and reach the card through a Ref they test first, so
  // they do nothing once it yields no card.
  const GachaUIData data = Gacha;
  engine::Ref<GachaRewardElement> self(this);
  if (!changed) {
    // At level 5 and above the count shown above stays as it is, with no step to animate.
    if (data.NewLevel >= 5) return;
    // A further copy at the same level moves the bar one step, from 2 to 3 for example; the
    // callback then writes the exact new count.
    engine::Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                       slider->value() + 1, 0.25f)
        .SetTarget(slider)
        .OnComplete([self, data] {
          if (GachaRewardElement* card = self.Get()) card->ShowCount(data.NewLevel, data.NewCount);
        });
    return;
  }
  if (engine::RectTransform* group = RectLevelTextGroup.Get())
    engine::Tweens::To([group] { return group->anchoredPosition(); },
                       [group](engine::Vector2 p) { group->SetAnchoredPosition(p); }, {0, LevelTextRaisedY},
                       0.5f)
        .SetDelay(0.5f)
        .SetTarget(group);
  // On a level change the bar first fills to the old level's maximum, and only then does ShowCount
  // switch slider and text to the new level. That takes 0.25 seconds, so it is over before the
  // level texts start to rise at 0.5.
  engine::Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                     slider->maxValue(), 0.25f)
      .SetTarget(slider)
      .OnComplete([self, data] {
        if (GachaRewardElement* card = self.Get()) card->ShowCount(data.NewLevel, data.NewCount);
      });
}
