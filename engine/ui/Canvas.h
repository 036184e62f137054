#pragma once
// Canvases: the roots of user-interface trees. A screen-space canvas at the root of the hierarchy
// is sized to the screen divided by its scale factor and placed so that its world coordinates are
// screen pixels (origin at the lower-left corner of the screen); a world-space canvas keeps the
// rectangle it is given and is reached by the pointer through its event camera. Nested canvases only
// add their own sorting order (with overrideSorting).
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {
class ScreenState;
}

namespace Engine::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const;
  void SetRenderMode(RenderMode mode);
  // Higher orders draw on top and receive the pointer first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  // The order that counts for this canvas: its own when it is a root or overrides sorting, the
  // enclosing canvas's otherwise.
  int effectiveSortingOrder() const;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // A root canvas's scale factor comes from its scaler when it has an enabled one.
  float scaleFactor() const;
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  RectTransform* rectTransform() const;

  // The camera a world-space canvas is seen through (a nested canvas uses its root's).
  Ptr<Camera> worldCamera() const;
  void SetWorldCamera(Ptr<Camera> camera) { worldCamera_ = std::move(camera); }
  // The camera whose rays bring the pointer to a world-space canvas: its world camera, else the
  // main camera; none for screen-space canvases.
  Camera* eventCamera() const;

  // Re-fits a root screen-space canvas to the screen (done on every screen change and layout
  // phase; cheap when nothing changed).
  void Refit();
  // Settles every pending layout now (as the frame's layout phase would).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  // The scale factor of a root canvas on that screen.
  float RootScaleFactor(const ScreenState& screen) const;
  float referencePixelsPerUnit_ = 100.0f;
  Ptr<Camera> worldCamera_;
};

// Chooses the scale factor of a root canvas from the screen.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height, in between a blend in log space.
  float matchWidthOrHeight = 0.0f;
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;
  float referencePixelsPerUnit = 100.0f;

  float ComputeScaleFactor(int screenWidth, int screenHeight, float dpi) const;
  float ComputeReferencePixelsPerUnit() const;
  float PhysicalUnitsPerInch() const;
  // Applies changed settings to the canvas at once.
  void Refresh();
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
};

// Fades and gates a subtree: the alphas multiply down the tree; interaction and raycast blocking
// are allowed only when every group up the tree allows them. A group with ignoreParentGroups stops
// the walk. Disabled groups count for nothing.
class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  static float InheritedAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Lets the pointer reach the graphics whose nearest canvas carries it.
class GraphicRaycaster : public Behaviour {
 public:
  // Graphics turned away from the screen (rotated more than 90 degrees) are skipped.
  bool ignoreReversedGraphics = true;
};

}  // namespace Engine::UI
