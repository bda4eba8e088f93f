#pragma once
// The machine picture of a draw screen: Red for free and video draws, Blue for
// gem draws and the daily reward's normal draws, Purple for epic draws.

enum class eGachaMachineType : int {
  Red = 0,
  Blue = 1,
  Purple = 2,
};
