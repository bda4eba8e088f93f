#pragma once
// The one preference store of the running engine, reachable from every layer.
// The engine installs the store it opened at start; code running without an
// engine (tests, tools) gets an in-memory store created on first use.

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The installed store, or the in-memory fallback when none is installed.
PreferenceStore& Preferences();

// Makes `store` the one returned by Preferences(); the caller keeps ownership
// and uninstalls (nullptr) before destroying it.
void InstallPreferences(PreferenceStore* store);

}  // namespace engine
