/*
 * Runs one shop row: it prices a cat, shows what the player may do with it and carries out the
 * purchase. SetData and Show refresh the row through the same steps, and CostUpdate must come
 * first because it sets kind_, which the lock, the buy button and Pay all read. After that, money
 * changes reach the row through CheckCanBuy alone. DoBuy charges the prices stored by the last
 * CostUpdate, then refreshes them. Widgets are hidden by moving them far aside, not by switching
 * them off.
 */
#include "game/progress/shop/ShopElement.h"

#include <utility>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UISystem.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/eAchievementType.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/OfferPopups.h"

using Orvane::Framework::OVLog;

namespace {

constexpr const char* kRingEffect = "ParticleRing";
constexpr float kRingSeconds = 0.6f;

void Place(engine::RectTransform* rect, engine::Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

// Holds a Ref across the wait and asks it again afterwards, since the ring may have been destroyed
// in those 0.6 seconds.
engine::Sequence ReturnToPoolLater(engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitSeconds(kRingSeconds);
  if (engine::GameObject* still = effect.Get()) ResourceStation::Pool().Despawn(still);
}

}  // namespace

void ShopElement::Awake() {
  // A second Awake must not add the handlers again, or one press would buy twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonBuy.Get()) button->onClick().Add(ENGINE_BIND(void(), this, ShopElement, DoBuy));
  if (auto* button = ButtonDiscount.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, ShopElement, DoDiscount));
}

// The money system was given this row's pointer, so the row has to leave its list before it goes
// away.
void ShopElement::OnDestroy() { RemoveListener(); }

// Read from the record at each call, not cached, so a discount just taken or used up counts at the
// next CostUpdate.
bool ShopElement::HaveDiscount() const {
  return PlayerDataSystem::Instance()->GetCatBuyState(id_).HaveDiscount;
}

void ShopElement::SetData(const std::string& id, std::shared_ptr<const engine::Sprite> sprite) {
  // The id and level are set before the refresh steps, which look up the price, ownership and row
  // kind by them.
  id_ = id;
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  level_ = cats->Level(id);
  gameObject()->SetName(NamePrefix + id);
  if (auto* image = ImageCat.Get()) image->SetSprite(std::move(sprite));
  OfferPopups::SetLocalized(TextName.Get(), cats->LocalName(id));
  CostUpdate();
  CheckHave();
  CheckUnlock();
  SetDiscountState();
  Register();
}

void ShopElement::Show() {
  CostUpdate();
  CheckHave();
  CheckUnlock();
  Register();
  SetDiscountState();
}

void ShopElement::Register() {
  if (!ValueSystem::HasInstance()) return;
  ValueSystem::Instance()->RegisterMoneyChange(this);
  registered_ = true;
}

void ShopElement::RemoveListener() {
  if (!registered_) return;
  // Cleared before the instance test, so the row counts as unregistered even if the money system
  // went first; repeated calls then end at the check above.
  registered_ = false;
  if (ValueSystem::HasInstance()) ValueSystem::Instance()->UnRegisterMoneyChange(this);
}

void ShopElement::CostUpdate() {
  MoneyCostUpdate();
  GemCostUpdate();
  CheckShowCost();
  // The badge stays in place and is shown or hidden by its alpha alone.
  if (auto* badge = ImageDiscount.Get()) {
    engine::Color color = engine::Color::White();
    color.a = HaveDiscount() ? 1.0f : 0.0f;
    badge->SetColor(color);
  }
}

// Both prices are worked out on every row, whatever its kind; CheckShowCost then decides which is
// in view. With a discount, a price of 1000 becomes 800.
void ShopElement::MoneyCostUpdate() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  moneyCost = ShopRules::Charged(record->GetNewMoneyCost(id_), HaveDiscount(),
                                 ResourceStation::LoadJson<ValueTable>()->MaxMoney());
  if (auto* text = TextMoneyCost.Get()) text->SetText(UsefullMethod::MoneyString4Digit(moneyCost));
}

void ShopElement::GemCostUpdate() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  gemCost = ShopRules::Charged(record->GetNewGemCost(id_), HaveDiscount(),
                               ResourceStation::LoadJson<ValueTable>()->MaxMoney());
  if (auto* text = TextGemCost.Get()) text->SetText(UsefullMethod::MoneyString4Digit(gemCost));
}

void ShopElement::CheckShowCost() {
  // Worked out anew at each cost update, because the row's kind moves with the best cat: a level 6
  // row is for gems at best level 10 and for coins at 11.
  kind_ = ShopRules::RowKind(level_, PlayerDataSystem::Instance()->GetMaxCatLv());
  const bool gemRow = kind_ == eShopRowKind::Gem;
  Place(RectTransformGemCost.Get(), gemRow ? PRICE_SHOW_POS : PRICE_HIDE_POS);
  Place(RectTransformMoneyCost.Get(), gemRow ? PRICE_HIDE_POS : PRICE_SHOW_POS);
}

