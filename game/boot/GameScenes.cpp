#include "game/boot/GameScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "content/preload/Loading.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "content/ui/UITemplateRegistration.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/device/DeviceMono.h"
#include "framework/log/OVLog.h"
#include "framework/startup/AwakeSystem.h"
#include "framework/update/UpdateSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/boot/GamePopups.h"
#include "game/boot/GameStartupSteps.h"
#include "game/collection/CollectionComponents.h"
#include "game/daily/DailyComponents.h"
#include "game/daily/gift/GiftComponents.h"
#include "game/field/CatBoxComponents.h"
#include "game/field/Cheater.h"
#include "game/field/GameSystem.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/income/IncomeComponents.h"
#include "game/field/income/MoneyEarnGroup.h"
#include "game/field/platform/PlatformComponents.h"
#include "game/field/platform/PlatformManager.h"
#include "game/gacha/GachaComponents.h"
#include "game/progress/AchievementComponents.h"
#include "game/progress/ProgressComponents.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/shop/ShopComponents.h"
#include "game/progress/tutorial/TutorialComponents.h"
#include "game/screen/CanvasMain.h"
#include "game/screen/CatHandMenu.h"
#include "game/screen/PopupTip.h"
#include "game/screen/ScreenComponents.h"
#include "services/ads/AdFeedDrawControl.h"
#include "services/crash/ReportExceptionBusiness.h"
#include "services/login/SceneLoader.h"
#include "services/sdk/AnySDKMono.h"

using Orvane::Framework::OVLog;

namespace {

// Sorting orders of the overlay canvases: the income numbers over the field, the main screen over
// them, the popups over everything (the top-bar groups of the main screen override theirs to rise above).
constexpr int kMoneyShowOrder = 0;
constexpr int kPopupOrder = 20;
constexpr int kCheaterOrder = 40;
// The feed advertisement's panel height in interface units (the plug-in fills it).
constexpr float kFeedPanelHeight = 420;
// The engine layer "UI".
constexpr int kUiLayer = 5;
constexpr engine::Color kSilhouetteGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kSilhouetteBlack{0, 0, 0, 1};
// Over everything, so that it swallows the touches of the scene's first second.
constexpr int kLoadingOrder = 60;
// The engine layer "UI".
constexpr int kUILayer = 5;
constexpr engine::Vector2 kCheatButtonSize{360, 84};
// The camera looks at the field from in front of it.
constexpr float kCameraZ = -10;
// Colour of the wooden floor where the background bundle has no floor picture.
constexpr engine::Color32 kWoodColour{150, 104, 62, 255};

// A plain sprite of one colour, drawn sliced at whatever size the screen fitting gives it.
std::shared_ptr<const engine::Sprite> PlainSprite(const std::string& name, engine::Color32 colour) {
  const std::vector<engine::Color32> pixels(16, colour);
  return engine::Sprite::Create(name, engine::Image::FromPixels(4, 4, pixels, name));
}

// The scenery picture of the background bundle; a plain one of the colour where the bundle lacks it (the
// missing asset is logged by the station), so the screen fitting always has something to size.
std::shared_ptr<const engine::Sprite> ScenerySprite(const std::string& name, engine::Color32 colour) {
  auto sprite = ResourceStation::LoadAsset<std::shared_ptr<const engine::Sprite>>(eBundle::background, name);
  return sprite ? sprite : PlainSprite(name, colour);
}

engine::SpriteRenderer* SceneSprite(const std::string& name, engine::Transform* parent,
                                    const char* sortingLayer, int order) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSortingLayerName(sortingLayer);
  renderer->SetSortingOrder(order);
  return renderer;
}

// An overlay canvas scaled from the interface reference resolution of the screen's class.
engine::Canvas* OverlayCanvas(const std::string& name, int order) {
  engine::GameObject* object = engine::GameObject::Create(name);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingLayerName(std::string(UsefullMethod::SORTINGLAYER_MainUI));
  canvas->SetSortingOrder(order);
  auto* scaler = object->AddComponent<engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(DpiRatioSystem::Resolution());
  return canvas;
}

