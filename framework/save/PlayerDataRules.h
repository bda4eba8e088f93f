#pragma once
// What the player record's operations need from systems built on top of it:
// content tables (one-off items, the money ceiling, the boost limit, cat
// prices and levels, the first achievements), the SDK facade (the
// "game_addiction" report), the login overlay (whether start-up is still
// running, when nothing may be saved) and the tutorial (which takes its state
// from the record once it is loaded).
//
// The game installs one object that answers from those systems
// (PlayerDataSystem::SetRules). This base answers with neutral values, so the
// record works on its own: no one-off items, no money ceiling below
// INT64_MAX, a one-day boost limit, free cats of level 0, no achievements,
// the report only logged, never initialising, and no tutorial.

#include <cstdint>
#include <string>
#include <vector>

class PlayerData;

class PlayerDataRules {
 public:
  virtual ~PlayerDataRules();

  // The item table marks the id as a one-off item (`Only`).
  virtual bool IsOnlyItem(const std::string& id);
  // The value table's `MaxMoney`: no item count may pass it.
  virtual std::int64_t MaxMoney();
  // The highest player level the level table leads to.
  virtual int MaxLevel();
  // The value table's `SpeedUpLimitSecond`: how far ahead of now a boost may end.
  virtual double SpeedUpLimitSecond();
  // The cat table's `Cost` and `Level` of a cat id.
  virtual double CatCost(const std::string& id);
  virtual int CatLevel(const std::string& id);
  // Ids of the achievement table's rank-1 rows, in table order.
  virtual std::vector<std::string> FirstRankAchievementIds();
  // Sends the "game_addiction" analytics event with its JSON arguments.
  virtual void OnGameAddiction(const std::string& json);
  // Start-up has not finished building the main scene yet.
  virtual bool IsInitializing();
  // Hands the freshly loaded record to the tutorial.
  virtual void InitializeTutorial(PlayerData& data);
};
