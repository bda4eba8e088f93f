#pragma once
// The common behaviour of the boost and offer popups, the refusals and the
// shop's siblings: showing grows the popup group in (unless the popup says
// otherwise) and pushes the feed-advertisement stack; the close button and
// the back key play the "no" sound and hide; hiding runs the game's
// close-popup check. The popup kit pushes the feed-ad stack once per opening
// and pops it once per closing (the popup's row in eUIList.h).

#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/template/TemplateFields.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
}
}  // namespace engine

class OfferPopup : public GUIBase {
 public:
  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonClose;

  void Show() override;
  void Hide() override;
  void EscapeDo() override { OnCloseClick(); }
  virtual void OnCloseClick();

  // The template fields every offer popup has (popup group, close button) after a popup's own ones.
  static std::vector<engine::TemplateField> Fields(std::vector<engine::TemplateField> own);

 protected:
  // Whether showing plays the pop-in scale animation of the popup group.
  virtual bool PopsIn() const { return true; }
  // Binds the popup's own buttons (once, at Awake), after the close button.
  virtual void BindButtons() {}
  void Awake() override;

 private:
  bool bound_ = false;
};
