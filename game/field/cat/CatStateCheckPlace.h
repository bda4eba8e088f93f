#pragma once
// Where was the cat dropped? Nowhere or on its own platform it goes home; on
// a box it changes places with the box; on a cat it is checked against that
// cat; on an empty platform it moves there. The flat picture is hidden when
// the check is over.

#include "game/field/cat/ICatState.h"
#include "game/field/cat/eCatNowState.h"

class Platform;

class CatStateCheckPlace : public ICatState {
 public:
  explicit CatStateCheckPlace(::Cat* cat);
  void StateStart() override;
  void StateEnd() override;

 protected:
  CatStateCheckPlace(::Cat* cat, eCatNowState own);
  // The platform under the drop point, or nullptr.
  ::Platform* DropTarget() const;
};
