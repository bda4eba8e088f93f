// The main screen's buttons must leave every platform of the tower free to be
// tapped: the interface is asked before the play field, so a button lying
// over a platform's hit box swallows the taps meant for the box or cat on
// it. The field is built as the game builds it, for a screen of each aspect
// class and a tower grown level by level the way level-ups grow it (the view
// refitted at each one), with and without a banner advert along the bottom
// edge (the bottom menu, box cloner included, then stands on top of it);
// then every button of the main screen is revealed and the box cloner shown,
// and each graphic that catches touches is measured on the screen against
// each platform's hit box seen through the field's camera. Under a banner the
// strip it covers counts as taken too: a platform there could not be tapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/screen/DpiRatioSystem.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/ui/UISystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/event/AdEvent.h"
#include "framework/event/UIEventManager.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/platform/Platform.h"
#include "game/screen/CanvasMain.h"
#include "game/screen/CatHandMenu.h"
#include "services/ads/AdManager.h"
#include "support/GameFieldFixture.h"

namespace {

struct Screen {
  const char* name;
  int width;
  int height;
  eDPI expectedClass;
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

// Window sizes of each aspect class the game fits its view to.
const std::vector<Screen> kScreens = {
    {"16x9", 540, 960, eDPI::DPI_16_9},     {"16x10", 600, 960, eDPI::DPI_16_10},
    {"4x3", 720, 960, eDPI::DPI_4_3},       {"18x9", 480, 960, eDPI::DPI_18_9},
    {"19_5x9", 443, 960, eDPI::DPI_195_90},
};

// When the banner advert comes up: before the main scene opens (the canvas finds it up when it is enabled)
// or while the player is on the main screen (the canvas follows the advert manager's event).
enum class Banner { None, UpBeforeTheScene, ShownDuringPlay };

struct Advert {
  const char* name;
  Banner banner;
};

void PrintTo(const Advert& advert, std::ostream* os) { *os << advert.name; }

const std::vector<Advert> kAdverts = {
    {"NoBanner", Banner::None},
    {"BannerUpBeforeTheScene", Banner::UpBeforeTheScene},
    {"BannerShownDuringPlay", Banner::ShownDuringPlay},
};

// Tower sizes across the whole level range: each fitting of the view met at least once, and with the
// tallest tower it has to show (the level before the next fitting takes over).
const std::vector<int> kLevels = {1, 3, 4, 5, 7, 8, 11, 15, 20, 25, 30, 31, 35};

// The objects whose graphics take the taps of each button of the main screen.
const std::vector<std::string> kButtons = {"Button2X",    "RectAlbum",      "ButtonGacha",
                                           "RectShop",    "ButtonNoobPack", "OpenIAP",
                                           "ButtonState", "CloneBox",       "ButtonPaw"};

struct TouchArea {
  std::string path;
  engine::Rect screen;
};

std::string PathOf(const engine::Transform* t) {
  std::string path = t->gameObject()->Name();
  for (const engine::Transform* p = t->parent(); p; p = p->parent())
    path = p->gameObject()->Name() + "/" + path;
  return path;
}

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
  if (right <= left || top <= bottom) return {left, bottom, 0, 0};
  return {left, bottom, right - left, top - bottom};
}

std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(r.x) + ".." + std::to_string(r.xMax()) + "] x [" + std::to_string(r.y) + ".." +
         std::to_string(r.yMax()) + "]";
}

