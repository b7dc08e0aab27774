/*
 * Moves a hand along the path of the current tutorial step, over and over. Changes to the tutorial
 * or its step restart the motion, while the level events just show or hide the parent object. The
 * finger object carries the position, and the picture hangs from it.
 */
#include "puzzle/tutorial/tutorial_view.h"

#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "puzzle/board/board_space.h"
#include "puzzle/tutorial/tutorial.h"

namespace tessaro {

namespace {

constexpr Vec2 kHandSize{0.56F, 0.72F};
// From the middle of the picture, in shares of its size.
constexpr Vec2 kFingertip{-0.15F, 0.44F};
// The hand fades at both ends of its way, so that it is not seen to jump back.
constexpr float kFadeShare = 0.12F;

}  // namespace

void TutorialView::Build(Object& root) {
  auto& view = root.Add<TutorialView>();
  view._level = &root.AddChild("Level");
  view._finger = &view._level->AddChild("Finger");
  // Shifts the picture so that its fingertip, not its middle, lies on the finger object. The
  // offset comes to about (0.08, -0.32).
  view._hand = &AddQuad(*view._finger, "Hand", Vec3(-kFingertip * kHandSize, 0), BoardLayer::Hand);
  view._hand->SetSprite(Assets::Load<Sprite>("hand"));
  view._hand->GetObject().SetLocalScale({kHandSize, 1});
}

void TutorialView::OnCreate() {
  const GameEntity listener = _listener.Create(Contexts::sharedInstance().game());
  listener.AddAnyTutorialListener(*this);
  listener.AddAnyTutorialRemovedListener(*this);
  listener.AddAnyTutorialStepListener(*this);
  listener.AddAnyCurrentLevelListener(*this);
  listener.AddAnyLevelCompleteListener(*this);
  // Covers a level and a step that were already set before these listeners were added.
  _level->SetActive(Contexts::sharedInstance().game().hasCurrentLevel());
  Restart();
}

void TutorialView::Restart() {
  _fingerMove.Kill();
  _finger->SetActive(false);

  const GameContext& game = Contexts::sharedInstance().game();
  if (!game.isTutorial() || !game.hasTutorialStep() || !game.hasCurrentLevel()) return;
  const TutorialFold& step = kTutorialSteps.at(game.tutorialStep().Value);
  // The step can be ahead of the level: after both folds of level 0 it points to level 1, and the
  // hand stays hidden while level 0 is still current.
  if (step.Level != game.currentLevel().Value) return;

  // The tween can keep the reference to step after this method returns, because it points into a
  // constant table.
  const auto show = [this, &step](float time) {
    _finger->SetPosition({glm::mix(step.HandFrom, step.HandTo, Evaluate(Ease::OutQuad, time)), 0});
    // Opacity climbs from 0 to 1 by time 0.12, holds until 0.88 and is back at 0 at time 1.
    _hand->SetColor(kWhite.WithA(std::min({time / kFadeShare, (1 - time) / kFadeShare, 1.0F})));
  };
  // Places the finger at its start, fully transparent, before it is switched on, so that its last
  // position does not flash up.
  show(0);
  _finger->SetActive(true);
  // Linear because show eases the position itself and needs plain time for the fades.
  _fingerMove = TweenValue(*this, 0, 1, kTutorialLoopSeconds, show).SetEase(Ease::Linear).SetLoops(kForever);
}

}  // namespace tessaro
