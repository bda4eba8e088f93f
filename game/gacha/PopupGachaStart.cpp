/*
 * Grants the items of a draw and plays the machine animation that leads to the reveal screen. The
 * static Show checks the ids and finds the screen; Open grants the items, keeps the result in
 * GachaDatas and lastDraw_, and starts Play. Both the end of Play and a tap go through Hide, which
 * stops all movement and passes GachaDatas on. Granting comes first, so the animation has no
 * influence on what the player receives.
 */
#include "game/gacha/PopupGachaStart.h"

#include <algorithm>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/ItemTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "game/gacha/GachaGrant.h"
#include "game/gacha/GachaScreenParts.h"
#include "game/gacha/PopupGachaShow.h"
#include "game/progress/popups/PopupPlacing.h"

using Orvane::Framework::OVLog;
using popup_placing::Place;
using popup_placing::RectOf;

namespace {

// The machine's fall: down to y -400, a bounce up to -100, and to rest at -350.
constexpr float kDropY = -400, kBounceY = -100, kRestY = -350;
// Added to the rest height for the start of the fall: -350 + 2600 = 2250.
constexpr float kStartAbove = 2600;

}  // namespace

void PopupGachaStart::Show(eGachaMachineType type, const std::vector<std::string>& ids) {
  // One empty id rejects the whole list, before anything is granted.
  if (ids.empty() || std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return id.empty(); })) {
    OVLog::Warn("PopupGachaStart: a draw without items is not shown");
    return;
  }
  if (PopupGachaStart* screen = UIStation::Canvas<PopupGachaStart>()) {
    screen->Open(type, ids);
    return;
  }
  // Without the screen the items are still the player's.
  lastDraw_ = GachaGrant::AddItems(ids);
  OVLog::Warn("PopupGachaStart: the machine screen cannot be built; the items were granted");
}

void PopupGachaStart::Awake() {
  if (bound_) return;
  bound_ = true;
  // Read once, before Play first moves the machine; Play takes only x from it, as the heights are
  // constants.
  if (auto* rect = RectOf(ImageMachine.Get())) machineRest_ = rect->anchoredPosition();
  gacha_screen::OnTap(ImageTouch.Get(), ENGINE_BIND(void(), this, PopupGachaStart, Skip));
}

void PopupGachaStart::Open(eGachaMachineType type, const std::vector<std::string>& ids) {
  Awake();
  GUIBase::Show();
  gacha_screen::RaiseBars(false);
  const auto index = static_cast<std::size_t>(type);
  // A type without a sprite leaves the current picture in place.
  if (auto* machine = ImageMachine.Get(); machine && index < MachineSprites.size() && MachineSprites[index])
    machine->SetSprite(MachineSprites[index]);
  ItemsID = ids;
  GachaDatas = GachaGrant::AddItems(ids);
  lastDraw_ = GachaDatas;
  sequence_.Cancel();
  sequence_ = StartSequence(Play());
}