class HudLayoutTest : public gamefield_test::GameFieldTest,
                      public ::testing::WithParamInterface<std::tuple<Screen, int, Advert>> {
 protected:
  ~HudLayoutTest() override {
    engine::Camera::SetScreenSize(previousWidth_, previousHeight_);
    DpiRatioSystem::dpi = previousDpi_;
    AdManager::bannerShow = false;
  }

  // What the advert manager does when the SDK reports the banner on screen: it raises the banner event on
  // the interface bus and remembers that the banner is up.
  static void ShowBanner() {
    Orvane::Framework::Event::UIEventManager::Instance()->RaiseUIEvent(
        Orvane::Framework::Event::AdEvent::AD_Banner_Show);
    AdManager::bannerShow = true;
  }

  // The main scene on a screen of that size, with the tower of that level, the banner as asked and every
  // button shown.
  void BuildField(const Screen& screen, int level, Banner banner) {
    engine::Camera::SetScreenSize(screen.width, screen.height);
    DpiRatioSystem::SetDPI();
    ASSERT_EQ(DpiRatioSystem::NowDPI(), screen.expectedClass);
    WriteContent();
    if (banner == Banner::UpBeforeTheScene) ShowBanner();
    OpenMain();
    if (banner == Banner::ShownDuringPlay) ShowBanner();
    // Each level-up adds that level's platforms and refits the view, one fitting step at a time.
    for (int next = 2; next <= level; ++next) PlatformManager::Instance()->AddNewPlatforms(next);

    CanvasMain* canvas = Game()->canvasMain.Get();
    ASSERT_NE(canvas, nullptr);
    canvas->SlideOnTop(true);
    canvas->DropAlbumBtn(true);
    canvas->Roll2X(true);
    canvas->DropGacha(true);
    canvas->ActiveIAP(true);
    canvas->ActiveState(true);
    canvas->DropShop(true);
    canvas->ShowNoobPackGroup(true);
    // The cat hand menu shows closed: only its paw sticks out of the left edge.
    auto* handMenu = dynamic_cast<CatHandMenu*>(UISystem::Instance()->catHandMenu.Get());
    ASSERT_NE(handMenu, nullptr);
    handMenu->Slide(true);
    BoxCloner* cloner = Game()->boxCloner.Get();
    ASSERT_NE(cloner, nullptr);
    cloner->SetActive(true);
    // The roll-in and the top bar's slide take a second of game time; the drops less.
    test::RunFrames(engine, 120);
  }

  // The screen strip the banner covers: the bottom menu's lift, in canvas units, seen on the screen.
  engine::Rect BannerStrip(const Screen& screen) {
    auto* hud = Game()->canvasMain->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect whole = engine::RectTransformUtility::ScreenBounds(hud);
    const float pixelsPerUnit = whole.height / hud->rect().height;
    return {0, 0, static_cast<float>(screen.width), CanvasMain::BANNER_HEIGHT * pixelsPerUnit};
  }

  // Every graphic of the main screen that a touch can reach, with its screen rectangle (clipped by masks).
  std::vector<TouchArea> TouchAreas() {
    const engine::Transform* hud = Game()->canvasMain->transform();
    std::vector<TouchArea> areas;
    for (const engine::UI::CanvasDrawItem& item : engine::UI::CanvasDrawOrder::Build()) {
      if (!item.raycaster || !item.raycaster->isActiveAndEnabled() || !item.blocksRaycasts) continue;
      if (!item.graphic->raycastTarget() || !item.graphic->transform()->IsChildOf(hud)) continue;
      engine::Rect screen = engine::RectTransformUtility::ScreenBounds(item.graphic->rectTransform());
      if (item.clipped) screen = Intersection(screen, item.clip);
      if (screen.width <= 0 || screen.height <= 0) continue;
      areas.push_back({PathOf(item.graphic->transform()), screen});
    }
    return areas;
  }

  struct HitBox {
    std::string location;
    engine::Rect screen;
  };
  // The platforms' hit boxes as the field's camera puts them on the screen. The ground row's boxes are
  // switched off (nothing is dropped or tapped there), so the interface may stand in front of them.
  std::vector<HitBox> HitBoxes() {
    const engine::Camera* camera = Game()->mainCamera.Get();
    std::vector<HitBox> boxes;
    for (const Platform* platform : PlatformManager::Instance()->AllPlatforms()) {
      const auto* collider = platform->gameObject()->GetComponent<engine::BoxCollider2D>();
      if (!collider || !collider->isActiveAndEnabled()) continue;
      const engine::Rect world = collider->bounds();
      const engine::Vector3 low = camera->WorldToScreenPoint({world.x, world.y, 0});
      const engine::Vector3 high = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
      boxes.push_back({std::to_string(static_cast<int>(platform->location.x)) + "_" +
                           std::to_string(static_cast<int>(platform->location.y)),
                       {low.x, low.y, high.x - low.x, high.y - low.y}});
    }
    return boxes;
  }

  int previousWidth_ = engine::Camera::screenWidth();
  int previousHeight_ = engine::Camera::screenHeight();
  eDPI previousDpi_ = DpiRatioSystem::dpi;
};

