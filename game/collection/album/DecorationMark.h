#pragma once
// The decoration book: the stage's cats with their three decoration items.
// Its tab exists only once the feature tip CatLv4 is had: every re-show
// checks, activates the tab once the tip is there and then stops checking.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/collection/album/AlbumBookMark.h"

class DecorationMark : public AlbumBookMark {
 public:
  // The decoration tab, kept inactive until CatLv4.
  engine::Ref<engine::GameObject> tab;
  // Shows or hides the tab by the tip; true once it is shown for good.
  bool Additional();

 protected:
  std::string PageTemplate() const override { return "DecorationPageElement"; }

 private:
  bool unlocked_ = false;
};
