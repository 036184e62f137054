/*
 * Reads the hero from the save data on enable and swaps shared meshes, leaving the model as it is
 * when the global data service is absent.
 */
#include "game/Core/UI/CharacterSelection/CharacterMeshChanger.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

void CharacterMeshChanger::OnEnable() {
  using ::Infrastructure::Services::GlobalData;
  using ::Infrastructure::Services::Service;
  if (!Service::Has<GlobalData>()) return;
  const PersonType hero = Service::Get<GlobalData>()->saveData->selectedPerson.value();
  // Any other value keeps the present meshes instead of falling to the female branch below.
  if (hero != PersonType::Male && hero != PersonType::Female) return;
  for (const auto& part : changeParts)
    if (part.meshHolder) part.meshHolder->SetSharedMesh(hero == PersonType::Male ? part.maleMesh : part.femaleMesh);
}

}  // namespace Core::UI
