/*
 * Works out sizes and positions for a tree of rectangles, one axis at a time. For each axis a
 * calculation pass runs from the leaves up, so parents can total what their children ask for; a
 * control pass then runs from the root down, so children are laid out inside a settled parent.
 * Groups gather their children in the horizontal calculation and reuse that list and the stored
 * totals in later passes. Property changes only mark a rectangle, and the topmost group in the
 * unbroken chain above it becomes the root to rebuild.
 */
#include "engine/ui/Layout.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

// IsAlive is asked first, so a component that is no longer alive is not asked for its enabled
// state.
bool IsLayoutActive(const Component& c) { return c.IsAlive() && c.isActiveAndEnabled(); }

namespace {

// Null when the object's transform is not a RectTransform, so callers test the result before they
// mark or fit anything.
RectTransform* RectOf(const Component& c) { return dynamic_cast<RectTransform*>(c.transform()); }

// Rebuilds share one stamp: within it each object's layout components are gathered once.
uint64_t g_rebuildStamp = 0;
int g_rebuildDepth = 0;

// Only the outermost scope takes a new stamp. A nested rebuild keeps the current one, so
// ComponentsOf goes on using the lists already gathered instead of scanning those objects again.
struct RebuildScope {
  RebuildScope() {
    if (g_rebuildDepth++ == 0) ++g_rebuildStamp;
  }
  ~RebuildScope() { --g_rebuildDepth; }
  RebuildScope(const RebuildScope&) = delete;
  RebuildScope& operator=(const RebuildScope&) = delete;
};

// Returns a reference into the rectangle's own cache, which a later call may refill in place, so
// copy a list before running code that could lead back here. Outside a rebuild each call gathers
// afresh.
const LayoutComponentCache& ComponentsOf(const RectTransform& rect) {
  LayoutComponentCache& cache = rect.layoutCache();
  if (g_rebuildDepth > 0 && cache.stamp == g_rebuildStamp) return cache;
  cache.elements.clear();
  cache.selfControllers.clear();
  cache.controllers.clear();
  cache.hasGroup = false;
  cache.ignoresLayout = false;
  // Zero matches no running rebuild, because the first one already takes stamp 1. Lists gathered
  // outside a rebuild are therefore not mistaken for current ones.
  cache.stamp = g_rebuildDepth > 0 ? g_rebuildStamp : 0;
  GameObject* go = rect.gameObject();
  // The lists were cleared above, so an inactive object reports only default sizes and controls
  // nothing.
  if (!go || !go->activeInHierarchy()) return cache;
  for (auto& c : go->components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    Component* comp = c.get();
    if (auto* e = dynamic_cast<ILayoutElement*>(comp)) cache.elements.push_back(e);
    if (auto* ctl = dynamic_cast<ILayoutController*>(comp)) {
      if (dynamic_cast<ILayoutSelfController*>(ctl)) {
        cache.selfControllers.push_back(ctl);
      } else {
        cache.controllers.push_back(ctl);
      }
      if (dynamic_cast<ILayoutGroup*>(ctl)) cache.hasGroup = true;
    }
    if (auto* ig = dynamic_cast<ILayoutIgnorer*>(comp); ig && ig->ignoreLayout()) cache.ignoresLayout = true;
  }
  return cache;
}

bool HasActiveGroup(const RectTransform* rect) { return rect && ComponentsOf(*rect).hasGroup; }
bool HasActiveController(const RectTransform* rect) {
  if (!rect) return false;
  const auto& c = ComponentsOf(*rect);
  return !c.controllers.empty() || !c.selfControllers.empty();
}

// The highest layoutPriority with a non-negative value wins, and equal priorities take the larger
// value. With 80 at priority 0 and 50 at priority 1 the result is 50. If the priority 1 element
// returns -1 instead, it is skipped without raising bestPriority and 80 stands. The order of the
// elements does not matter.
template <class F>
float GetLayoutProperty(const RectTransform& rect, F&& property, float defaultValue) {
  float result = defaultValue;
  int bestPriority = INT_MIN;
  for (ILayoutElement* e : ComponentsOf(rect).elements) {
    int priority = e->layoutPriority();
    if (priority < bestPriority) continue;
    float value = property(*e);
    if (value < 0.0f) continue;
    if (priority > bestPriority) {
      result = value;
      bestPriority = priority;
    } else if (value > result) {
      result = value;
    }
  }
  return result;
}

// Children are calculated before their parent, because a group's totals are built from the sizes
// its children report.
void CalcPass(RectTransform* rect, int axis) {
  if (!rect->gameObject()->activeInHierarchy()) return;
  auto kids = rect->children();
  for (Transform* child : kids)
    if (auto* rt = dynamic_cast<RectTransform*>(child)) CalcPass(rt, axis);
  // A copy of the list, so the calls below do not iterate over the cache itself.
  auto elements = ComponentsOf(*rect).elements;
  for (ILayoutElement* e : elements) {
    if (axis == 0) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  }
}

// The reverse order of CalcPass: a parent's controllers may resize its children, so they must run
// before the children arrange their own content.
void ControlPass(RectTransform* rect, int axis) {
  if (!rect->IsAlive() || !rect->gameObject()->activeInHierarchy()) return;
  // Self controllers first, so groups lay out into the size their object ends up with.
  const auto& cache = ComponentsOf(*rect);
  auto ordered = cache.selfControllers;
  ordered.insert(ordered.end(), cache.controllers.begin(), cache.controllers.end());
  for (ILayoutController* c : ordered) {
    if (axis == 0) {
      c->SetLayoutHorizontal();
    } else {
      c->SetLayoutVertical();
    }
  }
  auto kids = rect->children();
  for (Transform* child : kids)
    if (auto* rt = dynamic_cast<RectTransform*>(child)) ControlPass(rt, axis);
}

}  // namespace

