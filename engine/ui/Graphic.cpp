/*
 * Gives graphics their colour, hit test and preferred sizes. Hit testing and the canvas lookup
 * climb the parent chain on each call, so moving an object needs no cached state updated here.
 * Setters that affect size end in SetLayoutDirty, which asks for a layout rebuild; layout then
 * reads the preferred sizes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Starts at the graphic's own object and passes over disabled canvases.
Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    auto c = t->gameObject()->GetComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) return c.get();
  }
  return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha) {
  // Takes effect at once, whatever the duration. Without useAlpha the present transition alpha is
  // kept.
  transitionColor_ = useAlpha ? target : target.WithAlpha(transitionColor_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { transitionColor_.a = alpha; }

Color Graphic::visibleColor() const {
  Color c = color_ * transitionColor_;
  // Alphas multiply: 0.8 of its own, 0.5 from the transition and 0.5 inherited give 0.2.
  if (gameObject()) c.a *= CanvasGroup::InheritedAlpha(*gameObject());
  return c;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera)) return false;
  // Starts at the parent, so a mask does not clip the graphic on its own object.
  for (Transform* t = rt->parent(); t; t = t->parent()) {
    for (auto& m : t->gameObject()->GetComponents<RectMask2D>())
      if (m->isActiveAndEnabled() && !m->Contains(screenPoint, eventCamera)) return false;
  }
  return true;
}

void Graphic::SetLayoutDirty() {
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// ---- Image ----

void Image::SetSprite(std::shared_ptr<const Sprite> s) {
  if (sprite_ == s) return;
  sprite_ = std::move(s);
  SetLayoutDirty();
}
void Image::SetOverrideSprite(std::shared_ptr<const Sprite> s) {
  if (overrideSprite_ == s) return;
  overrideSprite_ = std::move(s);
  SetLayoutDirty();
}
void Image::SetType(Type t) {
  if (type_ == t) return;
  type_ = t;
  SetLayoutDirty();
}
void Image::SetPixelsPerUnitMultiplier(float v) {
  // The floor of 0.01 keeps the division in PreferredAlong away from zero.
  pixelsPerUnitMultiplier_ = Mathf::Max(0.01f, v);
  SetLayoutDirty();
}

float Image::pixelsPerUnit() const {
  float spritePpu = overrideSprite() ? overrideSprite()->pixelsPerUnit : 100.0f;
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  // Sprite pixels per canvas unit: a sprite at 200 under a reference of 100 gives 2, so 64 pixels
  // span 32 units.
  return reference > 0.0f ? spritePpu / reference : spritePpu / 100.0f;
}

float Image::PreferredAlong(int axis) const {
  const auto& s = overrideSprite();
  if (!s) return 0.0f;
  float ppu = pixelsPerUnit();
  if (ppu <= 0.0f) return 0.0f;
  // Sliced and tiled images can shrink to their borders, so only those count: borders of 8 and 8
  // at 2 pixels per unit and a multiplier of 1 prefer 8.
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    float borders = axis == 0 ? s->border.x + s->border.z : s->border.y + s->border.w;
    return borders / (ppu * pixelsPerUnitMultiplier_);
  }
  return (axis == 0 ? s->rect.width : s->rect.height) / ppu;
}
float Image::preferredWidth() const { return PreferredAlong(0); }
float Image::preferredHeight() const { return PreferredAlong(1); }

void Image::SetNativeSize() {
  const auto& s = overrideSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  float ppu = pixelsPerUnit();
  if (ppu <= 0.0f) return;
  Vector2 size(s->rect.width / ppu, s->rect.height / ppu);
  // With both anchors together the parent's size no longer contributes, so the size delta is the
  // full size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

// ---- RawImage ----

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
  if (texture_ == t) return;
  texture_ = std::move(t);
  SetLayoutDirty();
}
// Counts just the part shown: a texture 256 wide with a uv width of 0.5 prefers 128.
float RawImage::preferredWidth() const { return texture_ ? static_cast<float>(texture_->width()) * uvRect_.width : 0.0f; }
float RawImage::preferredHeight() const { return texture_ ? static_cast<float>(texture_->height()) * uvRect_.height : 0.0f; }
void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

// ---- RectMask2D ----

bool RectMask2D::Contains(const Vector2& screenPoint, const Camera* eventCamera) const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace Engine::UI
