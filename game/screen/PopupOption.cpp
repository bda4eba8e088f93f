/*
 * Runs the options popup: two mute switches, the agreement pages and the binding of an account.
 * The switches are drawn from the stored preferences, and each Show reads them and the bound
 * account again. A binding request sets bindPending_, which blocks further requests until
 * OnBindDone or the time-out in FreeBindLater clears it.
 */
#include "game/screen/PopupOption.h"

#include <string>

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "services/backend/BackendJson.h"
#include "services/backend/OperationsBackend.h"
#include "services/sdk/AnySDK.h"

using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using Orvane::Framework::SDK::AnySDK;

namespace {

// Sprite 0 is for sound on and sprite 1 for muted. With too few sprites the image keeps what it
// has.
void ShowSwitch(engine::UI::Image* image, const std::vector<PopupOption::SpritePtr>& sprites, bool muted) {
  const std::size_t index = muted ? 1 : 0;
  if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void PopupOption::Awake() {
  // Binding twice would run OnMusic twice per tap, and the second run would undo the first.
  if (bound_) return;
  bound_ = true;
  const auto bind = [](const engine::Ref<engine::UI::Button>& button, engine::Delegate<void()> action) {
    if (auto* b = button.Get()) b->onClick().Add(std::move(action));
  };
  bind(ButtonBGM, ENGINE_BIND(void(), this, PopupOption, OnMusic));
  bind(ButtonSound, ENGINE_BIND(void(), this, PopupOption, OnSound));
  bind(ButtonClose, ENGINE_BIND(void(), this, PopupOption, OnClose));
  bind(ButtonPrivacy, ENGINE_BIND(void(), this, PopupOption, OnPrivacyPolicyClick));
  bind(ButtonAgreement, ENGINE_BIND(void(), this, PopupOption, OnUserAgreementClick));
  bind(ButtonBind, ENGINE_BIND(void(), this, PopupOption, OnInvitationCodeChange));
}

void PopupOption::Show() {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
  RefreshSwitches();
  CheckInvitationCode();
}

void PopupOption::Hide() {
  GUIBase::Hide();
  // Instance() would build a play field where none is up, so the check comes first.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

// Leaving by escape goes through the close button's handler, so it makes the same sound.
void PopupOption::EscapeDo() { OnClose(); }

void PopupOption::OnClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupOption::RefreshSwitches() {
  ShowSwitch(ImageBGM.Get(), SpritesBGM, PlayerPrefsSystem::IsMuteBGM());
  ShowSwitch(ImageSound.Get(), SpritesSound, PlayerPrefsSystem::IsMuteSound());
}

void PopupOption::OnMusic() {
  MusicSystem::Instance()->SetBGMMute(!PlayerPrefsSystem::IsMuteBGM());
  // The picture is drawn from the preference, not from the value just passed, so SetBGMMute must
  // have stored it by the time it returns.
  RefreshSwitches();
}

void PopupOption::OnSound() {
  MusicSystem::Instance()->SetSoundMute(!PlayerPrefsSystem::IsMuteSound());
  RefreshSwitches();
}

void PopupOption::OnPrivacyPolicyClick() { AnySDK::Instance()->ShowAgreementWithPrivacy(); }

void PopupOption::OnUserAgreementClick() { AnySDK::Instance()->ShowAgreementWithLicence(); }

void PopupOption::CheckInvitationCode() {
  CloseErrorTip();
  // Without offline version support the whole binding area is hidden and the stored account isn't
  // read.
  if (!Setting::DefineConfigMgr::SupportOfflineVersion()) {
    if (auto* area = BindContainer.Get()) area->SetActive(false);
    return;
  }
  if (auto* area = BindContainer.Get()) area->SetActive(true);
  std::string error;
  const auto stored = Orvane::Framework::Update::BackendJson::ReadUpdateBindAccountData(
      PrefsDataManager::ReadString(PrefsDefine::AppBindAccountData, ""), error);
  // When the read gives no account, for whatever reason, the player may bind one; error isn't
  // looked at. A stored account fills the field without raising its change event, and the button
  // goes away.
  if (stored && stored->account) {
    if (auto* input = InputAccount.Get()) input->SetTextWithoutNotify(stored->account->account);
    SetActive(ButtonBind.Get(), false);
  } else {
    // If the popup is reopened while a request is still running, the button stays hidden.
    SetActive(ButtonBind.Get(), !bindPending_);
  }
}

void PopupOption::CloseErrorTip() { SetActive(ErrorTip.Get(), false); }

// Keeps the flag and the button in step. The flag is what OnInvitationCodeChange tests; the button
// only shows it.
void PopupOption::SetBindPending(bool pending) {
  bindPending_ = pending;
  if (auto* button = ButtonBind.Get()) button->SetInteractable(!pending);
}

void PopupOption::OnInvitationCodeChange() {
  // Each request may use up one of the account's bindings: one at a time.
  if (bindPending_) return;
  // A missing input field gives an empty account, which is still sent.
  const std::string account = InputAccount ? InputAccount->text() : std::string();
  SetBindPending(true);
  errorTipTimer_.Cancel();
  errorTipTimer_ = StartSequence(HideErrorTipLater());
  bindTimeOut_.Cancel();
  // The time-out starts before the request goes out, so OnBindDone finds it to cancel however soon
  // the answer comes.
  bindTimeOut_ = StartSequence(FreeBindLater());
  engine::Ref<PopupOption> self = this;
  OperationsBackend::BindAccount(account, engine::Delegate<void(const BindAccountResult&)>(
                                              [self](const BindAccountResult& result) {
                                                // The answer may arrive after the popup is
                                                // destroyed; the Ref then yields null and the result
                                                // is dropped.
                                                if (PopupOption* popup = self.Get())
                                                  popup->OnBindDone(result);
                                              },
                                              "OnBindDone"));
}

void PopupOption::OnBindDone(const BindAccountResult& result) {
  bindTimeOut_.Cancel();
  SetBindPending(false);
  // A bound account needs no button. After a failure it is left as it is, and SetBindPending has
  // made it usable again for another try.
  if (result.success) SetActive(ButtonBind.Get(), false);
  if (auto* tip = ErrorTip.Get()) {
    tip->SetText(result.message);
    // Magenta for success, red for a failure; shades dark enough to read on the panel (4.5:1).
    tip->SetColor(UsefullMethod::HexToColor(result.success ? "A000A0FF" : "B00000FF"));
    tip->gameObject()->SetActive(true);
  }
}

// The time counts from the tap, because OnInvitationCodeChange starts this before sending the
// request. A new tap cancels the old wait.
engine::Sequence PopupOption::HideErrorTipLater() {
  co_await engine::WaitSeconds(ERROR_TIP_TIME);
  CloseErrorTip();
}

engine::Sequence PopupOption::FreeBindLater() {
  // Counts real seconds, unlike the tip's wait. Without this an answer that never comes would
  // leave bindPending_ set and block binding for good.
  co_await engine::WaitRealSeconds(BIND_TIME_OUT);
  SetBindPending(false);
}

POPUP_REGISTRATION(PopupOption, Option) {
  using engine::TemplateFields;
  // Ties the template's field names to the members that the methods above read through Get().
  // BindContainer is a game object, not a component, and is set by a small function.
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupOption::RectTransformPopupGroup),
      TemplateFields::Bind("ButtonBGM", &PopupOption::ButtonBGM),
      TemplateFields::Bind("ImageBGM", &PopupOption::ImageBGM),
      TemplateFields::Bind("SpritesBGM", &PopupOption::SpritesBGM),
      TemplateFields::Bind("ButtonSound", &PopupOption::ButtonSound),
      TemplateFields::Bind("ImageSound", &PopupOption::ImageSound),
      TemplateFields::Bind("SpritesSound", &PopupOption::SpritesSound),
      TemplateFields::Bind("ButtonClose", &PopupOption::ButtonClose),
      TemplateFields::Bind("ButtonPrivacy", &PopupOption::ButtonPrivacy),
      TemplateFields::Bind("ButtonAgreement", &PopupOption::ButtonAgreement),
      TemplateFields::Bind("BindContainer",
                           [](PopupOption& p, engine::GameObject* area) { p.BindContainer = area; }),
      TemplateFields::Bind("InputAccount", &PopupOption::InputAccount),
      TemplateFields::Bind("ButtonBind", &PopupOption::ButtonBind),
      TemplateFields::Bind("ErrorTip", &PopupOption::ErrorTip),
  };
}
