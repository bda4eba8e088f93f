/*
 * Makes the interface components creatable from templates by pairing each component class with the
 * name a template writes and with the setters its fields go to. Small helpers build the field
 * lists that related classes share, and the registering functions join those with each class's own
 * fields and hand the result to TemplateRegistry. Nothing is kept here: the lists are built anew
 * on each call, and the registry holds the finished types. The order within a list matters,
 * because some setters rely on what earlier ones have set.
 */
#include "engine/template/UITemplateComponents.h"

#include "engine/template/EngineTemplateEnums.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using F = TemplateFields;
using Fields = std::vector<TemplateField>;

// Puts the fields of the second list after those of the first, which is how a caller decides which
// setters come earlier. The first list is taken by value so that it can be extended and returned
// without another copy; the second may be a braced list written in the call. Duplicate names are
// not looked for, so the two lists must not share one.
Fields Join(Fields first, const Fields& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Bound through the Graphic base class, so Image and Text offer the same two names without
// repeating them.
Fields GraphicFields() {
  return {F::Bind("color", &UI::Graphic::SetColor), F::Bind("raycastTarget", &UI::Graphic::SetRaycastTarget)};
}

// The state look first, the flag last, so a control starts out showing its state with its own colours.
Fields SelectableFields() {
  // Lists joined after this one follow the interactable flag, so the flag is last among the shared
  // fields only, not in a whole Toggle, Slider or InputField.
  return {F::Bind("transition", &UI::Selectable::SetTransition),
          F::Bind("colors", &UI::Selectable::SetColors),
          F::Bind("spriteState", &UI::Selectable::SetSpriteState),
          F::Bind("targetGraphic", &UI::Selectable::SetTargetGraphic),
          F::Bind("interactable", &UI::Selectable::SetInteractable)};
}

// The part common to line and grid layouts. Spacing is left out because the two kinds bind it to
// setters of different classes.
Fields LayoutGroupFields() {
  return {F::Bind("padding", &UI::LayoutGroup::SetPadding),
          F::Bind("childAlignment", &UI::LayoutGroup::SetChildAlignment)};
}

Fields LineLayoutFields() {
  using G = UI::HorizontalOrVerticalLayoutGroup;
  // Two shared fields followed by six of the line layouts, eight in all. Binding them through the
  // common base gives the horizontal and the vertical group identical field names.
  return Join(LayoutGroupFields(),
              {F::Bind("spacing", &G::SetSpacing), F::Bind("childControlWidth", &G::SetChildControlWidth),
               F::Bind("childControlHeight", &G::SetChildControlHeight),
               F::Bind("childForceExpandWidth", &G::SetChildForceExpandWidth),
               F::Bind("childForceExpandHeight", &G::SetChildForceExpandHeight),
               F::Bind("reverseArrangement", &G::SetReverseArrangement)});
}

void RegisterCanvases() {
  TemplateRegistry::Register<Canvas>(
      "Canvas",
      {F::Bind("renderMode", &Canvas::SetRenderMode), F::Bind("worldCamera", &Canvas::SetWorldCamera),
       F::Bind("sortingLayerName", &Canvas::SetSortingLayerName),
       F::Bind("sortingOrder", &Canvas::SetSortingOrder),
       F::Bind("overrideSorting", &Canvas::SetOverrideSorting),
       F::Bind("scaleFactor", &Canvas::SetScaleFactor),
       F::Bind("referencePixelsPerUnit", &Canvas::SetReferencePixelsPerUnit)});
  using Scaler = UI::CanvasScaler;
  // Field names belong to one component type, so scaleFactor and referencePixelsPerUnit can appear
  // here and on Canvas, each reaching its own class's setter.
  TemplateRegistry::Register<Scaler>(
      "CanvasScaler",
      {F::Bind("uiScaleMode", &Scaler::SetUiScaleMode), F::Bind("scaleFactor", &Scaler::SetScaleFactor),
       F::Bind("referenceResolution", &Scaler::SetReferenceResolution),
       F::Bind("screenMatchMode", &Scaler::SetScreenMatchMode),
       F::Bind("matchWidthOrHeight", &Scaler::SetMatchWidthOrHeight),
       F::Bind("referencePixelsPerUnit", &Scaler::SetReferencePixelsPerUnit)});
  TemplateRegistry::Register<CanvasGroup>(
      "CanvasGroup",
      {F::Bind("alpha", &CanvasGroup::SetAlpha), F::Bind("interactable", &CanvasGroup::SetInteractable),
       F::Bind("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts),
       F::Bind("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups)});
  // An empty list still registers the type: a template can add the component by name, but there is
  // no field to set on it.
  TemplateRegistry::Register<UI::GraphicRaycaster>("GraphicRaycaster", {});
}

void RegisterGraphics() {
  using I = UI::Image;
  // The image's kind is written as "imageType" because "type" already holds the component's class
  // name in a template. Ten fields of its own and two from GraphicFields make twelve.
  TemplateRegistry::Register<I>(
      "Image",
      Join({F::Bind("sprite", &I::SetSprite), F::Bind("imageType", &I::SetType),
            F::Bind("preserveAspect", &I::SetPreserveAspect), F::Bind("fillCenter", &I::SetFillCenter),
            F::Bind("fillMethod", &I::SetFillMethod), F::Bind("fillOrigin", &I::SetFillOrigin),
            F::Bind("fillClockwise", &I::SetFillClockwise), F::Bind("fillAmount", &I::SetFillAmount),
            F::Bind("pixelsPerUnitMultiplier", &I::SetPixelsPerUnitMultiplier),
            F::Bind("alphaHitTestMinimumThreshold", &I::SetAlphaHitTestMinimumThreshold)},
           GraphicFields()));
  using T = UI::Text;
  // The text itself comes after the font, size, overflow and best-fit settings, so those are in
  // place when it is set.
  TemplateRegistry::Register<T>(
      "Text", Join({F::Bind("font", &T::SetFont), F::Bind("fontSize", &T::SetFontSize),
                    F::Bind("alignment", &T::SetAlignment), F::Bind("lineSpacing", &T::SetLineSpacing),
                    F::Bind("supportRichText", &T::SetSupportRichText),
                    F::Bind("horizontalOverflow", &T::SetHorizontalOverflow),
                    F::Bind("verticalOverflow", &T::SetVerticalOverflow),
                    F::Bind("resizeTextForBestFit", &T::SetResizeTextForBestFit),
                    F::Bind("resizeTextMinSize", &T::SetResizeTextMinSize),
                    F::Bind("resizeTextMaxSize", &T::SetResizeTextMaxSize), F::Bind("text", &T::SetText)},
                   GraphicFields()));
  TemplateRegistry::Register<UI::Outline>("Outline",
                                          {F::Bind("effectColor", &UI::Outline::SetEffectColor),
                                           F::Bind("effectDistance", &UI::Outline::SetEffectDistance)});
}

void RegisterControls() {
  // Has no fields beyond the shared ones; what a click does cannot be given in a template through
  // this list.
  TemplateRegistry::Register<UI::Button>("Button", SelectableFields());
  using T = UI::Toggle;
  // isOn stays last, so the group, the graphic and the transition are already known when the state
  // is set.
  TemplateRegistry::Register<T>(
      "Toggle", Join(SelectableFields(),
                     {F::Bind("group", &T::SetGroup), F::Bind("graphic", &T::SetGraphic),
                      F::Bind("toggleTransition", &T::SetToggleTransition), F::Bind("isOn", &T::SetIsOn)}));
  TemplateRegistry::Register<UI::ToggleGroup>(
      "ToggleGroup", {F::Bind("allowSwitchOff", &UI::ToggleGroup::SetAllowSwitchOff)});
  // The range before the value, so the value is clamped to the range the template gives.
  using S = UI::Slider;
  // With minValue 10, maxValue 100 and value 50, the range is already 10 to 100 when 50 arrives.
  // wholeNumbers and the two rects also precede the value, so keep new fields that affect it ahead
  // of it.
  TemplateRegistry::Register<S>(
      "Slider", Join(SelectableFields(),
                     {F::Bind("direction", &S::SetDirection), F::Bind("minValue", &S::SetMinValue),
                      F::Bind("maxValue", &S::SetMaxValue), F::Bind("wholeNumbers", &S::SetWholeNumbers),
                      F::Bind("fillRect", &S::SetFillRect), F::Bind("handleRect", &S::SetHandleRect),
                      F::Bind("value", &S::SetValue)}));
  using R = UI::ScrollRect;
  // Does not take the shared control fields, so names such as interactable or colors are not
  // available here.
  TemplateRegistry::Register<R>(
      "ScrollRect",
      {F::Bind("content", &R::SetContent), F::Bind("viewport", &R::SetViewport),
       F::Bind("horizontal", &R::SetHorizontal), F::Bind("vertical", &R::SetVertical),
       F::Bind("movementType", &R::SetMovementType), F::Bind("elasticity", &R::SetElasticity),
       F::Bind("inertia", &R::SetInertia), F::Bind("decelerationRate", &R::SetDecelerationRate)});
  using In = UI::InputField;
  // The initial text is set last, once the text component, the character limit and the content
  // type are in place.
  TemplateRegistry::Register<In>(
      "InputField",
      Join(SelectableFields(),
           {F::Bind("textComponent", &In::SetTextComponent), F::Bind("placeholder", &In::SetPlaceholder),
            F::Bind("characterLimit", &In::SetCharacterLimit), F::Bind("contentType", &In::SetContentType),
            F::Bind("readOnly", &In::SetReadOnly), F::Bind("text", &In::SetText)}));
}

void RegisterMasksAndLayout() {
  TemplateRegistry::Register<UI::RectMask2D>("RectMask2D", {});
  TemplateRegistry::Register<UI::Mask>("Mask", {F::Bind("showMaskGraphic", &UI::Mask::SetShowMaskGraphic)});
  TemplateRegistry::Register<UI::HorizontalLayoutGroup>("HorizontalLayoutGroup", LineLayoutFields());
  TemplateRegistry::Register<UI::VerticalLayoutGroup>("VerticalLayoutGroup", LineLayoutFields());
  using G = UI::GridLayoutGroup;
  // Joins only the general layout fields, not the line layout ones, since the child control and
  // expand setters belong to the line layouts' base class.
  TemplateRegistry::Register<G>(
      "GridLayoutGroup",
      Join(LayoutGroupFields(),
           {F::Bind("cellSize", &G::SetCellSize), F::Bind("spacing", &G::SetSpacing),
            F::Bind("startCorner", &G::SetStartCorner), F::Bind("startAxis", &G::SetStartAxis),
            F::Bind("constraint", &G::SetConstraint), F::Bind("constraintCount", &G::SetConstraintCount)}));
  using E = UI::LayoutElement;
  TemplateRegistry::Register<E>(
      "LayoutElement",
      {F::Bind("ignoreLayout", &E::SetIgnoreLayout), F::Bind("minWidth", &E::SetMinWidth),
       F::Bind("minHeight", &E::SetMinHeight), F::Bind("preferredWidth", &E::SetPreferredWidth),
       F::Bind("preferredHeight", &E::SetPreferredHeight), F::Bind("flexibleWidth", &E::SetFlexibleWidth),
       F::Bind("flexibleHeight", &E::SetFlexibleHeight), F::Bind("layoutPriority", &E::SetLayoutPriority)});
  using C = UI::ContentSizeFitter;
  TemplateRegistry::Register<C>("ContentSizeFitter", {F::Bind("horizontalFit", &C::SetHorizontalFit),
                                                      F::Bind("verticalFit", &C::SetVerticalFit)});
}

}  // namespace

// The four groups can run in any order because no name is registered twice among them. Running
// this again later would replace whatever an upper layer had registered under one of these names.
void UITemplateComponents::Register() {
  RegisterCanvases();
  RegisterGraphics();
  RegisterControls();
  RegisterMasksAndLayout();
}

}  // namespace engine
