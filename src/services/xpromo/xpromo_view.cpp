/*
 * Runs a card that shows one promoted game at a time. OnCreate records the resting pose and
 * gathers the games, OnEnable picks one at random and slides the card in, and the end of each clip
 * moves on to the next. `_currentEntry` links these steps: it also decides which store page a
 * click opens.
 */
#include "services/xpromo/xpromo_view.h"

#include "app/config/service_config.h"
#include "app/random/random_service.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/shortcuts.h"
#include "services/store_page.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {
namespace {

constexpr float kShowDelay = 0.15F;
constexpr float kSlideSeconds = 0.8F;
constexpr float kFadeSeconds = 0.3F;
constexpr float kPressedScale = 0.95F;

void Open(const XpromoEntry& entry) {
  TrackingService::Instance().TrackXpromo(entry);
  OpenStorePage(entry.GooglePlayAppId);
}

}  // namespace

void XpromoView::OnCreate() {
  _initialPosition = GetObject().Rect().AnchoredPosition();
  // Kept as angles in degrees, the unit of ShowAnimationRotationOffset, so that both can be ends
  // of the same rotation.
  _initialRotation = glm::degrees(glm::eulerAngles(GetObject().LocalRotation()));
  _initialScale = GetObject().LocalScale();

  const std::string ownIdentifier = Device::Instance().ApplicationIdentifier();
  for (const XpromoEntry& entry : Contexts::sharedInstance().config().service().XpromoEntries) {
    // The running game does not advertise itself. Only pointers are kept, so the entries in the
    // configuration must stay where they are while the card lives.
    if (entry.GooglePlayAppId != ownIdentifier) _xpromoEntries.push_back(&entry);
  }
  VideoPlayer->EndReached.Connect(*this, [this] { OnVideoComplete(); });
  if (_xpromoEntries.empty()) GetObject().SetActive(false);
}

void XpromoView::OnEnable() {
  _currentEntry = RandomService::View().Int(0, static_cast<int>(_xpromoEntries.size()));
  ShowXpromoEntry(*_xpromoEntries[_currentEntry]);
  ShowAnimation();
}

// Scales from the recorded size and not the current one, so repeated presses do not shrink the
// card further.
void XpromoView::OnPointerDown(const PointerEvent&) { GetObject().SetLocalScale(_initialScale * kPressedScale); }

void XpromoView::OnPointerUp(const PointerEvent&) { GetObject().SetLocalScale(_initialScale); }

void XpromoView::OnPointerClick(const PointerEvent&) { Open(*_xpromoEntries[_currentEntry]); }

void XpromoView::ShowXpromoEntry(const XpromoEntry& entry) {
  Title->SetText(entry.Name);
  VideoPlayer->Play(entry.VideoClip);
  _missingClipIcon->SetActive(!VideoPlayer->IsPlaying());
}

void XpromoView::ShowAnimation() {
  Object& card = GetObject();
  CanvasGroup& group = *card.Get<CanvasGroup>();
  // The start pose is set before the tween is built; otherwise the card would stand in its final
  // place during the delay. Resetting the scale also undoes a press that was cut short.
  card.Rect().SetAnchoredPosition(_initialPosition + ShowAnimationPositionOffset);
  card.SetLocalRotation(FromEulerAngles(ShowAnimationRotationOffset));
  card.SetLocalScale(_initialScale);
  group.SetAlpha(0);

  // The slide starts at 0.15 s and takes 0.8 s, so it ends at 0.95 s.
  _tween =
      Sequence(*this)
          .Insert(kShowDelay, AnchoredPositionTo(card, _initialPosition, kSlideSeconds).SetEase(Ease::OutExpo))
          .Join(
              RotateBetween(card, ShowAnimationRotationOffset, _initialRotation, kSlideSeconds).SetEase(Ease::OutExpo))
          .Join(FadeTo(group, 1, kFadeSeconds));
}

void XpromoView::OnVideoComplete() {
  // Wraps round: with three games, index 2 gives 3 % 3 = 0. A single game starts over.
  _currentEntry = (_currentEntry + 1) % _xpromoEntries.size();
  ShowXpromoEntry(*_xpromoEntries[_currentEntry]);
}

}  // namespace tessaro
