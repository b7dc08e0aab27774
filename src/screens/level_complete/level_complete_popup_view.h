#pragma once

#include <string_view>

#include "ui/modal/modal_ui_page.h"

namespace tessaro {

class CelebrationView;
class LevelEndReward;

/// Celebrates a completed level, offers its reward, and leads on to the next.
class LevelCompletePopupView : public ModalUiPopup, public IUiPopupDelegate, public IAnyStartLevelListener {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnAnyStartLevel(InputEntity, int) override { Close(); }

 protected:
  /// Returns the column that holds the reward. Without a key, the title is picked at random.
  Object& BuildPage(std::string_view titleKey, std::string_view continueKey);

  virtual void Continue() { CloseAndStartLevel(_level + 1); }
  void CloseAndStartLevel(int level);

 private:
  void MoveOn(int level);
  bool IsAtTierBreak() const;
  bool IsRatingDue() const;

  CelebrationView* _celebration = nullptr;
  LevelEndReward* _reward = nullptr;
  Object* _xPromoTransform = nullptr;
  ListenerEntity<InputEntity> _inputEntity;
  int _level = 0;
};

}  // namespace tessaro
