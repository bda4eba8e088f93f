#pragma once
// Builds and keeps the tower of platforms. At start it rebuilds the tower
// from the saved record or, for a new player, from the generation table
// (one platform per frame, advancing the loading bar), and when the tower
// stands it ends the start-up flag and starts the login. It adds the
// platforms of each new player level, answers the location queries of the
// cat, box and box-cloner logic, places cats and boxes, carries out the
// platform editor's plate and colour changes on the selected platforms, and
// follows the screen fitting (it moves itself to the fitting's position).
//
// Geometry: a location (x, y) sits at ((x - 4) * 3.2, (y - 4) * 3.2) in the
// manager's space; rows are two units apart and connectors lie on the odd
// points between them, at ((x - 4) * 3.2, (y - 5) * 3.2 + 1.5). Every row
// number has a row group (a child named after the number, with a sorting
// group on the "Platform" layer ordered by the number), so higher rows draw
// over lower ones. Platforms are never removed; connectors are made on demand
// and never saved.
//
// Observers and hooks registered here are removed in OnDestroy. Main thread only.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/screen/AdjustValue.h"
#include "content/screen/IDpiObserver.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Sequence.h"
#include "framework/save/eBoxType.h"
#include "framework/save/eTutorialStep.h"
#include "framework/singleton/SingletonMono.h"
#include "game/field/cat/eCatNowState.h"

class Cat;
class Box;
class Platform;
class Connector;
struct sPlatformGenerate;

class PlatformManager : public SingletonMono<PlatformManager>, public IDpiObserver {
 public:
  static constexpr int MAX_COUNT = 46;
  static constexpr float spaceX = 3.2f;
  static constexpr float spaceY = 3.2f;
  static constexpr engine::Vector2 datumLocation{4, 4};
  // The loading bar's share of building the tower, spread over its platforms.
  static constexpr float LoadingShare = 0.25f;

  // Rebuilds the tower (RecoverPlatform).
  void Initialize();
  // From the saved platforms if there are any, else for a new player; runs over several frames.
  void RecoverPlatform();
  // The tower stands: clears SceneLoader::Initializing and starts the login.
  void Initialized();
  // On a level-up: with 45 platforms or fewer, adds every platform the generation table lists for the
  // level, writes the save file once and refits the view; with 46 or more nothing.
  void AddNewPlatforms(int level);
  // The developer panel's step: the first platform of the generation table (level by level) that does
  // not stand yet, saved; nullptr when the tower is complete. A later level-up finds it standing and
  // leaves it (with its warning line).
  Platform* AddNextPlatform();

  // ---- queries
  Platform* GetPlatform(float x, float y);
  Platform* GetPlatform(engine::Vector2 location);
  // The first platform (insertion order) whose hit box contains the world point.
  Platform* GetOnPlace(float px, float py);
  // Locations of the empty platforms above the ground row, in insertion order.
  std::vector<engine::Vector2> EmptyLoc();
  // No platform above the ground row is empty.
  bool IsFull();
  // The cats of the first platforms holding one, at most two whatever num is (num only sizes the list).
  std::vector<::Cat*> GetCats(int num);
  // The ID of every cat on the field, in insertion order; the same list is reused by every call.
  const std::vector<std::string>& CatOnPlatformListID();
  // Every platform, in insertion order.
  const std::vector<Platform*>& AllPlatforms() const { return platformOrder; }
  // The connector at the point between rows: the existing one, or a new one of type None when a pair of
  // platforms meets there (upper-left with lower-right, upper-right with lower-left, above with below),
  // else nullptr.
  Connector* GetConnector(float x, float y);
  // The connector already made at the point, or nullptr (never creates one).
  Connector* FindConnector(float x, float y) const;
  std::size_t ConnectorCount() const { return connectors.size(); }
  // The row group of a row, made on first use.
  engine::Transform* RowGroup(int row);
  // Platform position in the manager's space.
  static engine::Vector3 PlatformPosition(float x, float y);
  static engine::Vector3 ConnectorPosition(float x, float y);

  // ---- cats and boxes
  // A normal cat once the first tutorial stage is finished, before that a tutorial cat.
  void CloneCat(Platform* platform, const std::string& id, float earnTime, bool doSave);
  // Nothing for None; a tutorial box for the tutorial types, else a normal box; never writes.
  void CloneBox(Platform* platform, eBoxType boxType);
  // By location; each logs "Not ContainsKey({0})" and does nothing where no platform stands.
  void CloneCat(float x, float y, const std::string& id);          // timer 0, saves
  void TutorialCloneCat(float x, float y, const std::string& id);  // saves
  void CloneBox(float x, float y, eBoxType boxType);               // saves
  void TutorialCloneBox(float x, float y, eBoxType boxType);       // no write

  // ---- platform editor
  // Toggles the location in the selection (frame on or off) and tells the editor.
  void AddSelected(float x, float y);
  void ClearSelected();
  void ChangeSelected(int plateID);
  void ChangeSelected(const std::string& hexPlate, const std::string& hexPillar);
  void Change(float x, float y, int plateID);
  void Change(float x, float y, const std::string& hexPlate, const std::string& hexPillar);
  void ShowAllWrench();
  const std::vector<engine::Vector2>& Selecteds() const { return selecteds; }

  // ---- tutorial
  // Shows the tutorial step with its finger on the platform there, then every tap on a platform goes to
  // the tutorial handler.
  void ShowTutorialOnPlatform(eTutorialStep step, float x, float y);
  // Every platform back on the "Platform" layer with its normal tap handler.
  void SetAllNormalLayer();

  // IDpiObserver: the tower's root goes to the fitting's local position.
  void UpdateValue(const AdjustValue& adjustValue) override;

  // ---- automation dump
  struct DumpEntry {
    std::string location;  // "x_y"
    int plateID = 0;
    std::string colorCode;                       // the plate colour
    std::string catID;                           // "" without a cat
    eCatNowState catState = eCatNowState::None;  // None without a cat
    eBoxType boxType = eBoxType::None;
    bool selected = false;  // in the platform editor's selection
  };
  // One entry per platform in insertion order.
  std::vector<DumpEntry> DumpEntries() const;
  // Free places for a new cat or box: empty platforms above the ground row.
  int FreePlaceCount() const;
  // {"at":{"4_2":{"plate":1,"color":"FFFFFFFF","cat":"Cat1_1","catState":"Idle","box":"None","selected":false},...},
  //  "free":3}; enumerations by member name, "" and "None" where no cat stands.
  std::string DumpJson() const;

  // The running build of the tower (done once it stands).
  const engine::SequenceHandle& BuildHandle() const { return buildHandle; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  using LocKey = std::pair<float, float>;
  static LocKey KeyOf(float x, float y) { return {x, y}; }

  engine::Sequence NewPlayerSequence();
  engine::Sequence RebuildSequence();
  // Adds one platform of the generation table and records its state (no write).
  Platform* AddPlatform(const sPlatformGenerate& entry);
  // Loads "Platform" under its row group, places it and lists it; nullptr when the template is missing or
  // the location is taken.
  Platform* SpawnPlatform(float x, float y, int layerY);
  Platform* PlatformOrLog(float x, float y);
  static bool IsGroundRow(const Platform* platform);

  std::map<LocKey, Platform*> platforms;
  std::vector<Platform*> platformOrder;
  std::map<LocKey, Connector*> connectors;
  std::map<int, engine::Ref<engine::GameObject>> layers;
  std::vector<engine::Vector2> selecteds;
  std::vector<std::string> TempCatOnPlatformListID;
  engine::SequenceHandle buildHandle;
  bool registeredDpi = false;
};
