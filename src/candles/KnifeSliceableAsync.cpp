/*
 * A blade entering the candle's trigger starts a coroutine, which waits a frame, derives a cut
 * plane from where blade and candle then are, and hands it to the slicer. The slicer reports back
 * through OnSliceFinished, where the relative size of the two pieces settles the candle's fate.
 * Slowdown, cut-face looks, haptics and camera shake follow from there. A cut that yields no
 * pieces has no consequences at all.
 */
#include "candles/KnifeSliceableAsync.h"

#include <string>

#include "candles/CollectableCandle.h"
#include "candles/Rolling.h"
#include "candles/StationSettings.h"
#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "movement/FrontStackMovementManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slicer/Knife.h"
#include "platform/slicer/SliceResult.h"
#include "platform/slicer/SliceableAsync.h"

namespace {

// The cut face shows what the wax shows: the same layers, colours and glitter.
void MatchCutFace(engine::MeshRenderer* renderer) {
  // With a single material the last slot would be slot 0, the wax itself, so there is no separate
  // face to dress.
  if (!renderer || renderer->MaterialCount() < 2) return;
  const std::shared_ptr<engine::Material> wax = renderer->SharedMaterial(0);
  const std::shared_ptr<engine::Material> face =
      renderer->MaterialInstance(renderer->MaterialCount() - 1);
  if (!wax || !face) return;
  // Properties are matched by name and written according to their kind. The shader itself is not
  // copied, and values that only the face has stay as they are.
  for (const engine::MaterialProperty& p : wax->Properties()) {
    switch (p.kind) {
      case engine::MaterialPropertyKind::Color:
        face->SetColor(p.name, engine::Color{p.value.x, p.value.y, p.value.z, p.value.w});
        break;
      case engine::MaterialPropertyKind::Float:
        face->SetFloat(p.name, p.value.x);
        break;
      case engine::MaterialPropertyKind::Vector:
        face->SetVector(p.name, p.value);
        break;
      case engine::MaterialPropertyKind::Texture:
        face->SetTexture(p.name, p.texture);
        break;
    }
  }
}

}  // namespace

void KnifeSliceableAsync::Awake() {
  _sliceableAsync = gameObject().GetComponentInParent<engine::SliceableAsync>();
  FindManagers();
}

void KnifeSliceableAsync::FindManagers() {
  // Runs at Awake and again after a cut, so a manager that did not exist at first is still picked
  // up; references already set are kept.
  TakeSceneSettings(gameSettings);
  if (!_frontStackMovementManager)
    _frontStackMovementManager = FrontStackMovementManager::Instance();
  if (!_feedbackManager)
    _feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
}

void KnifeSliceableAsync::OnTriggerEnter(engine::Collider& other) {
  if (engine::Knife* knife = other.gameObject().GetComponent<engine::Knife>()) {
    // The coroutine outlives this call, so it gets a Ref it can check again after the wait instead
    // of the raw pointer.
    StartCoroutine(Slice(engine::Ref<engine::Knife>(knife)));
  }
}

engine::SlicePlane KnifeSliceableAsync::CutPlane(const engine::Knife& knife) const {
  const engine::Vec3 candle = transform().Position();
  engine::Vec3 cut;
  const engine::Transform* fixedPoint = knife.collisionPoint.Get();
  if (knife.collisionPointHardCoded && fixedPoint) {
    const engine::Vec3 p = fixedPoint->Position();
    // A fixed collision point gives only x and y; the depth along z comes from the knife itself.
    cut = engine::Vec3(p.x, p.y, knife.transform().Position().z);
  } else {
    // The point of the blade's line nearest the candle.
    const engine::Vec3 origin = knife.Origin();
    const engine::Vec3 along = knife.BladeDirection();
    // Projects the candle onto the blade's line, which needs `along` to be of unit length. With
    // origin (0, 0, 0), direction (1, 0, 0) and the candle at (2, 1, 5), the dot product is 2 and
    // p is (2, 0, 0).
    const engine::Vec3 p = origin + glm::dot(candle - origin, along) * along;
    const bool upright = rolling && rolling->GetVertical();
    // The offset shifts the cut along y for a standing candle and along x for a lying one.
    cut = p + (upright ? engine::Vec3(0, cutPointXOffset, 0) : engine::Vec3(cutPointXOffset, 0, 0));
  }
  // Reversing `up` reverses the normal below and so swaps the positive and negative sides. With
  // leaveBiggerPart set and the candle at x 0, a cut at x -0.5 uses Up and one at 0.5 uses -Up.
  // Without the flag it is -Up wherever the cut falls.
  const engine::Vec3 up = cut.x <= candle.x && leaveBiggerPart ? knife.Up() : -knife.Up();
  return engine::SlicePlane{cut, glm::cross(up, knife.Right())};
}

engine::Routine KnifeSliceableAsync::Slice(engine::Ref<engine::Knife> knife) {
  co_await engine::NextFrame{};
  engine::Knife* blade = knife.Get();
  engine::SliceableAsync* slicer = _sliceableAsync.Get();
  // Either object may have gone during the frame's wait, in which case the cut is dropped.
  if (!blade || !slicer) co_return;
  slicer->Slice(CutPlane(*blade), blade->SliceId(), *this, &KnifeSliceableAsync::OnSliceFinished);
}

void KnifeSliceableAsync::OnSliceFinished(const engine::SliceResult& result) {
  if (!result.sliced || result.meshItems.empty()) return;
  FindManagers();
  // Read before anything moves: the pieces' boxes as the cut left them.
  const float ratio = result.BoundsVolumeRatio();
  // The negative side of the plane is the part that stays, the positive side the part cut off;
  // CutPlane's choice of normal decides which is which.
  engine::GameObject* kept = result.negativeObject.Get();
  engine::GameObject* severed = result.positiveObject.Get();
  engine::Log::Debug("cut at z " + std::to_string(transform().Position().z) + ": kept part " +
                     std::to_string(ratio) + " times the severed one");
  // A 60/40 split gives exactly 1.5 and the candle stays; 55/45 gives about 1.22 and it is lost.
  if (ratio < kKeepRatio && kept) {
    if (CollectableCandle* candle = kept->GetComponent<CollectableCandle>()) candle->LoseCandle();
  }
  // Independent of the ratio: the cut-off piece leaves even when the candle itself survives.
  if (severed) {
    if (CollectableCandle* piece = severed->GetComponent<CollectableCandle>()) {
      piece->TweenAndLoseObject(engine::Vec3(1, 0, 0));
    }
  }
  if (FrontStackMovementManager* stack = _frontStackMovementManager.Get()) {
    stack->SlowForDuration(gameSettings ? gameSettings->sliceSlowDuration : 0);
  }
  // Both halves show a cut face, so each renderer is matched separately.
  for (const engine::SlicedMesh& item : result.meshItems) {
    MatchCutFace(item.negativeRenderer.Get());
    MatchCutFace(item.positiveRenderer.Get());
  }
  if (FeedbackManager* feedback = _feedbackManager.Get())
    feedback->PlayHaptic(HapticTypes::RigidImpact);
  EventManager::OnCameraShake();
}