// ---- LayoutUtility ----

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
float GetPreferredSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}
float GetMinWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}
float GetPreferredWidth(const RectTransform& rect) {
  // The minimum is a floor for the same element's preferred width: min 30 with preferred -1 counts
  // as 30 instead of being skipped as unset.
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return Mathf::Max(e.minWidth(), e.preferredWidth()); }, 0.0f);
}
float GetFlexibleWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}
float GetMinHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}
float GetPreferredHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return Mathf::Max(e.minHeight(), e.preferredHeight()); }, 0.0f);
}
float GetFlexibleHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}
bool IgnoresLayout(const RectTransform& rect) {
  if (!rect.gameObject()) return true;
  return ComponentsOf(rect).ignoresLayout;
}
}  // namespace LayoutUtility

// ---- LayoutRebuilder ----

namespace LayoutRebuilder {

// The horizontal axis is finished before the vertical one starts, because heights can depend on
// final widths: a flexible grid counts its columns from rect().width. The handle is tested between
// passes so that rect is not used again if the layout calls led to its destruction.
void ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->IsAlive() || !rect->gameObject()) return;
  UISystem& ui = UISystem::Of(rect->gameObject()->world());
  UISystem::LayoutScope scope(ui);
  RebuildScope stamp;
  Ptr<RectTransform> keep(rect);
  CalcPass(rect, 0);
  if (keep) ControlPass(rect, 0);
  if (keep) CalcPass(rect, 1);
  if (keep) ControlPass(rect, 1);
}

// Climbs while each parent has an active group and stops at the first one without. A label in a
// row inside a column marks the column, but a group beyond a plain parent is not reached. While
// layout is being performed the call returns early, so the placements made by the passes queue no
// further rebuild.
void MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->IsAlive() || !rect->gameObject()) return;
  World& world = rect->gameObject()->world();
  UISystem* ui = world.FindSystem<UISystem>();
  if (ui && ui->performingLayout()) return;
  RectTransform* root = rect;
  for (RectTransform* p = rect->parentRectTransform(); p && HasActiveGroup(p); p = p->parentRectTransform()) root = p;
  // With no group above and no controller on this object, nothing at this level would arrange the
  // rectangle, so no rebuild is queued.
  if (root == rect && !HasActiveController(rect)) return;
  (ui ? *ui : UISystem::Of(world)).MarkForRebuild(root);
}

}  // namespace LayoutRebuilder

// ---- LayoutElement ----

