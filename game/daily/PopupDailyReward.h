#pragma once
// A small popup that shows a count of something received (its header says
// what). The daily calendar pays its prizes without it; it is here for the
// flows that hand out a bare count. The close button and the back key close
// it with the "no" sound.

#include <cstdint>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace engine

class PopupDailyReward : public GUIBase {
 public:
  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonX;
  engine::Ref<engine::UI::Text> TextRewardCount;

  using GUIBase::Show;
  void Show(std::int64_t count);
  void Hide() override;
  void EscapeDo() override { DoClose(); }
  void DoClose();

 protected:
  void Awake() override;

 private:
  bool bound_ = false;
};