engine::Camera* BuildCamera() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->transform()->SetLocalPosition({0, 0, kCameraZ});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetMainTag(true);
  camera->SetOrthographicSize(DpiRatioSystem::Instance()->InitialCameraSize());
  // The field's camera draws the world; the interface is drawn by the overlay canvases.
  camera->SetCullingMask(engine::Camera::kEverything & ~UsefullMethod::LAYER_UI);
  object->AddComponent<engine::EventSystems::Physics2DRaycaster>()->SetEventMask(
      UsefullMethod::Normal_EventLayer);
  return camera;
}

// The touch block of the scene's first second (Loading): a transparent full-screen image that catches
// touches, and the loading sign, transparent until someone asks for the visible mask.
void BuildLoading() {
  engine::Canvas* canvas = OverlayCanvas("CanvasLoading", kLoadingOrder);
  canvas->gameObject()->AddComponent<engine::UI::GraphicRaycaster>();
  auto image = [canvas](const std::string& name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                        engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
    go->SetLayer(kUILayer);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    auto* picture = go->AddComponent<engine::UI::Image>();
    picture->SetColor({0, 0, 0, 0});
    picture->SetRaycastTarget(false);
    return picture;
  };
  auto* loading = canvas->gameObject()->AddComponent<Loading>();
  loading->ImageBlock = image("ImageBlock", {0, 0}, {1, 1}, {0, 0});
  loading->ImageLoading = image("ImageLoading", {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96});
}

// The developer panel: two buttons at the top left, only with the --cheat launch option.
void BuildCheater() {
  engine::GameObject* object = engine::GameObject::Create("Cheater");
  object->SetActive(false);
  auto* cheater = object->AddComponent<Cheater>();
  cheater->CanCheat = Cheater::CanCheatAtLaunch;
  if (cheater->CanCheat) {
    engine::Canvas* canvas = OverlayCanvas("CanvasCheater", kCheaterOrder);
    canvas->gameObject()->AddComponent<engine::UI::GraphicRaycaster>();
    auto button = [canvas](const std::string& name, const std::string& label, float y) {
      engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
      go->SetLayer(5);
      auto* rect = go->AddComponent<engine::RectTransform>();
      // At the top right, under the top bar, over the scenery rather than the tower.
      rect->SetAnchorMin({1, 1});
      rect->SetAnchorMax({1, 1});
      rect->SetSizeDelta(kCheatButtonSize);
      rect->SetAnchoredPosition({-16 - kCheatButtonSize.x / 2, y - kCheatButtonSize.y / 2});
      go->AddComponent<engine::UI::Image>()->SetColor({0.2f, 0.2f, 0.2f, 0.8f});
      auto* pressed = go->AddComponent<engine::UI::Button>();
      engine::GameObject* textObject = engine::GameObject::Create("Text", go->transform());
      auto* textRect = textObject->AddComponent<engine::RectTransform>();
      textRect->SetAnchorMin({0.5f, 0.5f});
      textRect->SetAnchorMax({0.5f, 0.5f});
      textRect->SetSizeDelta(kCheatButtonSize);
      auto* text = textObject->AddComponent<engine::UI::Text>();
      text->SetText(label);
      text->SetFontSize(30);
      text->SetAlignment(engine::TextAnchor::MiddleCenter);
      text->SetColor({1, 1, 1, 1});
      return pressed;
    };
    cheater->ButtonAddPlatform = button("ButtonAddPlatform", "Add platform", -150);
    cheater->ButtonFullMoney = button("ButtonFullMoney", "Full money and gems", -250);
  }
  object->SetActive(true);
}

// The hub's top-bar groups (raised above popups by the tutorials and gem flights), the gem group's touch
// receiver and the two silhouette materials (level-0 power-ups and locked shop cats are drawn black).
void WireInterfaceHub(UISystem& ui, engine::Transform* mainScreen) {
  if (mainScreen) {
    ui.CanvasLevelGroup = UIStation::Find<engine::Canvas>(mainScreen, "OnTop/LevelGroup");
    ui.CanvasMoneyGroup = UIStation::Find<engine::Canvas>(mainScreen, "OnTop/MoneyGroup");
    ui.CanvasGemGroup = UIStation::Find<engine::Canvas>(mainScreen, "OnTop/GemGroup");
    ui.GraphicRaycasterGemGroup = UIStation::Find<engine::UI::GraphicRaycaster>(mainScreen, "OnTop/GemGroup");
  }
  ui.materialSingleColorGray = engine::UI::Material::CreateSingleColor("SingleColorGray", kSilhouetteGray);
  ui.materialSingleColorBlack = engine::UI::Material::CreateSingleColor("SingleColorBlack", kSilhouetteBlack);
}

