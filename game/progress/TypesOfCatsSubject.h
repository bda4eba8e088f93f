#pragma once
// The kinds-of-cats action: its progress is how many different cats the
// record says were ever owned, whatever its counter says (the counter still
// counts each new kind).

#include "game/progress/AchievementSubject.h"

class TypesOfCatsSubject : public AchievementSubject {
 public:
  TypesOfCatsSubject() : AchievementSubject(eAchievementType::TypesOfCats) {}
  std::int64_t NowRecord() override;
};
