#pragma once
// How the achievements popup opens and closes. Both modes pop the popup in
// with the station's scale animation (the popup kit does the feed
// advertisement of the opening and the closing); the tip mode (before the
// player has ever taken an achievement reward) then arms the first row, so
// that pressing its get button marks the achievement tip as had, once.
// Hiding runs the game's close-popup check.

class PopupAchievement;

class AchieveMode {
 public:
  explicit AchieveMode(PopupAchievement& popup) : popup_(popup) {}
  virtual ~AchieveMode() = default;
  virtual void Show();
  virtual void Hide();
  virtual const char* Name() const = 0;

 protected:
  virtual void Opened() {}
  PopupAchievement& popup_;
};

class AchiveNormalMode : public AchieveMode {
 public:
  using AchieveMode::AchieveMode;
  const char* Name() const override { return "AchiveNormalMode"; }
};

class AchiveTipMode : public AchieveMode {
 public:
  using AchieveMode::AchieveMode;
  const char* Name() const override { return "AchiveTipMode"; }

 protected:
  void Opened() override;
};
