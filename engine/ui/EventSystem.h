#pragma once
// Pointer events. The event system reads the input module's primary pointer (the first touch, else
// the mouse's left button) in the frame's input phase, finds the top-most graphic under it and
// routes events to components that implement the handler interfaces:
// - raycast: graphics that are raycast targets, active and enabled, under a canvas with an enabled
//   GraphicRaycaster, not under a canvas group that stops raycasts, inside every mask above them.
//   Screen-space canvases are hit where the screen point lies on them; a world-space canvas is hit
//   by the ray through the screen point from its event camera (its world camera, else the main
//   camera; without either it takes no pointer input). Screen-space hits come before world-space
//   ones (they draw over the cameras' pictures); world-space hits go by their camera's depth
//   (highest first). Then by canvas sorting order (highest first), for world space the nearer
//   canvas, then drawing order (later siblings and children draw over earlier ones).
// - down goes to the nearest object at or above the hit that handles it (else the nearest click
//   handler becomes the pressed object); up goes to the pressed object; click follows when the
//   release lands on the same click handler and no drag started; a drag starts after the pointer
//   moves `pixelDragThreshold` pixels (the pressed object then gets its up at once and no click);
//   drop goes to the release target of a drag; enter and exit follow the hovered chain, and a
//   release exits everything (as a finger lifts).
#include <exception>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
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
  // World space only: the camera whose ray hit, where the ray met the graphic, and how far along
  // the ray the hit canvas's plane lies.
  Ptr<Camera> eventCamera;
  Vector3 worldPosition{0.0f};
  float distance = 0.0f;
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
  // The cameras of the current and the press raycasts (none for screen-space canvases): what
  // RectTransformUtility needs to map the pointer into a world-space rectangle.
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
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

// The primary pointer in short: the writes drive the mouse through an InputInjector (so they reach
// Input's mouse state as well), the reads give the input module's primary pointer this frame.
// Like every injected input, a write takes effect in the next frame's input phase; moves within one
// frame come out as one move.
class Pointer {
 public:
  static void MoveTo(const Vector2& position);
  static void Press(const Vector2& position);
  // Releases where the pointer is after the writes so far.
  static void Release();
  static void Scroll(const Vector2& delta);
  static Vector2 position();
  static bool isPressed();
  // Whether it went down (or up) during the current frame.
  static bool wentDownThisFrame();
  static bool wentUpThisFrame();
};

}  // namespace Engine::UI
