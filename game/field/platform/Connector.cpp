/*
 * Turns a connector type and a colour into a sprite, a tint and a parent row group. Initialize
 * places the object and creates its checker; later checks come in through Check, and the checker
 * answers by calling SetType and SetColor on this same object.
 */
#include "game/field/platform/Connector.h"

#include <fmt/format.h>

#include "content/resources/ResourceStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/platform/PlatformManager.h"

void Connector::Initialize(float x, float y, float z, eConnector type, const std::string& colorHex) {
  gameObject()->SetName(fmt::format("Connector {}, {}", x, y));
  const engine::Vector3 position = PlatformManager::ConnectorPosition(x, y);
  transform()->SetLocalPosition({position.x, position.y, z});
  if (spriteRenderer) spriteRenderer->SetSortingOrder(static_cast<int>(y));
  // The checker holds the grid coordinate that Location() returns, so it must exist before
  // SetType. Without it Location() gives (0, 0) and the row group would be worked out for row 0.
  checker = std::make_unique<ConnectorChecker>(engine::Vector2{x, y}, this);
  SetType(type);
  SetColor(colorHex);
}

void Connector::SetType(eConnector type) {
  // A new connector already counts as None, so initializing it with None ends here and leaves its
  // sprite and parent as the template set them.
  if (type == currType) return;
  currType = type;
  ShowSprite(type);
  const int row = RowGroupOf(type, static_cast<int>(Location().y));
  // Row groups sit at the manager's origin, so the local position stays valid under any of them.
  transform()->SetParent(PlatformManager::Instance()->RowGroup(row), false);
}

void Connector::SetColor(const std::string& colorHex) {
  if (colorHex.empty()) return;
  colorHex_ = colorHex;
  if (spriteRenderer) spriteRenderer->SetColor(UsefullMethod::HexToColor(colorHex));
}

void Connector::Change(eConnector type, const std::string& colorHex) {
  SetType(type);
  SetColor(colorHex);
}

void Connector::Check(engine::Vector2 direction) {
  if (checker) checker->Check(direction);
}

int Connector::RowGroupOf(eConnector type, int y) {
  switch (type) {
    // These pillars reach over the plate below them, so they draw with their own row.
    case eConnector::Pillar_7:
    case eConnector::Pillar_12:
    case eConnector::Pillar_15:
    case eConnector::Pillar_17:
      return y;
    default:
      // A Pillar_7 on row 3 draws in row group 3, while a stair on row 3 draws in row group 2.
      return y - 1;
  }
}

void Connector::ShowSprite(eConnector type) {
  if (!spriteRenderer) return;
  switch (type) {
    case eConnector::None:
      // None keeps the object and its checker and clears only the picture, so a later check can
      // give it a type again.
      spriteRenderer->SetSprite(nullptr);
      spriteRenderer->SetFlipX(false);
      return;
    case eConnector::StairL:
    case eConnector::StairR:
      // One stair picture serves both sides: the left stair is its mirror image.
      spriteRenderer->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::connector, "stair"));
      spriteRenderer->SetFlipX(type == eConnector::StairL);
      return;
    default:
      // The sprite name carries the enum's number, so Pillar_12 loads "pillar_12" if its value is
      // 12; renumbering the enum would change which pictures load.
      spriteRenderer->SetSprite(ResourceStation::LoadAsset<SpritePtr>(
          eBundle::connector, fmt::format("pillar_{}", static_cast<int>(type))));
      spriteRenderer->SetFlipX(false);
      return;
  }
}
