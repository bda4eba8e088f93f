/*
 * Resolves a connector's type from the two platforms it joins. Check turns the direction into one
 * or two candidate pairs, SetFromPair looks their plates up in the table for that kind of
 * connector, and the result goes back to the owning Connector, whose type then decides whether the
 * second stair pair is tried.
 */
#include "game/field/platform/ConnectorChecker.h"

#include <charconv>
#include <string>
#include <system_error>

#include "content/resources/ResourceStation.h"
#include "content/tables/PillarDownTable.h"
#include "content/tables/StairLTable.h"
#include "content/tables/StairRTable.h"
#include "framework/log/OVLog.h"
#include "game/field/platform/Connector.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"

using Orvane::Framework::OVLog;

namespace {

// The table text as a whole number; 0 (no connector) when it is not one.
int ParseWhole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be digits, with at most a leading minus: "12" gives 12, while "12a", " 12"
  // and an empty text give 0.
  if (error != std::errc{} || stop != end) return 0;
  return value;
}

bool IsVertical(engine::Vector2 direction) { return direction.x == 0; }

}  // namespace

void ConnectorChecker::Check(engine::Vector2 direction) {
  if (!connector) return;
  if (IsVertical(direction)) {
    SetFromPair(coordinate + Checker::Up, coordinate + Checker::Down,
                *ResourceStation::LoadJson<PillarDownTable>());
    return;
  }
  // The stair that leans the way the check came from is tried first; the other one only when the first
  // pair gives nothing.
  if (direction == Left_Down || direction == Right_Up) {
    CheckStairL();
    if (connector->Type() == eConnector::None) CheckStairR();
  } else {
    CheckStairR();
    if (connector->Type() == eConnector::None) CheckStairL();
  }
}

void ConnectorChecker::CheckStairL() {
  SetFromPair(coordinate + Right_Up, coordinate + Left_Down, *ResourceStation::LoadJson<StairLTable>());
}

void ConnectorChecker::CheckStairR() {
  SetFromPair(coordinate + Left_Up, coordinate + Right_Down, *ResourceStation::LoadJson<StairRTable>());
}

void ConnectorChecker::SetFromPair(engine::Vector2 upper, engine::Vector2 lower,
                                   const ConnectorTable& table) {
  PlatformManager* manager = PlatformManager::Instance();
  Platform* up = manager->GetPlatform(upper);
  Platform* down = manager->GetPlatform(lower);
  // With either platform missing, the connector keeps both its present type and its colour.
  if (!up || !down) return;
  // The upper plate is the first key and the lower plate the second; swapping them would read a
  // different table entry.
  const int value = ParseWhole(table.GetConnectors(up->PlateID(), down->PlateID()));
  auto type = static_cast<eConnector>(value);
  // A number without an enum name would otherwise be stored as a type and used to build a sprite
  // name.
  if (ToName(type).empty()) {
    OVLog::DebugFormat("Connector {0}, {1}: {2} is no connector", coordinate.x, coordinate.y, value);
    type = eConnector::None;
  }
  connector->SetType(type);
  connector->SetColor(up->colorCode.HexPillar);
}
