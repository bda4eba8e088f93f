/*
 * Turns the bundles' files into templates, decoded assets and table texts, each template or asset
 * filed once under a key made of bundle and file name. Single loads go through KeptBundle, which
 * leaves the bundle open for the next one; whole-bundle loads pair CallBundle with EndCall, which
 * closes what was opened just for them. Template copies are made either directly or through the
 * pool, from the filed template when there is one and from the bundle otherwise. The preload
 * sequences fill the same stores ahead of use and, except for PreLoadAllAsset, advance the loading
 * bar.
 */
#include "content/resources/ResourceStation.h"

#include <set>
#include <utility>

#include "engine/platform/AppPaths.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateAssetRef.h"
#include "engine/template/TemplateData.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

// Can be repeated: decoders are added only where a kind has none, and the same resolver is simply
// set again.
void ResourceStation::Initialize() {
  ResourceDecoders::EnsureRegistered();
  engine::Template::SetAssets(&templateAssets);
}

std::string ResourceStation::AssetsPath() { return engine::AppPaths::StreamingAssetsPath().string() + "/"; }

// Templates, other assets and pool entries share this form of key, so a change here reaches all
// three. A bundle named "item" and a file "Box" give "item_Box".
std::string ResourceStation::Key(eBundle bundle, std::string_view fileName) {
  std::string key(ToName(bundle));
  key += '_';
  key += fileName;
  return key;
}

std::string ResourceStation::BundleFullPath(std::string_view bundleName) {
  return AssetsPath() + std::string(bundleName);
}

std::string ResourceStation::BundleFullPath(eBundle bundle) { return BundleFullPath(ToName(bundle)); }

// ---- bundles

std::shared_ptr<engine::AssetBundle> ResourceStation::OpenBundle(eBundle bundle) {
  // The name becomes the last part of the path, so an empty one would point at the assets folder
  // itself.
  if (bundle == eBundle::None || ToName(bundle).empty()) {
    OVLog::Error(OVLog::Format("ResourceStation: bundle {0} has no file, nothing was loaded",
                               static_cast<int>(bundle)));
    return nullptr;
  }
  // Registered here as well as in Initialize, so that loading works whoever comes first.
  ResourceDecoders::EnsureRegistered();
  // Counts attempts to open, including those that fail; a bundle reused while still loaded adds
  // nothing.
  ++bundleOpens;
  return engine::AssetBundle::LoadFromFile(BundleFullPath(bundle));
}

std::shared_ptr<engine::AssetBundle> ResourceStation::KeptBundle(eBundle bundle) {
  // An entry whose bundle has been unloaded in the meantime does not count; it is opened again and
  // replaced below.
  if (const auto it = AssetBundleTemp.find(bundle); it != AssetBundleTemp.end() && it->second->IsLoaded())
    return it->second;
  auto opened = OpenBundle(bundle);
  // A failure is not recorded, so the next request tries the file again.
  if (!opened) return nullptr;
  AssetBundleTemp[bundle] = opened;
  TempAb = opened;
  return opened;
}

// Borrows the kept bundle or opens one without recording it in AssetBundleTemp. Each non-null
// result must therefore be handed to EndCall, or a bundle opened here stays open.
std::shared_ptr<engine::AssetBundle> ResourceStation::CallBundle(eBundle bundle) {
  if (const auto it = AssetBundleTemp.find(bundle); it != AssetBundleTemp.end() && it->second->IsLoaded())
    return it->second;
  return OpenBundle(bundle);
}

void ResourceStation::EndCall(eBundle bundle, const std::shared_ptr<engine::AssetBundle>& opened) {
  const auto kept = AssetBundleTemp.find(bundle);
  // Compares the bundle objects, not just the key: the kept one must stay open for later
  // LoadObject calls, while a separate one opened for this call is closed.
  if (kept != AssetBundleTemp.end() && kept->second == opened) return;
  // What was loaded stays valid; only the archive is closed.
  opened->Unload(false);
}

// ---- templates

ResourceStation::TemplatePtr ResourceStation::GetFromReference(const std::string& key) {
  const auto it = templates.find(key);
  return it == templates.end() ? nullptr : it->second;
}

void ResourceStation::AddTemplate(const std::string& key, TemplatePtr value) {
  if (!value) return;
  // The first template filed under a key stays, so pointers already handed out and later lookups
  // agree on the same data.
  templates.try_emplace(key, std::move(value));
}

std::optional<engine::Asset> ResourceStation::LoadObject(eBundle bundle, const std::string& name) {
  const auto opened = KeptBundle(bundle);
  if (!opened) return std::nullopt;
  return opened->LoadAsset(name);
}

ResourceStation::TemplatePtr ResourceStation::ReadTemplate(const std::string& name, std::string_view text) {
  auto data = std::make_shared<const engine::TemplateData>(engine::Template::Parse(text, name));
  // The parser has said why an invalid template does not read.
  if (!data->valid()) return nullptr;
  return data;
}