TEST_P(HudLayoutTest, NoButtonLiesOverAPlatformsHitBox) {
  const auto& [screen, level, advert] = GetParam();
  BuildField(screen, level, advert.banner);
  if (HasFatalFailure()) return;
  const bool bannerUp = advert.banner != Banner::None;
  // The bottom menu stands on the banner while it is up, and on the screen's edge without one.
  const CanvasMain* canvas = Game()->canvasMain.Get();
  const float menuY = bannerUp ? CanvasMain::BANNER_HEIGHT : 0;
  ASSERT_FLOAT_EQ(canvas->RectTransMenuGroup->anchoredPosition().y, menuY);
  ASSERT_FLOAT_EQ(canvas->RectTransMenuContainer->anchoredPosition().y, menuY);

  // The whole tower of the level stands, as the generation table lists it; every platform above the
  // ground row takes touches.
  std::size_t expectedPlatforms = 0;
  for (int l = 1; l <= level; ++l) {
    for (const auto& entry : ResourceStation::LoadJson<PlatformGenerateTable>()->PlatformDatas(l))
      if (entry.LocY > 0) ++expectedPlatforms;
  }
  const std::vector<HitBox> boxes = HitBoxes();
  ASSERT_EQ(boxes.size(), expectedPlatforms);

  // The button nods while it waits for a tap, so look over more than one of its beats.
  for (int look = 0; look < 4; ++look) {
    SCOPED_TRACE("look " + std::to_string(look));
    const std::vector<TouchArea> areas = TouchAreas();
    // Every button is there and wholly on the screen: a button pushed off it would pass for free.
    std::vector<TouchArea> shown;
    const engine::Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (const std::string& button : kButtons) {
      const auto found = std::find_if(areas.begin(), areas.end(), [&](const TouchArea& a) {
        return a.path.size() >= button.size() &&
               a.path.compare(a.path.size() - button.size(), button.size(), button) == 0;
      });
      ASSERT_NE(found, areas.end()) << button << " takes no touches";
      EXPECT_EQ(Intersection(found->screen, whole), found->screen)
          << found->path << " at " << Describe(found->screen) << " leaves the screen";
      shown.push_back(*found);
    }
    // Buttons lie side by side, not over one another: a tap is meant for one of them.
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i].screen.Overlaps(shown[j].screen))
            << shown[i].path << " at " << Describe(shown[i].screen) << " and " << shown[j].path << " at "
            << Describe(shown[j].screen);
    if (bannerUp) {
      const engine::Rect strip = BannerStrip(screen);
      for (const HitBox& box : boxes)
        EXPECT_FALSE(strip.Overlaps(box.screen)) << "the banner at " << Describe(strip) << " covers platform "
                                                 << box.location << " at " << Describe(box.screen);
    }
    for (const TouchArea& area : areas) {
      for (const HitBox& box : boxes) {
        EXPECT_FALSE(area.screen.Overlaps(box.screen))
            << area.path << " at " << Describe(area.screen) << " covers platform " << box.location << " at "
            << Describe(box.screen);
      }
    }
    test::RunFrames(engine, 13);
  }
}

INSTANTIATE_TEST_SUITE_P(ScreensLevelsAndAdverts, HudLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kLevels),
                                            ::testing::ValuesIn(kAdverts)),
                         [](const ::testing::TestParamInfo<std::tuple<Screen, int, Advert>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_level" +
                                  std::to_string(std::get<1>(info.param)) + "_" +
                                  std::get<2>(info.param).name;
                         });

}  // namespace
