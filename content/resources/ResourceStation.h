#pragma once
// The one place that opens asset bundles. It loads assets from them, keeps
// what it loaded in caches under the key "{bundle}_{asset}" for the whole
// process, builds scene objects from loaded templates (directly or through
// the object pool) and creates the content tables, once each.
//
// Two ways of opening a bundle: the bundles from which templates are loaded
// one at a time (platform, box, cat, particle, other, element) and the table
// bundle are opened on first use and stay open (LoadObject); every other
// bundle is opened for one call and closed at its end (LoadObject<T>,
// LoadAssets<T>, LoadAllAsset), what was loaded staying valid. A per-call
// load of a bundle that happens to be open for good uses the open one.
//
// Missing bundles, assets and tables never crash: nothing is filed, a line
// is logged, and the caller gets nothing (or an empty table). Asset names
// are fixed by the content, so the content checker catches such mistakes
// before a release. All state is static; main thread only.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceDecoders.h"
#include "content/resources/StationTemplateAssets.h"
#include "content/resources/eBundle.h"
#include "content/tables/ITableBase.h"
#include "content/tables/TableLoadError.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/pool/ObjectPool.h"
#include "engine/sequence/Sequence.h"
#include "framework/singleton/Singleton.h"

namespace engine {
class TemplateData;
}

class ResourceStation : public Singleton<ResourceStation> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::TemplateData>;

  // One asset of a bundle as LoadAllAsset gives it: its name and what its kind's decoder made of it.
  struct LoadedAsset {
    std::string name;
    std::any asset;
  };

  // Caches; they start empty, only grow and live for the whole process.
  // Asset key to loaded scene-object template.
  static inline std::map<std::string, TemplatePtr, std::less<>> templates;
  // Asset key to any other loaded asset (SpritePtr, AudioClipPtr, FontPtr, TextAssetPtr).
  static inline std::map<std::string, std::any, std::less<>> Assets;
  // Table class name to its table.
  static inline std::map<std::string, std::unique_ptr<ITableBase>, std::less<>> tables;
  // Bundles that stay open, and the one opened most recently among them.
  static inline std::map<eBundle, std::shared_ptr<engine::AssetBundle>> AssetBundleTemp;
  static inline std::shared_ptr<engine::AssetBundle> TempAb;

  // Registers the asset decoders and the template asset resolver; the start-up sequence calls it first.
  static void Initialize();

  // Naming and paths. AssetsPath is the folder of the bundles with a trailing '/'.
  static std::string AssetsPath();
  static std::string Key(eBundle bundle, std::string_view fileName);
  static std::string BundleFullPath(std::string_view bundleName);
  static std::string BundleFullPath(eBundle bundle);

  // Templates.
  // The template filed under key, or nullptr.
  static TemplatePtr GetFromReference(const std::string& key);
  // Files the template unless the key is taken (the first one stays).
  static void AddTemplate(const std::string& key, TemplatePtr value);
  // One asset of a bundle that stays open (opened on first use and kept in AssetBundleTemp).
  static std::optional<engine::Asset> LoadObject(eBundle bundle, const std::string& name);
  // LoadObject read as a template and filed under its key; nullptr (nothing filed) when it is missing
  // or does not read.
  static TemplatePtr Load(eBundle bundle, const std::string& name);
  // A new copy of the (cached or loaded) template under parent; nullptr when there is no template.
  static engine::GameObject* LoadTemplate(eBundle bundle, const std::string& name, engine::Transform* parent);
  // The same, placed at the parent's origin with no turn; its component of type T (or nullptr).
  template <class T>
  static T* Load(eBundle bundle, const std::string& name, engine::Transform* parent);
  // The same, placed at a world position with a turn (degrees about the view axis).
  template <class T>
  static T* Load(eBundle bundle, const std::string& name, engine::Transform* parent, engine::Vector2 position,
                 float rotation);
  // An object of the (cached or loaded) template from the object pool, at the parent's origin.
  static engine::GameObject* PoolSpawn(eBundle bundle, const std::string& name, engine::Transform* parent);
  template <class T>
  static T* PoolSpawn(eBundle bundle, const std::string& name, engine::Transform* parent);
  // Files every template of the bundle and leaves one ready object of each in the pool, kept across
  // scene changes; moves the loading bar by 0.1 twice.
  static engine::Sequence PrePoolSpawn(eBundle bundle, engine::Transform* parent);

  // Other assets. T is the type the asset's decoder makes (see ResourceDecoders.h).
  // The asset filed under key if it is a T, else T{}.
  template <class T>
  static T GetFromReference(const std::string& key);
  // Files it unless the key is taken or it is empty.
  static void AddAsset(const std::string& key, std::any asset);
  // The cached asset, or LoadObject<T> and filed.
  template <class T>
  static T LoadAsset(eBundle bundle, const std::string& fileName);
  // The assets in the order of fileNames; the missing ones are loaded and filed, opening the bundle at
  // most once for the call (not at all when every one is cached).
  template <class T>
  static std::vector<T> LoadAssets(eBundle bundle, const std::vector<std::string>& fileNames);
  // Opens the bundle, loads the one asset, closes the bundle; not cached.
  template <class T>
  static T LoadObject(eBundle bundle, const std::string& fileName);
  // Opens the bundle, decodes every asset in it, closes the bundle; not cached.
  static std::vector<LoadedAsset> LoadAllAsset(eBundle bundle);
  // Waits a frame, loads the whole bundle, waits a frame, then files one asset per frame.
  static engine::Sequence PreLoadAllAsset(eBundle bundle);
  // Loads and files the whole bundle at once, then moves the loading bar by 0.05.
  static engine::Sequence SliderLoadAllAsset(eBundle bundle);

  // Tables: T's table, created from the table bundle's asset named after T on first use. A missing or
  // malformed table file is logged with the table's name and gives an empty table (kept like any other,
  // so it is logged once): the game then reads zeros, and the content checker stops such a file before
  // a release. Never nullptr.
  template <class T>
  static T* LoadJson();

  // A sound or music clip by bundle name and asset name, through LoadAsset (so cached after the first
  // call); nullptr for a name that is no bundle of the game. Made to be the music system's clip provider.
  static AudioClipPtr ClipFor(const std::string& bundleName, const std::string& name);

  // The object pool the station spawns from (cats, boxes and effects give their objects back to it).
  static engine::ObjectPool& Pool() { return pool; }
  // How many times a bundle file was opened; lets tests see that cached assets open nothing.
  static int BundleOpenCount() { return bundleOpens; }
  // Empties every cache, closes the bundles kept open and starts a new pool. The game never calls it;
  // tests and tools do, to start from a fresh process state.
  static void ResetForTests();

 private:
  // Opens a bundle file (counted); nullptr (logged by the bundle) when it does not open.
  static std::shared_ptr<engine::AssetBundle> OpenBundle(eBundle bundle);
  // The bundle kept open, opened and kept on first use; nullptr when it does not open.
  static std::shared_ptr<engine::AssetBundle> KeptBundle(eBundle bundle);
  // The bundle for one call: the one kept open if there is one, else a newly opened one that the caller
  // closes with EndCall.
  static std::shared_ptr<engine::AssetBundle> CallBundle(eBundle bundle);
  static void EndCall(eBundle bundle, const std::shared_ptr<engine::AssetBundle>& opened);
  static TemplatePtr ReadTemplate(const std::string& name, std::string_view text);
  static void LogNothingFiled(const std::string& key);
  // Files every asset the templates name that is not filed yet, opening each bundle they name once.
  static void FileNamedAssets(const std::vector<TemplatePtr>& named);
  static void LogTypeMismatch(const std::string& key, const std::string& wanted);
  static void PlaceAt(engine::GameObject* object, engine::Vector2 position, float rotation);
  // The text of the table asset, or nothing (logged).
  static std::optional<std::string> TableText(const std::string& tableName);
  static void LogBrokenTable(const TableLoadError& error);
  static void LogEmptyTable(const std::string& tableName);

  static inline engine::ObjectPool pool;
  static inline StationTemplateAssets templateAssets;
  static inline int bundleOpens = 0;
};

