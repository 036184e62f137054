#pragma once
// Automatic layout. A rebuild of a layout root runs four passes over its subtree: the layout
// elements compute their horizontal sizes (children first), the controllers set widths (parents
// first), then the same for heights, so heights may depend on the widths just set (wrapped text).
//
// Sizes of an element come from its components that offer sizes (layout elements, layout groups,
// images, texts): along an axis the highest layout priority among those giving a value >= 0 wins,
// ties take the larger value. Preferred size is never below min size.
//
// Changes that affect layout (a child added, removed, activated or resized, a child's scale, a
// layout property) mark the outermost enclosing layout group for a rebuild at the next layout
// phase; ForceRebuildLayoutImmediate runs one at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  // -1 means "no value from this component".
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
// Controls its own rectangle (size fitters); runs before the group controllers of its object.
class ILayoutSelfController : public ILayoutController {};
// Controls its children's rectangles.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Per-object overrides of the layout sizes, and the switch that takes an object out of layout.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  bool ignoreLayout() const override { return ignoreLayout_; }
  float minWidth() const override { return minWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredWidth() const override { return preferredWidth_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }

  void SetIgnoreLayout(bool v);
  void SetMinWidth(float v) { Set(minWidth_, v); }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  void SetLayoutPriority(int v);

 private:
  void Set(float& field, float v);
  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f, minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
  int layoutPriority_ = 1;
};

// Base of the layout groups: padding, child alignment and the list of children it places (active
// children with a rectangle that are not ignoring layout, in sibling order).
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  int layoutPriority() const override { return 0; }

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  RectTransform* rectTransform() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void SetDirty();
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child along an axis from the top-left corner of this rectangle (anchors at the top
  // left), a child's size scaled by `scaleFactor` when child scale is honoured.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1.0f) const;
  void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.0f) const;
  template <class T>
  void SetProperty(T& field, const T& v) {
    if (field == v) return;
    field = v;
    SetDirty();
  }

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;

 private:
  Vector2 totalMin_{0.0f}, totalPreferred_{0.0f}, totalFlexible_{0.0f};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float v) { SetProperty(spacing_, v); }
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool v) { SetProperty(childForceExpandWidth_, v); }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool v) { SetProperty(childForceExpandHeight_, v); }
  bool childControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool v) { SetProperty(childControlWidth_, v); }
  bool childControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool v) { SetProperty(childControlHeight_, v); }
  // Whether a child's local scale counts in the space it takes.
  bool childScaleWidth() const { return childScaleWidth_; }
  void SetChildScaleWidth(bool v) { SetProperty(childScaleWidth_, v); }
  bool childScaleHeight() const { return childScaleHeight_; }
  void SetChildScaleHeight(bool v) { SetProperty(childScaleHeight_, v); }
  bool reverseArrangement() const { return reverseArrangement_; }
  void SetReverseArrangement(bool v) { SetProperty(reverseArrangement_, v); }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
  float spacing_ = 0.0f;
  bool childForceExpandWidth_ = true, childForceExpandHeight_ = true;
  bool childControlWidth_ = true, childControlHeight_ = true;
  bool childScaleWidth_ = false, childScaleHeight_ = false;
  bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Cells of one size in rows and columns.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class GridAxis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner v) { SetProperty(startCorner_, v); }
  GridAxis startAxis() const { return startAxis_; }
  void SetStartAxis(GridAxis v) { SetProperty(startAxis_, v); }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(const Vector2& v) { SetProperty(cellSize_, v); }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(const Vector2& v) { SetProperty(spacing_, v); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint v) { SetProperty(constraint_, v); }
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int v) { SetProperty(constraintCount_, v < 1 ? 1 : v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  Corner startCorner_ = Corner::UpperLeft;
  GridAxis startAxis_ = GridAxis::Horizontal;
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{0.0f, 0.0f};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rectangle to its content's min or preferred size.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode m);
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode m);
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
  void SetDirty();
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);
// Whether the object takes part in its parent's layout group.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

namespace LayoutRebuilder {
// Rebuilds the layout of `rect` and everything below it now.
void ForceRebuildLayoutImmediate(RectTransform* rect);
// Queues the outermost layout group enclosing `rect` (or `rect` itself when it controls layout)
// for the next layout phase. Ignored while a layout pass runs.
void MarkLayoutForRebuild(RectTransform* rect);
}  // namespace LayoutRebuilder

// Whether a component counts for layout now (enabled, on an active object).
bool IsLayoutActive(const Component& c);

}  // namespace Engine::UI
