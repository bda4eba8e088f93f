/*
 * Builds the tower and keeps it as a location map for lookups plus a list in insertion order for
 * scans. Initialize starts a sequence that puts up one platform per frame, from the saved states
 * or the generation table, and ends in Initialized. Both ways go through SpawnPlatform, which
 * places and lists a platform; the caller must then run Initialize and afterwards UpDownCheck,
 * which leads to the connectors. Later calls by location go through GetPlatform, and the editor's
 * changes run over the list of selected locations.
 */
#include "game/field/platform/PlatformManager.h"

#include <algorithm>
#include <bit>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/tables/ColorCodeTable.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/tables/PlatformTable.h"
#include "content/tables/ValueTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/box/Box.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Connector.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformEditorHook.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/login/SceneLoader.h"

using Orvane::Framework::OVLog;

namespace {

// The mask is turned into the layer number SetLayer takes: the count of trailing zero bits, so a
// mask of 256 would give 8. The cast is needed because countr_zero accepts unsigned types only.
constexpr int kPlatformLayer = std::countr_zero(static_cast<unsigned>(UsefullMethod::LAYER_Platform));
constexpr float kSliderDuration = 0.1f;

std::string LocationText(float x, float y) { return fmt::format("({}, {})", x, y); }

}  // namespace

// ------------------------------------------------------------------ life cycle

void PlatformManager::Start() {
  DpiRatioSystem* dpi = DpiRatioSystem::Instance();
  dpi->Register(this);
  // Remembered so that OnDestroy removes the observer only if Start has really added it.
  registeredDpi = true;
  dpi->Initial();
}

void PlatformManager::OnDestroy() {
  if (registeredDpi) DpiRatioSystem::Instance()->UnRegister(this);
  registeredDpi = false;
  // The build sequence works on this manager's members after every frame, so it must not run on
  // once the manager is gone.
  buildHandle.Cancel();
}

void PlatformManager::UpdateValue(const AdjustValue& adjustValue) {
  transform()->SetLocalPosition(adjustValue.localPosition);
}

void PlatformManager::Initialize() { RecoverPlatform(); }

void PlatformManager::RecoverPlatform() {
  // Both tests are needed: a running build may not have listed a platform yet, and a finished one
  // is known only by its platforms. A second build would otherwise run into locations already
  // taken.
  if (buildHandle.IsRunning() || !platformOrder.empty()) {
    OVLog::Warn("PlatformManager: the tower is already built; RecoverPlatform ignored");
    return;
  }
  // An empty record counts as a new player, so RebuildSequence is started only when there is
  // something to rebuild.
  const bool fromSave = !PlayerDataSystem::Instance()->CopyPlatformSaveStates().empty();
  buildHandle = StartSequence(fromSave ? RebuildSequence() : NewPlayerSequence());
}

void PlatformManager::Initialized() {
  // The flag is cleared first, so the login already starts with the start-up marked as over.
  SceneLoader::Initializing = false;
  SceneLoader::StartLogin();
}

engine::Sequence PlatformManager::NewPlayerSequence() {
  const int level = PlayerDataSystem::Instance()->GetLevel();
  const std::vector<sPlatformGenerate> entries =
      ResourceStation::LoadJson<PlatformGenerateTable>()->PlatformDatas(level);
  // The tower's share of the loading bar is spread over its platforms, so the start adds up to a full bar.
  const float step = entries.empty() ? 0.0f : LoadingShare / static_cast<float>(entries.size());
  for (const sPlatformGenerate& entry : entries) {
    AddPlatform(entry);
    SceneLoader::Slider(step, kSliderDuration);
    co_await engine::NextFrame();
  }
  // AddPlatform only records each state, so this one write covers the whole new tower.
  PlayerDataSystem::Instance()->Save();
  Initialized();
}

