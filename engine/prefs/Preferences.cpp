#include "engine/prefs/Preferences.h"

#include <memory>

#include "engine/core/Console.h"

namespace engine {

namespace {

// Owned by the engine (or a test); never by this file.
PreferenceStore* installedStore = nullptr;
// Created at most once per process, so the warning about it is logged once.
std::unique_ptr<PreferenceStore> fallbackStore;

}  // namespace

PreferenceStore& Preferences() {
  if (installedStore != nullptr) return *installedStore;
  if (!fallbackStore) {
    Console::LogWarning(
        "Preferences: no preference store installed; using one in memory that is never saved");
    fallbackStore = PreferenceStore::InMemory();
  }
  return *fallbackStore;
}

void InstallPreferences(PreferenceStore* store) { installedStore = store; }

}  // namespace engine
