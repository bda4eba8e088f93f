#pragma once
// The quit confirmation, opened by the back key when no other popup is open.
// Yes quits the app at once; the close button and the back key close it.

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
}
}  // namespace engine

class PopupQuit : public GUIBase {
 public:
  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonConfirm;
  engine::Ref<engine::UI::Button> ButtonX;

  void Show() override;
  void Hide() override;
  void EscapeDo() override;
  void OnConfirm();
  void OnClose();

 protected:
  void Awake() override;

 private:
  bool bound_ = false;
};