void LayoutElement::Set(float& field, float v) {
  // An unchanged value returns before marking, so setting the same number every frame queues no
  // rebuild.
  if (field == v) return;
  field = v;
  if (auto* rt = RectOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void LayoutElement::SetIgnoreLayout(bool v) {
  if (ignoreLayout_ == v) return;
  ignoreLayout_ = v;
  if (auto* rt = RectOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void LayoutElement::SetLayoutPriority(int v) {
  if (layoutPriority_ == v) return;
  layoutPriority_ = v;
  if (auto* rt = RectOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// ---- LayoutGroup ----

RectTransform* LayoutGroup::rectTransform() const { return RectOf(*this); }

void LayoutGroup::SetPadding(const RectOffset& p) { SetProperty(padding_, p); }
void LayoutGroup::SetChildAlignment(TextAnchor a) { SetProperty(childAlignment_, a); }

void LayoutGroup::SetDirty() {
  if (!IsLayoutActive(*this)) return;
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void LayoutGroup::OnEnable() { SetDirty(); }
// Marks directly rather than through SetDirty, whose IsLayoutActive check would drop the request
// once this component no longer counts as active.
void LayoutGroup::OnDisable() {
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Fills rectChildren_, which the vertical calculation and both control passes read without
// gathering again. It must therefore run first in a rebuild, and derived groups call it before
// they total anything. Inactive children and those that ignore layout are left out and take up no
// space.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  auto* rt = rectTransform();
  if (!rt) return;
  for (Transform* child : rt->children()) {
    auto* crt = dynamic_cast<RectTransform*>(child);
    if (!crt || !crt->gameObject()->activeInHierarchy()) continue;
    if (LayoutUtility::IgnoresLayout(*crt)) continue;
    rectChildren_.push_back(crt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

// Reads the anchor as a cell in a table of three columns, numbered row by row from the top left,
// and returns 0, 0.5 or 1. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the left or top edge to the content. With width 200, padding 10 on both sides and
// content 100 wide, the surplus is 80, and centred content starts at 10 + 40 = 50. Content that is
// too large makes the surplus negative, so centred or far-aligned content starts before the
// padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  auto* rt = rectTransform();
  float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Takes pos as a distance from the parent's left or top edge and pins the child to the top left
// corner, where sizeDelta is the size itself. The vertical value is negated because y grows
// upwards: pos 20, size 50, pivot.y 0.5 and scale 1 give -20 - 25 = -45. The other axis keeps its
// anchored position and size.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) const {
  if (!child) return;
  Vector2 anchored = child->anchoredPosition();
  Vector2 sizeDelta = child->sizeDelta();
  Vector2 pivot = child->pivot();
  sizeDelta[axis] = size;
  anchored[axis] = axis == 0 ? pos + size * pivot.x * scaleFactor : -pos - size * (1.0f - pivot.y) * scaleFactor;
  child->SetPlacement(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), anchored, sizeDelta);
}

// Moves the child without resizing it, for groups that do not control the size on this axis.
void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) const {
  if (!child) return;
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis], scaleFactor);
}

// ---- Horizontal / vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  // An uncontrolled child counts with the size it has now, as both minimum and preferred, so it
  // can neither shrink nor grow.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(*child, axis);
    preferred = LayoutUtility::GetPreferredSize(*child, axis);
    flexible = LayoutUtility::GetFlexibleSize(*child, axis);
  }
  // Gives each child at least one share of the surplus. For an uncontrolled child this widens its
  // cell, not the child.
  if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
  // True when the axis runs across the stacking direction: width in a column, height in a row.
  // Sizes are then combined by maximum, otherwise they are added up.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? child->localScale()[axis] : 1.0f;
    min *= scale;
    preferred *= scale;
    flexible *= scale;
    if (alongOtherAxis) {
      totalMin = Mathf::Max(min + padding, totalMin);
      totalPreferred = Mathf::Max(preferred + padding, totalPreferred);
      totalFlexible = Mathf::Max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after each child, so the last one is taken off. A row with padding 20,
  // spacing 10 and children of 100 and 50 gives 20 + 110 + 60 - 10 = 180. An empty group has added
  // no gap and stays at its padding.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = Mathf::Max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  auto* rt = rectTransform();
  if (!rt) return;
  float size = axis == 0 ? rt->rect().width : rt->rect().height;
  bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float alignment = GetAlignmentOnAxis(axis);
  float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  bool alongOtherAxis = isVertical != (axis == 1);
  size_t n = rectChildren_.size();

  if (alongOtherAxis) {
    float inner = size - padding;
    for (RectTransform* child : rectChildren_) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scale = useScale ? child->localScale()[axis] : 1.0f;
      // Across the stacking direction each child is sized alone. With size 200 and padding 20,
      // inner is 180: a child with min 50 and preferred 100 gets 100, or 180 if it is flexible. A
      // minimum above inner still wins, so the child overflows.
      float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // Aligns an uncontrolled child inside its cell: a cell of 180 and a child of 100 with
        // centre alignment give an offset of 40.
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float flexibleMultiplier = 0.0f;
  // Space beyond the preferred total goes one of two ways: with no flexible child the whole block
  // is shifted by the alignment, otherwise the flexible children absorb it.
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      // Padding is taken out of the total because GetStartOffset adds it back.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // Surplus per unit of flexibility: 120 left over with flexible sizes 1 and 2 gives 40 per
      // unit, so the children grow by 40 and 80.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0.0f;
  // How far the children sit between minimum and preferred. Size 150 with totals 100 and 200 gives
  // 0.5, so a child with min 20 and preferred 60 becomes 40. Below the minimum total the factor
  // stays 0 and the children overflow. Equal totals are left out to avoid dividing by zero.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

  for (size_t k = 0; k < n; ++k) {
    // Reversal changes only which child is taken next; positions still advance from the left or
    // top. With three children the first step takes index 2.
    RectTransform* child = rectChildren_[reverseArrangement_ ? n - 1 - k : k];
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? child->localScale()[axis] : 1.0f;
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    // Advances by the scaled size, matching the totals, which were also built from scaled sizes.
    pos += childSize * scale + spacing_;
  }
}

// The base call comes first, because CalcAlongAxis totals the list that it gathers.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Passing true for isVertical makes the width the cross axis here, so the widest child sets the
// total and heights are added up.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- Grid ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren_.size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows need 3. The small subtraction keeps an
    // exact division such as 6 / 3 from being rounded up to 3 by floating-point error.
    minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
  } else {
    minColumns = 1;
    // Aims for a roughly square block: 10 children prefer 4 columns, while the minimum stays at
    // one.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  float pad = static_cast<float>(padding_.horizontal());
  // One gap fewer than there are columns: padding 20, cells of 100, spacing 10 and 3 columns give
  // 20 + 330 - 10 = 340. The flexible size of -1 stands for unset, a value that GetLayoutProperty
  // passes over.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren_.size());
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    auto* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.0f;
    // Uses the width set by the horizontal control pass, so it relies on that pass having run. One
    // gap is added because the last cell needs none after it: width 350, padding 20, cells of 100
    // and spacing 10 give 340 / 110, so 3 columns, and 7 children then need 3 rows. At least one
    // column is assumed even when none fits.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                             (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
  }
  float minSpace = static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  auto* rt = rectTransform();
  if (!rt) return;
  int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // Sizes first; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : rectChildren_)
      child->SetPlacement(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), child->anchoredPosition(), cellSize_);
    return;
  }
  float width = rt->rect().width, height = rt->rect().height;
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    auto fit = [](float space, float pad, float cell, float gap) {
      // Cells that take up no room have no limit on how many fit, and returning here also avoids a
      // division by zero.
      if (cell + gap <= 0.0f) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    cellCountX = fit(width, static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
    cellCountY = fit(height, static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
  }
  // The remainder picks the left or right side and the quotient the top or bottom, so value 1 is
  // the top right corner and value 2 the bottom left.
  int cornerX = static_cast<int>(startCorner_) % 2;
  int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  auto clampi = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
  int safeCount = std::max(count, 1);
  if (startAxis_ == GridAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts the columns really used, so the block is aligned by its filled part: if 5 columns fit
    // but there are only 3 children, actualX is 3. The vertical start axis does the same with
    // rows.
    actualX = clampi(cellCountX, 1, safeCount);
    actualY = clampi(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = clampi(cellCountY, 1, safeCount);
    actualX = clampi(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
  }
  Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                   static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
  // Padding is not part of required, because GetStartOffset adds it.
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int posX, posY;
    // The start axis decides which index runs fastest. With 3 cells per main axis, child 5 goes to
    // column 2, row 1 when filling rows, and to column 1, row 2 when filling columns.
    if (startAxis_ == GridAxis::Horizontal) {
      posX = i % cellsPerMainAxis;
      posY = i / cellsPerMainAxis;
    } else {
      posX = i / cellsPerMainAxis;
      posY = i % cellsPerMainAxis;
    }
    // Mirrors the index within the used columns, so with 3 of them column 0 becomes 2 and filling
    // starts from the right.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    RectTransform* child = rectChildren_[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(posX), cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(posY), cellSize_.y);
  }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::SetDirty() {
  if (!IsLayoutActive(*this)) return;
  if (auto* rt = RectOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (horizontalFit_ == m) return;
  horizontalFit_ = m;
  SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (verticalFit_ == m) return;
  verticalFit_ = m;
  SetDirty();
}
void ContentSizeFitter::OnEnable() { SetDirty(); }
// Skips the active check in SetDirty for the same reason as LayoutGroup::OnDisable.
void ContentSizeFitter::OnDisable() {
  if (auto* rt = RectOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Sizes the object from its own layout elements, so it needs the calculation pass for this axis to
// have run. An unconstrained axis keeps its size.
void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  auto* rt = RectOf(*this);
  if (!rt) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine::UI
