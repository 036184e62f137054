#pragma once
// The tutorial screens and the guide line as authored: the overlay, the steps window, the
// drag-to-move hint, their providers, and the guide line's template.
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/Services/PathRenderer.h"

namespace Core::UI::Providers {
class TutorialUnmaskUIProvider;
}

namespace Content {

inline constexpr const char* kTutorialUnmaskUITemplate = "TutorialUnmaskUI";
inline constexpr const char* kStepsTutorialUITemplate = "StepsTutorialUI";
inline constexpr const char* kDragToMoveTutorialUITemplate = "DragToMoveTutorialUI";
inline constexpr const char* kBlackScreenUITemplate = "BlackScreenUI";
inline constexpr const char* kCityUITemplate = "CityUI";
inline constexpr const char* kDialogueBubbleUITemplate = "DialogueBubbleUI";
inline constexpr const char* kGuideLineTemplate = "GuideLine";
inline constexpr const char* kTutorialMarkerTemplate = "TutorialAreaMarker";

// For a location that shows the overlay: its provider's draw order and template.
void FillTutorialUnmaskUIProvider(Core::UI::Providers::TutorialUnmaskUIProvider& provider);
// The overlay's provider, filled as above, for the awake queue of every location whose tutorial
// lists may show the overlay; each location's awake pass makes it the live one.
Engine::Ptr<Engine::DataAsset> TutorialUnmaskUIProviderAsset();
// The pooled effect the hand-made tutorials put at the next place.
Engine::Template TutorialMarkerTemplate();
// The run's guide line, for the main service queue.
Infrastructure::Services::PathRenderer& PathRendererAsset();
// The providers of the drag hint and of the steps window, for the Boot scene's awake queue; the
// steps window's provider also waits its turn in the popup chain.
Engine::Ptr<Engine::DataAsset> TutorialUIProviderAsset();
Engine::Ptr<Engine::DataAsset> StepsTutorialUIProviderAsset();

}  // namespace Content
