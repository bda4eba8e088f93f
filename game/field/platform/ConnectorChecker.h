#pragma once
// The checker of one connector: given the direction from the platform that
// asks to the connector, picks the pair of platforms the connector joins
// (above and below for a pillar, the two diagonals for a stair), reads the
// connector table for their plates and gives the connector that type and the
// pillar colour of the upper platform.

#include "engine/core/Math.h"
#include "game/field/platform/Checker.h"

class Connector;
class ConnectorTable;

class ConnectorChecker : public Checker {
 public:
  ConnectorChecker(engine::Vector2 coordinate, Connector* connector)
      : Checker(coordinate), connector(connector) {}

  // Straight up or down: the pillar pair. Left_Down / Right_Up: the StairL pair, then StairR if the type is
  // still None. Right_Down / Left_Up: StairR first, then StairL.
  void Check(engine::Vector2 direction);

  Connector* connector;

 private:
  // Sets the type from the plates of the two platforms; nothing when either is missing.
  void SetFromPair(engine::Vector2 upper, engine::Vector2 lower, const ConnectorTable& table);
  void CheckStairL();
  void CheckStairR();
};
