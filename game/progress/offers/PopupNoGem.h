#pragma once
// The refusal shown when the gems are too few for a gacha draw: a message and a close button.

#include "game/progress/offers/OfferPopup.h"

class PopupNoGem : public OfferPopup {};
