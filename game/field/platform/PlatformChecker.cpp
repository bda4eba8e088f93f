/*
 * Turns a direction into a neighbouring point and passes that direction on to whatever connector
 * the manager returns for it.
 */
#include "game/field/platform/PlatformChecker.h"

#include "game/field/platform/Connector.h"
#include "game/field/platform/PlatformManager.h"

void PlatformChecker::CheckConnector(engine::Vector2 direction) {
  const engine::Vector2 point = coordinate + direction;
  if (Connector* connector = PlatformManager::Instance()->GetConnector(point.x, point.y)) {
    connector->Check(direction);
  }
}
