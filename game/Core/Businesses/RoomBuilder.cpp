#include "game/Core/Businesses/RoomBuilder.h"

#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/Room.h"

namespace Core {

namespace {
void SetActiveAll(const std::vector<Engine::Ptr<Engine::Transform>>& list, bool active) {
  for (const auto& t : list)
    if (t) t->gameObject()->SetActive(active);
}
}  // namespace

const RoomBuilderSettings& RoomBuilder::SettingsOf(const Engine::Ptr<RoomBuilderSettings>& s) const {
  static const RoomBuilderSettings kDefaults;
  return s ? *s : kDefaults;
}

void RoomBuilder::ManualStart() {
  if (isBuilt_) {
    onBuildImmediately_.Invoke(this);
    EnableRoom(true);
  } else {
    SetupBuildingAnimations();
    HideRoom();
  }
}

void RoomBuilder::SetupBuildingAnimations() {
  if (prepared_) return;
  prepared_ = true;
  floorAnimationSequence = CreateBuildingAnimation(floor, SettingsOf(floorSettings));
  wallsAnimationSequence = CreateBuildingAnimation(walls, SettingsOf(wallsSettings));
  stuffAnimationSequence = CreateBuildingAnimation(stuff, SettingsOf(stuffSettings));
}

Engine::Tweening::Sequence RoomBuilder::CreateBuildingAnimation(std::vector<Engine::Ptr<Engine::Transform>>& pieces,
                                                                const RoomBuilderSettings& s) {
  auto sequence = Engine::Tweening::DOTween::Sequence().SetAutoKill(false);
  const float d = pieces.empty() ? 0.0f : (s.animationTime - s.moveTime) / static_cast<float>(pieces.size());
  float at = 0.0f;
  for (auto& piece : pieces) {
    if (!piece) continue;
    // Back to where and how large the piece was authored: the same as undoing the offset and the
    // multiplier, without dividing by an axis left at zero.
    const Engine::Vector3 scale = piece->localScale();
    const Engine::Vector3 place = piece->localPosition();
    piece->SetLocalScale(scale * s.scaleMultiplier);
    piece->SetLocalPosition(place + s.startOffset);
    at += d;
    Engine::Ptr<Engine::Transform> held(piece);
    sequence.Insert(at, Engine::Tweening::DOLocalMove(*piece, place, s.moveTime)
                            .SetEase(s.moveCurve)
                            .OnStart([held] {
                              if (held) held->gameObject()->SetActive(true);
                            }));
    sequence.Insert(at, Engine::Tweening::DOScale(*piece, scale, s.scaleTime)
                            .SetEase(s.scaleCurve)
                            .OnComplete([] { Engine::Haptics::Light(); }));
  }
  // An empty group still spans its time, so a room without walls completes.
  if (pieces.empty()) sequence.AppendInterval(s.animationTime);
  return sequence;
}

void RoomBuilder::Build() {
  isBuilt_ = true;
  HideOnBuildElements();
  ShowOnBuildElements();
  PlayBuildingAnimations();
}

void RoomBuilder::HideOnBuildElements() {
  for (const auto& piece : HidesOnBuild())
    if (piece) piece->gameObject()->SetActive(false);
}

void RoomBuilder::ShowOnBuildElements() {
  for (const auto& go : showOnBuild)
    if (go) go->SetActive(true);
}

void RoomBuilder::TestBuild() {
  SetupBuildingAnimations();
  HideRoom();
  Build();
}

void RoomBuilder::FindAllBuildingGroups() {
  auto children = [](const Engine::Ptr<Engine::Transform>& parent) {
    std::vector<Engine::Ptr<Engine::Transform>> list;
    if (parent)
      for (int i = 0; i < parent->childCount(); ++i) list.emplace_back(parent->GetChild(i));
    return list;
  };
  floor = children(floorParent);
  stuff = children(stuffParent);
  walls = children(wallsParent);
  if (!buildStartPoint) return;
  const Engine::Vector3 from = buildStartPoint->position();
  auto nearer = [&from](const Engine::Ptr<Engine::Transform>& a, const Engine::Ptr<Engine::Transform>& b) {
    const Engine::Vector3 da = a->position() - from, db = b->position() - from;
    return da.x * da.x + da.y * da.y + da.z * da.z < db.x * db.x + db.y * db.y + db.z * db.z;
  };
  std::stable_sort(floor.begin(), floor.end(), nearer);
  std::stable_sort(stuff.begin(), stuff.end(), nearer);
}

void RoomBuilder::PlayBuildingAnimations() {
  SetupBuildingAnimations();
  floorAnimationSequence.Play();
  Engine::Ptr<RoomBuilder> self(this);
  wallsAnimationSequence.OnComplete([self] {
    if (self) self->WallsAnimation_OnComplete();
  });
  wallsAnimationSequence.Play();
  stuffAnimationSequence.SetDelay(0.8f * SettingsOf(floorSettings).animationTime);
  stuffAnimationSequence.Play();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Room_Building_1, nullptr);
}

void RoomBuilder::EnableRoom(bool enable) {
  for (const auto& go : showOnBuild)
    if (go) go->SetActive(enable);
  SetActiveAll(floor, enable);
  SetActiveAll(walls, enable);
  SetActiveAll(stuff, enable);
  for (const auto& connected : connectedRooms) {
    const bool unlocked = connected.room && connected.room->IsUnlocked();
    SetActiveAll(connected.hidesOnBuild, !enable && unlocked);
    SetActiveAll(connected.showOnBuild, enable && unlocked);
  }
}

void RoomBuilder::HideRoom() {
  SetActiveAll(floor, false);
  SetActiveAll(walls, false);
  SetActiveAll(stuff, false);
}

std::vector<Engine::Ptr<Engine::Transform>> RoomBuilder::HidesOnBuild() const {
  std::vector<Engine::Ptr<Engine::Transform>> all;
  for (const auto& c : connectedRooms) all.insert(all.end(), c.hidesOnBuild.begin(), c.hidesOnBuild.end());
  return all;
}

std::vector<Engine::Ptr<Engine::Transform>> RoomBuilder::GetInteractiveObjects() const {
  auto all = HidesOnBuild();
  for (const auto& c : connectedRooms) all.insert(all.end(), c.showOnBuild.begin(), c.showOnBuild.end());
  return all;
}

void RoomBuilder::OnDestroy() {
  floorAnimationSequence.Kill(false);
  wallsAnimationSequence.Kill(false);
  stuffAnimationSequence.Kill(false);
}

}  // namespace Core
