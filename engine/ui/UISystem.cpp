#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void UISystem::OnInput() { FlushPointer(); }

void UISystem::FlushPointer() {
  // Actions queued by handlers while flushing run on the next flush.
  auto actions = std::move(pointerQueue_);
  pointerQueue_.clear();
  int64_t frame = world().time().frameCount;
  for (const PointerAction& a : actions) {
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
    if (EventSystem* es = eventSystem(); es && es->isActiveAndEnabled()) es->HandlePointer(a);
  }
}

void UISystem::SetEventSystem(EventSystem* system) { eventSystem_ = Ptr<EventSystem>(system); }
EventSystem* UISystem::eventSystem() const { return eventSystem_.get(); }

void UISystem::ScreenChanged() {
  for (Canvas* c : canvases()) c->Refit();
}

void UISystem::Register(Canvas* canvas) {
  for (auto& p : canvases_)
    if (p.get() == canvas) return;
  canvases_.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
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
  if (!layoutRoot || performingLayout()) return;
  for (auto& p : dirty_)
    if (p.get() == layoutRoot) return;
  dirty_.emplace_back(layoutRoot);
}

void UISystem::OnLayout() { RunLayoutPass(); }

void UISystem::RunLayoutPass() {
  for (Canvas* c : canvases()) c->Refit();
  if (dirty_.empty()) return;
  auto roots = std::move(dirty_);
  dirty_.clear();
  // Outer roots first, so inner ones lay out inside settled parents.
  auto depth = [](RectTransform* r) {
    int d = 0;
    for (Transform* t = r->parent(); t; t = t->parent()) ++d;
    return d;
  };
  std::vector<std::pair<int, Ptr<RectTransform>>> ordered;
  for (auto& p : roots)
    if (auto* r = p.get()) ordered.emplace_back(depth(r), p);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [d, p] : ordered) {
    RectTransform* r = p.get();
    if (!r || !r->gameObject()->activeInHierarchy()) continue;
    LayoutRebuilder::ForceRebuildLayoutImmediate(r);
  }
}

void UISystem::OnActiveInHierarchyChanged(GameObject& object, bool /*active*/) {
  auto* rt = dynamic_cast<RectTransform*>(object.transform());
  if (!rt) return;
  LayoutRebuilder::MarkLayoutForRebuild(rt);
  if (auto* p = rt->parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void UISystem::OnComponentEnabledChanged(Component& component, bool /*enabled*/) {
  bool layoutRelevant = dynamic_cast<ILayoutElement*>(&component) || dynamic_cast<ILayoutController*>(&component) ||
                        dynamic_cast<ILayoutIgnorer*>(&component);
  if (!layoutRelevant) return;
  auto* rt = dynamic_cast<RectTransform*>(component.transform());
  if (!rt) return;
  LayoutRebuilder::MarkLayoutForRebuild(rt);
  if (auto* p = rt->parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

}  // namespace Engine::UI

namespace Engine {

namespace {
UI::ScreenState& State() { return UI::UISystem::Current().screen; }
bool CoversScreen(const UI::ScreenState& s) {
  return s.safeArea == Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
ScreenOrientation Screen::orientation() { return State().orientation; }
Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetResolution(int width, int height) {
  auto& s = State();
  bool full = CoversScreen(s);
  s.width = width < 0 ? 0 : width;
  s.height = height < 0 ? 0 : height;
  if (full) s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
  UI::UISystem::Current().ScreenChanged();
}
void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
  UI::UISystem::Current().ScreenChanged();
}
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

}  // namespace Engine
