#pragma once
// The text ids the game's code and scenes ask the localization table for, in
// one place, so a misspelt id is a compile error rather than a blank label,
// and the content test can check that every one has its four texts.
//
// Formats keep the "{0}" holes of their callers: Daily_Day {0} = the day;
// Gift_Gem and Wheel_Gem {0} = the gems; Wheel_SpeedUp {0} = the minutes and
// {1} = the Minute text; Offline_MaxAway {0} = a colour such as "#FF0000FF",
// {1} = the hours away, {2} = the most hours counted; the Gacha_*_Tips {0} =
// the bonus of the item's level (percent for CatParts, hours for MaxAway,
// seconds for BoxTime, levels for BoxLv).
//
// The Title_, Button_, Label_ and Tip_ ids below the first block are the
// fixed texts of the screens, for their TextLocalization components.

#include <string>
#include <string_view>

struct TextIds {
  // Asked for by name by the game's code.
  static constexpr std::string_view Button_Free = "Button_Free";
  static constexpr std::string_view Button_Spin = "Button_Spin";
  static constexpr std::string_view Daily_Day = "Daily_Day";
  static constexpr std::string_view Gift_Gem = "Gift_Gem";
  static constexpr std::string_view Minute = "Minute";
  static constexpr std::string_view Offline_MaxAway = "Offline_MaxAway";
  static constexpr std::string_view Platform_Full = "Platform_Full";
  static constexpr std::string_view Title_Gift = "Title_Gift";
  static constexpr std::string_view Title_Noob = "Title_Noob";
  static constexpr std::string_view Title_Offline = "Title_Offline";
  static constexpr std::string_view Title_Rare = "Title_Rare";
  static constexpr std::string_view Wheel_Gem = "Wheel_Gem";
  static constexpr std::string_view Wheel_GiftBox = "Wheel_GiftBox";
  static constexpr std::string_view Wheel_SpeedUp = "Wheel_SpeedUp";
  static constexpr std::string_view Feature_BackGround = "Feature_BackGround";
  static constexpr std::string_view Feature_BoxLv = "Feature_BoxLv";
  static constexpr std::string_view Feature_BoxTime = "Feature_BoxTime";
  static constexpr std::string_view Feature_CatParts = "Feature_CatParts";
  static constexpr std::string_view Feature_Color = "Feature_Color";
  static constexpr std::string_view Feature_MaxAway = "Feature_MaxAway";
  static constexpr std::string_view Feature_Plate = "Feature_Plate";
  // The tips format of a feature: "Gacha_{0}_Tips" with the feature name.
  static constexpr std::string_view LocalTextTips = "Gacha_{0}_Tips";
  static constexpr std::string_view Gacha_CatParts_Tips = "Gacha_CatParts_Tips";
  static constexpr std::string_view Gacha_MaxAway_Tips = "Gacha_MaxAway_Tips";
  static constexpr std::string_view Gacha_BoxTime_Tips = "Gacha_BoxTime_Tips";
  static constexpr std::string_view Gacha_BoxLv_Tips = "Gacha_BoxLv_Tips";