// The screen area kept for the feed advertisement: a panel along the bottom of the popup canvas, above
// the popups, hidden until a feed ad shows. Its control asks for the ads and shows the panel.
void BuildFeedAdPanel(engine::Canvas* popupCanvas) {
  engine::GameObject* panel = engine::GameObject::Create("AdFeedDrawPanel", popupCanvas->transform());
  panel->SetLayer(kUiLayer);
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, kFeedPanelHeight});
  rect->SetAnchoredPosition({0, 0});
  panel->SetActive(false);
  engine::GameObject* control = engine::GameObject::Create("AdFeedDrawControl", popupCanvas->transform());
  control->SetActive(false);
  auto* feed = control->AddComponent<AdFeedDrawControl>();
  feed->drawPanel = rect;
  feed->canvas = popupCanvas;
  control->SetActive(true);
}

}  // namespace

void GameScenes::RegisterComponents() {
  // The game's own components become buildable from templates before any template is read.
  UITemplateRegistration::Register();
  Loading::RegisterTemplateType();
  SceneLoader::RegisterTemplateType();
  RegisterGamePopups();
  PopupTip::InstallAdTipSeam();
  AdFeedDrawControl::RegisterTemplateType();
  RegisterPlatformComponents();
  RegisterCatBoxComponents();
  RegisterIncomeComponents();
  RegisterProgressComponents();
  RegisterTutorialComponents();
  RegisterScreenComponents();
  RegisterAchievementComponents();
  RegisterShopComponents();
  RegisterGachaComponents();
  InstallGachaRoutes();
  RegisterGiftComponents();
  RegisterDailyComponents();
  RegisterCollectionComponents();
}

void GameScenes::Register(engine::World& world) {
  RegisterComponents();
  world.RegisterScene(Startup, "Startup", &GameScenes::BuildStartup);
  world.RegisterScene(Main, "Main", &GameScenes::BuildMain);
}

void GameScenes::BuildStartup() {
  // Failures from the very first frame on are reported.
  ReportExceptionBusiness::Install();
  // The receiver of the native side's device messages lives for the whole run.
  auto* device = engine::GameObject::Create(std::string(Orvane::Framework::Device::DeviceMono::ObjectName));
  device->AddComponent<Orvane::Framework::Device::DeviceMono>();
  engine::GameObject::DontDestroyOnLoad(device);
  // The receiver of the SDK plug-in's answers; creating it brings the SDK facade up, before anything
  // asks the SDK (it survives scene changes by itself). The login overlay and the backend client then
  // use the real services.
  engine::GameObject::Create(std::string(Orvane::Framework::SDK::AnySDKMono::ObjectName))
      ->AddComponent<Orvane::Framework::SDK::AnySDKMono>();
  SceneLoader::InstallServices();
  // One event system turns the pointer into touches for the whole run.
  auto* events = engine::GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystems::EventSystem>();
  engine::GameObject::DontDestroyOnLoad(events);
  engine::GameObject::Create("AwakeSystem")->AddComponent<AwakeSystem>(std::make_unique<GameStartupSteps>());
}

