#pragma once
// One pillar or stair of the tower, on an odd grid point between two rows of
// platforms. Its type comes from the plates of the platforms it joins (see
// ConnectorChecker); the type picks the sprite ("pillar_{0}" or "stair",
// mirrored for StairL) and the row group it draws in: its own row for the
// pillars that must cover the platform below (7, 12, 15, 17), the row below
// for every other type. Connectors are never saved; the manager rebuilds
// them from the platforms on every start.

#include <memory>
#include <string>

#include "content/tables/eConnector.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/platform/ConnectorChecker.h"

class Connector : public engine::Component {
 public:
  // Names the object "Connector {x}, {y}", draws its sprite at sorting order y, creates its checker, then
  // takes the type and colour. z is the depth of the object's local position.
  void Initialize(float x, float y, float z, eConnector type, const std::string& colorHex);
  // Nothing when the type is unchanged; else the sprite and row group of the new type.
  void SetType(eConnector type);
  // Tints the sprite; an empty text leaves the colour as it is.
  void SetColor(const std::string& colorHex);
  void Change(eConnector type, const std::string& colorHex);
  // Re-reads the type for a check coming from direction (platform to connector).
  void Check(engine::Vector2 direction);

  eConnector Type() const { return currType; }
  engine::Vector2 Location() const { return checker ? checker->coordinate : engine::Vector2{}; }
  const std::string& ColorHex() const { return colorHex_; }

  // The row whose group this type draws in, for a connector on row y.
  static int RowGroupOf(eConnector type, int y);

  // Set from the template.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::SortingGroup> sortingGroup;

 private:
  void ShowSprite(eConnector type);

  eConnector currType = eConnector::None;
  std::unique_ptr<ConnectorChecker> checker;
  std::string colorHex_;
};