engine::Sequence PlatformManager::RebuildSequence() {
  // A copy held by the sequence itself, so changes to the player record between two frames cannot
  // disturb the loop.
  const OrderedDictionary<std::string, PlatformSaveState> saved =
      PlayerDataSystem::Instance()->CopyPlatformSaveStates();
  const float step = LoadingShare / static_cast<float>(saved.size());
  for (const auto& [key, state] : saved) {
    const std::optional<engine::Vector2> parsed = PlayerDataSystem::ParseStringKey(key);
    if (!parsed)
      OVLog::WarnFormat("PlatformManager: saved platform \"{0}\" has no valid place; it is left out", key);
    // The fallback origin is never built on: the next line calls SpawnPlatform only when the key
    // was parsed.
    const engine::Vector2 location = parsed.value_or(engine::Vector2{});
    if (Platform* platform = parsed ? SpawnPlatform(location.x, location.y, state.LayerY) : nullptr) {
      const sColorCode colors = ResourceStation::LoadJson<ColorCodeTable>()->ColorCode(state.ColorCode);
      platform->Initialize(state.PlateID, "0", location.x, location.y, colors.HexPlate, colors.HexPillar);
      // Nothing is saved while rebuilding, as the cat, its timer and the box come straight from
      // the record.
      if (!state.CatID.empty()) CloneCat(platform, state.CatID, state.EarnTimer, false);
      CloneBox(platform, state.BoxType);
      platform->UpDownCheck();
    }
    // Stands outside the branch on purpose: an entry that is left out still advances the bar, so
    // the steps add up to the full share.
    SceneLoader::Slider(step, kSliderDuration);
    co_await engine::NextFrame();
  }
  Initialized();
}

void PlatformManager::AddNewPlatforms(int level) {
  // The limit is tested once, before the loop, and not per entry: a tower of 45 still receives the
  // level's whole list.
  if (static_cast<int>(platformOrder.size()) >= MAX_COUNT) return;
  for (const sPlatformGenerate& entry :
       ResourceStation::LoadJson<PlatformGenerateTable>()->PlatformDatas(level)) {
    AddPlatform(entry);
  }
  PlayerDataSystem::Instance()->Save();
  DpiRatioSystem::Instance()->AdjustView(level);
}

Platform* PlatformManager::AddNextPlatform() {
  if (static_cast<int>(platformOrder.size()) >= MAX_COUNT) return nullptr;
  const PlatformGenerateTable* table = ResourceStation::LoadJson<PlatformGenerateTable>();
  const int maxLevel = ResourceStation::LoadJson<ValueTable>()->MaxLevel();
  for (int level = 1; level <= maxLevel; ++level) {
    for (const sPlatformGenerate& entry : table->PlatformDatas(level)) {
      // The table is searched by location, so repeated calls walk through it: with its first three
      // locations taken, the fourth entry is built.
      if (platforms.count(KeyOf(static_cast<float>(entry.LocX), static_cast<float>(entry.LocY)))) continue;
      Platform* added = AddPlatform(entry);
      PlayerDataSystem::Instance()->Save();
      // The view is fitted to the level under which the entry is listed, not to the player's
      // level.
      DpiRatioSystem::Instance()->AdjustView(level);
      return added;
    }
  }
  return nullptr;
}

Platform* PlatformManager::AddPlatform(const sPlatformGenerate& entry) {
  const PlatformData kind = ResourceStation::LoadJson<PlatformTable>()->GetData(entry.PlatformID);
  const auto x = static_cast<float>(entry.LocX);
  const auto y = static_cast<float>(entry.LocY);
  Platform* platform = SpawnPlatform(x, y, entry.LocY);
  if (!platform) return nullptr;
  const sColorCode colors = ResourceStation::LoadJson<ColorCodeTable>()->Default();
  platform->Initialize(kind.PlateID, kind.Adornment, x, y, colors.HexPlate, colors.HexPillar);
  // Has to follow Initialize, because the state is taken from the platform's own plate and colour.
  // The write is left to the callers, which save once after their last platform.
  platform->SetPlatformSaveState(false);
  // The order in which platforms arrive does not matter: GetConnector makes nothing until both
  // ends of a pair stand, so the check of whichever comes second creates the connector.
  platform->UpDownCheck();
  return platform;
}

Platform* PlatformManager::SpawnPlatform(float x, float y, int layerY) {
  // Tested before the template is loaded, so a duplicate leaves no object behind in the row group.
  if (platforms.count(KeyOf(x, y))) {
    OVLog::WarnFormat("PlatformManager: a platform already stands at {0}; the second one is left out",
                      LocationText(x, y));
    return nullptr;
  }
  engine::GameObject* object = ResourceStation::LoadTemplate(eBundle::platform, "Platform", RowGroup(layerY));
  Platform* platform = object ? object->GetComponent<Platform>() : nullptr;
  if (!platform) {
    OVLog::WarnFormat("PlatformManager: no Platform template, no platform at {0}", LocationText(x, y));
    // An object without the Platform component would otherwise stay in the row group with nothing
    // referring to it.
    if (object) engine::GameObject::Destroy(object);
    return nullptr;
  }
  platform->transform()->SetLocalPosition(PlatformPosition(x, y));
  platform->location = {x, y};
  // Map and list are filled together and must hold the same platforms: lookups use the map, scans
  // and the MAX_COUNT test use the list.
  platforms[KeyOf(x, y)] = platform;
  platformOrder.push_back(platform);
  return platform;
}

