#pragma once
// Every sound effect of the game. A member's name is the name of its clip in
// the "sound" bundle, so names must never change.

#include <array>
#include <string_view>

enum class SoundName {
  None = 0,
  AddMoney = 1,
  AdsFinish = 2,
  BallonCatMoney = 3,
  BoxDrop = 4,
  ButtonNo = 5,
  ButtonYes = 6,
  CatDrag1 = 7,
  CatDrag2 = 8,
  CatDrag3 = 9,
  CatDrag4 = 10,
  CatDrag5 = 11,
  CatDrag6 = 12,
  DailySeal = 13,
  EpicWin = 14,
  Fuse = 15,
  GachaOpen = 16,
  GachaSpray = 17,
  GemFly = 18,
  LevelUp = 19,
  NewCat = 20,
  Offline = 21,
  OpenBox = 22,
  Rate = 23,
  ShopMoneyBuy = 24,
  SlotStart = 25,
  TapBox = 26,
  Touch = 27,
  WheelReward = 28,
  WheelStart = 29,
};

// Every member in value order (None first), e.g. for loading every clip ahead of play.
inline constexpr std::array<SoundName, 30> kAllSoundNames = {
    SoundName::None,         SoundName::AddMoney,   SoundName::AdsFinish, SoundName::BallonCatMoney,
    SoundName::BoxDrop,      SoundName::ButtonNo,   SoundName::ButtonYes, SoundName::CatDrag1,
    SoundName::CatDrag2,     SoundName::CatDrag3,   SoundName::CatDrag4,  SoundName::CatDrag5,
    SoundName::CatDrag6,     SoundName::DailySeal,  SoundName::EpicWin,   SoundName::Fuse,
    SoundName::GachaOpen,    SoundName::GachaSpray, SoundName::GemFly,    SoundName::LevelUp,
    SoundName::NewCat,       SoundName::Offline,    SoundName::OpenBox,   SoundName::Rate,
    SoundName::ShopMoneyBuy, SoundName::SlotStart,  SoundName::TapBox,    SoundName::Touch,
    SoundName::WheelReward,  SoundName::WheelStart,
};

// The member's name ("TapBox", ...); "" for a value outside the enumeration.
std::string_view ToName(SoundName sound);
