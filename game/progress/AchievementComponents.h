#pragma once
// Registers the template fields of the achievements list rows (the popup registers itself).

void RegisterAchievementComponents();
