/*
 * Shows one tier of levels as a button. `SetTier` derives the completed and unlocked counts from
 * the saved game, writes texts, icon and progress, and then either shows the final colour at once
 * or starts the reveal. A click opens the level selector for the tier that was set last. The same
 * view can be given another tier, so `SetTier` first clears what an earlier reveal may have left.
 */
#include "puzzle/selectors/level_chunk_view.h"

#include <algorithm>

#include "app/assets/assets.h"
#include "app/save/savegame_service.h"
#include "app/views/view_game_context_extension.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/shortcuts.h"
#include "ui/modal/modal_engine_view.h"

namespace tessaro {

namespace {

/// A locked button is pale in every theme.
constexpr Color kLockedInk = Color::FromRgb(0x2b2838);
constexpr float kLockedPallor = 0.5F;

constexpr float kRevealStaggerSeconds = 0.25F;
constexpr float kRevealFadeSeconds = 0.4F;
constexpr float kRevealCountSeconds = 0.1F;
constexpr float kStretchSeconds = 0.15F;
constexpr Vec3 kStretchedScale(1, 1.1F, 1);

}  // namespace

void LevelChunkView::SetTier(const Tier& tier) {
  const SavegameService& savegame = SavegameService::Instance();
  // `End` is exclusive: a tier from 10 to 20 has 10 levels.
  const int total = tier.End - tier.Start;
  const int completed = savegame.CountCompleteLevels(tier.Start, tier.End);

  // Only the last tier has this condition: it stays shut until as many levels are complete as come
  // before it.
  const bool isBeyondReach = tier.IsLast && Contexts::sharedInstance().game().completedLevels().Value < tier.Start;
  // The first tier needs no progress, while the others wait for level 0.
  const bool hasOpenLevel = (tier.Index == 0 || savegame.IsLevelComplete(0)) && !isBeyondReach;
  // The level open for play counts as well: 4 completed of 10 show as 5, and a finished tier stays
  // at 10.
  const int unlocked = std::min(completed + (hasOpenLevel ? 1 : 0), total);

  _tier = tier.Index;
  // A running reveal would go on writing the old tier's colour and count over the new ones.
  _sequence.Kill();
  GetObject().SetName(fmt::format("Tier{}", _tier));
  // A reveal stopped halfway leaves the button stretched.
  GetObject().SetLocalScale(Vec3(1));
  _chunkButton->IsInteractable = unlocked > 0;
  _chunkTitle->SetText(tier.Title());
  ShowCount(unlocked, total);
  ShowProgress(completed, total, unlocked == 0);

  const Color color = BadgeColor(_tier);
  // A locked tier stays pale without a reveal. An unlocked one starts pale and gains its colour in
  // `Reveal`, as long as `LevelUnlockSeen` is false.
  const bool isShownAtOnce = unlocked > 0 && savegame.LevelUnlockSeen();
  _buttonImage->SetColor(isShownAtOnce ? color : Lerp(color, kWhite, kLockedPallor));
  if (unlocked > 0 && !isShownAtOnce) Reveal(color, unlocked, total);
}

void LevelChunkView::OnCreate() {
  _chunkButton->AddClickListener(*this, [this] { OnClick(); });
}

void LevelChunkView::OnClick() {
  // Clicks are ignored unless the button's page is on top.
  if (!IsOnTopPage(GetObject())) return;
  ViewGameContextExtension::CreateGameScreen(Contexts::sharedInstance().game(), "LevelSelectorScreen", true)
      .AddLevelTier(_tier);
}

void LevelChunkView::ShowCount(int unlocked, int total) {
  _unlockText->SetText(fmt::format("({}/{})", unlocked, total));
}

void LevelChunkView::ShowProgress(int completed, int total, bool isLocked) {
  const Color ink = isLocked ? kLockedInk : kWhite;
  _chunkTitle->SetColor(ink);
  _unlockText->SetColor(ink);
  _stateIcon->SetColor(ink);
  // The lock takes precedence over the star, so a tier with no levels at all shows as locked.
  _stateIcon->SetSprite(Assets::Load<Sprite>(isLocked ? "icon:lock" : completed == total ? "star" : "icon:play_arrow"));

  _progressFill->SetActive(completed > 0);
  // With 3 of 12 levels, the fill ends at 0.25 of the track. The condition also keeps an empty
  // tier out of the division.
  if (completed > 0) _progressFill->Rect().SetAnchorMax({static_cast<float>(completed) / static_cast<float>(total), 1});
}

void LevelChunkView::Reveal(Color color, int unlocked, int total) {
  _sequence = Sequence(*this);
  // The colour fades over 0.4 s while the button stretches for 0.15 s and then bounces back. The
  // count starts at 0 and jumps to its value at 0.1 s. The delay grows with the tier index, so
  // tier 2 waits 0.5 s and the cards light up one after another.
  _sequence.Append(ColorTo(*_buttonImage, color, kRevealFadeSeconds))
      .Join(ScaleTo(GetObject(), kStretchedScale, kStretchSeconds).SetEase(Ease::OutSine))
      .Insert(kStretchSeconds, ScaleTo(GetObject(), 1, kStretchSeconds).SetEase(Ease::OutBounce))
      .InsertCallback(kRevealCountSeconds, [=, this] { ShowCount(unlocked, total); })
      .SetDelay(static_cast<float>(_tier) * kRevealStaggerSeconds)
      .OnStart([=, this] { ShowCount(0, total); });
}

}  // namespace tessaro
