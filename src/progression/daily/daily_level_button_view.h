#pragma once

#include "app/views/engine_view.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// Starts the daily level on offer, or else opens the list of past ones. It is hidden until the first offer.
class DailyLevelButtonView : public EngineView,
                             public IAnyNewDailyLevelListener,
                             public IAnyNewDailyLevelRemovedListener {
 public:
  static void AddTo(Object& column);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnAnyNewDailyLevel(GameEntity, int) override { ShowOffer(); }
  void OnAnyNewDailyLevelRemoved(GameEntity) override { ShowOffer(); }

 private:
  void OnCreate() override;
  void ShowOffer();
  void StartDailyLevel();

  UiButton* _dailyLevelsButton = nullptr;
  UiAnimation* _notificationBubble = nullptr;
};

}  // namespace tessaro
