/*
 * Tells the template registry how to fill the editor and album components. Each type is registered
 * under a name with a list of fields, and each field pairs a string key with a setter or member
 * pointer that stores the value in the component. Types that share the same fields get them from
 * one generic lambda. After the registrations the tutorial's two editor hooks are set; they look
 * the editor up when called and hold no pointer to it. RegisterCollectionComponents runs all of
 * this and has to be called before a template using these types is built.
 */
#include "game/collection/CollectionComponents.h"

#include <string>
#include <utility>
#include <vector>

#include "content/resources/ResourceDecoders.h"
#include "content/ui/UIStation.h"
#include "engine/template/TemplateRegistry.h"
#include "game/collection/album/AlbumPageElement.h"
#include "game/collection/album/DecorationPageElement.h"
#include "game/collection/album/PopupAlbum.h"
#include "game/collection/editor/BGButton.h"
#include "game/collection/editor/ColorButton.h"
#include "game/collection/editor/PlateButton.h"
#include "game/collection/editor/PlatformEditor.h"
#include "game/collection/share/PopupDecorationShare.h"
#include "game/collection/share/PopupShare.h"
#include "game/progress/tutorial/TutorialSystem.h"

namespace {

using engine::TemplateField;
using engine::TemplateFields;

// Three page types carry the same four fields, and three button types share another four, so each
// group's list is written once and instantiated per type. A field added to either lambda must
// exist in all three types of its group, or the code stops compiling.
void RegisterEditor() {
  // The argument only carries a type. Callers pass a null pointer, Page is deduced from it and the
  // pointer is never dereferenced, so the PagePlate call yields setters taking PagePlate&.
  const auto pageFields = [](auto* page) {
    using Page = std::remove_pointer_t<decltype(page)>;
    // The lambdas name Page explicitly. A member pointer such as &Page::icon would instead have
    // the type of the class that declares icon, which is the base class when the member is
    // inherited.
    return std::vector<TemplateField>{
        TemplateFields::Bind("thisRect",
                             [](Page& p, engine::Ref<engine::RectTransform> v) { p.thisRect = v; }),
        TemplateFields::Bind("icon", [](Page& p, engine::Ref<engine::UI::Image> v) { p.icon = v; }),
        TemplateFields::Bind("tip", [](Page& p, engine::Ref<engine::UI::Image> v) { p.tip = v; }),
        TemplateFields::Bind("scrollRect",
                             [](Page& p, engine::Ref<engine::UI::ScrollRect> v) { p.scrollRect = v; }),
    };
  };
  engine::TemplateRegistry::Register<PagePlate>("PagePlate", pageFields(static_cast<PagePlate*>(nullptr)));
  engine::TemplateRegistry::Register<PagePlateColor>("PagePlateColor",
                                                     pageFields(static_cast<PagePlateColor*>(nullptr)));
  engine::TemplateRegistry::Register<PageBackGround>("PageBackGround",
                                                     pageFields(static_cast<PageBackGround*>(nullptr)));
  // The list is returned by value, so a caller can extend its own copy without changing what the
  // other button types get.
  const auto buttonFields = [](auto* button) {
    using Button = std::remove_pointer_t<decltype(button)>;
    return std::vector<TemplateField>{
        TemplateFields::Bind("btnRectTran",
                             [](Button& b, engine::Ref<engine::RectTransform> v) { b.btnRectTran = v; }),
        TemplateFields::Bind("btnImage", [](Button& b, engine::Ref<engine::UI::Image> v) { b.btnImage = v; }),
        TemplateFields::Bind("lock", [](Button& b, engine::Ref<engine::UI::Image> v) { b.lock = v; }),
        TemplateFields::Bind("icon", [](Button& b, engine::Ref<engine::UI::Image> v) { b.icon = v; }),
    };
  };
  // PlateButton takes a fifth field, plate, so its list is held in a variable, extended and then
  // moved into the registry. Do not read plateFields after the move.
  std::vector<TemplateField> plateFields = buttonFields(static_cast<PlateButton*>(nullptr));
  plateFields.push_back(TemplateFields::Bind("plate", &PlateButton::plate));
  engine::TemplateRegistry::Register<PlateButton>("PlateButton", std::move(plateFields));
  engine::TemplateRegistry::Register<ColorButton>("ColorButton",
                                                  buttonFields(static_cast<ColorButton*>(nullptr)));
  engine::TemplateRegistry::Register<BGButton>("BGButton", buttonFields(static_cast<BGButton*>(nullptr)));
}

void RegisterAlbum() {
  // With a member pointer, both the class and the value type come from the member's own
  // declaration, so changing a member's type also changes what its field accepts.
  engine::TemplateRegistry::Register<PageTurnReuse>(
      "PageTurnReuse", {
                           TemplateFields::Bind("LimitTotalX", &PageTurnReuse::LimitTotalX),
                           TemplateFields::Bind("NextPageDirect", &PageTurnReuse::NextPageDirect),
                           TemplateFields::Bind("RectTransformRoot", &PageTurnReuse::RectTransformRoot),
                       });
  engine::TemplateRegistry::Register<MathPageDot>(
      "MathPageDot", {
                         TemplateFields::Bind("RectTransformThis", &MathPageDot::RectTransformThis),
                         TemplateFields::Bind("PageDotTemplate", &MathPageDot::PageDotTemplate),
                         TemplateFields::Bind("Spacing", &MathPageDot::Spacing),
                         TemplateFields::Bind("ColorNowPage", &MathPageDot::ColorNowPage),
                         TemplateFields::Bind("ColorOtherPage", &MathPageDot::ColorOtherPage),
                     });
  engine::TemplateRegistry::Register<AlbumMark>(
      "AlbumMark", {
                       TemplateFields::Bind(
                           "PageTurn", [](AlbumMark& m, engine::Ref<PageTurnReuse> v) { m.PageTurn = v; }),
                       TemplateFields::Bind("RectTransformBook",
                                            [](AlbumMark& m, engine::Ref<engine::RectTransform> v) {
                                              m.RectTransformBook = v;
                                            }),
                   });
  // Unlike the other two fields, tab is a plain GameObject pointer and not a Ref to a component.
  engine::TemplateRegistry::Register<DecorationMark>(
      "DecorationMark",
      {
          TemplateFields::Bind("PageTurn",
                               [](DecorationMark& m, engine::Ref<PageTurnReuse> v) { m.PageTurn = v; }),
          TemplateFields::Bind(
              "RectTransformBook",
              [](DecorationMark& m, engine::Ref<engine::RectTransform> v) { m.RectTransformBook = v; }),
          TemplateFields::Bind("tab", [](DecorationMark& m, engine::GameObject* v) { m.tab = v; }),
      });
  engine::TemplateRegistry::Register<AlbumPageElement>(
      "AlbumPageElement",
      {
          TemplateFields::Bind(
              "RectTransformContent",
              [](AlbumPageElement& p, engine::Ref<engine::RectTransform> v) { p.RectTransformContent = v; }),
          TemplateFields::Bind("MathPageDotThis", [](AlbumPageElement& p,
                                                     engine::Ref<MathPageDot> v) { p.MathPageDotThis = v; }),
      });
  engine::TemplateRegistry::Register<DecorationPageElement>(
      "DecorationPageElement",
      {
          TemplateFields::Bind("RectTransformContent",
                               [](DecorationPageElement& p, engine::Ref<engine::RectTransform> v) {
                                 p.RectTransformContent = v;
                               }),
          TemplateFields::Bind("MathPageDotThis", [](DecorationPageElement& p,
                                                     engine::Ref<MathPageDot> v) { p.MathPageDotThis = v; }),
          TemplateFields::Bind("TextBonusTips", &DecorationPageElement::TextBonusTips),
      });
  engine::TemplateRegistry::Register<AlbumElement>(
      "AlbumElement", {
                          TemplateFields::Bind("ImageCat", &AlbumElement::ImageCat),
                          TemplateFields::Bind("ImageCat_I_1", &AlbumElement::ImageCat_I_1),
                          TemplateFields::Bind("ImageCat_I_2", &AlbumElement::ImageCat_I_2),
                          TemplateFields::Bind("ImageCat_I_3", &AlbumElement::ImageCat_I_3),
                          TemplateFields::Bind("TextNumber", &AlbumElement::TextNumber),
                      });
  // The list is built at run time because its length follows DECORATION_NUM: ImageCat plus three
  // fields per slot. Three slots, for example, would give 1 + 3 * 3 = 10 fields.
  std::vector<TemplateField> decorationFields = {
      TemplateFields::Bind("ImageCat", &DecorationElement::ImageCat)};
  for (std::size_t k = 0; k < DecorationElement::DECORATION_NUM; ++k) {
    // Field names count from 1 while slots counts from 0. With k = 0, n is "1" and the keys are
    // ImageDecoration1, ImageDecoration1Back and ImageNew1, all stored in slots[0].
    const std::string n = std::to_string(k + 1);
    // k is captured by value because the setter outlives the loop iteration; a captured reference
    // would dangle by the time a template is built.
    decorationFields.push_back(TemplateFields::Bind(
        "ImageDecoration" + n,
        [k](DecorationElement& e, engine::Ref<engine::UI::Image> v) { e.slots[k].ImageDecoration = v; }));
    decorationFields.push_back(TemplateFields::Bind(
        "ImageDecoration" + n + "Back",
        [k](DecorationElement& e, engine::Ref<engine::UI::Image> v) { e.slots[k].ImageDecorationBack = v; }));
    decorationFields.push_back(TemplateFields::Bind(
        "ImageNew" + n,
        [k](DecorationElement& e, engine::Ref<engine::UI::Image> v) { e.slots[k].ImageNew = v; }));
  }
  engine::TemplateRegistry::Register<DecorationElement>("DecorationElement", std::move(decorationFields));
}

void RegisterShareCards() {}

// The tutorial's editor hooks reach the editor only once it was made: before, there is no mode to change
// and no button to point at (the editor chooses its mode when it is made).
void LinkTutorialEditor() {
  // Taken by reference, so the assignments below change the tutorial system's own hooks and not a
  // copy. Instance() must already yield an object here.
  TutorialSeams& seams = TutorialSystem::Instance()->Seams();
  seams.SetEditorNormalMode = [] {
    // Asking for existence first means Canvas is reached only for an editor already made. The null
    // test then covers a lookup that yields nothing; either way the hook returns quietly and no
    // mode changes.
    if (UIStation::IsExist(eUI::PlatformEditor))
      if (PlatformEditor* editor = UIStation::Canvas<PlatformEditor>()) editor->SetMode();
  };
  seams.SetSquareBtnTutorial = [] {
    if (PlatformEditor* editor = UIStation::Canvas<PlatformEditor>()) editor->SetSquareBtnTutorial();
  };
}

}  // namespace

void RegisterCollectionComponents() {
  RegisterEditor();
  RegisterAlbum();
  RegisterShareCards();
  LinkTutorialEditor();
}
