/*
 * Supplies two JSON strings to the automation dump, one per collection screen. Each provider first
 * looks for the live screen and lets it describe itself; without one it builds an object marked as
 * not open, filled from stored progress, preferences and tables, so a dump can be taken at any
 * moment without opening the screen.
 */
#include "game/collection/CollectionDumpProviders.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/eFeatureTip.h"
#include "game/automation/AutomationDump.h"
#include "game/collection/DecorationBonus.h"
#include "game/collection/album/BookPageElement.h"
#include "game/collection/album/PopupAlbum.h"
#include "game/collection/editor/PlatformEditor.h"
#include "game/field/GameSystem.h"
#include "game/progress/tutorial/TutorialSystem.h"

namespace {

// The one list of keys and bindings, walked by both constructor and destructor, so a key added
// here is registered and unregistered alike. The bindings hold self, which must stay at its
// address while registered.
template <class F>
void ForEachKey(CollectionDumpProviders* self, F&& f) {
  f("editor", ENGINE_BIND(std::string(), self, CollectionDumpProviders, Editor));
  f("album", ENGINE_BIND(std::string(), self, CollectionDumpProviders, Album));
}

template <class T>
T* Made(eUI ui) {
  // Existence is checked before collection is indexed. An entry of another type also gives null
  // through dynamic_cast, so callers treat it as not made.
  if (!UIStation::IsExist(ui)) return nullptr;
  return dynamic_cast<T*>(UIStation::collection[ui].Get());
}

}  // namespace

CollectionDumpProviders::CollectionDumpProviders() {
  ForEachKey(this, [](const char* key, AutomationDump::Provider provider) {
    AutomationDump::Register(key, std::move(provider));
  });
}

CollectionDumpProviders::~CollectionDumpProviders() {
  ForEachKey(this, [](const char* key, const AutomationDump::Provider& provider) {
    AutomationDump::Unregister(key, provider);
  });
}

std::string CollectionDumpProviders::Editor() const {
  if (const PlatformEditor* editor = Made<PlatformEditor>(eUI::PlatformEditor)) return editor->DumpJson();
  const bool normal = TutorialSystem::Instance()->HadTip(eFeatureTip::Editor);
  // ordered_json keeps the keys in the order written, where plain json would sort them. The
  // explicit array() and object() make the empty values print as [] and {}.
  return nlohmann::ordered_json{{"open", false},
                                {"mode", normal ? "normal" : "tutorial"},
                                {"page", "plate"},
                                {"selected", nlohmann::ordered_json::array()},
                                {"counts", nlohmann::ordered_json::object()},
                                {"background", PlayerPrefsSystem::BackGround()}}
      .dump();
}

std::string CollectionDumpProviders::Album() const {
  if (const PopupAlbum* album = Made<PopupAlbum>(eUI::Album)) return album->DumpJson();
  // The page count follows the number of cats listed for the current stage, so it changes with the
  // stage even while the album is unmade.
  const std::size_t cats = ResourceStation::LoadJson<CatTable>()->StageCatList(GameSystem::NowStage()).size();
  return nlohmann::ordered_json{{"open", false},
                                {"book", "album"},
                                {"page", 1},
                                {"pages", BookPageElement::PageCount(cats)},
                                {"bonus", DecorationBonus::Overall()}}
      .dump();
}
