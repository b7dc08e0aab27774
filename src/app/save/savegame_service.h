#pragma once

#include "entity_model/date_time.h"

namespace tessaro {

/// The saved progress that no component mirrors. It keeps no copy: each call goes to the preferences, and what is read
/// is held within the range that makes sense.
class SavegameService {
 public:
  static SavegameService& Instance();

  /// The last daily level whose completion was recorded; -1 before the first.
  int CurrentDailyLevel() const;
  void SetCurrentDailyLevel(int level);

  /// When there is none, yesterday at this time is saved and returned.
  DateTime LastDailyLevelCompleteDate();
  void SetLastDailyLevelCompleteDate(DateTime time);

  bool IsFirstSession() const;
  void SetIsFirstSession(bool isFirstSession);

  bool IsMoneyClaimedForLevel(int level) const;
  void SetMoneyClaimedForLevel(int level);

  /// From older saved games: every level below it has been completed.
  int HighestLevel() const;
  void SetHighestLevel(int level);

  bool IsLevelComplete(int level) const;
  void SetLevelComplete(int level);
  /// How many of the levels from `start` up to, not including, `end` are complete.
  int CountCompleteLevels(int start, int end) const;

  bool TutorialComplete() const;
  void SetTutorialComplete(bool isComplete);

  /// The undos with which a run starts.
  int UndoCount() const;
  void SetUndoCount(int count);

  /// Whether the tier selector has played its reveal.
  bool LevelUnlockSeen() const;
  void SetLevelUnlockSeen(bool isSeen);

  /// Whether a hint has been earned for the level.
  bool IsHintEnable(int level) const;
  void SetHintEnable(int level, bool isEnabled);
};

}  // namespace tessaro
