#pragma once
// Registers the tutorial's components with the template registry, so a
// scene template may carry them. The start-up's component registration calls it.

void RegisterTutorialComponents();