// The main scene, in the order its parts need each other: the dispatcher, the camera, the popup
// station and the income canvas (which the main screen and the field use as they wake), the main
// screen with the box cloner and the cat hand menu, the platform manager, and last the game system,
// whose start brings the play field up.
void GameScenes::BuildMain() {
  engine::GameObject::Create("UpdateSystem")->AddComponent<UpdateSystem>();
  engine::Camera* camera = BuildCamera();

  engine::Canvas* popupCanvas = OverlayCanvas("CanvasPopup", kPopupOrder);
  popupCanvas->gameObject()->AddComponent<engine::UI::GraphicRaycaster>();
  UIStation* station = popupCanvas->gameObject()->AddComponent<UIStation>();
  station->canvasScaler = popupCanvas->gameObject()->GetComponent<engine::UI::CanvasScaler>();
  BuildFeedAdPanel(popupCanvas);

  engine::Canvas* moneyCanvas = OverlayCanvas("CanvasMoneyShow", kMoneyShowOrder);
  // The income numbers are looked at, not touched: the canvas has no ray-caster.
  DpiRatioSystem::Instance()->SetMoneyScaleSetter(DpiRatioSystem::MoneyScaleSetter(
      [](float scale) {
        if (scale > 0) MoneyEarnGroup::Scale = scale;
      },
      "MoneyEarnGroup::Scale"));

  UISystem* ui = engine::GameObject::Create("UISystem")->AddComponent<UISystem>();
  ui->rectTransformCanvasMoneyShow = moneyCanvas->gameObject()->GetComponent<engine::RectTransform>();

  CanvasMain* canvasMain = ResourceStation::Load<CanvasMain>(eBundle::ui, "CanvasMain", nullptr);
  if (!canvasMain) OVLog::Error("GameScenes: the template CanvasMain of the ui bundle gives no main canvas");
  engine::Transform* mainScreen = canvasMain ? canvasMain->transform() : nullptr;
  // The machine sits in the bottom menu, which lifts with a banner advert; it keeps its laid-out place there.
  engine::RectTransform* menuRect = mainScreen ? canvasMain->RectTransMenuContainer.Get() : nullptr;
  engine::Transform* menu = menuRect ? menuRect->transform() : mainScreen;
  engine::GameObject* clonerObject =
      menu ? ResourceStation::LoadTemplate(eBundle::element, "BoxCloner", menu) : nullptr;
  BoxCloner* cloner = clonerObject ? clonerObject->GetComponent<BoxCloner>() : nullptr;
  if (mainScreen && !cloner)
    OVLog::Error("GameScenes: the template BoxCloner of the element bundle gives no box cloner");
  // The cat hand menu rides on the bottom menu (lifting with it above a banner), where its template places
  // it.
  engine::RectTransform* menuGroupRect = mainScreen ? canvasMain->RectTransMenuGroup.Get() : nullptr;
  engine::Transform* menuGroup = menuGroupRect ? menuGroupRect->transform() : mainScreen;
  engine::GameObject* handMenuObject =
      menuGroup ? ResourceStation::LoadTemplate(eBundle::ui, "CatHandMenu", menuGroup) : nullptr;
  CatHandMenu* handMenu = handMenuObject ? handMenuObject->GetComponent<CatHandMenu>() : nullptr;
  if (mainScreen && !handMenu)
    OVLog::Error("GameScenes: the template CatHandMenu of the ui bundle gives no hand menu");
  ui->canvasMain = canvasMain;
  WireInterfaceHub(*ui, mainScreen);
  ui->catHandMenu = handMenu;
  ValueSystem::Instance()->canvasMain = canvasMain;

  engine::GameObject::Create("PlatformManager")->AddComponent<PlatformManager>();

  // Built inactive, so its Awake finds the scenery and the references in place.
  engine::GameObject* game = engine::GameObject::Create("GameSystem");
  game->SetActive(false);
  engine::SpriteRenderer* back =
      SceneSprite("BackGround", game->transform(), UsefullMethod::SORTINGLAYER_BackGround.data(), 0);
  engine::SpriteRenderer* mask =
      SceneSprite("BackMask", game->transform(), UsefullMethod::SORTINGLAYER_BackGround.data(), 1);
  mask->SetSprite(ScenerySprite("BackMask", {255, 255, 255, 255}));
  mask->SetColor({0, 0, 0, 0});
  engine::SpriteRenderer* floor =
      SceneSprite("Wood", game->transform(), UsefullMethod::SORTINGLAYER_Default.data(), 0);
  floor->SetSprite(ScenerySprite("Wood", kWoodColour));
  GameSystem* system = game->AddComponent<GameSystem>();
  system->mainCamera = camera;
  system->physics2DRaycaster = camera->gameObject()->GetComponent<engine::EventSystems::Physics2DRaycaster>();
  system->backGround = back;
  system->backMask = mask;
  system->wood = floor;
  system->moneyEarn = moneyCanvas;
  system->canvasMain = canvasMain;
  system->boxCloner = cloner;
  game->SetActive(true);

  BuildCheater();
  BuildLoading();
}
