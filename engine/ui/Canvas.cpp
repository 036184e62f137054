/*
 * Resolves canvas settings through the hierarchy, fits root screen-space canvases to the screen,
 * computes scaler factors and combines the groups that fade or gate a subtree. Nested canvases
 * find the topmost enabled canvas by walking their parents on each call; the result is not cached.
 * The mode and scale setters, Awake and OnEnable lead to Refit, which prefers an enabled scaler on
 * the same object to the canvas's own factor.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

RenderMode Canvas::renderMode() const {
  if (!isRootCanvas()) return rootCanvas()->renderMode_;
  return renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  Refit();
}

Ptr<Camera> Canvas::worldCamera() const {
  if (!isRootCanvas()) return rootCanvas()->worldCamera_;
  return worldCamera_;
}

Camera* Canvas::eventCamera() const {
  if (renderMode() != RenderMode::WorldSpace) return nullptr;
  if (Camera* own = worldCamera().get()) return own;
  return Camera::main().get();
}

// Only enabled canvases above count, so disabling a parent canvas can turn a nested one into a
// root. This canvas's own enabled state plays no part.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    auto c = t->gameObject()->GetComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) return false;
  }
  return true;
}

// Keeps climbing after a match so that the topmost enabled canvas wins. With none above, the
// result is this canvas, so it is never null.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    auto c = t->gameObject()->GetComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) root = c.get();
  }
  return const_cast<Canvas*>(root);
}

// Asks the nearest enabled canvas above, which applies the same rule in turn: a plain canvas
// inside an overriding one of order 5 yields 5, whatever the root's order.
int Canvas::effectiveSortingOrder() const {
  if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    auto c = t->gameObject()->GetComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) return c->effectiveSortingOrder();
  }
  return sortingOrder_;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return rootCanvas()->scaleFactor();
  return RootScaleFactor(ScreenState::Of(gameObject()->world()));
}

float Canvas::RootScaleFactor(const ScreenState& s) const {
  auto scaler = gameObject()->GetComponent<CanvasScaler>();
  if (scaler && scaler->isActiveAndEnabled()) return scaler->ComputeScaleFactor(s.width, s.height, s.dpi);
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float f) {
  // Keeps the stored factor above zero, since Refit divides the screen size by it. NaN also fails
  // the test and becomes 0.0001.
  scaleFactor_ = f > 0.0f ? f : 0.0001f;
  Refit();
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas* root = rootCanvas();
  auto scaler = root->gameObject()->GetComponent<CanvasScaler>();
  if (scaler && scaler->isActiveAndEnabled()) return scaler->ComputeReferencePixelsPerUnit();
  return root->referencePixelsPerUnit_;
}

// With a 1920x1080 screen and a scale of 2, the rectangle becomes 960x540, scaled by 2 and centred
// at (960, 540), so its lower-left corner lands on (0, 0). Each property is written only when it
// differs.
void Canvas::Refit() {
  if (!IsAlive() || !gameObject()) return;
  if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const ScreenState& s = ScreenState::Of(gameObject()->world());
  float scale = RootScaleFactor(s);
  // A scaler's result does not pass through the clamp in SetScaleFactor, so zero, negative and NaN
  // values are caught here before the division.
  if (!(scale > 0.0f)) scale = 0.0001f;
  Vector2 size(static_cast<float>(s.width) / scale, static_cast<float>(s.height) / scale);
  Vector3 scale3(scale, scale, 1.0f);
  Vector3 center(static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.5f, 0.0f);
  if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
  if (rt->localRotation() != Quaternion(1.0f, 0.0f, 0.0f, 0.0f)) rt->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  if (rt->localScale() != scale3) rt->SetLocalScale(scale3);
  if (rt->rect().size() != size) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  if (rt->rect().size() != size) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
  // Placed last, once pivot and size are settled. The tolerance keeps tiny rounding differences
  // from causing another write.
  if (Distance(rt->position(), center) > 1e-4f) rt->SetPosition(center);
}

void Canvas::ForceUpdateCanvases() {
  if (World* w = World::CurrentOrNull()) UISystem::Of(*w).RunLayoutPass();
}

void Canvas::Awake() { Refit(); }
void Canvas::OnEnable() {
  UISystem::Of(gameObject()->world()).Register(this);
  Refit();
}
void Canvas::OnDisable() {
  if (auto* ui = gameObject()->world().FindSystem<UISystem>()) ui->Unregister(this);
}
void Canvas::OnDestroy() {
  if (auto* ui = gameObject()->world().FindSystem<UISystem>()) ui->Unregister(this);
}

// ---- CanvasScaler ----

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0) return 1.0f;
      float rx = static_cast<float>(screenWidth) / referenceResolution.x;
      float ry = static_cast<float>(screenHeight) / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
          return Mathf::Min(rx, ry);
        case ScreenMatchMode::Shrink:
          return Mathf::Max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
          // Blending in log space keeps a half-way match symmetric between doubling and halving.
          float logW = std::log2(rx), logH = std::log2(ry);
          float t = Mathf::Clamp01(matchWidthOrHeight);
          // For a 1600x300 screen and an 800x600 reference the ratios are 2 and 0.5, with logs 1
          // and -1; t = 0.5 gives 2^0 = 1, where a plain average would give 1.25.
          return std::pow(2.0f, logW + (logH - logW) * t);
        }
      }
    }
    case ScaleMode::ConstantPhysicalSize: {
      // A dpi of zero or less falls back to the configured value. At 144 dpi with points the
      // result is 144 / 72 = 2 pixels per unit.
      float current = dpi > 0.0f ? dpi : fallbackScreenDPI;
      return current / PhysicalUnitsPerInch();
    }
  }
  return 1.0f;
}

float CanvasScaler::PhysicalUnitsPerInch() const {
  switch (physicalUnit) {
    case Unit::Centimeters: return 2.54f;
    case Unit::Millimeters: return 25.4f;
    case Unit::Inches: return 1.0f;
    case Unit::Points: return 72.0f;
    case Unit::Picas: return 6.0f;
  }
  return 72.0f;
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const {
  if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0.0f)
    return referencePixelsPerUnit * PhysicalUnitsPerInch() / defaultSpriteDPI;
  return referencePixelsPerUnit;
}

void CanvasScaler::Refresh() {
  if (!gameObject()) return;
  if (auto c = GetComponent<Canvas>()) c->Refit();
}

// ---- CanvasGroup ----

namespace {
// Visits enabled groups from the object itself upward; f returns false to end the walk early.
template <class F>
void WalkGroups(const GameObject& object, F&& f) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto& g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!f(*g)) return;
      // Only sets a flag, so the remaining groups on this same object are still visited before the
      // walk ends.
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject& object) {
  float a = 1.0f;
  WalkGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    if (!g.interactable()) ok = false;
    return ok;
  });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts()) ok = false;
    return ok;
  });
  return ok;
}

}  // namespace Engine::UI