engine::Sequence PopupGachaStart::Play() {
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  for (std::size_t i = 0; i < Capsules.size(); ++i) {
    engine::UI::Image* capsule = Capsules[i].Get();
    if (!capsule) continue;
    if (i < ItemsID.size()) {
      // Ranks past the last sprite use the last one: with 3 sprites, rank 5 becomes 2. With no
      // sprites, size() - 1 wraps to the largest value, and the bounds check on the next line then
      // rejects every rank.
      const std::size_t rank = std::min<std::size_t>(items->Rank(ItemsID[i]), CapsuleSprites.size() - 1);
      if (rank < CapsuleSprites.size() && CapsuleSprites[rank]) capsule->SetSprite(CapsuleSprites[rank]);
    }
    // All capsules are hidden, also those beyond the item count, so none remains from an earlier
    // draw.
    Place(capsule, HIDE_POS);
  }
  engine::RectTransform* machine = RectOf(ImageMachine.Get());
  if (machine) {
    machine->SetAnchoredPosition({machineRest_.x, kRestY + kStartAbove});
    machine->transform()->SetLocalRotationZ(0);
    co_await gacha_screen::MoveAnchoredY(machine, kDropY, TweenShakeTime).SetEase(AnimationCurveDrop1);
    co_await engine::WaitSeconds(TweenShakeTime);
    co_await gacha_screen::MoveAnchoredY(machine, kBounceY, WaitNextGachaTime).SetEase(AnimationCurveDrop2);
    co_await engine::WaitSeconds(WaitNextGachaTime);
    co_await gacha_screen::MoveAnchoredY(machine, kRestY, WaitNextGachaTime / 2).SetEase(AnimationCurveDrop2);
    co_await engine::WaitSeconds(TweenShakeTime);
    for (int shake = 0; shake < 2; ++shake) {
      // Not awaited, so the position shake runs together with the rotation shake below, which sets
      // the pace of the loop.
      engine::Tweens::ShakePosition(machine->transform(), TweenShakeTime, {0, 20, 0}, 10, 90);
      co_await engine::Tweens::ShakeRotation(machine->transform(), TweenShakeTime, 10, 10, 90);
    }
    co_await engine::WaitSeconds(1);
  }
  // Stops at the shorter list; items beyond the capsules get no spray but are still in GachaDatas
  // for the reveal.
  for (std::size_t i = 0; i < ItemsID.size() && i < Capsules.size(); ++i) {
    engine::UI::Image* capsule = Capsules[i].Get();
    if (!capsule) continue;
    MusicSystem::Instance()->PlaySound(SoundName::GachaSpray);
    engine::RectTransform* rect = RectOf(capsule);
    rect->SetAnchoredPosition(GachaStartPos);
    const float side = engine::Random::Value() >= 0.5f ? 1.0f : -1.0f;
    // The capsule lands at its starting height, 1000 to 2000 to either side: with side -1 and a
    // draw of 1500, x is -100 - 1500 = -1600.
    const engine::Vector2 end{GachaStartPos.x + side * engine::Random::Range(1000.0f, 2000.0f),
                              GachaStartPos.y};
    engine::Tweens::Jump([rect] { return rect->anchoredPosition(); },
                         [rect](engine::Vector2 p) { rect->SetAnchoredPosition(p); }, end,
                         engine::Random::Range(1250.0f, 2000.0f), 1, TweenGachaFlyTime)
        .SetTarget(rect);
    // 0.125 s between launches against 1 s of flight, so several capsules are in the air at once.
    co_await engine::WaitSeconds(WaitNextGachaTime / 2);
  }
  // The last capsule is about 0.33 s into its flight when Hide runs; StopMovements ends it there.
  co_await engine::WaitSeconds(0.2f);
  Hide();
}

// The machine's shakes run on its transform, so killing by the rect alone would miss them. The
// capsule jumps are found by the rect that Play sets as their target.
void PopupGachaStart::StopMovements() {
  if (auto* machine = RectOf(ImageMachine.Get())) {
    engine::Tweens::Kill(machine);
    engine::Tweens::Kill(machine->transform());
  }
  for (const auto& capsule : Capsules)
    if (auto* rect = RectOf(capsule.Get())) engine::Tweens::Kill(rect);
}

void PopupGachaStart::Skip() {
  if (!isOpen) return;
  Hide();
}

void PopupGachaStart::Hide() {
  if (!isOpen) return;
  sequence_.Cancel();
  StopMovements();
  GUIBase::Hide();
  // Opening the reveal is part of Hide, so each way of closing the screen still shows the granted
  // items.
  if (PopupGachaShow* reveal = UIStation::Canvas<PopupGachaShow>()) reveal->Show(GachaDatas);
}

POPUP_REGISTRATION(PopupGachaStart, GachaStart) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("ImageMachine", &PopupGachaStart::ImageMachine),
      TemplateFields::Bind("MachineSprites", &PopupGachaStart::MachineSprites),
      TemplateFields::Bind("Capsules", &PopupGachaStart::Capsules),
      TemplateFields::Bind("CapsuleSprites", &PopupGachaStart::CapsuleSprites),
      TemplateFields::Bind("AnimationCurveDrop1", &PopupGachaStart::AnimationCurveDrop1),
      TemplateFields::Bind("AnimationCurveDrop2", &PopupGachaStart::AnimationCurveDrop2),
      TemplateFields::Bind("ImageTouch", &PopupGachaStart::ImageTouch),
  };
}
