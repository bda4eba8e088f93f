#pragma once
// A colour item: the colour's item icon on the card.

#include "game/collection/editor/EditorButton.h"

class ColorButton : public EditorButton {};
