/*
 * Builds the colour page from the colour table, where a row's position decides its item, and
 * translates between items, colour ids and the hex colours platforms carry.
 */
#include "game/collection/editor/PagePlateColor.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/ColorCodeTable.h"
#include "game/collection/CollectionSeams.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"

std::vector<std::string> PagePlateColor::ColorIds() {
  return ResourceStation::LoadJson<ColorCodeTable>()->GetListID();
}

bool PagePlateColor::ActiveTip() const { return CollectionSeams::NewItems("Color"); }

void PagePlateColor::Initialize() {
  const std::vector<std::string> ids = ColorIds();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Items follow from the row index: index 2 gives 13010 + 20, "13030". Reordering the table
    // therefore changes which colour an owned item unlocks.
    const std::string item = ItemOfColor(i);
    if (EditorButton* button = AddButton("EditorButtonColor"))
      button->Setup(item, [this](EditorButton* tapped) { OnChange(tapped); });
  }
}

std::string PagePlateColor::KeyOfPlatform(const Platform& platform) const {
  return ResourceStation::LoadJson<ColorCodeTable>()->Key(platform.colorCode.HexPlate);
}

// Reverses ItemOfColor by trying each row, so "13030" leads back to the third id.
std::string PagePlateColor::KeyOfItem(const std::string& itemId) const {
  const std::vector<std::string> ids = ColorIds();
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ItemOfColor(i) == itemId) return ids[i];
  return "";
}

void PagePlateColor::Apply(const std::string& itemId) {
  const std::string id = KeyOfItem(itemId);
  const ColorCodeTable* colors = ResourceStation::LoadJson<ColorCodeTable>();
  // An id yields two colours, plate and pillar, though KeyOfPlatform recognises a platform by its
  // plate colour alone.
  PlatformManager::Instance()->ChangeSelected(colors->HexPlate(id), colors->HexPillar(id));
}
