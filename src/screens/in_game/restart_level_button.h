/*
 * Declares the restart button, which keeps its own animation handles and the kind of the current
 * level between events. AddTo creates it with its parts, and OnCreate then registers the listeners
 * that drive it.
 */
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/tween/sequence.h"
#include "ui/widgets/ui_image_button.h"

namespace tessaro {

/// Starts the level again, and calls attention to itself when no shape can fold any more.
class RestartLevelButton : public Behaviour,
                           public IAnyLevelFailedListener,
                           public IAnyLevelFailedRemovedListener,
                           public IAnyLevelCompleteListener,
                           public IAnyCurrentLevelListener {
 public:
  static void AddTo(Object& row);

  void RestartLevel();

  void OnAnyLevelFailed(GameEntity entity) override;
  void OnAnyLevelFailedRemoved(GameEntity) override { DisableNotification(); }
  void OnAnyLevelComplete(GameEntity) override { DisableNotification(); }
  // The kind is remembered here because StartAgain needs it later, after the delay and the ad.
  void OnAnyCurrentLevel(GameEntity entity, int) override { _isDailyLevel = entity.isDailyLevel(); }

 private:
  void OnCreate() override;
  void StartAgain();
  void DisableNotification();

  UiImageButton* _button = nullptr;
  CanvasGroup* _restartLabel = nullptr;
  Contexts& _contexts = Contexts::sharedInstance();
  ListenerEntity<GameEntity> _listener;
  // This handle and the next are kept so that DisableNotification can stop animations begun in
  // OnAnyLevelFailed.
  Tween _labelFade;
  Sequence _attentionSequence;
  bool _isDailyLevel = false;
};

}  // namespace tessaro
