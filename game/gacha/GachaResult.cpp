/*
 * Drives the reveal's result panel step by step for its caller. Clear restores the waiting look,
 * Fill turns one draw into texts, rank picture and sound, and smoke, marks and check button each
 * have a call of their own. Fill expects Clear to have run before it: it enlarges the tips from
 * the scale Clear restores and switches on the panel Clear switched off.
 */
#include "game/gacha/GachaResult.h"

#include <algorithm>
#include <array>

#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/ItemTable.h"
#include "content/ui/GUIBase.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "game/gacha/GachaScreenParts.h"
#include "game/progress/popups/PopupPlacing.h"

using Orvane::Framework::OVLog;
using popup_placing::Place;
using popup_placing::ScaleTo;

namespace {

// The kinds the result knows, in the order a feature is tested against them.
constexpr std::array<std::string_view, 7> kKinds = {"CatParts", "MaxAway", "BoxTime",   "BoxLv",
                                                    "Plate",    "Color",   "BackGround"};
// A cat part adds this share of its cat's earnings per level, by rank.
constexpr std::array<float, 3> kPartSharePerLevel = {0.5f, 1, 3};
constexpr int kMaxAwayHoursPerLevel = 4;

// The first entry of kKinds found in the text wins. The returned view points at that constant's
// text, so it outlives the feature string; with no match it is empty.
std::string_view KindOf(const std::string& feature) {
  for (std::string_view kind : kKinds)
    if (feature.find(kind) != std::string::npos) return kind;
  return {};
}

}  // namespace

// Clear calls this too, so the tap is bound even when Clear runs before the engine wakes the
// component; bound_ stops a second binding.
void GachaResult::Awake() {
  if (bound_) return;
  bound_ = true;
  gacha_screen::OnTap(ButtonCheck.Get(), ENGINE_BIND(void(), this, GachaResult, Check));
}

std::string GachaResult::TipsText(const std::string& feature, int rank, int level) {
  const std::string_view kind = KindOf(feature);
  const std::string format = LocalizationSource::Text(OVLog::Format(std::string(LocalTextTips), kind));
  if (kind == "CatParts") {
    // At level 3 the share is 1.5 for rank 0, 3 for rank 1 and 9 for rank 2; the clamp keeps the
    // index inside the table.
    const float share = kPartSharePerLevel[static_cast<std::size_t>(std::clamp(rank, 0, 2))] * level;
    return OVLog::Format(format, share);
  }
  if (kind == "MaxAway") return OVLog::Format(format, kMaxAwayHoursPerLevel * level);
  if (kind == "BoxTime" || kind == "BoxLv") return OVLog::Format(format, level);
  return "";
}

void GachaResult::Clear() {
  Awake();
  for (engine::UI::Text* text : {TextName.Get(), TextFeature.Get(), TextTips.Get()})
    if (text) text->SetText("");
  // Undoes the growth to 1.25 that Fill gives the tips after a level change.
  ScaleTo(TextTips.Get(), 1);
  if (auto* animator = AnimatorNew.Get()) animator->Play("Wait");
  if (auto* animator = AnimatorLevelUp.Get()) animator->Play("Wait");
  if (auto* rank = ImageRank.Get()) rank->SetColor({1, 1, 1, 0});
  Place(ButtonCheck.Get(), GUIBase::HIDE_POS);
  popup_placing::SetActive(Panel.Get(), false);
  StopSmoke();
}

void GachaResult::StartSmoke() {
  engine::UI::Image* smoke = ImageSmoke.Get();
  if (!smoke) return;
  smoke->SetColor({1, 1, 1, 0.9f});
  ScaleTo(smoke, 0.4f);
  // Both tweens carry the image as their target, which is how StopSmoke ends them together.
  engine::Tweens::Scale(smoke->transform(), 1.6f, SmokeTime).SetTarget(smoke);
  engine::Tweens::Fade([smoke] { return smoke->color(); }, [smoke](engine::Color c) { smoke->SetColor(c); },
                       0, SmokeTime)
      .SetTarget(smoke);
}

void GachaResult::StopSmoke() {
  engine::UI::Image* smoke = ImageSmoke.Get();
  if (!smoke) return;
  // Killed before the colour is set, since a running fade would write its own alpha over it.
  engine::Tweens::Kill(smoke);
  smoke->SetColor({1, 1, 1, 0});
}

void GachaResult::PlayMarks(const GachaUIData& data) {
  // IsNew is tested first, so a first copy that also changes the level plays one mark, not two.
  if (data.IsNew) {
    if (auto* animator = AnimatorNew.Get()) animator->Play("Show");
  } else if (data.NewLevel != data.OldLevel) {
    if (auto* animator = AnimatorLevelUp.Get()) animator->Play("Show");
  }
}

void GachaResult::Fill(const GachaUIData& data) {
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  const int rank = std::clamp<int>(items->Rank(data.ID), 0, 2);
  popup_placing::SetActive(Panel.Get(), true);
  if (auto* picture = ImageRank.Get()) {
    // The sprite list is set from outside and may be shorter than the ranks; the picture then
    // keeps the sprite it has.
    if (static_cast<std::size_t>(rank) < RankSprites.size() && RankSprites[static_cast<std::size_t>(rank)])
      picture->SetSprite(RankSprites[static_cast<std::size_t>(rank)]);
    picture->SetColor({1, 1, 1, rank == 0 ? 0.0f : 1.0f});
  }
  MusicSystem::Instance()->PlaySound(rank == 2 ? SoundName::EpicWin : SoundName::NewCat);
  gacha_screen::SetText(TextName.Get(), LocalizationSource::Text(items->LocalName(data.ID)));
  const std::string feature = items->Feature(data.ID);
  gacha_screen::SetText(TextFeature.Get(), LocalizationSource::Text(std::string(LocalTextFeature) +
                                                                    std::string(KindOf(feature))));
  gacha_screen::SetText(TextTips.Get(), TipsText(feature, rank, data.NewLevel));
  if (data.NewLevel != data.OldLevel)
    if (auto* tips = TextTips.Get())
      engine::Tweens::Scale(tips->transform(), 1.25f, 0.25f).SetDelay(0.5f).SetTarget(tips);
}

void GachaResult::ShowCheckButton() { Place(ButtonCheck.Get(), CheckButtonPosition); }

void GachaResult::Check() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Put away before the callback runs, so a callback that places the button again has the last
  // word.
  Place(ButtonCheck.Get(), GUIBase::HIDE_POS);
  if (onCheck) onCheck();
}
