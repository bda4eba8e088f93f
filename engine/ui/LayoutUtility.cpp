/*
 * Answers size queries by polling the layout providers on one object through a pointer to the
 * getter in question. Ask picks the winning value, and each public query decides what a missing
 * answer means: zero for minimum and flexible sizes, the current size for preferred.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine::UI {

namespace {
using Property = float (ILayoutElement::*)() const;

// The winning provider's value, or nothing when no provider has an opinion.
std::optional<float> Ask(const RectTransform* rect, Property property) {
  if (!rect || !rect->gameObject()) return std::nullopt;
  int best = std::numeric_limits<int>::min();
  std::optional<float> value;
  for (const auto& c : rect->gameObject()->components()) {
    const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e || !c->enabled()) continue;
    const float v = (e->*property)();
    // Negative means unset; written this way round, the test also skips NaN. Zero is a real answer
    // and can win.
    if (!(v >= 0)) continue;
    const int priority = e->layoutPriority();
    // Priority beats size: 300 at priority 0 loses to 180 at priority 1, while at equal priority
    // 300 would win.
    if (priority > best) {
      best = priority;
      value = v;
    } else if (priority == best) {
      value = std::max(*value, v);
    }
  }
  return value;
}

float CurrentSize(const RectTransform* rect, int axis) {
  if (!rect) return 0;
  const Rect r = rect->rect();
  return axis == 0 ? r.width : r.height;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  const auto min = Ask(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
  return min.value_or(0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const auto min = Ask(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
  const auto preferred =
      Ask(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight);
  // The current size is used only when both are unset. A minimum alone is enough to replace it,
  // and a preferred size below the minimum is raised to it: 50 with a minimum of 80 gives 80.
  if (!min && !preferred) return CurrentSize(rect, axis);
  return std::max(min.value_or(0), preferred.value_or(0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return Ask(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight).value_or(0);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform* rect) {
  if (!rect || !rect->gameObject() || !rect->gameObject()->activeSelf()) return false;
  const auto* element = rect->gameObject()->GetComponent<LayoutElement>();
  // A disabled LayoutElement can't take the object out of the layout, whatever its flag says.
  return !(element && element->enabled() && element->ignoreLayout());
}

}  // namespace engine::UI
