#pragma once
// One cat of a decoration page: the cat (a silhouette until owned) and its
// three decoration items. An item the player holds none of is a silhouette
// on a grey plate; a held one shows on a plate coloured by its rank, with a
// badge while the gacha marks it new. Touching a held item opens its card.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class DecorationElement : public engine::Component {
 public:
  static constexpr int DECORATION_NUM = 3;
  static constexpr float ScaleDown = 0.9f;
  static constexpr engine::Color ColorNormal{1, 1, 1, 1};
  static constexpr engine::Color ColorRare{0.047058824f, 0.42745098f, 0.8666667f, 1};
  static constexpr engine::Color ColorEpic{0.54509807f, 0, 1, 1};
  static constexpr engine::Color ColorLocked{0.6f, 0.6f, 0.6f, 1};

  struct Slot {
    engine::Ref<engine::UI::Image> ImageDecoration;
    engine::Ref<engine::UI::Image> ImageDecorationBack;
    engine::Ref<engine::UI::Image> ImageNew;
  };

  engine::Ref<engine::UI::Image> ImageCat;
  std::array<Slot, DECORATION_NUM> slots;
  std::string ID;

  // Shows the cat and its three items (id "" empties the cell).
  void SetData(const std::string& id);
  // Ownership, plates and badges from the record and the gacha marks.
  void ShowOwnership();
  // A touch on item k (0 to 2): the card of a held item.
  void ShowAddPer(int k);
  void ShowAddPer1() { ShowAddPer(0); }
  void ShowAddPer2() { ShowAddPer(1); }
  void ShowAddPer3() { ShowAddPer(2); }
  // The item id in slot k of the cat ("" when none).
  std::string DecorationId(int k) const;
  static engine::Color RankColor(int rank);

 protected:
  void Awake() override;

 private:
  bool bound_ = false;
};
