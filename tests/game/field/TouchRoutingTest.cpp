// The play field's touch routing: which objects answer a tap under each of
// the game's event masks, set on the camera's ray-caster.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/EventTriggerListener.h"
#include "engine/input/WorldTouchFixture.h"
#include "engine/render/Renderer.h"
#include "framework/utility/UsefullMethod.h"

namespace {

using engine::EventTriggerListener;
using engine::GameObject;
using Touched = std::set<std::string>;

class StubRenderer : public engine::Renderer {
 public:
  void Render(const engine::RenderContext&) override {}
};

struct Piece {
  const char* name;
  int layer;
  float x;
};

class TouchRoutingTest : public worldtouch::WorldTouchFixture {
 protected:
  // One object per layer the game uses, side by side.
  const std::vector<Piece> pieces = {
      {"Cat", 8, -2}, {"Box", 9, -1}, {"EditorPiece", 10, 0}, {"Platform", 11, 1}, {"TutorialCat", 12, 2}};

  GameObject* Tappable(const std::string& name, int layer, float x, float y, const char* sortingLayer) {
    GameObject* go = WorldObject(name, x, y, 0.8f, layer);
    go->AddComponent<StubRenderer>()->SetSortingLayerName(sortingLayer);
    EventTriggerListener::Get(go)->onClick =
        EventTriggerListener::VoidDelegate([this](GameObject* touched) { touched_.insert(touched->Name()); });
    return go;
  }
  void BuildRow() {
    for (const Piece& p : pieces) Tappable(p.name, p.layer, p.x, 0, "Object");
  }
  // Taps every piece of the row once and lists those that answered.
  Touched TapRow() {
    touched_.clear();
    for (const Piece& p : pieces) Tap(Window(p.x, 0));
    return touched_;
  }
  Touched TapAt(float x, float y) {
    touched_.clear();
    Tap(Window(x, y));
    return touched_;
  }

  Touched touched_;
};

TEST_F(TouchRoutingTest, EachMaskLetsOnlyItsLayersBeTouched) {
  BuildRow();
  struct Case {
    const char* name;
    int mask;
    Touched touched;
  };
  const std::vector<Case> cases = {
      {"normal: cats and boxes, no platforms or editor pieces",
       UsefullMethod::Normal_EventLayer,
       {"Box", "Cat"}},
      {"editor mode: platforms and editor pieces only",
       UsefullMethod::LAYER_EDITOR_MODE,
       {"EditorPiece", "Platform"}},
      {"tutorial: only what the tutorial placed", UsefullMethod::LAYER_TUTORIAL, {"TutorialCat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raycaster->SetEventMask(c.mask);
    EXPECT_EQ(TapRow(), c.touched);
  }
}

TEST_F(TouchRoutingTest, AfterTheEditorClosesCatsReactAgainAndPlatformsNoLonger) {
  BuildRow();
  raycaster->SetEventMask(UsefullMethod::Normal_EventLayer);
  ASSERT_EQ(TapRow(), (Touched{"Box", "Cat"}));
  raycaster->SetEventMask(UsefullMethod::LAYER_EDITOR_MODE);
  ASSERT_EQ(TapRow(), (Touched{"EditorPiece", "Platform"}));
  raycaster->SetEventMask(UsefullMethod::Normal_EventLayer);
  EXPECT_EQ(TapRow(), (Touched{"Box", "Cat"}));
}

TEST_F(TouchRoutingTest, TheMaskDecidesBeforeWhatIsDrawnOnTop) {
  // A cat standing on its platform, and a tutorial cat on top of another cat.
  Tappable("Platform", 11, 0, 0, "Platform");
  Tappable("Cat", 8, 0, 0, "Object");
  Tappable("Cat2", 8, 2, 0, "Object");
  Tappable("TutorialCat", 12, 2, 0, "Object_Drag");

  raycaster->SetEventMask(UsefullMethod::Normal_EventLayer);
  EXPECT_EQ(TapAt(0, 0), (Touched{"Cat"}));
  EXPECT_EQ(TapAt(2, 0), (Touched{"Cat2"}));
  // The cat is drawn over the platform but is inert in the editor: the platform gets the tap.
  raycaster->SetEventMask(UsefullMethod::LAYER_EDITOR_MODE);
  EXPECT_EQ(TapAt(0, 0), (Touched{"Platform"}));
  raycaster->SetEventMask(UsefullMethod::LAYER_TUTORIAL);
  EXPECT_EQ(TapAt(0, 0), Touched{});
  EXPECT_EQ(TapAt(2, 0), (Touched{"TutorialCat"}));
}

}  // namespace