  // Screen titles.
  static constexpr std::string_view Title_LevelUp = "Title_LevelUp";
  static constexpr std::string_view Title_NewCat = "Title_NewCat";
  static constexpr std::string_view Title_PowerUp = "Title_PowerUp";
  static constexpr std::string_view Title_Shop = "Title_Shop";
  static constexpr std::string_view Title_Gacha = "Title_Gacha";
  static constexpr std::string_view Title_Album = "Title_Album";
  static constexpr std::string_view Title_Decoration = "Title_Decoration";
  static constexpr std::string_view Title_Achievement = "Title_Achievement";
  static constexpr std::string_view Title_Daily = "Title_Daily";
  static constexpr std::string_view Title_Wheel = "Title_Wheel";
  static constexpr std::string_view Title_AdWheel = "Title_AdWheel";
  static constexpr std::string_view Title_Editor = "Title_Editor";
  static constexpr std::string_view Title_Option = "Title_Option";
  static constexpr std::string_view Title_Rate = "Title_Rate";
  static constexpr std::string_view Title_Quit = "Title_Quit";
  static constexpr std::string_view Title_Reward = "Title_Reward";
  static constexpr std::string_view Title_NoGem = "Title_NoGem";
  static constexpr std::string_view Title_NoSpace = "Title_NoSpace";
  // Buttons.
  static constexpr std::string_view Button_OK = "Button_OK";
  static constexpr std::string_view Button_Collect = "Button_Collect";
  static constexpr std::string_view Button_Double = "Button_Double";
  static constexpr std::string_view Button_Great = "Button_Great";
  static constexpr std::string_view Button_Share = "Button_Share";
  static constexpr std::string_view Button_Buy = "Button_Buy";
  static constexpr std::string_view Button_Claim = "Button_Claim";
  static constexpr std::string_view Button_Upgrade = "Button_Upgrade";
  static constexpr std::string_view Button_WatchVideo = "Button_WatchVideo";
  static constexpr std::string_view Button_SpinAgain = "Button_SpinAgain";
  static constexpr std::string_view Button_Draw1 = "Button_Draw1";
  static constexpr std::string_view Button_Draw10 = "Button_Draw10";
  static constexpr std::string_view Button_GoGacha = "Button_GoGacha";
  static constexpr std::string_view Button_Rate = "Button_Rate";
  static constexpr std::string_view Button_Quit = "Button_Quit";
  static constexpr std::string_view Button_Bind = "Button_Bind";
  static constexpr std::string_view Button_Privacy = "Button_Privacy";
  static constexpr std::string_view Button_Agreement = "Button_Agreement";
  // Labels.
  static constexpr std::string_view Label_Loading = "Label_Loading";
  static constexpr std::string_view Label_Music = "Label_Music";
  static constexpr std::string_view Label_Sound = "Label_Sound";
  static constexpr std::string_view Label_Level = "Label_Level";
  static constexpr std::string_view Label_Album = "Label_Album";
  static constexpr std::string_view Label_Decoration = "Label_Decoration";
  static constexpr std::string_view Label_Plate = "Label_Plate";
  static constexpr std::string_view Label_Color = "Label_Color";
  static constexpr std::string_view Label_BackGround = "Label_BackGround";
  static constexpr std::string_view Label_Account = "Label_Account";
  // Messages.
  static constexpr std::string_view Tip_Offline = "Tip_Offline";
  static constexpr std::string_view Tip_NoGem = "Tip_NoGem";
  static constexpr std::string_view Tip_NoSpace = "Tip_NoSpace";
  static constexpr std::string_view Tip_Free5X = "Tip_Free5X";
  static constexpr std::string_view Tip_FreeGem = "Tip_FreeGem";
  static constexpr std::string_view Tip_Noob = "Tip_Noob";
  static constexpr std::string_view Tip_Rate = "Tip_Rate";
  static constexpr std::string_view Tip_Quit = "Tip_Quit";
  static constexpr std::string_view Tip_WheelAgain = "Tip_WheelAgain";

  // Every id above except the LocalTextTips format itself.
  static constexpr std::string_view All[] = {
      Button_Free,
      Button_Spin,
      Daily_Day,
      Gift_Gem,
      Minute,
      Offline_MaxAway,
      Platform_Full,
      Title_Gift,
      Title_Noob,
      Title_Offline,
      Title_Rare,
      Wheel_Gem,
      Wheel_GiftBox,
      Wheel_SpeedUp,
      Feature_BackGround,
      Feature_BoxLv,
      Feature_BoxTime,
      Feature_CatParts,
      Feature_Color,
      Feature_MaxAway,
      Feature_Plate,
      Gacha_CatParts_Tips,
      Gacha_MaxAway_Tips,
      Gacha_BoxTime_Tips,
      Gacha_BoxLv_Tips,
      Title_LevelUp,
      Title_NewCat,
      Title_PowerUp,
      Title_Shop,
      Title_Gacha,
      Title_Album,
      Title_Decoration,
      Title_Achievement,
      Title_Daily,
      Title_Wheel,
      Title_AdWheel,
      Title_Editor,
      Title_Option,
      Title_Rate,
      Title_Quit,
      Title_Reward,
      Title_NoGem,
      Title_NoSpace,
      Button_OK,
      Button_Collect,
      Button_Double,
      Button_Great,
      Button_Share,
      Button_Buy,
      Button_Claim,
      Button_Upgrade,
      Button_WatchVideo,
      Button_SpinAgain,
      Button_Draw1,
      Button_Draw10,
      Button_GoGacha,
      Button_Rate,
      Button_Quit,
      Button_Bind,
      Button_Privacy,
      Button_Agreement,
      Label_Loading,
      Label_Music,
      Label_Sound,
      Label_Level,
      Label_Album,
      Label_Decoration,
      Label_Plate,
      Label_Color,
      Label_BackGround,
      Label_Account,
      Tip_Offline,
      Tip_NoGem,
      Tip_NoSpace,
      Tip_Free5X,
      Tip_FreeGem,
      Tip_Noob,
      Tip_Rate,
      Tip_Quit,
      Tip_WheelAgain,
  };

  // The tips id of a feature ("MaxAway" gives "Gacha_MaxAway_Tips").
  static std::string GachaTips(std::string_view feature) {
    return std::string("Gacha_").append(feature).append("_Tips");
  }
};