template <class T>
T* ResourceStation::Load(eBundle bundle, const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = LoadTemplate(bundle, name, parent);
  if (!object) return nullptr;
  object->transform()->SetLocalPosition({});
  object->transform()->SetLocalRotationZ(0);
  return object->GetComponent<T>();
}

template <class T>
T* ResourceStation::Load(eBundle bundle, const std::string& name, engine::Transform* parent,
                         engine::Vector2 position, float rotation) {
  engine::GameObject* object = LoadTemplate(bundle, name, parent);
  if (!object) return nullptr;
  PlaceAt(object, position, rotation);
  return object->GetComponent<T>();
}

template <class T>
T* ResourceStation::PoolSpawn(eBundle bundle, const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = PoolSpawn(bundle, name, parent);
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T ResourceStation::GetFromReference(const std::string& key) {
  const auto it = Assets.find(key);
  if (it == Assets.end()) return T{};
  if (const T* value = std::any_cast<T>(&it->second)) return *value;
  LogTypeMismatch(key, engine::TypeName<T>());
  return T{};
}

template <class T>
T ResourceStation::LoadAsset(eBundle bundle, const std::string& fileName) {
  const std::string key = Key(bundle, fileName);
  if (Assets.find(key) != Assets.end()) return GetFromReference<T>(key);
  T loaded = LoadObject<T>(bundle, fileName);
  if (loaded) {
    AddAsset(key, loaded);
  } else {
    LogNothingFiled(key);
  }
  return loaded;
}

template <class T>
std::vector<T> ResourceStation::LoadAssets(eBundle bundle, const std::vector<std::string>& fileNames) {
  std::vector<T> result;
  result.reserve(fileNames.size());
  std::shared_ptr<engine::AssetBundle> opened;
  bool tried = false;
  for (const auto& fileName : fileNames) {
    const std::string key = Key(bundle, fileName);
    if (Assets.find(key) != Assets.end()) {
      result.push_back(GetFromReference<T>(key));
      continue;
    }
    if (!tried) {
      opened = CallBundle(bundle);
      tried = true;
    }
    T loaded = opened ? opened->LoadAsset<T>(fileName) : T{};
    if (loaded) {
      AddAsset(key, loaded);
    } else {
      LogNothingFiled(key);
    }
    result.push_back(std::move(loaded));
  }
  if (opened) EndCall(bundle, opened);
  return result;
}

template <class T>
T ResourceStation::LoadObject(eBundle bundle, const std::string& fileName) {
  const auto opened = CallBundle(bundle);
  if (!opened) return T{};
  T loaded = opened->LoadAsset<T>(fileName);
  EndCall(bundle, opened);
  return loaded;
}

template <class T>
T* ResourceStation::LoadJson() {
  const std::string name = engine::TypeName<T>();
  if (const auto it = tables.find(name); it != tables.end()) {
    if (auto* table = dynamic_cast<T*>(it->second.get())) return table;
  }
  std::unique_ptr<T> table;
  if (const auto text = TableText(name)) {
    try {
      table = std::make_unique<T>(*text);
      if (table->RowCount() == 0) LogEmptyTable(name);
    } catch (const TableLoadError& error) {
      LogBrokenTable(error);
    }
  }
  if (!table) table = std::make_unique<T>();
  T* raw = table.get();
  tables[name] = std::move(table);
  return raw;
}
