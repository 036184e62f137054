#pragma once
// The ambulance's stretcher: where the patient lies, and the bar shown while the patient waits to
// be taken.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Locations::HS_Hospital {

class HS_StretcherEmergancy : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<Engine::Transform> patientPoint;

  Core::UI::ProgressBar* ProgressBar() const { return progressBar.get(); }
  Engine::Transform* PatientPoint() const { return patientPoint.get(); }
};

}  // namespace Core::Locations::HS_Hospital
