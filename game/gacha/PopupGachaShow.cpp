/*
 * Steps through the items of a draw on one GachaElement and then closes or hands over to the
 * summary. Show resets the index and presents the first item; each further ShowGacha call presents
 * one more, and the call after the last goes to End. GachaDatas must stay unchanged until Hide,
 * which reads its size to choose what follows.
 */
#include "game/gacha/PopupGachaShow.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "game/field/GameSystem.h"
#include "game/gacha/GachaElement.h"
#include "game/gacha/GachaScreenParts.h"
#include "game/gacha/PopupGachaFinal.h"
#include "game/progress/popups/PopupPlacing.h"

using popup_placing::Place;

void PopupGachaShow::Awake() {
  if (bound_) return;
  bound_ = true;
  gacha_screen::OnTap(ButtonSkip.Get(), ENGINE_BIND(void(), this, PopupGachaShow, Skip));
}

void PopupGachaShow::Show(const std::vector<GachaUIData>& datas) {
  Awake();
  GUIBase::Show();
  GachaDatas = datas;
  NowGachaIndex = 0;
  Place(ButtonSkip.Get(), IsSeveral() ? SkipButtonPosition : HIDE_POS);
  ShowGacha();
}

void PopupGachaShow::ShowGacha() {
  // With 3 items, calls one to three show indices 0, 1 and 2; the fourth finds 3 >= 3 and ends.
  if (NowGachaIndex >= static_cast<int>(GachaDatas.size())) {
    End();
    return;
  }
  if (GachaElement* element = Element.Get())
    element->Show(GachaDatas[static_cast<std::size_t>(NowGachaIndex)], this);
  ++NowGachaIndex;
}

void PopupGachaShow::End() {
  Place(ButtonSkip.Get(), HIDE_POS);
  // One item waits for its result's check button; several (or none) go on.
  if (GachaDatas.size() == 1) {
    if (GachaElement* element = Element.Get()) element->ShowCheckButton();
    return;
  }
  Hide();
}

void PopupGachaShow::Skip() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  Place(ButtonSkip.Get(), HIDE_POS);
  // A single item has no summary to jump to, so its capsule is opened instead and the screen
  // stays.
  if (!IsSeveral()) {
    if (GachaElement* element = Element.Get()) element->OpenCapsule();
    return;
  }
  if (GachaElement* element = Element.Get()) element->StopPending();
  Hide();
}

void PopupGachaShow::Hide() {
  if (!isOpen) return;
  if (GachaElement* element = Element.Get()) element->StopPending();
  GUIBase::Hide();
  if (IsSeveral()) {
    // The summary's own Hide takes care of the bars and ClosePopupCheck, so this path returns
    // before them.
    if (PopupGachaFinal* summary = UIStation::Canvas<PopupGachaFinal>()) summary->Show(GachaDatas);
    return;
  }
  if (UIStation::IsOpen(eUI::Daily) || UIStation::IsOpen(eUI::IAP)) gacha_screen::RaiseBars(true);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

POPUP_REGISTRATION(PopupGachaShow, GachaShow) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("Element", &PopupGachaShow::Element),
      TemplateFields::Bind("ButtonSkip", &PopupGachaShow::ButtonSkip),
  };
}
