#pragma once
// Graphics: the visible parts of the tree (images, raw images, texts). Nothing is drawn; a graphic
// keeps what it would draw (colour, sprite, fill) and is what the pointer hits.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
class RectTransform;

// The rendering module's assets, shared by identity: two graphics use the same material when they
// hold the same one.
using Material = Rendering::Material;
using Texture = Rendering::Texture;
using Sprite = Rendering::Sprite;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

  // The tint a selectable's transition puts over the colour (white when none).
  Color transitionColor() const { return transitionColor_; }
  // Headless transitions take effect at once; the duration is accepted for the callers' sake.
  void CrossFadeColor(const Color& target, float duration = 0.0f, bool ignoreTimeScale = true, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration = 0.0f, bool ignoreTimeScale = true);
  float crossFadeAlpha() const { return transitionColor_.a; }
  // What would be drawn: colour x tint, alpha also x the canvas groups above.
  Color visibleColor() const;

  RectTransform* rectTransform() const;
  // The nearest active canvas at or above this object.
  Canvas* canvas() const;
  // Whether a screen point lands on this graphic's rectangle (masks above it included); under a
  // world-space canvas, through the event camera's ray.
  virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera = nullptr) const;

  // Tells the layout that this graphic's preferred size may have changed.
  void SetLayoutDirty();
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }

 private:
  Color color_ = Color::white();
  Color transitionColor_ = Color::white();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
};

// A sprite, optionally filled part-way (progress bars, radial timers).
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins per method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial
  // origins count the corners or edges from the bottom (0) clockwise.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s);
  // Shown instead of the sprite while set (sprite-swap transitions).
  const std::shared_ptr<const Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(std::shared_ptr<const Sprite> s);
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  // Clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v);
  // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

 private:
  float PreferredAlong(int axis) const;
  std::shared_ptr<const Sprite> sprite_, overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1.0f;
};

// A texture shown through a UV rectangle (scrolling backgrounds move the rectangle).
class RawImage : public Graphic, public ILayoutElement {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t);
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& r) { uvRect_ = r; }
  void SetNativeSize();

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

// Clips its subtree to its rectangle: the pointer only reaches the graphics below it inside it
// (scroll view viewports).
class RectMask2D : public Behaviour {
 public:
  bool Contains(const Vector2& screenPoint, const Camera* eventCamera = nullptr) const;
};

}  // namespace Engine::UI

namespace Engine::UI {
// A mask shaped by its own graphic; headless it clips like its rectangle.
class Mask : public RectMask2D {
 public:
  bool showMaskGraphic = true;
};
}  // namespace Engine::UI
