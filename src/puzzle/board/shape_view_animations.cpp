/*
 * Plays the moves of a shape with a flap that stands in for the moving cells. RaiseFlap stores the
 * flap in _flap, _foldTween moves it, and the tween's completion destroys it. Folds and unfolds
 * end in PlayLanding with a shake, a sound and a haptic tap, while a failed fold only swings and
 * goes. Completing the shape flashes its colour through _whiteness.
 */
#include "app/audio/audio_context_extensions.h"
#include "app/camera/main_camera_view.h"
#include "app/config/audio_config.h"
#include "engine/tween/sequence.h"
#include "puzzle/board/shape_view.h"

namespace tessaro {

namespace {

constexpr float kFoldSeconds = 0.5F;
constexpr float kLiftVolume = 0.3F;
constexpr float kShakeSeconds = 0.3F;
constexpr float kShakeStrength = 0.05F;

constexpr float kFlashDelay = 0.7F;
constexpr float kFlashInSeconds = 0.1F;
constexpr float kFlashOutSeconds = 0.5F;
constexpr float kFlashWhiteness = 0.5F;

void PlayLift(Contexts& contexts, const AudioClip* clip) {
  GameAudioContextExtenstion::CreateGameAudio(contexts.audio(), clip).AddVolume(kLiftVolume);
  contexts.app().CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
}

}  // namespace

void ShapeView::FoldAnimation(const CellSet& newCells, Hinge hinge) {
  CellSet origins;
  for (const Cell cell : newCells) {
    // The tile is there already but stays hidden until the flap arrives, when Land shows it.
    _tiles.at(cell)->Hide();
    // The flap starts on the mirror images of the new cells and turns over onto the cells
    // themselves.
    origins.insert(hinge.Mirror(cell));
  }
  PlayLift(_contexts, _contexts.config().audio().Impact);
  _foldTween = RaiseFlap(origins, hinge).TurnOver(kFoldSeconds).OnComplete([this, newCells] {
    for (const Cell cell : newCells) _tiles.at(cell)->Land();
    PlayLanding();
  });
}

void ShapeView::UnfoldAnimation(const CellSet& oldCells, Hinge hinge) {
  PlayLift(_contexts, _contexts.config().audio().Sweep);
  // The tiles of these cells are gone by now and the others were never hidden, so no tile has to
  // land.
  _foldTween = RaiseFlap(oldCells, hinge).TurnOver(kFoldSeconds).OnComplete([this] { PlayLanding(); });
}

void ShapeView::FoldFailAnimation(Hinge hinge) {
  // Must come before RaiseFlap: the old tween's completion destroys whatever _flap refers to,
  // which would then be the new flap.
  _foldTween.Kill(true);
  _foldTween =
      RaiseFlap(LinkedEntity().shape().Tiles, hinge).Swing().OnComplete([this] { _flap->GetObject().Destroy(); });
}

FlapView& ShapeView::RaiseFlap(const CellSet& cells, Hinge hinge) {
  _flap = FlapView::Create(GetObject(), cells, hinge);
  // Gives the new flap the shape's current colour, including any whiteness.
  UpdateColor();
  return *_flap;
}

void ShapeView::PlayLanding() {
  _flap->GetObject().Destroy();
  _contexts.app().mainCamera().Value->Shake(kShakeSeconds, kShakeStrength);
  GameAudioContextExtenstion::CreateGameAudio(_contexts.audio(), _contexts.config().audio().Impact);
  _contexts.app().CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
}

void ShapeView::OnShapeComplete(GameEntity /*entity*/) {
  const auto whiten = [this](float whiteness) {
    _whiteness = whiteness;
    UpdateColor();
  };
  // The whiteness starts to rise after 0.7 s, peaks at 0.5 after 0.8 s and is back to 0 after 1.3
  // s. A fold of 0.5 s that starts together with this has landed before the flash.
  Sequence(*this)
      .AppendInterval(kFlashDelay)
      .Append(TweenValue(*this, 0, kFlashWhiteness, kFlashInSeconds, whiten))
      .Append(TweenValue(*this, kFlashWhiteness, 0, kFlashOutSeconds, whiten));
}

}  // namespace tessaro
