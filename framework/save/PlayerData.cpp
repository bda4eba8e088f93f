/*
 * Stamps a fresh record with the game clock's time; copies keep the original's stamp.
 */
#include "framework/save/PlayerData.h"

#include "engine/time/GameClock.h"

PlayerData::PlayerData() : CloseAppTime(engine::GameClock().Now()) {}
