#pragma once
// The refusal shown when no platform is free for a bought cat or the shop gift: a message and a close button.

#include "game/progress/offers/OfferPopup.h"

class PopupNoSpace : public OfferPopup {};
