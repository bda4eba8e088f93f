#pragma once
// Progress through the two guided tutorial sequences: T1 on the play field
// (two boxes dropped and opened, the two cats merged) and T2 in the platform
// editor. One counter for both; saved as its number in the player record
// (`TiroStep`), so the values must never change.

enum class eTutorialStep {
  None = 0,
  s1_CloneBox = 1,
  s2_OpenBox1st = 2,
  s3_CloneBox = 3,
  s4_OpenBox2nd = 4,
  s5_FingerMove = 5,
  Finished_T1 = 6,
  e_1_7thPlatform = 7,
  e_2_ClickSquare = 8,
  Finished_T2 = 9,
};
