/*
 * Measures progress by the size of the owned-cats collection, so a repeated kind adds nothing.
 */
#include "game/progress/TypesOfCatsSubject.h"

#include "framework/save/PlayerDataSystem.h"

std::int64_t TypesOfCatsSubject::NowRecord() {
  return static_cast<std::int64_t>(PlayerDataSystem::Instance()->GetCatHave().size());
}
