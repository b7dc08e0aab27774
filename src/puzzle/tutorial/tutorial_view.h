#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/world/quad.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// The hand that shows the swipe which the tutorial expects.
class TutorialView : public Behaviour,
                     public IAnyTutorialListener,
                     public IAnyTutorialRemovedListener,
                     public IAnyTutorialStepListener,
                     public IAnyCurrentLevelListener,
                     public IAnyLevelCompleteListener {
 public:
  static void Build(Object& root);

  void OnAnyTutorial(GameEntity /*entity*/) override { Restart(); }
  void OnAnyTutorialRemoved(GameEntity /*entity*/) override { Restart(); }
  void OnAnyTutorialStep(GameEntity /*entity*/, int /*value*/) override { Restart(); }
  void OnAnyCurrentLevel(GameEntity /*entity*/, int /*value*/) override { _level->SetActive(true); }
  void OnAnyLevelComplete(GameEntity /*entity*/) override { _level->SetActive(false); }

 protected:
  void OnCreate() override;

 private:
  /// Shows the current step from its beginning, or hides the hand if the level being played has none.
  void Restart();

  /// Holds the finger, and is shown while a level is being played.
  Object* _level = nullptr;
  /// Stands where the fingertip is.
  Object* _finger = nullptr;
  Quad* _hand = nullptr;
  Tween _fingerMove;
  ListenerEntity<GameEntity> _listener;
};

}  // namespace tessaro
