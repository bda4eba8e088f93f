#pragma once
// The message popup of the advertisement layer: account and cool-down
// messages, and why a rewarded video failed. Opened with the scale-in
// entrance; the cross and the back key close it. A cooling message keeps
// counting the remaining cool-down down while the popup is open.
//
// InstallAdTipSeam connects the ad manager's messages to this popup; the
// game calls it once at start-up, with the popup registrations, before any ad
// request.

#include <string>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace engine

class PopupTip : public GUIBase {
 public:
  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Text> GameTip;
  engine::Ref<engine::UI::Button> ButtonX;
  bool isCooling = false;

  // Makes the popup buildable from its template (fields by the names above).
  // Sends the ad manager's messages to this popup.
  static void InstallAdTipSeam();

  void ShowTip(const std::string& tip, bool isCooling);
  void Show() override;
  void Hide() override;
  void EscapeDo() override;
  void OnClose();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTipText(std::string text);

  bool bound_ = false;
};
