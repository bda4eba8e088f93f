/*
 * Turns the state of one pointer into calls on the handlers of the objects under it. Each pass of
 * Process casts at the pointer, takes the first hit after sorting and runs press, then release or
 * else move and drag. The press, drag and hover state lives in pointer_ from one pass to the next,
 * while pressed_ tells whether a touch is being followed. UpdateCurrent runs just the system at
 * the front of systems_, the one enabled longest.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::EventSystems {

namespace {
// Two presses of the same object closer than this count as a double click.
constexpr float kDoubleClickSeconds = 0.3f;

// Puts the topmost hit first. Hits of different ray-casters are told apart by camera depth, when
// both have a camera, then by the two priorities; what is still tied goes by the hit's own values,
// with the lower index last.
bool Nearer(const RaycastResult& a, const RaycastResult& b) {
  const BaseRaycaster* ma = a.module.Get();
  const BaseRaycaster* mb = b.module.Get();
  if (ma != mb && ma && mb) {
    const Camera* ca = ma->eventCamera();
    const Camera* cb = mb->eventCamera();
    if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    if (ma->sortOrderPriority() != mb->sortOrderPriority())
      return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority())
      return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// Finds the first object, from a upwards, that b lies under. Null means they share none, and the
// exit and enter walks then run to the top of each hierarchy.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent())
    if (b->transform()->IsChildOf(t)) return t->gameObject();
  return nullptr;
}
}  // namespace

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

EventSystem::~EventSystem() { std::erase(systems_, this); }

EventSystem* EventSystem::current() { return systems_.empty() ? nullptr : systems_.front(); }

void EventSystem::UpdateCurrent() {
  if (EventSystem* system = current()) system->Process();
}

// Flips y against the screen height, as its counterpart below does: on a screen 800 high, 100
// becomes 700 and 700 becomes 100 again.
Vector2 EventSystem::ScreenPointFromWindow(Vector2 windowPoint) {
  return {windowPoint.x, Canvas::screenSize().y - windowPoint.y};
}

Vector2 EventSystem::WindowPointFromScreen(Vector2 screenPoint) {
  return {screenPoint.x, Canvas::screenSize().y - screenPoint.y};
}

// Answers from the stored raycast without casting, so it turns false once Process finds no touch;
// IsScreenPointOverUI lays out and casts afresh.
bool EventSystem::IsPointerOverUI() {
  const EventSystem* system = current();
  return system &&
         dynamic_cast<const UI::GraphicRaycaster*>(system->currentRaycast().module.Get()) != nullptr;
}

bool EventSystem::IsScreenPointOverUI(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  UI::GraphicRaycaster::RaycastAll(UI::CanvasDrawOrder::Build(), screenPoint, hits);
  return !hits.empty();
}

void EventSystem::OnEnable() {
  if (std::find(systems_.begin(), systems_.end(), this) == systems_.end()) systems_.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(systems_, this);
  // A pointer held while the system goes away ends here; the next press starts afresh.
  pressed_ = false;
  pointer_.SetPointerCurrentRaycast({});
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  // One layout and one pass over the drawing order serve every interface ray-caster.
  UI::GraphicRaycaster::RaycastAll(UI::CanvasDrawOrder::Build(), eventData.position(), results);
  const auto raycasters = BaseRaycaster::allRaycasters();
  for (BaseRaycaster* r : raycasters) {
    // Interface ray-casters were served by the shared pass above and must not add their hits
    // again.
    if (!r->isActiveAndEnabled() || dynamic_cast<UI::GraphicRaycaster*>(r)) continue;
    ExceptionReport::Guard([&] { r->Raycast(eventData, results); }, r->gameObject()->Name(), r->TypeName(),
                           "Raycast");
  }
  std::stable_sort(results.begin(), results.end(), Nearer);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // A select handler that moves the selection again must not recurse.
  if (selecting_ || selected_.Get() == selected) return;
  selecting_ = true;
  BaseEventData data(this);
  // The old object is told while selected_ still names it, the new one after selected_ has moved.
  // A selection asked for by either handler is dropped, not queued.
  if (GameObject* old = selected_.Get()) ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
  selected_ = selected;
  if (selected) ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::Process() {
  if (!isActiveAndEnabled()) return;
  if (GameObject* selected = selected_.Get()) {
    BaseEventData data(this);
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
  }
  const bool down = Input::GetPointerDown();
  const bool up = Input::GetPointerUp();
  // A release whose press was not followed ends here too, so ProcessRelease runs only after a
  // ProcessPress.
  if (!down && !pressed_) {
    // The pointer is not touching: nothing is under it, but positions are kept current for the game.
    UI::CanvasDrawOrder::UpdateLayout();
    pointer_.SetPointerCurrentRaycast({});
    return;
  }
  const Vector2 position = ScreenPointFromWindow(Input::pointerPosition());
  // The old position must be read before SetPosition replaces it; a new press has nothing to move
  // from, so its delta is zero.
  pointer_.SetDelta(down ? Vector2{} : position - pointer_.position());
  pointer_.SetPosition(position);
  pointer_.Reset();
  RaycastAll(pointer_, results_);
  pointer_.SetPointerCurrentRaycast(results_.empty() ? RaycastResult{} : results_.front());
  GameObject* over = pointer_.pointerCurrentRaycast().gameObject.Get();

  if (down) {
    ProcessPress(over);
    pressed_ = true;
  }
  // Not an else: a quick tap can report down and up in the same pass and needs both steps.
  if (up) {
    ProcessRelease(over);
    pressed_ = false;
    return;
  }
  ProcessMove(over);
  ProcessDrag();
}

void EventSystem::ProcessPress(GameObject* over) {
  PointerEventData& ev = pointer_;
  ev.SetEligibleForClick(true);
  ev.SetDelta({});
  ev.SetDragging(false);
  ev.SetUseDragThreshold(true);
  ev.SetPressPosition(ev.position());
  ev.SetPointerPressRaycast(ev.pointerCurrentRaycast());

  DeselectIfSelectionChanged(over);
  if (ev.pointerEnter() != over) HandlePointerExitAndEnter(over);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, ev, &IPointerDownHandler::OnPointerDown);
  // When nothing handles the press, the object that would take the click is remembered instead, so
  // that ProcessRelease can match it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  const float now = static_cast<float>(Time::unscaledTime());
  // Presses of one object at 1.0 s and 1.2 s count 1 and 2; a third at 1.6 s comes 0.4 s after the
  // second and counts 1 again.
  if (pressed && pressed == ev.lastPress() && now - ev.clickTime() < kDoubleClickSeconds)
    ev.SetClickCount(ev.clickCount() + 1);
  else
    ev.SetClickCount(1);
  ev.SetClickTime(now);

  ev.SetPointerPress(pressed);
  ev.SetRawPointerPress(over);
  ev.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
  if (GameObject* drag = ev.pointerDrag())
    ExecuteEvents::Execute(drag, ev, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessMove(GameObject* over) { HandlePointerExitAndEnter(over); }

void EventSystem::ProcessDrag() {
  PointerEventData& ev = pointer_;
  GameObject* drag = ev.pointerDrag();
  if (!drag || !ev.IsPointerMoving()) return;
  if (!ev.dragging()) {
    const Vector2 moved = ev.pressPosition() - ev.position();
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Squares are compared to avoid a root. With a threshold of 10, a move of 6 by 8 gives 100,
    // which is not below 100, so the drag begins.
    if (ev.useDragThreshold() && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
    ExecuteEvents::Execute(drag, ev, &IBeginDragHandler::OnBeginDrag);
    ev.SetDragging(true);
  }
  // The drag took over from another pressed object: that one is released and will not be clicked.
  if (GameObject* pressed = ev.pointerPress(); pressed && pressed != ev.pointerDrag()) {
    ExecuteEvents::Execute(pressed, ev, &IPointerUpHandler::OnPointerUp);
    ev.SetEligibleForClick(false);
    ev.SetPointerPress(nullptr);
    ev.SetRawPointerPress(nullptr);
  }
  // Read afresh instead of reusing drag, so a target changed by the handlers above is respected.
  // The pass that begins a drag also sends its first OnDrag.
  if (GameObject* target = ev.pointerDrag()) ExecuteEvents::Execute(target, ev, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease(GameObject* over) {
  PointerEventData& ev = pointer_;
  if (GameObject* pressed = ev.pointerPress())
    ExecuteEvents::Execute(pressed, ev, &IPointerUpHandler::OnPointerUp);

  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  GameObject* pressed = ev.pointerPress();
  // A click needs the release to find the same handler as the press. Dragging the pressed object
  // itself does not end its eligibility in ProcessDrag, so such a drag can still finish as a
  // click, and then no drop is sent.
  if (pressed && pressed == clickHandler && ev.eligibleForClick())
    ExecuteEvents::Execute(pressed, ev, &IPointerClickHandler::OnPointerClick);
  else if (ev.pointerDrag() && ev.dragging())
    ExecuteEvents::ExecuteHierarchy(over, ev, &IDropHandler::OnDrop);

  ev.SetEligibleForClick(false);
  ev.SetPointerPress(nullptr);
  ev.SetRawPointerPress(nullptr);
  // Sent after any drop and before dragging is cleared, so OnEndDrag still sees the drag as
  // running, though pointerPress is already null.
  if (GameObject* drag = ev.pointerDrag(); drag && ev.dragging())
    ExecuteEvents::Execute(drag, ev, &IEndDragHandler::OnEndDrag);
  ev.SetDragging(false);
  ev.SetPointerDrag(nullptr);
  // A finger that leaves the glass leaves every object it was over.
  ExitAll();
}

void EventSystem::ExitAll() {
  PointerEventData& ev = pointer_;
  const auto hovered = ev.hovered();
  for (GameObject* go : hovered) ExecuteEvents::Execute(go, ev, &IPointerExitHandler::OnPointerExit);
  // Cleared after the calls, so exit handlers still find the whole hover list.
  ev.hovered_.clear();
  ev.SetPointerEnter(nullptr);
}

// Exits run from the old object up to the common ancestor and enters from the new one up to it,
// the ancestor itself left out. Moving between two buttons of one panel exits the first and enters
// the second, while the panel hears nothing.
void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
  PointerEventData& ev = pointer_;
  if (!newEnter || !ev.pointerEnter()) {
    ExitAll();
    if (!newEnter) return;
  }
  if (ev.pointerEnter() == newEnter) return;
  GameObject* root = CommonRoot(ev.pointerEnter(), newEnter);
  if (GameObject* old = ev.pointerEnter()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      if (root && root->transform() == t) break;
      GameObject* go = t->gameObject();
      ExecuteEvents::Execute(go, ev, &IPointerExitHandler::OnPointerExit);
      std::erase_if(ev.hovered_, [go](const Ref<GameObject>& h) { return h.Get() == go || !h; });
    }
  }
  ev.SetPointerEnter(newEnter);
  for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
    GameObject* go = t->gameObject();
    ExecuteEvents::Execute(go, ev, &IPointerEnterHandler::OnPointerEnter);
    ev.hovered_.push_back(go);
  }
}

// Keeps the selection when the select handler found for the pressed object is already selected,
// and otherwise clears it; choosing a new selection is not done here.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine::EventSystems