ResourceStation::TemplatePtr ResourceStation::Load(eBundle bundle, const std::string& name) {
  const std::string key = Key(bundle, name);
  const auto asset = LoadObject(bundle, name);
  if (!asset) {
    LogNothingFiled(key);
    return nullptr;
  }
  auto data = ReadTemplate(name, asset->Text());
  if (!data) {
    LogNothingFiled(key);
    return nullptr;
  }
  // Filed first and then looked up, so the caller gets the template the station holds, even if
  // another was already under the key.
  AddTemplate(key, std::move(data));
  return GetFromReference(key);
}

engine::GameObject* ResourceStation::LoadTemplate(eBundle bundle, const std::string& name,
                                                  engine::Transform* parent) {
  TemplatePtr data = GetFromReference(Key(bundle, name));
  // Only successes are filed: a template that failed to load is looked for in its bundle again on
  // each call.
  if (!data) data = Load(bundle, name);
  if (!data) return nullptr;
  return engine::Template::Instantiate(*data, parent);
}

void ResourceStation::PlaceAt(engine::GameObject* object, engine::Vector2 position, float rotation) {
  engine::Transform* transform = object->transform();
  transform->SetPosition({position.x, position.y, 0});
  const engine::Transform* parent = transform->parent();
  // The rotation asked for includes the parent's, whose share is taken off: 90 under a parent
  // turned by 30 becomes a local 60.
  transform->SetLocalRotationZ(parent ? rotation - parent->rotationZ() : rotation);
}

engine::GameObject* ResourceStation::PoolSpawn(eBundle bundle, const std::string& name,
                                               engine::Transform* parent) {
  const std::string key = Key(bundle, name);
  TemplatePtr data = GetFromReference(key);
  if (!data) data = Load(bundle, name);
  if (!data) return nullptr;
  // The pool uses the same key as PrePoolSpawn, which is how copies built ahead are found here.
  return pool.Spawn(key, data, parent);
}

// Moves the bar by 0.1 after loading and 0.1 after building, 0.2 per bundle. Both steps happen
// even when the bundle does not open, so the bar's total does not depend on success.
engine::Sequence ResourceStation::PrePoolSpawn(eBundle bundle, engine::Transform* parent) {
  // The parent may go while the sequence waits; the pool then parks under its own root.
  const engine::Ref<engine::GameObject> parentObject = parent ? parent->gameObject() : nullptr;
  const auto assets = LoadAllAsset(bundle);
  LoadingBar::Slider(0.1f, 0.1f);
  co_await engine::NextFrame();

  std::vector<std::pair<std::string, TemplatePtr>> filed;
  for (const auto& loaded : assets) {
    const std::string key = Key(bundle, loaded.name);
    // An asset that is not text gives a null pointer here and is logged below, unless a template
    // is already filed under its key.
    if (const auto* text = std::any_cast<TextAssetPtr>(&loaded.asset); text && *text)
      AddTemplate(key, ReadTemplate(loaded.name, (*text)->text()));
    if (TemplatePtr data = GetFromReference(key)) {
      filed.emplace_back(key, std::move(data));
    } else {
      LogNothingFiled(key);
    }
  }
  // The sprites of all templates first, a bundle opened once for all of them, rather than one bundle
  // open per sprite while each copy is built.
  std::vector<TemplatePtr> named;
  for (const auto& [key, data] : filed) named.push_back(data);
  FileNamedAssets(named);
  for (const auto& [key, data] : filed) {
    // Building a copy and giving it straight back leaves one ready for the first PoolSpawn of this
    // key.
    engine::GameObject* object = pool.Spawn(key, data, parentObject ? parentObject->transform() : nullptr);
    pool.SetKeepAcrossScenes(key, true);
    if (object) pool.Despawn(object);
  }

  LoadingBar::Slider(0.1f, 0.1f);
  co_await engine::NextFrame();
}

// Collects the asset references in the templates' fields by bundle before opening anything. The
// set drops repeats: three templates naming the same two sprites of one bundle cost one opening
// and two decodes.
void ResourceStation::FileNamedAssets(const std::vector<TemplatePtr>& named) {
  std::map<eBundle, std::set<std::string>> wanted;
  for (const TemplatePtr& data : named) {
    if (!data) continue;
    for (const engine::TemplateNode& node : data->nodes())
      for (const engine::TemplateComponent& component : node.components)
        for (const engine::TemplateFieldValue& field : component.fields) {
          const auto* ref = std::any_cast<engine::TemplateAssetRef>(&field.value);
          if (!ref || ref->none) continue;
          const auto member = BundleFromName(ref->bundle);
          if (!member || *member == eBundle::None) continue;  // the template resolver reports it
          // Assets already filed are left out, so a bundle with nothing new to give is not opened
          // at all.
          if (!Assets.contains(Key(*member, ref->asset))) wanted[*member].insert(ref->asset);
        }
  }
  for (const auto& [bundle, names] : wanted) {
    const auto opened = CallBundle(bundle);
    if (!opened) continue;
    for (const std::string& name : names) {
      const auto asset = opened->LoadAsset(name);
      if (asset) AddAsset(Key(bundle, name), ResourceDecoders::Decode(*asset));
    }
    EndCall(bundle, opened);
  }
}

