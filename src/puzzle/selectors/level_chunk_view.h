#pragma once

#include "engine/tween/sequence.h"
#include "puzzle/selectors/selector_parts.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// The button of one tier, with its name and how many of its levels are open. A tap lists them.
class LevelChunkView : public Behaviour {
 public:
  static void Build(Object& root);

  void SetTier(const Tier& tier);

 private:
  void OnCreate() override;
  void OnClick();
  void ShowCount(int unlocked, int total);
  void ShowProgress(int completed, int total, bool isLocked);
  void Reveal(Color color, int unlocked, int total);

  UiButton* _chunkButton = nullptr;
  UiImage* _buttonImage = nullptr;
  UiImage* _stateIcon = nullptr;
  UiLabel* _chunkTitle = nullptr;
  UiLabel* _unlockText = nullptr;
  Object* _progressFill = nullptr;
  int _tier = 0;
  Sequence _sequence;
};

}  // namespace tessaro
