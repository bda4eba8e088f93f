/*
 * Finds an effect's name by scanning a table of pairs from the top. MusicSystem passes the result
 * to its clip provider as the asset name, so the strings here must match the clips.
 */
#include "content/sound/SoundName.h"

#include <utility>

namespace {

// The count is written out: a row beyond 30 does not compile, while a missing one leaves a pair of
// None and an empty name at the end. A new member needs both this count and kAllSoundNames raised.
constexpr std::array<std::pair<SoundName, std::string_view>, 30> kNames = {{
    {SoundName::None, "None"},
    {SoundName::AddMoney, "AddMoney"},
    {SoundName::AdsFinish, "AdsFinish"},
    {SoundName::BallonCatMoney, "BallonCatMoney"},
    {SoundName::BoxDrop, "BoxDrop"},
    {SoundName::ButtonNo, "ButtonNo"},
    {SoundName::ButtonYes, "ButtonYes"},
    {SoundName::CatDrag1, "CatDrag1"},
    {SoundName::CatDrag2, "CatDrag2"},
    {SoundName::CatDrag3, "CatDrag3"},
    {SoundName::CatDrag4, "CatDrag4"},
    {SoundName::CatDrag5, "CatDrag5"},
    {SoundName::CatDrag6, "CatDrag6"},
    {SoundName::DailySeal, "DailySeal"},
    {SoundName::EpicWin, "EpicWin"},
    {SoundName::Fuse, "Fuse"},
    {SoundName::GachaOpen, "GachaOpen"},
    {SoundName::GachaSpray, "GachaSpray"},
    {SoundName::GemFly, "GemFly"},
    {SoundName::LevelUp, "LevelUp"},
    {SoundName::NewCat, "NewCat"},
    {SoundName::Offline, "Offline"},
    {SoundName::OpenBox, "OpenBox"},
    {SoundName::Rate, "Rate"},
    {SoundName::ShopMoneyBuy, "ShopMoneyBuy"},
    {SoundName::SlotStart, "SlotStart"},
    {SoundName::TapBox, "TapBox"},
    {SoundName::Touch, "Touch"},
    {SoundName::WheelReward, "WheelReward"},
    {SoundName::WheelStart, "WheelStart"},
}};

}  // namespace

std::string_view ToName(SoundName sound) {
  for (const auto& [value, name] : kNames)
    if (value == sound) return name;
  return {};
}
