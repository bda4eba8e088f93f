#pragma once
// The album book: every cat of the stage, a silhouette until owned.

#include <string>

#include "game/collection/album/AlbumBookMark.h"

class AlbumMark : public AlbumBookMark {
 protected:
  std::string PageTemplate() const override { return "AlbumPageElement"; }
};
