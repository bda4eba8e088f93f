#pragma once
// Makes the cat shop, its rows and the boost and offer popups buildable from
// templates, and plugs them into the places that open them: the main
// screen's shop and starter-pack buttons, the balloon cat's two offers, the
// starter pack's offer test, its countdown text and its draw on the gacha's
// epic machine, and the tutorial's starter-pack popup-line action.

void RegisterShopComponents();
