#pragma once
// The small toys a platform kind can carry. The platform table lists them as
// '+'-separated flag values ("8+16"); they are kept with the platform but do
// not change how it looks or behaves.

enum class eAdornment { None = 0, Bell = 1, BallYellow = 2, BallBlue = 4, WoolGreen = 8, WoolPurple = 16 };
