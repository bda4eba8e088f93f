#pragma once
// UsefullMethod: the small routines the whole game shares. The short money
// text shown on every counter (1,234 / 12.5K / 3.42M), countdown texts,
// colour codes from the tables, clamping, the wheel shuffle, and the names and
// masks of the engine layers and sorting layers the play field uses.
//
// Money texts round halves away from zero on the decimal digits of the
// quotient, the way the game's original number formatting did, so 12 345
// coins read 12.35K even though 12.345 has no exact binary form.
// Everything here runs on the main thread (TimeStringSpecial shares one array).

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class UsefullMethod {
 public:
  UsefullMethod() = delete;

  // Engine layer names.
  static constexpr std::string_view LAYER_NAME_NOTHING = "Nothing";
  static constexpr std::string_view LAYER_NAME_UI = "UI";
  static constexpr std::string_view LAYER_NAME_CAT = "Cat";
  static constexpr std::string_view LAYER_NAME_BOX = "Box";
  static constexpr std::string_view LAYER_NAME_EDITOR = "Editor";
  static constexpr std::string_view LAYER_NAME_PLATFORM = "Platform";
  static constexpr std::string_view LAYER_NAME_TUTORIAL = "Tutorial";

  // Sorting layer names.
  static constexpr std::string_view SORTINGLAYER_Default = "Default";
  static constexpr std::string_view SORTINGLAYER_BackGround = "BackGround";
  static constexpr std::string_view SORTINGLAYER_Platform = "Platform";
  static constexpr std::string_view SORTINGLAYER_Object = "Object";
  static constexpr std::string_view SORTINGLAYER_ObjectDrag = "Object_Drag";
  static constexpr std::string_view SORTINGLAYER_MainUI = "MainUI";

  // Item ids with fixed roles: coins of stage 1 and 2, bought and free gems.
  static constexpr std::string_view ITEM_ID_COIN = "1";
  static constexpr std::string_view ITEM_ID_BANKNOTE = "2";
  static constexpr std::string_view ITEM_ID_BUYGEM = "100";
  static constexpr std::string_view ITEM_ID_FREEGEM = "101";
  // The first cat kind.
  static constexpr std::string_view CAT1_1 = "Cat1_1";
  // Spending gems takes the free ones before the bought ones.
  static constexpr bool IsCostFreeGemFirst = true;

  static constexpr int64_t ONE_THOUSAND = 1'000;
  static constexpr int64_t ONE_MILLION = 1'000'000;
  static constexpr int64_t ONE_BILLION = 1'000'000'000;
  static constexpr int64_t ONE_TRILLION = 1'000'000'000'000;
  static constexpr int64_t ONE_Quadrillion = 1'000'000'000'000'000;

  static constexpr std::string_view NUMERAL_K = "K";
  static constexpr std::string_view NUMERAL_M = "M";
  static constexpr std::string_view NUMERAL_B = "B";
  static constexpr std::string_view NUMERAL_T = "T";
  static constexpr std::string_view NUMERAL_Q = "Q";

  // Fixed-point patterns of the money text: one, two or three decimals.
  static constexpr std::string_view TDP_Format_4Digit_100 = "0.0";
  static constexpr std::string_view TDP_Format_4Digit_10 = "0.00";
  static constexpr std::string_view TDP_Format_4Digit_1 = "0.000";

  // Layer masks: one bit per engine layer number.
  static constexpr int LAYER_UI = 1 << 5;
  static constexpr int LAYER_Cat = 1 << 8;
  static constexpr int LAYER_Box = 1 << 9;
  static constexpr int LAYER_Editor = 1 << 10;
  static constexpr int LAYER_Platform = 1 << 11;
  static constexpr int LAYER_TUTORIAL = 1 << 12;
  // What receives touches in normal play and in the platform editor.
  static constexpr int Normal_EventLayer = LAYER_UI | LAYER_Cat | LAYER_Box;
  static constexpr int LAYER_EDITOR_MODE = LAYER_Editor | LAYER_Platform;

  // [number, unit] of the last TimeStringSpecial call; each call overwrites it.
  static inline std::array<std::string, 2> TempTimeStringSpecial;

  // At most four significant digits and a magnitude letter: 999, 1,234, 12.35K, 1.500M, 2M.
  static std::string MoneyString4Digit(int64_t money);
  // "mm:ss", or "h:mm:ss" from one hour on. A negative count (a countdown
  // already past its end) reads as zero.
  static std::string TimeString(int totalSecond);
  // The largest whole unit: ["2", "h"], ["5", "m"] or ["40", "s"], in TempTimeStringSpecial.
  static std::array<std::string, 2>& TimeStringSpecial(int totalSecond);
  // "RRGGBB" or "RRGGBBAA" to a colour with channels 0..1. Anything else is
  // logged and gives opaque white, the tint that leaves a sprite as drawn.
  static engine::Color HexToColor(std::string_view hex);

  // num raised to min, then lowered to max (so max wins when max < min).
  static int CheckValid(int num, int min, int max);
  static float CheckValid(float num, float min, float max);

  // The three starter cats: any id containing "Cat1_1", "Cat1_2" or "Cat1_3".
  static bool IsThreeMusketeers(std::string_view id);

  // Swaps every entry with one at a uniformly drawn index (from engine::Random).
  // Not Fisher-Yates on purpose: its slight bias is part of the wheel odds.
  template <class T>
  static std::vector<T>& RandomSort(std::vector<T>& array) {
    const int length = static_cast<int>(array.size());
    for (int i = 0; i < length; ++i) {
      ArraySwap(array, i, engine::Random::Range(0, length));
    }
    return array;
  }
  // Swaps two entries; an index outside the array is logged and nothing moves.
  template <class T>
  static void ArraySwap(std::vector<T>& array, int i, int j) {
    if (!InRange(array.size(), i) || !InRange(array.size(), j)) {
      LogBadSwap(array.size(), i, j);
      return;
    }
    using std::swap;
    swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
  }

 private:
  static bool InRange(std::size_t size, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
  }
  static void LogBadSwap(std::size_t size, int i, int j);
};
