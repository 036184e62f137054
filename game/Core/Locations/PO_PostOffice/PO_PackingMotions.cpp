/*
 * ReadLid captures world poses that PutLid applies at once and SwingLid reaches by tween, while
 * Pieces gathers the transforms that HideAll and PopIn work on. The poses are absolute, so they
 * hold only while the box stays where it was when they were read. The tweens are started and not
 * awaited: a caller that needs their end has to wait out the duration itself.
 */
#include "game/Core/Locations/PO_PostOffice/PO_PackingMotions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::PO_PostOffice::PO_PackingMotions {

namespace Tw = Engine::Tweening;

LidPoses ReadLid(const Engine::Transform* lid, const Engine::Transform* openMarker) {
  LidPoses poses;
  if (lid) {
    poses.closedPosition = lid->position();
    poses.closedRotation = lid->rotation();
  }
  // Without a marker the open pose equals the closed one, so a swing still arcs up but lands where
  // it began.
  const Engine::Transform* open = openMarker ? openMarker : lid;
  if (open) {
    poses.openPosition = open->position();
    poses.openRotation = open->rotation();
  }
  return poses;
}

void PutLid(Engine::Transform* lid, const LidPoses& poses, bool open) {
  if (!lid) return;
  lid->SetPositionAndRotation(open ? poses.openPosition : poses.closedPosition,
                              open ? poses.openRotation : poses.closedRotation);
}

void SwingLid(Engine::Transform* lid, const LidPoses& poses, bool open, float duration) {
  if (!lid) return;
  Engine::Vector3 over = (poses.closedPosition + poses.openPosition) * 0.5f;
  // The height counts from the closed lid, not from the middle: closed y 1.0 and open y 0.4 have
  // their middle at 0.7, yet the arc passes at 1.3.
  over.y = poses.closedPosition.y + kLidArcHeight;
  const Engine::Vector3 to = open ? poses.openPosition : poses.closedPosition;
  Tw::DOPath(*lid, {over, to}, duration, Engine::PathType::CatmullRom, 10);
  Tw::DORotateQuaternion(*lid, open ? poses.openRotation : poses.closedRotation, duration);
}

namespace {
void Collect(Engine::Transform* parent, std::vector<Engine::Ptr<Engine::Transform>>& out) {
  for (Engine::Transform* child : parent->children()) {
    out.emplace_back(child);
    Collect(child, out);
  }
}
}  // namespace

std::vector<Engine::Ptr<Engine::Transform>> Pieces(Engine::Transform* parent) {
  std::vector<Engine::Ptr<Engine::Transform>> pieces;
  if (parent) Collect(parent, pieces);
  return pieces;
}

void HideAll(const std::vector<Engine::Ptr<Engine::Transform>>& pieces) {
  for (const auto& piece : pieces) {
    if (piece) piece->gameObject()->SetActive(false);
  }
}

void PopIn(Engine::Transform& piece, float showTime) {
  // The piece must be at rest when this is called, since its present position is taken as the
  // place to fall back to.
  const Engine::Vector3 rest = piece.position();
  piece.SetLocalScale(Engine::Vector3(0.0f));
  piece.SetPosition(rest + Engine::Vector3(Engine::Random::Range(-kFoamScatter, kFoamScatter), kFoamDropHeight,
                                           Engine::Random::Range(-kFoamScatter, kFoamScatter)));
  piece.gameObject()->SetActive(true);
  // InBack first draws the piece slightly further away before it drops, so with showTime 0.3 it is
  // full size at 0.15 s, before the real fall begins.
  Tw::DOMove(piece, rest, showTime).SetEase(Tw::Ease::InBack);
  Tw::DOScale(piece, Engine::Vector3(1.0f), showTime / 2.0f).SetEase(Tw::Ease::OutBack);
}

}  // namespace Core::Locations::PO_PostOffice::PO_PackingMotions
