/*
 * Plays the entrance of the card: the headline gets a punch while the badge fades in, shrinks and
 * rises into place, then wobbles to rest. Play first puts both into their starting state, so it
 * can be called for each showing.
 */
#include "puzzle/flow/celebration_view.h"

#include "app/util/comma_list.h"
#include "app/util/list_extensions.h"
#include "engine/tween/shortcuts.h"
#include "ui/localization/localization.h"

namespace tessaro {

namespace {

constexpr float kStampDelaySeconds = 0.3F;
constexpr float kStampSeconds = 0.3F;
constexpr float kBadgeStartScale = 1.3F;
constexpr float kHeadlinePunch = 0.2F;

struct Rebound {
  float Scale;
  float Seconds;
};
// The last scale must be 1, since the badge keeps it. With the delay and the stamp, the whole
// takes 0.3 + 0.3 + 0.4 = 1 second.
constexpr Rebound kRebounds[] = {{0.9F, 0.1F}, {1.1F, 0.1F}, {1, 0.2F}};

std::string RandomTitle() {
  const Localization& texts = *Contexts::sharedInstance().app().localization().value;
  const std::vector<std::string> titles = SplitCommaList(texts.LevelCompleteTitles());
  // An empty list gives an empty title instead of a random pick from nothing.
  return titles.empty() ? std::string() : ListExtensions::Random(titles);
}

}  // namespace

void CelebrationView::Play(Color badgeColor, float rise) {
  // A title with a key of its own keeps its text.
  if (!_label->IsLocalizable) _label->SetText(RandomTitle());

  Object& headline = _label->GetObject();
  Object& badge = _badge->GetObject();
  // Undoes whatever scale an earlier, unfinished punch has left.
  headline.SetLocalScale(Vec3(1));
  badge.SetLocalScale(Vec3(kBadgeStartScale));
  badge.Rect().SetAnchoredPosition({0, -rise});
  _badge->SetColor(badgeColor);
  _badgeGroup->SetAlpha(0);

  _sequence = Sequence(*this);
  _sequence.AppendInterval(kStampDelaySeconds)
      .Append(PunchScale(headline, kHeadlinePunch, kStampSeconds))
      .Join(FadeTo(*_badgeGroup, 1, kStampSeconds).SetEase(Ease::InQuad))
      .Join(AnchoredYTo(badge, 0, kStampSeconds).SetEase(Ease::InQuad))
      .Join(ScaleTo(badge, 1, kStampSeconds).SetEase(Ease::InQuad));
  for (const Rebound& rebound : kRebounds) _sequence.Append(ScaleTo(badge, rebound.Scale, rebound.Seconds));
}

}  // namespace tessaro