// ------------------------------------------------------------------ geometry

engine::Vector3 PlatformManager::PlatformPosition(float x, float y) {
  // The datum (4, 4) lies at the origin; (4, 2) gives (0, (2 - 4) * 3.2) = (0, -6.4).
  return {(x - datumLocation.x) * spaceX, (y - datumLocation.y) * spaceY, 0};
}

engine::Vector3 PlatformManager::ConnectorPosition(float x, float y) {
  // A connector hangs from the row below it, 1.5 units above that row's platforms.
  return {(x - datumLocation.x) * spaceX, (y - 1 - datumLocation.y) * spaceY + 1.5f, 0};
}

engine::Transform* PlatformManager::RowGroup(int row) {
  // An entry whose reference is empty counts as absent; a new group is made and replaces it below.
  if (const auto it = layers.find(row); it != layers.end() && it->second) return it->second->transform();
  engine::GameObject* group = engine::GameObject::Create(std::to_string(row), transform());
  group->transform()->SetLocalPosition({});
  auto* sorting = group->AddComponent<engine::SortingGroup>();
  sorting->SetSortingLayerName(std::string(UsefullMethod::SORTINGLAYER_Platform));
  sorting->SetSortingOrder(row);
  layers[row] = group;
  return group->transform();
}

// ------------------------------------------------------------------ queries

Platform* PlatformManager::GetPlatform(float x, float y) {
  // Keys are compared as exact floats without tolerance, so callers must pass the whole-number
  // grid location and not a world position.
  const auto it = platforms.find(KeyOf(x, y));
  return it == platforms.end() ? nullptr : it->second;
}

Platform* PlatformManager::GetPlatform(engine::Vector2 location) {
  return GetPlatform(location.x, location.y);
}

Platform* PlatformManager::GetOnPlace(float px, float py) {
  for (Platform* platform : platformOrder)
    if (platform->IsOnPlace(px, py)) return platform;
  return nullptr;
}

// Ground platforms never count as free places, so EmptyLoc, IsFull and FreePlaceCount all rely on
// this test.
bool PlatformManager::IsGroundRow(const Platform* platform) { return platform->location.y <= 0; }

std::vector<engine::Vector2> PlatformManager::EmptyLoc() {
  std::vector<engine::Vector2> empty;
  for (const Platform* platform : platformOrder)
    if (!IsGroundRow(platform) && platform->IsEmpty()) empty.push_back(platform->location);
  return empty;
}

// Also true while no platform stands yet, since the count is then 0.
bool PlatformManager::IsFull() { return FreePlaceCount() == 0; }

int PlatformManager::FreePlaceCount() const {
  // Uses the same condition as EmptyLoc, so the result equals the length of that list without
  // building it.
  return static_cast<int>(
      std::count_if(platformOrder.begin(), platformOrder.end(),
                    [](const Platform* platform) { return !IsGroundRow(platform) && platform->IsEmpty(); }));
}

std::vector<::Cat*> PlatformManager::GetCats(int num) {
  // The tutorial's finger only ever needs two cats, whatever it asks for.
  constexpr std::size_t kMostCats = 2;
  std::vector<::Cat*> cats;
  // A negative num is raised to 0 first; cast to an unsigned size it would become a huge number
  // and the reserve would fail.
  cats.reserve(static_cast<std::size_t>(std::max(num, 0)));
  for (Platform* platform : platformOrder) {
    if (!platform->HasCat()) continue;
    cats.push_back(platform->Cat());
    if (cats.size() >= kMostCats) break;
  }
  return cats;
}

