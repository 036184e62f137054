/*
 * Declares the shared label spawner and its two variants, one for gains and one for losses. The
 * base holds the prefab, the parent and the service pointer; the variants add their settings and
 * the id of their subscription.
 */
#pragma once
// The base of the energy labels: a pooled label under a parent that stays a moment and fades out.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Core::Demand {

class DemandService;

class LabelSpawner : public Engine::Behaviour {
 public:
  struct LabelSpawnData {
    std::string format = "{0}";
    Engine::Color color = Engine::Color::white();
    std::shared_ptr<const Engine::UI::Sprite> icon;
    std::shared_ptr<const Engine::UI::Sprite> bgIcon;
    // Seconds before the fade begins; despawnTime is the length of the fade itself.
    float animationTime = 1.0f;
    float despawnTime = 0.5f;
  };

  Engine::Ptr<Engine::UI::RectTransform> energyChangedLabelParent;
  Engine::Template labelPrefab;

 protected:
  void ShowLabelPopup(const std::string& value, const LabelSpawnData& settings);
  DemandService* demandService = nullptr;
};

class OnDemandEnergyAddedLabelPopupSpawner : public LabelSpawner {
 public:
  // Sets just the first member, the format, and leaves the others at their defaults, so 5 reads +5
  // in white.
  LabelSpawnData labelSettings{"+{0}"};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::SubscriptionId sub_ = 0;
};

class OnDemandEnergyRemoveLabelPopupSpawner : public LabelSpawner {
 public:
  LabelSpawnData labelSettings{"-{0}"};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::SubscriptionId sub_ = 0;
};

}  // namespace Core::Demand
