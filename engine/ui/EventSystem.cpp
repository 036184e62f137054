/*
 * Turns pointer steps into calls on handler components. RaycastAll walks the canvases and sorts
 * the hits; HandlePointer stores the front one in data_ through RaycastTop, then passes control to
 * Press, Drag, Release and EnterExit. Those read the stored hit, so the raycast has to come first.
 * data_ lives from one step to the next and carries the pressed, dragged and hovered objects.
 * Handlers run in the middle of these methods and may destroy objects, which is why handles are
 * read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ExecuteEvents::ReportHandlerFailure(const char* what, const Object* context) {
  Log::Exception(std::string("A pointer event handler failed: ") + what, {}, context);
}

namespace {

// Walks one root canvas after another depth-first and appends the hits. The same instance serves a
// whole raycast, so depth keeps rising from root to root and a later root's graphics count as
// drawn later.
struct Collector {
  Vector2 point;
  std::vector<RaycastResult>* out;
  int depth = 0;
  // The event camera of the world-space root canvas being visited; none for screen space.
  Camera* camera = nullptr;
  float distance = 0.0f;

  // The canvas and the raycastable flag are passed by value, so what a nested canvas changes holds
  // for its own subtree and not for its siblings.
  void Visit(GameObject& go, Canvas* nearest, bool raycastable) {
    if (!go.activeInHierarchy()) return;
    auto c = go.GetComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) {
      nearest = c.get();
      auto raycaster = go.GetComponent<GraphicRaycaster>();
      // A nested enabled canvas decides afresh: without an enabled raycaster of its own, its
      // graphics take no hits even when the canvas above has one.
      raycastable = raycaster && raycaster->isActiveAndEnabled();
    }
    if (raycastable && nearest) {
      for (auto& comp : go.components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive() || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        // Counted before the remaining tests, so the number reflects drawing order whether or not
        // the graphic is hit.
        ++depth;
        if (!CanvasGroup::AllowsRaycasts(go)) continue;
        // Reversed: facing the way the viewer looks (screen space looks along +z).
        Vector3 facing = g->transform()->TransformDirection(Vec3::forward);
        Vector3 view = camera ? camera->transform()->forward() : Vec3::forward;
        auto raycaster = nearest->gameObject()->GetComponent<GraphicRaycaster>();
        // A negative dot product means the graphic is turned more than 90 degrees from the viewing
        // direction, so its back is showing.
        if (raycaster && raycaster->ignoreReversedGraphics && Dot(facing, view) < 0.0f) continue;
        if (!g->Raycast(point, camera)) continue;
        RaycastResult r;
        r.gameObject = Ptr<GameObject>(&go);
        r.graphic = Ptr<Graphic>(g);
        r.sortingOrder = nearest->effectiveSortingOrder();
        r.depth = depth;
        r.screenPosition = point;
        if (camera) {
          r.eventCamera = Ptr<Camera>(camera);
          r.distance = distance;
          if (auto* rt = g->rectTransform())
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, point, camera, r.worldPosition);
        }
        out->push_back(r);
      }
    }
    for (Transform* child : go.transform()->children()) Visit(*child->gameObject(), nearest, raycastable);
  }
};

// How far along the camera's ray through the point the canvas's plane lies; false when the ray
// misses it (parallel, or the plane is behind the camera).
bool DistanceToCanvas(const Camera& camera, const Canvas& canvas, const Vector2& point, float& distance) {
  Ray ray = camera.ScreenPointToRay(point);
  const Transform* t = canvas.transform();
  Vector3 normal = t->forward();
  float along = Dot(ray.direction, normal);
  // A ray almost parallel to the plane would make the division below blow up, so it counts as a
  // miss.
  if (std::fabs(along) < 1e-6f) return false;
  // Projects the offset to the plane on its normal, then scales by the ray's slant. With the plane
  // 5 units ahead, a straight ray gives 5 / 1 = 5, and one with a dot product of 0.8 gives 5 / 0.8
  // = 6.25.
  distance = Dot(t->position() - ray.origin, normal) / along;
  return distance >= 0.0f;
}

// Each test decides only when the two hits differ in it, else the next one is asked. Two cameras
// of equal depth therefore fall through to sorting order, then distance, then drawing depth.
bool DrawsOver(const RaycastResult& a, const RaycastResult& b) {
  Camera* ca = a.eventCamera.get();
  Camera* cb = b.eventCamera.get();
  if ((ca == nullptr) != (cb == nullptr)) return ca == nullptr;
  if (ca && cb && ca != cb && ca->depth != cb->depth) return ca->depth > cb->depth;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (ca && cb && a.distance != b.distance) return a.distance < b.distance;
  return a.depth > b.depth;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) {
  std::vector<RaycastResult> out;
  World* world = World::CurrentOrNull();
  if (!world) return out;
  // Root canvases in hierarchy order, so that among equal sorting orders the later one is on top.
  std::vector<std::pair<std::vector<int>, Canvas*>> roots;
  for (Canvas* canvas : UISystem::Of(*world).canvases()) {
    // Nested canvases are skipped here because Visit reaches them from their root; starting from
    // them too would report their graphics twice.
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    std::vector<int> path;
    // Climbing yields the innermost index first, so each is inserted at the front. The paths then
    // compare from the top down: {0, 2} sorts before {1}, and {1} before {1, 0}.
    for (Transform* t = canvas->transform(); t; t = t->parent()) path.insert(path.begin(), t->GetSiblingIndex());
    roots.emplace_back(std::move(path), canvas);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Collector collector{screenPosition, &out};
  for (auto& [path, canvas] : roots) {
    // Cleared for each root, or a screen-space canvas visited after a world-space one would be
    // tested with that canvas's camera.
    collector.camera = nullptr;
    collector.distance = 0.0f;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
      Camera* camera = canvas->eventCamera();
      if (!camera || !DistanceToCanvas(*camera, *canvas, screenPosition, collector.distance)) continue;
      collector.camera = camera;
    }
    collector.Visit(*canvas->gameObject(), nullptr, false);
  }
  std::stable_sort(out.begin(), out.end(), DrawsOver);
  return out;
}

EventSystem* EventSystem::current() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  auto* ui = world->FindSystem<UISystem>();
  EventSystem* es = ui ? ui->eventSystem() : nullptr;
  return es && es->isActiveAndEnabled() ? es : nullptr;
}

void EventSystem::OnEnable() { UISystem::Of(gameObject()->world()).SetEventSystem(this); }

void EventSystem::OnDisable() {
  // A pointer held over a widget is let go without a click.
  data_.pointerPress.reset();
  data_.rawPointerPress.reset();
  data_.pointerDrag.reset();
  data_.dragging = false;
  data_.eligibleForClick = false;
  data_.hovered.clear();
  data_.pointerEnter.reset();
}

bool EventSystem::IsPointerOverGameObject() const {
  return !RaycastAll(UISystem::Of(gameObject()->world()).pointerPosition()).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // Refuses a select or deselect handler that tries to change the selection while a change is
  // still running.
  if (selecting_) {
    Log::Error("Attempting to select while already selecting an object.", this);
    return;
  }
  if (selected_.get() == object) return;
  selecting_ = true;
  BaseEventData e;
  if (GameObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, e, &IDeselectHandler::OnDeselect);
  // Stored between the two calls: OnDeselect still sees the old object as the current selection,
  // and OnSelect already sees the new one.
  selected_ = Ptr<GameObject>(object);
  if (GameObject* now = selected_.get()) ExecuteEvents::Execute<ISelectHandler>(now, e, &ISelectHandler::OnSelect);
  selecting_ = false;
}

// Records the top hit as well as returning it; a miss stores an empty result, so no earlier hit
// lingers.
GameObject* EventSystem::RaycastTop(const Vector2& position) {
  auto hits = RaycastAll(position);
  data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  return data_.pointerCurrentRaycast.gameObject.get();
}

void EventSystem::HandlePointer(const PointerAction& action) {
  // Turns null when a handler destroys this event system, so it is tested after handler calls
  // before members are used again.
  Ptr<EventSystem> self(this);
  switch (action.kind) {
    case PointerAction::Kind::Move: {
      data_.delta = action.position - data_.position;
      data_.position = action.position;
      GameObject* over = RaycastTop(data_.position);
      if (UISystem::Of(gameObject()->world()).pointerPressed()) {
        Drag();
        if (!self) return;
      }
      EnterExit(over);
      break;
    }
    case PointerAction::Kind::Down: {
      data_.delta = Vector2(0.0f);
      data_.position = action.position;
      GameObject* over = RaycastTop(data_.position);
      EnterExit(over);
      if (!self) return;
      Press();
      break;
    }
    case PointerAction::Kind::Up:
      // Looks again at the last recorded position, since objects may have moved under a resting
      // pointer and Release judges click and drop by this hit.
      RaycastTop(data_.position);
      Release();
      if (!self) return;
      EnterExit(nullptr);
      break;
    case PointerAction::Kind::Scroll: {
      GameObject* over = RaycastTop(data_.position);
      data_.scrollDelta = action.scrollDelta;
      ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, data_, &IScrollHandler::OnScroll);
      // Cleared so that later events do not carry an old scroll amount.
      data_.scrollDelta = Vector2(0.0f);
      break;
    }
  }
}

// Moves the hover from the old target's chain to the new one's. Going from button A to button B in
// the same panel, the panel is the common ancestor: A exits, B enters and the panel hears nothing.
// Going from a parent to its child, only the child enters.
void EventSystem::EnterExit(GameObject* newEnter) {
  Ptr<GameObject> target(newEnter);
  // Also taken when the old target has been destroyed: the surviving hovered objects exit, and the
  // whole new chain then enters from scratch.
  if (!target || !data_.pointerEnter) {
    // Copied and cleared first, because the exit handlers receive data_ and could alter the list
    // during the loop.
    auto hovered = data_.hovered;
    data_.hovered.clear();
    for (auto& h : hovered)
      if (GameObject* g = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(g, data_, &IPointerExitHandler::OnPointerExit);
    if (!target) {
      data_.pointerEnter.reset();
      return;
    }
  }
  if (data_.pointerEnter.get() == target.get()) return;

  // Objects above both the old and the new target stay entered.
  GameObject* common = nullptr;
  if (GameObject* old = data_.pointerEnter.get()) {
    for (Transform* a = old->transform(); a && !common; a = a->parent())
      for (Transform* b = target->transform(); b; b = b->parent())
        if (a == b) {
          common = a->gameObject();
          break;
        }
    for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
      GameObject* g = t->gameObject();
      std::erase_if(data_.hovered, [g](const Ptr<GameObject>& p) { return !p || p.get() == g; });
      ExecuteEvents::Execute<IPointerExitHandler>(g, data_, &IPointerExitHandler::OnPointerExit);
    }
  }
  if (!target) return;
  data_.pointerEnter = target;
  for (Transform* t = target->transform(); t && t->gameObject() != common; t = t->parent()) {
    GameObject* g = t->gameObject();
    data_.hovered.emplace_back(g);
    ExecuteEvents::Execute<IPointerEnterHandler>(g, data_, &IPointerEnterHandler::OnPointerEnter);
  }
}

void EventSystem::Press() {
  GameObject* over = data_.pointerCurrentRaycast.gameObject.get();
  data_.eligibleForClick = true;
  data_.delta = Vector2(0.0f);
  data_.dragging = false;
  data_.useDragThreshold = true;
  data_.pressPosition = data_.position;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;

  // Pressing something that cannot take the selection clears it (an input field loses focus).
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  // Pressing a different selectable object clears the selection too; the new object is not
  // selected here.
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data_, &IPointerDownHandler::OnPointerDown);
  // Lets an object that handles clicks but not downs become the pressed one, which Release needs
  // for its comparison.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  data_.pointerPress = Ptr<GameObject>(pressed);
  data_.rawPointerPress = Ptr<GameObject>(over);
  data_.pointerDrag = Ptr<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
  if (GameObject* drag = data_.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  if (!data_.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (6, 8) gives 100 and starts the drag. A handler can clear useDragThreshold
    // in OnInitializePotentialDrag to start on the first move.
    if (data_.useDragThreshold && SqrMagnitude(data_.pressPosition - data_.position) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, data_, &IBeginDragHandler::OnBeginDrag);
    data_.dragging = true;
  }
  // An object that is both pressed and dragged keeps its press, and its up then comes in Release.
  if (GameObject* pressed = data_.pointerPress.get(); pressed && pressed != data_.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
    data_.eligibleForClick = false;
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
  }
  // Read again because the handlers called above may have destroyed the object.
  if (GameObject* d = data_.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(d, data_, &IDragHandler::OnDrag);
}

// The order is up, then click or drop, then end of drag. The drag fields are cleared last, so drop
// and end-drag handlers can still read them.
void EventSystem::Release() {
  GameObject* over = data_.pointerCurrentRaycast.gameObject.get();
  if (GameObject* pressed = data_.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Read after the up handlers have run, since they may have destroyed the pressed object.
  GameObject* pressed = data_.pointerPress.get();
  if (pressed && pressed == clickHandler && data_.eligibleForClick) {
    data_.clickCount += 1;
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, data_, &IPointerClickHandler::OnPointerClick);
  } else if (data_.pointerDrag && data_.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data_, &IDropHandler::OnDrop);
  }
  data_.eligibleForClick = false;
  data_.pointerPress.reset();
  data_.rawPointerPress.reset();
  if (GameObject* drag = data_.pointerDrag.get(); drag && data_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, data_, &IEndDragHandler::OnEndDrag);
  data_.pointerDrag.reset();
  data_.dragging = false;
}

// ---- Pointer ----

namespace {
// Looked up on each call, so the reads follow whichever world is current.
InputManager& PointerInput() { return World::Current().System<InputManager>(); }
}  // namespace

void Pointer::MoveTo(const Vector2& position) { InputInjector().MoveMouse(position); }
void Pointer::Press(const Vector2& position) { InputInjector().MouseDown(position); }
void Pointer::Release() { InputInjector().ReleaseMouse(); }
void Pointer::Scroll(const Vector2& delta) { InputInjector().Scroll(delta); }
Vector2 Pointer::position() { return PointerInput().PrimaryPointerPosition(); }
bool Pointer::isPressed() { return PointerInput().PrimaryPointerHeld(); }
bool Pointer::wentDownThisFrame() { return PointerInput().PrimaryPointerDown(); }
bool Pointer::wentUpThisFrame() { return PointerInput().PrimaryPointerUp(); }

}  // namespace Engine::UI