const std::vector<std::string>& PlatformManager::CatOnPlatformListID() {
  // The returned reference shows the new content after the next call, so a caller that wants to
  // keep the list must copy it. Two cats of one kind put the same ID in twice.
  TempCatOnPlatformListID.clear();
  for (const Platform* platform : platformOrder)
    if (const ::Cat* cat = platform->Cat()) TempCatOnPlatformListID.push_back(cat->ID);
  return TempCatOnPlatformListID;
}

Connector* PlatformManager::FindConnector(float x, float y) const {
  const auto it = connectors.find(KeyOf(x, y));
  return it == connectors.end() ? nullptr : it->second;
}

Connector* PlatformManager::GetConnector(float x, float y) {
  if (Connector* found = FindConnector(x, y)) return found;
  const auto has = [this](float px, float py) { return GetPlatform(px, py) != nullptr; };
  // For (3, 3) the pairs are (2, 4) with (4, 2), (4, 4) with (2, 2), and (3, 4) with (3, 2). One
  // complete pair is enough.
  const bool pairMeets = (has(x - 1, y + 1) && has(x + 1, y - 1)) ||
                         (has(x + 1, y + 1) && has(x - 1, y - 1)) || (has(x, y + 1) && has(x, y - 1));
  if (!pairMeets) return nullptr;
  engine::GameObject* object =
      ResourceStation::LoadTemplate(eBundle::platform, "Connector", RowGroup(static_cast<int>(y) - 1));
  Connector* connector = object ? object->GetComponent<Connector>() : nullptr;
  if (!connector) {
    OVLog::WarnFormat("PlatformManager: no Connector template, no connector at {0}", LocationText(x, y));
    if (object) engine::GameObject::Destroy(object);
    return nullptr;
  }
  connectors[KeyOf(x, y)] = connector;
  // Starts with no type and no colour; ConnectorChecker fills in both from the pair of platforms.
  connector->Initialize(x, y, 0, eConnector::None, "");
  return connector;
}

// ------------------------------------------------------------------ cats and boxes

Platform* PlatformManager::PlatformOrLog(float x, float y) {
  Platform* platform = GetPlatform(x, y);
  if (!platform) OVLog::DebugFormat("Not ContainsKey({0})", LocationText(x, y));
  return platform;
}

void PlatformManager::CloneCat(Platform* platform, const std::string& id, float earnTime, bool doSave) {
  if (!platform) return;
  // The choice is made at the time of the call, so a tower rebuilt before the first tutorial stage
  // is finished gets its cats back as tutorial cats.
  if (TutorialSystem::Instance()->Finished_T1()) {
    platform->CloneCat(id, earnTime, doSave);
  } else {
    platform->CloneCatTutorial(id, earnTime, doSave);
  }
}

void PlatformManager::CloneBox(Platform* platform, eBoxType boxType) {
  // Lets RebuildSequence call this for every saved platform, with or without a box.
  if (!platform || boxType == eBoxType::None) return;
  if (boxType == eBoxType::CommonTutorial || boxType == eBoxType::RareTutorial) {
    platform->CloneBoxTutorial(boxType, false);
  } else {
    platform->CloneBox(boxType, false);
  }
}

void PlatformManager::CloneCat(float x, float y, const std::string& id) {
  // Unlike the overload taking a platform, this one does not ask the tutorial's progress and
  // places a normal cat.
  if (Platform* platform = PlatformOrLog(x, y)) platform->CloneCat(id, 0, true);
}

void PlatformManager::TutorialCloneCat(float x, float y, const std::string& id) {
  if (Platform* platform = PlatformOrLog(x, y)) platform->CloneCatTutorial(id, 0, true);
}

void PlatformManager::CloneBox(float x, float y, eBoxType boxType) {
  if (Platform* platform = PlatformOrLog(x, y)) platform->CloneBox(boxType, true);
}

void PlatformManager::TutorialCloneBox(float x, float y, eBoxType boxType) {
  if (Platform* platform = PlatformOrLog(x, y)) platform->CloneBoxTutorial(boxType, false);
}

// ------------------------------------------------------------------ platform editor

void PlatformManager::AddSelected(float x, float y) {
  Platform* platform = PlatformOrLog(x, y);
  if (!platform) return;
  const engine::Vector2 location{x, y};
  const auto it = std::find(selecteds.begin(), selecteds.end(), location);
  const bool isSelected = it == selecteds.end();
  if (isSelected) {
    selecteds.push_back(location);
    // A platform straight above leaves room only for the small frame.
    platform->SwitchFrameState(true, GetPlatform(x, y + 2) != nullptr);
  } else {
    selecteds.erase(it);
    platform->SwitchFrameState(false, false);
  }
  // Told last, so an editor that reads Selecteds() in its hook already finds the changed
  // selection.
  PlatformEditorHook::NotifyCountSelected(isSelected, platform);
}

