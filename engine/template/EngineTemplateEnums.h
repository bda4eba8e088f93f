/*
 * Gives enums a text form for templates: each TemplateEnum specialization holds a constexpr table
 * pairing a name with its enumerator, so "OutQuad" stands for Ease::OutQuad. The enum type of a
 * field selects the table, which is why the same word may appear in several tables without
 * clashing. A specialization has to be declared before code that would instantiate TemplateEnum
 * for that type, so this header must be included ahead of such use. Strings and enumerators are
 * written out separately, so renaming or adding an enumerator means editing its table by hand. The
 * tables are static constexpr members and thus implicitly inline, so several source files can
 * include them without a separate definition.
 */
#pragma once
// The member names of the engine's enums as templates write them (the C++
// member names), for the fields EngineTemplateComponents registers.

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/template/TemplateEnum.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

// "Curve" selects just the enumerator, like the other entries; the table holds no curve points for
// it.
template <>
struct TemplateEnum<Ease> {
  static constexpr TemplateEnumMember<Ease> members[] = {
      {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},   {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
      {"InOutBack", Ease::InOutBack},   {"OutBounce", Ease::OutBounce}, {"Curve", Ease::Curve}};
};

// Shares "Simple" and "Sliced" with UI::Image::Type but is a separate table: "Tiled" and "Filled"
// are listed for images and not for sprite renderers.
template <>
struct TemplateEnum<SpriteDrawMode> {
  static constexpr TemplateEnumMember<SpriteDrawMode> members[] = {{"Simple", SpriteDrawMode::Simple},
                                                                   {"Sliced", SpriteDrawMode::Sliced}};
};

template <>
struct TemplateEnum<CameraClearFlags> {
  static constexpr TemplateEnumMember<CameraClearFlags> members[] = {
      {"SolidColor", CameraClearFlags::SolidColor}, {"Nothing", CameraClearFlags::Nothing}};
};

// Both names are screen-space modes; the table has no name for a canvas placed in the world.
template <>
struct TemplateEnum<RenderMode> {
  static constexpr TemplateEnumMember<RenderMode> members[] = {
      {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}};
};

// Names put the row before the column, so the top right is "UpperRight" and the middle of the box
// "MiddleCenter".
template <>
struct TemplateEnum<TextAnchor> {
  static constexpr TemplateEnumMember<TextAnchor> members[] = {
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
};

// "Overflow" is also a vertical wrap name. The field's type decides which enum it becomes, so the
// two tables must stay separate even though they share a word.
template <>
struct TemplateEnum<HorizontalWrapMode> {
  static constexpr TemplateEnumMember<HorizontalWrapMode> members[] = {
      {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
};

// Here the alternative to "Overflow" is "Truncate"; "Wrap" exists for the horizontal mode alone.
template <>
struct TemplateEnum<VerticalWrapMode> {
  static constexpr TemplateEnumMember<VerticalWrapMode> members[] = {
      {"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
};

// The enum is nested in CanvasScaler, and a nested enum can be named only once its class is
// defined. The full header is therefore needed here, and a forward declaration would not do; the
// same holds for the other nested enums below. The alias E is local to each struct, so it can mean
// a different enum each time.
template <>
struct TemplateEnum<UI::CanvasScaler::ScaleMode> {
  using E = UI::CanvasScaler::ScaleMode;
  static constexpr TemplateEnumMember<E> members[] = {{"ConstantPixelSize", E::ConstantPixelSize},
                                                      {"ScaleWithScreenSize", E::ScaleWithScreenSize}};
};

// A second enum of the same class: ScaleMode and ScreenMatchMode are distinct types and need a
// table each.
template <>
struct TemplateEnum<UI::CanvasScaler::ScreenMatchMode> {
  using E = UI::CanvasScaler::ScreenMatchMode;
  static constexpr TemplateEnumMember<E> members[] = {
      {"MatchWidthOrHeight", E::MatchWidthOrHeight}, {"Expand", E::Expand}, {"Shrink", E::Shrink}};
};

template <>
struct TemplateEnum<UI::Image::Type> {
  using E = UI::Image::Type;
  static constexpr TemplateEnumMember<E> members[] = {
      {"Simple", E::Simple}, {"Sliced", E::Sliced}, {"Tiled", E::Tiled}, {"Filled", E::Filled}};
};

// The digits belong to the name, so a template writes the text "Radial90" and not the number 90.
template <>
struct TemplateEnum<UI::Image::FillMethod> {
  using E = UI::Image::FillMethod;
  static constexpr TemplateEnumMember<E> members[] = {{"Horizontal", E::Horizontal},
                                                      {"Vertical", E::Vertical},
                                                      {"Radial90", E::Radial90},
                                                      {"Radial180", E::Radial180},
                                                      {"Radial360", E::Radial360}};
};

// "None" is listed here and for UI::Toggle::ToggleTransition, but the other names differ: "Fade"
// belongs to the toggle's table and "ColorTint" to this one.
template <>
struct TemplateEnum<UI::Selectable::Transition> {
  using E = UI::Selectable::Transition;
  static constexpr TemplateEnumMember<E> members[] = {
      {"None", E::None}, {"ColorTint", E::ColorTint}, {"SpriteSwap", E::SpriteSwap}};
};

template <>
struct TemplateEnum<UI::Toggle::ToggleTransition> {
  using E = UI::Toggle::ToggleTransition;
  static constexpr TemplateEnumMember<E> members[] = {{"None", E::None}, {"Fade", E::Fade}};
};

// Names give both ends of the direction, so plain "Horizontal" or "Vertical", as used by the
// grid's Axis, has no entry.
template <>
struct TemplateEnum<UI::Slider::Direction> {
  using E = UI::Slider::Direction;
  static constexpr TemplateEnumMember<E> members[] = {{"LeftToRight", E::LeftToRight},
                                                      {"RightToLeft", E::RightToLeft},
                                                      {"BottomToTop", E::BottomToTop},
                                                      {"TopToBottom", E::TopToBottom}};
};

template <>
struct TemplateEnum<UI::ScrollRect::MovementType> {
  using E = UI::ScrollRect::MovementType;
  static constexpr TemplateEnumMember<E> members[] = {
      {"Unrestricted", E::Unrestricted}, {"Elastic", E::Elastic}, {"Clamped", E::Clamped}};
};

template <>
struct TemplateEnum<UI::InputField::ContentType> {
  using E = UI::InputField::ContentType;
  static constexpr TemplateEnumMember<E> members[] = {{"Standard", E::Standard},
                                                      {"IntegerNumber", E::IntegerNumber},
                                                      {"DecimalNumber", E::DecimalNumber},
                                                      {"Alphanumeric", E::Alphanumeric},
                                                      {"Password", E::Password}};
};

// These four names are also in the TextAnchor table, but they become Corner values here; centre
// and middle positions have no entry.
template <>
struct TemplateEnum<UI::GridLayoutGroup::Corner> {
  using E = UI::GridLayoutGroup::Corner;
  static constexpr TemplateEnumMember<E> members[] = {{"UpperLeft", E::UpperLeft},
                                                      {"UpperRight", E::UpperRight},
                                                      {"LowerLeft", E::LowerLeft},
                                                      {"LowerRight", E::LowerRight}};
};

template <>
struct TemplateEnum<UI::GridLayoutGroup::Axis> {
  using E = UI::GridLayoutGroup::Axis;
  static constexpr TemplateEnumMember<E> members[] = {{"Horizontal", E::Horizontal},
                                                      {"Vertical", E::Vertical}};
};

// A name picks the kind of constraint and carries no number: "FixedColumnCount" does not say how
// many columns there are.
template <>
struct TemplateEnum<UI::GridLayoutGroup::Constraint> {
  using E = UI::GridLayoutGroup::Constraint;
  static constexpr TemplateEnumMember<E> members[] = {{"Flexible", E::Flexible},
                                                      {"FixedColumnCount", E::FixedColumnCount},
                                                      {"FixedRowCount", E::FixedRowCount}};
};

template <>
struct TemplateEnum<UI::ContentSizeFitter::FitMode> {
  using E = UI::ContentSizeFitter::FitMode;
  static constexpr TemplateEnumMember<E> members[] = {
      {"Unconstrained", E::Unconstrained}, {"MinSize", E::MinSize}, {"PreferredSize", E::PreferredSize}};
};

}  // namespace engine
