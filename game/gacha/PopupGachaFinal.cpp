/*
 * Shows the cards of a draw, grows them in one after another and closes on the check button. Show
 * stores the items and starts LayOut; a tap on ImageTouch or the end of LayOut leads to Complete,
 * which writes the same final state whichever comes first. The cards in cards_ are built on demand
 * by CardAt and reused by later draws.
 */
#include "game/gacha/PopupGachaFinal.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/tween/Tweens.h"
#include "game/field/GameSystem.h"
#include "game/gacha/GachaRewardElement.h"
#include "game/gacha/GachaScreenParts.h"
#include "game/progress/popups/PopupPlacing.h"

using popup_placing::Place;
using popup_placing::ScaleTo;
using popup_placing::SetActive;

void PopupGachaFinal::Awake() {
  if (bound_) return;
  bound_ = true;
  gacha_screen::OnTap(ButtonCheck.Get(), ENGINE_BIND(void(), this, PopupGachaFinal, Check));
  gacha_screen::OnTap(ImageTouch.Get(), ENGINE_BIND(void(), this, PopupGachaFinal, Complete));
}

GachaRewardElement* PopupGachaFinal::CardAt(std::size_t index) {
  // Slots fill in order up to index, so CardAt(3) on an empty list builds cards 0 to 3. A failed
  // load is stored as nullptr and not tried again, so callers check the result.
  while (cards_.size() <= index) {
    const std::size_t at = cards_.size();
    engine::RectTransform* place = at < CardPositions.size() ? CardPositions[at].Get() : nullptr;
    engine::RectTransform* parent = place ? place : RectCardGroup.Get();
    cards_.push_back(
        parent ? UIStation::LoadElement<GachaRewardElement>("GachaRewardElement", parent->transform())
               : nullptr);
  }
  return cards_[index];
}

void PopupGachaFinal::Show(const std::vector<GachaUIData>& datas) {
  Awake();
  GUIBase::Show();
  GachaDatas = datas;
  Place(ButtonCheck.Get(), HIDE_POS);
  SetActive(ImageTouch.Get(), true);
  sequence_.Cancel();
  sequence_ = StartSequence(LayOut());
}

engine::Sequence PopupGachaFinal::LayOut() {
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  // Hides what a larger earlier draw left: after 11 items, a draw of 2 keeps cards 2 to 10 off.
  for (std::size_t i = 0; i < cards_.size(); ++i) SetActive(cards_[i], false);
  for (std::size_t i = 0; i < GachaDatas.size(); ++i) {
    if (GachaRewardElement* card = CardAt(i)) {
      SetActive(card, true);
      card->Fill(GachaDatas[i]);
      Place(card, {0, 0});
      // Every card is at scale 0 before the first one starts to grow.
      ScaleTo(card, 0);
    }
  }
  for (std::size_t i = 0; i < GachaDatas.size(); ++i) {
    GachaRewardElement* card = CardAt(i);
    if (!card) continue;
    co_await engine::Tweens::Scale(card->transform(), CardScale, TweenTimeItem).SetTarget(card);
    card->ShowLevel();
  }
  Complete();
}

void PopupGachaFinal::Complete() {
  sequence_.Cancel();
  for (std::size_t i = 0; i < GachaDatas.size(); ++i) {
    GachaRewardElement* card = CardAt(i);
    if (!card) continue;
    // The growth tween has the card as its target (set in LayOut), so this ends it before the
    // final scale is written.
    engine::Tweens::Kill(card);
    card->Fill(GachaDatas[i]);
    ScaleTo(card, CardScale);
    card->ShowLevel();
  }
  SetActive(ImageTouch.Get(), false);
  Place(ButtonCheck.Get(), CheckButtonPosition);
}

void PopupGachaFinal::Check() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  Hide();
}

void PopupGachaFinal::Hide() {
  if (!isOpen) return;
  sequence_.Cancel();
  GUIBase::Hide();
  // PopupGachaStart::Open called RaiseBars(false); the bars come back here only over an open Daily
  // or IAP screen.
  if (UIStation::IsOpen(eUI::Daily) || UIStation::IsOpen(eUI::IAP)) gacha_screen::RaiseBars(true);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

POPUP_REGISTRATION(PopupGachaFinal, GachaFinal) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectCardGroup", &PopupGachaFinal::RectCardGroup),
      TemplateFields::Bind("CardPositions", &PopupGachaFinal::CardPositions),
      TemplateFields::Bind("ButtonCheck", &PopupGachaFinal::ButtonCheck),
      TemplateFields::Bind("ImageTouch", &PopupGachaFinal::ImageTouch),
  };
}
