/*
 * Ties plate kinds to shop items through the plates table, and gives CountingPage the keys and the
 * change it needs.
 */
#include "game/collection/editor/PagePlate.h"

#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"

ePlate PagePlate::PlateOfItem(const std::string& itemId) {
  for (const PlateItem& entry : plates)
    if (itemId == entry.item) return entry.plate;
  return ePlate::Air;
}

void PagePlate::Initialize() {
  for (const PlateItem& entry : plates)
    if (EditorButton* button = AddButton("EditorButtonPlate"))
      button->Setup(entry.item, [this](EditorButton* tapped) { OnChange(tapped); });
}

// KeyOfItem builds its key with the same ToName, so a platform's count and its button meet under
// one string.
std::string PagePlate::KeyOfPlatform(const Platform& platform) const {
  return std::string(ToName(static_cast<ePlate>(platform.PlateID())));
}

std::string PagePlate::KeyOfItem(const std::string& itemId) const {
  return std::string(ToName(PlateOfItem(itemId)));
}

// One call changes the whole selection.
void PagePlate::Apply(const std::string& itemId) {
  PlatformManager::Instance()->ChangeSelected(static_cast<int>(PlateOfItem(itemId)));
}
