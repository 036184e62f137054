#pragma once
// Pointer events. The event system reads the pointer (touch-like: one primary pointer) in the
// frame's input phase, finds the top-most graphic under it and routes events to components that
// implement the handler interfaces:
// - raycast: graphics that are raycast targets, active and enabled, under a canvas with an enabled
//   GraphicRaycaster, not under a canvas group that stops raycasts, inside every mask above them;
//   ordered by canvas sorting order (highest first), then by drawing order (later siblings and
//   children draw over earlier ones). World-space canvases take no pointer input (no camera).
// - down goes to the nearest object at or above the hit that handles it (else the nearest click
//   handler becomes the pressed object); up goes to the pressed object; click follows when the
//   release lands on the same click handler and no drag started; a drag starts after the pointer
//   moves `pixelDragThreshold` pixels (the pressed object then gets its up at once and no click);
//   drop goes to the release target of a drag; enter and exit follow the hovered chain, and a
//   release exits everything (as a finger lifts).
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

class Graphic;

struct RaycastResult {
  Ptr<GameObject> gameObject;
  Ptr<Graphic> graphic;
  int sortingOrder = 0;
  int depth = 0;
  Vector2 screenPosition{0.0f};
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  Vector2 position{0.0f};
  Vector2 delta{0.0f};
  Vector2 pressPosition{0.0f};
  Vector2 scrollDelta{0.0f};
  Ptr<GameObject> pointerEnter;
  Ptr<GameObject> pointerPress;
  Ptr<GameObject> rawPointerPress;
  Ptr<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ptr<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
};

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData& e) = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData& e) = 0; };

namespace ExecuteEvents {

// The handlers of type H on an object: active, enabled components only.
template <class H>
std::vector<Ptr<H>> HandlersOn(GameObject* target) {
  std::vector<Ptr<H>> out;
  if (!target || !target->IsAlive() || !target->activeInHierarchy()) return out;
  for (auto& c : target->components()) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) out.emplace_back(h);
  }
  return out;
}

void ReportHandlerFailure(const char* what, const Object* context);

// Calls every handler on the target; true when there was one. A handler that throws is logged
// and the others still run.
template <class H, class D>
bool Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
  auto handlers = HandlersOn<H>(target);
  for (auto& h : handlers) {
    H* p = h.get();
    if (!p) continue;
    try {
      (p->*fn)(data);
    } catch (const std::exception& ex) {
      ReportHandlerFailure(ex.what(), target);
    } catch (...) {
      ReportHandlerFailure("unknown error", target);
    }
  }
  return !handlers.empty();
}

// The nearest object at or above `root` with a handler of type H.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

// Executes on the nearest handling object at or above `root`; returns it.
template <class H, class D>
GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
  GameObject* target = GetEventHandler<H>(root);
  if (!target) return nullptr;
  Ptr<GameObject> keep(target);
  Execute<H>(target, data, fn);
  return keep.get();
}

}  // namespace ExecuteEvents

class EventSystem : public Behaviour {
 public:
  // The enabled event system of the current world, or none.
  static EventSystem* current();

  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return selecting_; }

  // Every graphic under a screen point, top-most first.
  static std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition);
  // Whether the pointer is over a raycast target now.
  bool IsPointerOverGameObject() const;
  const PointerEventData& pointerData() const { return data_; }

  // Called by the user-interface system for each pointer step.
  void HandlePointer(const PointerAction& action);

  void OnEnable() override;
  void OnDisable() override;

 private:
  GameObject* RaycastTop(const Vector2& position);
  void EnterExit(GameObject* newEnter);
  void Press();
  void Drag();
  void Release();
  PointerEventData data_;
  Ptr<GameObject> selected_;
  bool selecting_ = false;
};

// The settable primary pointer (a finger or the mouse's left button). Actions queue up and reach
// the event system in the next frame's input phase, in order (or at once with Flush).
class Pointer {
 public:
  static void MoveTo(const Vector2& position);
  static void Press(const Vector2& position);
  static void Release();
  static void Scroll(const Vector2& delta);
  static void Flush();
  static Vector2 position();
  static bool isPressed();
  // Whether it went down (or up) during the current frame.
  static bool wentDownThisFrame();
  static bool wentUpThisFrame();
};

}  // namespace Engine::UI
