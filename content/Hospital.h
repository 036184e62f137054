#pragma once
// The hospital: its location scene, its spend areas, its item kinds and the pick-up watch that
// opens the ambulance's stretcher to the player.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Core::Locations::HS_Hospital {
class AmbulanceTrackSpawner;
}

namespace Content {

inline constexpr const char* kHospitalScene = "HS_Hospital";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kHospitalCityEntrance = "HS_CityEntrance";

// The hospital's spend areas: the emergency room (open from the start: a bed, the pill press and
// the ambulance's arrival), the ward (a second bed and the mixer), then the laboratory (a bed and
// the analyser) and the X-ray room, both after the ward.
inline constexpr const char* kHospitalAreaEmergency = "HS_SA_Emergency";
inline constexpr const char* kHospitalAreaWard = "HS_SA_Ward";
inline constexpr const char* kHospitalAreaLab = "HS_SA_Lab";
inline constexpr const char* kHospitalAreaXRay = "HS_SA_XRay";
const std::vector<std::string>& HospitalAreaIds();

// Money piles of the hospital hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kHospitalPileLimit = 3000;
// What the city's hospital building costs.
inline constexpr uint64_t kHospitalBuildingPrice = 2500;
// What a treatment pays: a bed's medicine, and the X-ray.
inline constexpr uint64_t kHospitalTreatmentIncome = 60;
inline constexpr uint64_t kHospitalXRayIncome = 90;

// Registers the hospital's scene, its item templates, its patient and its vehicles.
void RegisterHospital();
// The hospital's row of the location table.
Infrastructure::Services::LocationData HospitalLocationData();
// The definition of one of the hospital's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& HospitalAreaData(const std::string& id);
// Lists the hospital's areas in the catalogue of spend areas.
void AddHospitalSpendAreas(Core::Businesses::AllSpendAreaData& areas);
// The data of one of the hospital's item kinds (supplies, medicines and results).
ItemData& HospitalItemData(ItemType kind);

// Shows the ambulance's pick-up area while a patient lies on a stretcher that has rolled out:
// the entrance hides it once the patient is taken and never shows it again itself.
class HospitalPickUpWatch : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::Locations::HS_Hospital::AmbulanceTrackSpawner> entrance;

  void Update() override;
};

}  // namespace Content