// ---- other assets

void ResourceStation::AddAsset(const std::string& key, std::any asset) {
  // An empty value would occupy the key, and try_emplace would then turn away a good asset that
  // came later.
  if (!asset.has_value()) return;
  Assets.try_emplace(key, std::move(asset));
}

// Decodes but files nothing: PrePoolSpawn makes templates from the texts, while the other callers
// put the results in Assets. A bundle that does not open gives an empty list.
std::vector<ResourceStation::LoadedAsset> ResourceStation::LoadAllAsset(eBundle bundle) {
  std::vector<LoadedAsset> result;
  const auto opened = CallBundle(bundle);
  if (!opened) return result;
  for (const auto& asset : opened->LoadAllAssets()) {
    std::any decoded = ResourceDecoders::Decode(asset);
    if (!decoded.has_value()) {
      OVLog::WarnFormat("ResourceStation: {0} of bundle {1} does not decode and is left out", asset.Name(),
                        ToName(bundle));
      continue;
    }
    result.push_back({asset.Name(), std::move(decoded)});
  }
  EndCall(bundle, opened);
  return result;
}

engine::Sequence ResourceStation::PreLoadAllAsset(eBundle bundle) {
  // Reading and decoding run in one go between two waits; only the filing is spread out. A bundle
  // of 20 assets takes 22 waits in all.
  co_await engine::NextFrame();
  const auto assets = LoadAllAsset(bundle);
  co_await engine::NextFrame();
  // One per frame, so that filing a large sprite bundle never holds up a frame.
  for (const auto& loaded : assets) {
    AddAsset(Key(bundle, loaded.name), loaded.asset);
    co_await engine::NextFrame();
  }
}

engine::Sequence ResourceStation::SliderLoadAllAsset(eBundle bundle) {
  // The loop owns the returned list, so each asset can be moved out of it. The bar advances
  // afterwards even if the list was empty.
  for (auto& loaded : LoadAllAsset(bundle)) AddAsset(Key(bundle, loaded.name), std::move(loaded.asset));
  LoadingBar::Slider(0.05f, 0.1f);
  co_await engine::NextFrame();
}

AudioClipPtr ResourceStation::ClipFor(const std::string& bundleName, const std::string& name) {
  const auto bundle = BundleFromName(bundleName);
  if (!bundle || *bundle == eBundle::None) {
    OVLog::WarnFormat("ResourceStation: no clip {0}/{1}, {0} is not a bundle of the game", bundleName, name);
    return nullptr;
  }
  return LoadAsset<AudioClipPtr>(*bundle, name);
}

// ---- tables

std::optional<std::string> ResourceStation::TableText(const std::string& tableName) {
  // Goes through the kept bundle, so reading several tables one after another opens the table
  // bundle once.
  const auto asset = LoadObject(eBundle::table, tableName);
  if (!asset) {
    OVLog::Error(OVLog::Format("ResourceStation: table {0} is not in the table bundle; an empty {0} is used",
                               tableName));
    return std::nullopt;
  }
  // Copied into a string of its own, because the asset ends with this function.
  return std::string(asset->Text());
}

void ResourceStation::LogBrokenTable(const TableLoadError& error) {
  OVLog::Error(OVLog::Format("ResourceStation: table {0} is malformed ({1}); an empty {0} is used",
                             error.TableName(), error.ParserMessage()));
}

void ResourceStation::LogEmptyTable(const std::string& tableName) {
  // Start-up goes on, but on zeros: an empty value table caps every count at 0.
  OVLog::Error(
      OVLog::Format("ResourceStation: table {0} is malformed (the file has no rows); an empty {0} is "
                    "used",
                    tableName));
}

// ---- diagnostics

void ResourceStation::LogNothingFiled(const std::string& key) {
  OVLog::DebugFormat("ResourceStation: nothing filed under {0}", key);
}

void ResourceStation::LogTypeMismatch(const std::string& key, const std::string& wanted) {
  OVLog::WarnFormat("ResourceStation: {0} is filed, but not as {1}", key, wanted);
}

void ResourceStation::ResetForTests() {
  templates.clear();
  Assets.clear();
  tables.clear();
  // Unloaded explicitly, since dropping the map's pointers closes nothing while TempAb or another
  // holder still shares a bundle. The loading bar and the registered decoders are not reset here.
  for (auto& [bundle, opened] : AssetBundleTemp) opened->Unload(false);
  AssetBundleTemp.clear();
  TempAb.reset();
  pool.Clear();
  bundleOpens = 0;
  // Only our own resolver is taken out; one a test installed stays.
  if (&engine::Template::Assets() == &templateAssets) engine::Template::SetAssets(nullptr);
}
