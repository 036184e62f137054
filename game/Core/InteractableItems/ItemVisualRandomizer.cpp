#include "game/Core/InteractableItems/ItemVisualRandomizer.h"

#include "game/Extensions/Extensions.h"

// The first time nothing is known to be shown, so every model is hidden.
void ItemVisualRandomizer::HidePreviousModel() {
  if (currentModel) {
    currentModel->gameObject()->SetActive(false);
    return;
  }
  for (const auto& model : models)
    if (model) model->gameObject()->SetActive(false);
}

void ItemVisualRandomizer::SetNewModel() {
  currentModel = ::Extensions::GetRandom(models);
  if (currentModel) currentModel->gameObject()->SetActive(true);
}
