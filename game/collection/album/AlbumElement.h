#pragma once
// One cat of an album page: its picture with its three decoration pictures
// and its level number. A cat never owned is a black silhouette and
// touching it does nothing; touching an owned cat opens its photo card. A
// cell past the stage's last cat (a short last page) is left empty.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AlbumElement : public engine::Component {
 public:
  static constexpr float ScaleDown = 0.8f;

  engine::Ref<engine::UI::Image> ImageCat;
  engine::Ref<engine::UI::Image> ImageCat_I_1;
  engine::Ref<engine::UI::Image> ImageCat_I_2;
  engine::Ref<engine::UI::Image> ImageCat_I_3;
  engine::Ref<engine::UI::Text> TextNumber;
  std::string ID;

  // Shows the cat (id "" empties the cell).
  void SetData(const std::string& id);
  // Draws the cat normally when owned, as a silhouette otherwise.
  void ShowOwnership();
  // The touch: the photo card of an owned cat.
  void DoShowAlbum();
  bool IsOwned() const;

 protected:
  void Awake() override;

 private:
  bool bound_ = false;
};
