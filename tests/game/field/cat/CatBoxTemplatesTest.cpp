// The shipped "Cat", "Box" and "BoxCloner" templates read without a
// complaint once the cat and box components are registered, and build
// objects whose fields point at their parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/template/Template.h"
#include "game/field/CatBoxComponents.h"
#include "game/field/box/Box.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/cat/Cat.h"
#include "game/field/cat/CatBoxFixture.h"
#include "game/field/cat/CatStatic.h"
#include "support/HeadlessEngine.h"

namespace {

// Parses the three shipped templates while the console is captured, then builds an object from
// each and checks its layer or the references its component holds. It works without the CatBoxTest
// fixture, on a headless engine of its own, so the components must be registered before the first
// parse. A complaint is recognised by the text "Template '" among the captured lines.
TEST(CatBoxTemplatesTest, ShippedTemplatesReadCleanlyAndWireTheirFields) {
  engine::Engine engine{test::HeadlessConfig()};
  RegisterCatBoxComponents();
  struct Case {
    const char* file;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{
           {"cat/Cat.json", "Cat"}, {"box/Box.json", "Box"}, {"element/BoxCloner.json", "BoxCloner"}}) {
    SCOPED_TRACE(c.name);
    // A new capture for each file keeps one template's complaints from being counted against the
    // next.
    test::ConsoleLines lines;
    const engine::TemplateData data =
        engine::Template::Parse(catbox_test::ReadFile(catbox_test::ShippedBundles() / c.file), c.name);
    ASSERT_TRUE(data.valid()) << data.error();
    // The failure message shows the first captured line; the check for an empty list comes first
    // because front() on an empty container is undefined.
    EXPECT_FALSE(lines.Contains("Template '")) << (lines.lines().empty() ? "" : lines.lines().front().text);
  }

  // This second capture spans the parsing and building of all three objects and is read once, at
  // the end.
  test::ConsoleLines lines;
  const auto build = [](const char* file, const char* name) {
    return engine::Template::Instantiate(
        engine::Template::Parse(catbox_test::ReadFile(catbox_test::ShippedBundles() / file), name), nullptr);
  };
  const ::Cat* cat = build("cat/Cat.json", "Cat")->GetComponent<::Cat>();
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->gameObject()->layer(), ::Cat::LayerCat);
  ASSERT_NE(cat->TransformCatAnimateParent, nullptr);
  // An assertion, since the next check reads through CatStatic and must not run when it is null.
  ASSERT_TRUE(cat->CatStatic);
  EXPECT_TRUE(cat->CatStatic->SpriteCat && cat->CatStatic->SpritesCat_I_1 && cat->CatStatic->SpritesCat_I_2 &&
              cat->CatStatic->SpritesCat_I_3);

  const ::Box* box = build("box/Box.json", "Box")->GetComponent<::Box>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject()->layer(), ::Box::LayerBox);
  EXPECT_NE(box->TransformBoxAnimateParent, nullptr);

  const BoxCloner* cloner = build("element/BoxCloner.json", "BoxCloner")->GetComponent<BoxCloner>();
  ASSERT_NE(cloner, nullptr);
  // One missing reference among the ten fails the whole check, so the message alone does not tell
  // which.
  EXPECT_TRUE(cloner->root && cloner->GameObjectCloneBox && cloner->RectTransformCloneBox &&
              cloner->GameObjectCloneBoxEye && cloner->RectTransformCloneBoxEye &&
              cloner->FillAmountCloneBox && cloner->FillAmountCloneBoxEye && cloner->RectTransformTimerBack &&
              cloner->TextTimer && cloner->TextFull);
  EXPECT_NE(cloner->root.Get(), cloner->gameObject());  // hiding the machine leaves its component running
  EXPECT_FALSE(lines.Contains("Template '"));
}

}  // namespace
