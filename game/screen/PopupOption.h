#pragma once
// The options popup: the music and sound switches (kept in the
// preferences), the privacy-policy and user-agreement pages, and in the
// offline edition the binding of an invitation account. The bind button is
// held down while a binding request is on its way (each request may use up
// one of the account's bindings), until its reply or a time-out.

#include <memory>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

struct BindAccountResult;

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
namespace UI {
class Button;
class Image;
class InputField;
class Text;
}  // namespace UI
}  // namespace engine

class PopupOption : public GUIBase {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  // The message line goes 5 s after a request is sent; a request without any answer frees the button after
  // this long.
  static constexpr float ERROR_TIP_TIME = 5;
  static constexpr float BIND_TIME_OUT = 15;

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonBGM;
  engine::Ref<engine::UI::Image> ImageBGM;
  std::vector<SpritePtr> SpritesBGM;  // 0 on, 1 muted
  engine::Ref<engine::UI::Button> ButtonSound;
  engine::Ref<engine::UI::Image> ImageSound;
  std::vector<SpritePtr> SpritesSound;  // 0 on, 1 muted
  engine::Ref<engine::UI::Button> ButtonClose;
  engine::Ref<engine::UI::Button> ButtonPrivacy;
  engine::Ref<engine::UI::Button> ButtonAgreement;
  engine::Ref<engine::GameObject> BindContainer;
  engine::Ref<engine::UI::InputField> InputAccount;
  engine::Ref<engine::UI::Button> ButtonBind;
  engine::Ref<engine::UI::Text> ErrorTip;

  void Show() override;
  void Hide() override;
  void EscapeDo() override;

  void OnMusic();
  void OnSound();
  void OnClose();
  void OnPrivacyPolicyClick();
  void OnUserAgreementClick();
  // Sends the binding request for the typed account (the bind button).
  void OnInvitationCodeChange();
  // Shows or hides the binding area for the edition and the stored account.
  void CheckInvitationCode();
  void CloseErrorTip();

  bool BindPending() const { return bindPending_; }

 protected:
  void Awake() override;

 private:
  void RefreshSwitches();
  void OnBindDone(const BindAccountResult& result);
  void SetBindPending(bool pending);
  engine::Sequence HideErrorTipLater();
  engine::Sequence FreeBindLater();

  bool bound_ = false;
  bool bindPending_ = false;
  engine::SequenceHandle errorTipTimer_;
  engine::SequenceHandle bindTimeOut_;
};
