#pragma once
// Makes the gacha screens' parts buildable from their element templates: the
// capsule of the reveal (GachaElement), its result panel (GachaResult), the
// item card (GachaRewardElement) and the menu's probability panels
// (GachaProbabilityUI). The four screens register themselves as popups.

void RegisterGachaComponents();
// Connects the shop's and the offers' ways to the gacha (the menu, the starter pack's epic draw).
void InstallGachaRoutes();