void PlatformManager::ClearSelected() {
  // Runs over every platform, not just the selected ones, because the unselected ones show a
  // wrench that has to go too.
  for (Platform* platform : platformOrder) platform->CloseFrame();
  selecteds.clear();
  PlatformEditorHook::NotifyClearSelected();
}

void PlatformManager::ChangeSelected(int plateID) {
  for (const engine::Vector2 location : selecteds) Change(location.x, location.y, plateID);
  PlayerDataSystem::Instance()->Save();
}

void PlatformManager::ChangeSelected(const std::string& hexPlate, const std::string& hexPillar) {
  for (const engine::Vector2 location : selecteds) Change(location.x, location.y, hexPlate, hexPillar);
  // ChangeColors makes no write itself, so the save comes once, after the last selected platform.
  PlayerDataSystem::Instance()->Save();
}

void PlatformManager::Change(float x, float y, int plateID) {
  Platform* platform = PlatformOrLog(x, y);
  if (!platform) return;
  platform->ChangePlate(plateID);
  // The plate helps decide the type of the connectors above and below, so both sides are checked
  // again.
  platform->UpDownCheck();
}

void PlatformManager::Change(float x, float y, const std::string& hexPlate, const std::string& hexPillar) {
  Platform* platform = PlatformOrLog(x, y);
  if (!platform) return;
  platform->ChangeColors(hexPlate, hexPillar);
  // A connector takes its colour from its upper platform, so only those below this one can change.
  platform->DownCheck();
}

void PlatformManager::ShowAllWrench() {
  // Hides the frames but leaves the list of selected locations as it is; ClearSelected is the call
  // that empties it.
  for (Platform* platform : platformOrder) platform->SwitchFrameState(false, false);
}

// ------------------------------------------------------------------ tutorial

void PlatformManager::ShowTutorialOnPlatform(eTutorialStep step, float x, float y) {
  Platform* platform = PlatformOrLog(x, y);
  // Leaves before anything is changed, so without a platform there the taps keep their present
  // handlers.
  if (!platform) return;
  TutorialSystem::Instance()->ShowTutorial(step, true, platform->FingerPosition());
  for (Platform* each : platformOrder) each->SetToPlatformSelectedTutorial();
}

void PlatformManager::SetAllNormalLayer() {
  for (Platform* platform : platformOrder) {
    // The layer has to be restored along with the handler, since the tutorial moves objects to a
    // layer of its own.
    platform->gameObject()->SetLayer(kPlatformLayer);
    platform->SetToPlatformSelected();
  }
}

// ------------------------------------------------------------------ automation dump

std::vector<PlatformManager::DumpEntry> PlatformManager::DumpEntries() const {
  std::vector<DumpEntry> entries;
  entries.reserve(platformOrder.size());
  for (const Platform* platform : platformOrder) {
    DumpEntry entry;
    entry.location = PlayerDataSystem::Vector2ToStringKey(platform->location);
    entry.plateID = platform->data.PlateID;
    entry.colorCode = platform->colorCode.HexPlate;
    if (const ::Cat* cat = platform->Cat()) {
      entry.catID = cat->ID;
      entry.catState = cat->catNowState;
    }
    if (const ::Box* box = platform->Box()) entry.boxType = box->BoxType;
    entry.selected = std::find(selecteds.begin(), selecteds.end(), platform->location) != selecteds.end();
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string PlatformManager::DumpJson() const {
  // The ordered kind of JSON object keeps platforms in insertion order; the plain one would sort
  // them by key.
  nlohmann::ordered_json field = nlohmann::ordered_json::object();
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const DumpEntry& entry : DumpEntries()) {
    list[entry.location] = {
        {"plate", entry.plateID},       {"color", entry.colorCode},
        {"cat", entry.catID},           {"catState", CatNowStateName(entry.catState)},
        {"box", ToName(entry.boxType)}, {"selected", entry.selected},
    };
  }
  field["at"] = std::move(list);
  field["free"] = FreePlaceCount();
  return field.dump();
}