void ShopElement::CheckHave() {
  auto* image = ImageCat.Get();
  if (!image) return;
  const bool owned = PlayerDataSystem::Instance()->IsHaveCat(id_);
  if (owned) {
    // Without a special material the picture shows in its own colours.
    image->SetMaterial(nullptr);
    return;
  }
  // The interface hub's silhouette material when the scene gives one, else the row's own.
  std::shared_ptr<const engine::UI::Material> black =
      UISystem::HasInstance() ? UISystem::Instance()->MaterialSingleColorBlack() : nullptr;
  if (!black) {
    // Created at the first need and kept, so later refreshes reuse the same material.
    if (!silhouette_)
      silhouette_ = engine::UI::Material::CreateSingleColor("ShopSilhouette", engine::Color::Black());
    black = silhouette_;
  }
  image->SetMaterial(std::move(black));
}

void ShopElement::CheckUnlock() {
  const bool unlocked = kind_ != eShopRowKind::Locked;
  if (auto* button = ButtonBuy.Get()) button->SetInteractable(unlocked);
  Place(RectTransformButtonBuy.Get(), unlocked ? BUTTON_SHOW_POS : HIDE_POS);
  Place(RectTransformLock.Get(), unlocked ? HIDE_POS : BUTTON_SHOW_POS);
  pressableShown_ = false;  // the button's flag was just set from the lock alone
  // Settles the final state: an unlocked coin row the player cannot afford ends up visible but not
  // pressable.
  CheckCanBuy();
}

void ShopElement::CheckCanBuy() {
  // Without a money system the player counts as having 0 coins, which leaves a priced coin row
  // unpressable.
  const std::int64_t money = ValueSystem::HasInstance() ? ValueSystem::Instance()->Money() : 0;
  // At a price of 800, going from 799 to 800 coins updates the widgets once; going on to 801
  // returns below without touching them.
  const bool pressable = ShopRules::Pressable(kind_, money, moneyCost);
  // Told on every coin a cat earns while the shop is open: the widgets are touched only on a change.
  if (pressableShown_ && pressable == pressable_) return;
  pressable_ = pressable;
  pressableShown_ = true;
  if (auto* button = ButtonBuy.Get()) button->SetInteractable(pressable);
  if (auto* image = ImageButtonBuy.Get()) image->SetRaycastTarget(pressable);
}

void ShopElement::SetDiscountState() {
  // Only levels decide, so the button stays after its discount is taken; DoDiscount ignores
  // further presses.
  const bool shown = ShopRules::ShowsDiscount(level_, PlayerDataSystem::Instance()->GetMaxCatLv());
  Place(RectTransformButtonDiscount.Get(), shown ? DISCOUNT_SHOW_POS : HIDE_POS);
}

// Each branch checks the balance before taking anything, and gem and coin purchases are counted
// separately. Too few gems opens the gacha menu, while too few coins just refuses.
bool ShopElement::Pay() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  ValueSystem* values = ValueSystem::Instance();
  switch (kind_) {
    case eShopRowKind::Gem:
      if (values->TotalGem() < gemCost) {
        OfferPopups::ShowGachaMenu();
        return false;
      }
      values->MinusGem(gemCost);
      record->AddCatBuyStateGemTimes(id_);
      return true;
    case eShopRowKind::Coin:
      if (values->Money() < moneyCost) return false;
      values->SetMoney(values->Money() - moneyCost);
      record->AddCatBuyStateMoneyTimes(id_);
      return true;
    case eShopRowKind::Locked:
      break;
  }
  return false;
}

void ShopElement::DoBuy() {
  PlatformManager* platforms = PlatformManager::Instance();
  // Looked for before paying: a purchase with nowhere to put the cat would take the money for nothing.
  const std::optional<engine::Vector2> place = ShopRules::PickFreePlace(platforms->EmptyLoc());
  // Free platforms on the ground row do not count here, so the no-space notice can appear while
  // some are still empty.
  if (platforms->IsFull() || !place) {
    OfferPopups::ShowNoSpace();
    return;
  }
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  {
    PlayerDataSystem::SaveBatch purchase(*record);
    // A refusal leaves the batch before the discount, the platforms or the achievement are
    // touched.
    if (!Pay()) return;
    // Cleared after Pay, which has charged the reduced price, so one discount covers one purchase.
    record->SetCatBuyStateHaveDiscount(id_, false);
    platforms->CloneCat(platforms->GetPlatform(*place), id_, 0, true);
    AchievementManager::Instance()->AddRecordValue(eAchievementType::BuyCatTimes);
  }
  MusicSystem::Instance()->PlaySound(SoundName::ShopMoneyBuy);
  if (engine::GameObject* ring = ResourceStation::PoolSpawn(eBundle::particle, kRingEffect, nullptr)) {
    if (auto* button = RectTransformButtonBuy.Get())
      ring->transform()->SetPosition(button->transform()->position());
    if (auto* particles = ring->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    // The row goes on at once while the sequence waits to return the ring to the pool.
    StartSequence(ReturnToPoolLater(engine::Ref<engine::GameObject>(ring)));
  }
  OVLog::InfoFormat("ShopElement: bought {0}", id_);
  CostUpdate();
  // Follows CostUpdate because it compares the money with the new moneyCost; any check made during
  // the payment still used the old one.
  CheckCanBuy();
  SetDiscountState();
}

void ShopElement::DoDiscount() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  if (record->GetCatBuyState(id_).HaveDiscount) return;
  record->SetCatBuyStateHaveDiscount(id_, true);
  // Kept at once: a discount taken must still be there after the app is closed.
  record->Save();
  CostUpdate();
  SetDiscountState();
}
