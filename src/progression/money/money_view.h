#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "entity_events/listeners.h"

namespace tessaro {

class UiLabel;

/// Shows the player's money and counts to each new amount. Flying coins land on the display that appeared last.
class MoneyView : public Behaviour, public IAnyMoneyListener {
 public:
  static constexpr Vec2 kSize{260, 96};

  /// Adds a display, whose pill stands out from the ground or else from a popup's card.
  static Object& AddTo(Object& parent, bool isOnCard = false);

  /// Where the coin icon is on the screen.
  Vec2 GetPosition() const;

  void OnAnyMoney(GameEntity entity, int value) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _target.Reset(); }

 private:
  void CountTo(int value);
  void Pulse();
  void Show(int value);

  UiLabel* _moneyText = nullptr;
  Object* _icon = nullptr;
  ListenerEntity<GameEntity> _listener;
  ListenerEntity<GameEntity> _target;
  std::optional<int> _currentValue;
  Tween _tween;
  Tween _scaleSequence;
};

}  // namespace tessaro
