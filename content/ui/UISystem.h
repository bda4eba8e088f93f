#pragma once
// The hub of the main screen's canvases: it starts the main canvas and the
// cat hand menu, raises the three top-bar groups (level, money, gems) above
// the popups when a popup or a tutorial wants them visible, tells where
// flying gems aim, keeps the shared silhouette materials and forwards tip
// markers to the canvas that shows them. A forward whose target is not set
// does nothing.

#include <memory>

#include "content/ui/CanvasMainSeam.h"
#include "content/ui/CatHandMenuSeam.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "framework/singleton/SingletonMono.h"

class UISystem : public SingletonMono<UISystem> {
 public:
  using MaterialPtr = std::shared_ptr<const engine::UI::Material>;

  engine::Ref<CanvasMainSeam> canvasMain;
  engine::Ref<CatHandMenuSeam> catHandMenu;
  engine::Ref<engine::RectTransform> rectTransformCanvasMoneyShow;
  engine::Ref<engine::Canvas> CanvasLevelGroup;
  engine::Ref<engine::Canvas> CanvasMoneyGroup;
  engine::Ref<engine::Canvas> CanvasGemGroup;
  engine::Ref<engine::UI::GraphicRaycaster> GraphicRaycasterGemGroup;
  // The one-colour looks of things not yet reached (the album's unowned cats, power-ups not drawn).
  MaterialPtr materialSingleColorGray =
      engine::UI::Material::CreateSingleColor("SingleColorGray", engine::Color{0.5f, 0.5f, 0.5f, 1});
  MaterialPtr materialSingleColorBlack =
      engine::UI::Material::CreateSingleColor("SingleColorBlack", engine::Color::Black());

  void Initialize();
  void OverrideCanvasLevelGroup(bool value);
  void OverrideCanvasMoneyGroup(bool value);
  // The gem group takes touches only while it is not raised.
  void OverrideCanvasGemGroup(bool value);
  // World position of the gem group's third child; the origin (logged) when it has none.
  engine::Vector3 GemGroupPosition();

  engine::RectTransform* RectTransformCanvasMoneyShow() const { return rectTransformCanvasMoneyShow.Get(); }
  const MaterialPtr& MaterialSingleColorGray() const { return materialSingleColorGray; }
  const MaterialPtr& MaterialSingleColorBlack() const { return materialSingleColorBlack; }

  void ShowTipsNewCat(bool show);
  void ShowHaveFreeGift(bool show);
  void ShowTipsFreeGacha(bool show);
  void ShowTipsNewDecoration(bool show);
  void ShowTipsLevelUpPowerUpItem(bool show);
  void ShowTipsNewPlateItem(bool show);
  void ShowTipsDailyWheel(bool show);
  void NextDayTip(bool show);
  void ShowTipDaily(bool show);
  void SwitchButton();

 private:
  static void Override(engine::Canvas* canvas, bool value);
};
