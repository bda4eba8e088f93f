#pragma once
// Makes the progress popups (level up, new cat, power-up state and info) and
// the localized text buildable from templates. Called once at start-up
// before the popup templates are read; calling again is harmless.

void RegisterProgressComponents();
