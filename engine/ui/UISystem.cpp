/*
 * Turns the input module's primary pointer into actions for the event system, keeps the canvases
 * fitted and rebuilds dirty layout roots. In the input phase ReadPointer compares the polled
 * pointer with the stored one and passes each difference to Route, which updates the stored state
 * before forwarding it. In the layout phase the canvases are refitted first, then the queued roots
 * are rebuilt from the outermost inwards. Canvases and roots are held through Ptr and checked
 * again on use, since they can go away while listed.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void UISystem::OnInput() { ReadPointer(); }

void UISystem::ReadPointer() {
  auto* input = world().FindSystem<InputManager>();
  if (!input) return;
  bool held = input->PrimaryPointerHeld();
  Vector2 position = input->PrimaryPointerPosition();
  // Another pointer took over without a release in between (the mouse, then a finger).
  if (input->PrimaryPointerDown() && pointerPressed_) Route({PointerAction::Kind::Up, pointerPosition_, {}});
  // A press sends Down alone, with no Move before it: released at (10,10), then held at (50,20),
  // gives one Down at (50,20). After the takeover Up above, pointerPressed_ is already false, so
  // the new pointer's Down goes out in the same read.
  if (held && !pointerPressed_) {
    Route({PointerAction::Kind::Down, position, {}});
  } else {
    // Move must come before Up, because Route does not store the position of an Up. A drag
    // released at a new place sends both, and pointerPosition_ ends up there.
    if (position != pointerPosition_) Route({PointerAction::Kind::Move, position, {}});
    if (!held && pointerPressed_) Route({PointerAction::Kind::Up, position, {}});
  }
  Vector2 scroll = input->mouseScrollDelta();
  if (scroll != Vector2(0.0f)) Route({PointerAction::Kind::Scroll, pointerPosition_, scroll});
}

void UISystem::Route(const PointerAction& a) {
  int64_t frame = world().time().frameCount;
  switch (a.kind) {
    case PointerAction::Kind::Move:
      pointerPosition_ = a.position;
      break;
    case PointerAction::Kind::Down:
      pointerPosition_ = a.position;
      pointerPressed_ = true;
      pointerDownFrame_ = frame;
      break;
    case PointerAction::Kind::Up:
      pointerPressed_ = false;
      pointerUpFrame_ = frame;
      break;
    case PointerAction::Kind::Scroll:
      break;
  }
  // The stored state is kept even with no enabled event system, so one that is enabled later finds
  // the pointer's real position and pressed flag.
  if (EventSystem* es = eventSystem(); es && es->isActiveAndEnabled()) es->HandlePointer(a);
}

void UISystem::SetEventSystem(EventSystem* system) { eventSystem_ = Ptr<EventSystem>(system); }
EventSystem* UISystem::eventSystem() const { return eventSystem_.get(); }

void UISystem::ScreenChanged() { RefitCanvases(); }

void UISystem::RefitCanvases() {
  // Refit runs on a gathered copy, so a canvas registering or unregistering meanwhile cannot
  // invalidate the loop over canvases_.
  auto lease = canvasScratch_.Take();
  for (auto& p : canvases_)
    if (auto* c = p.get()) lease->push_back(c);
  for (Canvas* c : *lease) c->Refit();
}

void UISystem::Register(Canvas* canvas) {
  // The first canvas subscribes to screen changes; the flag keeps later ones from adding a second
  // handler.
  if (!screenSubscribed_) {
    // Both systems live as long as the world, which raises nothing while it tears them down.
    ScreenState::Of(world()).OnScreenChanged.Add([this] { ScreenChanged(); });
    screenSubscribed_ = true;
  }
  for (auto& p : canvases_)
    if (p.get() == canvas) return;
  canvases_.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  // Entries whose canvas is already gone are swept out along with the given one.
  std::erase_if(canvases_, [canvas](const Ptr<Canvas>& p) { return !p || p.get() == canvas; });
}

std::vector<Canvas*> UISystem::canvases() const {
  std::vector<Canvas*> out;
  out.reserve(canvases_.size());
  for (auto& p : canvases_)
    if (auto* c = p.get()) out.push_back(c);
  return out;
}

void UISystem::MarkForRebuild(RectTransform* layoutRoot) {
  // Marks made while a LayoutScope is alive are dropped, so the rectangles a rebuild changes do
  // not queue further rebuilds.
  if (!layoutRoot || performingLayout()) return;
  for (auto& p : dirty_)
    if (p.get() == layoutRoot) return;
  dirty_.emplace_back(layoutRoot);
}

void UISystem::OnLayout() { RunLayoutPass(); }

void UISystem::RunLayoutPass() {
  RefitCanvases();
  if (dirty_.empty()) return;
  // The queue is emptied before any rebuild, so a root marked from here on waits for the next pass
  // instead of altering this loop.
  auto roots = std::move(dirty_);
  dirty_.clear();
  // Outer roots first, so inner ones lay out inside settled parents.
  auto depth = [](RectTransform* r) {
    // Counts ancestors: a top-level rect gets 0, its child 1, its grandchild 2.
    int d = 0;
    for (Transform* t = r->parent(); t; t = t->parent()) ++d;
    return d;
  };
  std::vector<std::pair<int, Ptr<RectTransform>>> ordered;
  for (auto& p : roots)
    if (auto* r = p.get()) ordered.emplace_back(depth(r), p);
  // Roots of equal depth keep the order in which they were marked.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [d, p] : ordered) {
    RectTransform* r = p.get();
    // Checked again here because an earlier rebuild may have destroyed or deactivated this root.
    // An inactive root leaves the queue; activating it asks for a new rebuild through
    // OnActiveInHierarchyChanged.
    if (!r || !r->gameObject()->activeInHierarchy()) continue;
    LayoutRebuilder::ForceRebuildLayoutImmediate(r);
  }
}

void UISystem::OnActiveInHierarchyChanged(GameObject& object, bool /*active*/) {
  auto* rt = dynamic_cast<RectTransform*>(object.transform());
  if (!rt) return;
  LayoutRebuilder::MarkLayoutForRebuild(rt);
  // The parent is marked too, since its layout may depend on which children are active.
  if (auto* p = rt->parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void UISystem::OnComponentEnabledChanged(Component& component, bool /*enabled*/) {
  // The layout interfaces are separate from Component, so casts find out whether this one takes
  // part in layout; others cost no rebuild.
  bool layoutRelevant = dynamic_cast<ILayoutElement*>(&component) || dynamic_cast<ILayoutController*>(&component) ||
                        dynamic_cast<ILayoutIgnorer*>(&component);
  if (!layoutRelevant) return;
  auto* rt = dynamic_cast<RectTransform*>(component.transform());
  if (!rt) return;
  LayoutRebuilder::MarkLayoutForRebuild(rt);
  if (auto* p = rt->parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

}  // namespace Engine::UI
