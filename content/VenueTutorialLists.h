#pragma once
// The tutorial lists of the business locations after the hot dog truck, one a venue, each saved
// under a key of its own: the list's object carries its TaskController, for the scene's awake and
// start queues after the objects it points at.
#include "engine/core/Core.h"

namespace Core::Businesses {
class SpendArea;
}
namespace Core::Interactable {
class Z1_TerrariumPlace;
}
namespace Core::Locations::PO_PostOffice {
class ColorParcelItemSpawner;
class OutputParcelStorage;
}  // namespace Core::Locations::PO_PostOffice
namespace Engine {
class Transform;
}

namespace Content {

inline constexpr const char* kPostOfficeTutorialSaveKey = "PO_Post_Office_Tutorial";
inline constexpr const char* kHospitalTutorialSaveKey = "HS_Hospital_Tutorial";
inline constexpr const char* kSalonTutorialSaveKey = "BS_Beauty_Salon_Tutorial";
inline constexpr const char* kCinemaTutorialSaveKey = "CN_Cinema_Tutorial";
inline constexpr const char* kZoo1TutorialSaveKey = "Z1_Zoo_Part_1_Tutorial";
inline constexpr const char* kZoo2TutorialSaveKey = "Z1_Zoo_Part_2_Tutorial";
inline constexpr const char* kFactoryTutorialSaveKey = "CF_Clothing_Factory_Tutorial";
inline constexpr const char* kRestaurantTutorialSaveKey = "RS_Restaurant_Tutorial";
inline constexpr const char* kJewelryTutorialSaveKey = "JS_JewerlyStore_Tutorial";

// What a venue's first steps point at: the area open from the start, the equipment it puts up (the
// camera flies there), the place of the first order, and the area the first one opens.
struct VenueTutorialParts {
  Core::Businesses::SpendArea& firstArea;
  Engine::Transform& builtEquipment;
  Engine::Transform& firstOrder;
  Core::Businesses::SpendArea& nextArea;
};

Engine::Ptr<Engine::GameObject> BuildHospitalTutorial(const VenueTutorialParts& parts);
Engine::Ptr<Engine::GameObject> BuildSalonTutorial(const VenueTutorialParts& parts);
Engine::Ptr<Engine::GameObject> BuildCinemaTutorial(const VenueTutorialParts& parts);
Engine::Ptr<Engine::GameObject> BuildFactoryTutorial(const VenueTutorialParts& parts);
Engine::Ptr<Engine::GameObject> BuildRestaurantTutorial(const VenueTutorialParts& parts);
Engine::Ptr<Engine::GameObject> BuildJewelryTutorial(const VenueTutorialParts& parts);

// The zoo's parts also settle what the first terrarium's visitors do after each of its chains.
struct ZooTutorialParts {
  VenueTutorialParts venue;
  Core::Interactable::Z1_TerrariumPlace& firstTerrarium;
};
Engine::Ptr<Engine::GameObject> BuildZoo1Tutorial(const ZooTutorialParts& parts);
Engine::Ptr<Engine::GameObject> BuildZoo2Tutorial(const ZooTutorialParts& parts);

// The post office waits on its trucks: the parcel truck at the dock once the hall stands, and the
// empty dispatch truck once the dispatch dock is paid.
struct PostOfficeTutorialParts {
  Core::Businesses::SpendArea& hall;
  Core::Locations::PO_PostOffice::ColorParcelItemSpawner& intake;
  Engine::Transform& intakeDock;
  Core::Businesses::SpendArea& dispatchArea;
  Core::Locations::PO_PostOffice::OutputParcelStorage& dispatch;
  Engine::Transform& dispatchLoading;
};
Engine::Ptr<Engine::GameObject> BuildPostOfficeTutorial(const PostOfficeTutorialParts& parts);

}  // namespace Content
