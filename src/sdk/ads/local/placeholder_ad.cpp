/*
 * Builds the full-screen placeholder and, for a rewarded ad, runs a countdown that ends in the
 * reward. Build keeps the reward callback, lays out the frame, picture and texts, and adds the
 * countdown's parts for a video only. OnCreate looks for those parts to decide whether to start
 * the timer, so Build has to be done before OnCreate runs.
 */
#include "sdk/ads/local/placeholder_ad.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "sdk/ads/local/placeholder_button.h"

namespace tessaro {
namespace {

constexpr float kVideoSeconds = 3;
constexpr Vec2 kMiddle{0.5F};
constexpr Vec2 kPictureSize{840, 640};
constexpr float kProgressHeight = 16;

/// A card with an icon in the place of the picture or the film.
Object& AddPicture(AdCanvas& canvas, Object& parent, const std::string& icon) {
  // Positions are offsets from the parent's middle. The card reaches 420 to each side and 320 up
  // and down, so a sparkle at {-290, 190} sits inside its upper left corner.
  const auto add = [&](Object& to, const std::string& sprite, Color color, Vec2 size, Vec2 position) -> Object& {
    Object& object = canvas.AddImage(to, sprite, color).GetObject();
    object.Rect().Pin(kMiddle, size, position);
    return object;
  };
  Object& picture = add(parent, "panel", AdCanvas::kFace, kPictureSize, {0, 220});
  // The two translucent discs overlap, so the accent is stronger towards the icon than at the rim.
  add(picture, "circle", AdCanvas::kAccent.WithA(0.08F), Vec2(440), {0, 0});
  add(picture, "circle", AdCanvas::kAccent.WithA(0.12F), Vec2(320), {0, 0});
  add(picture, icon, AdCanvas::kAccent, Vec2(190), {0, 0});
  add(picture, "sparkle", AdCanvas::kSoftInk, Vec2(56), {-290, 190});
  add(picture, "sparkle", AdCanvas::kSoftInk.WithA(0.6F), Vec2(36), {-330, 110});
  add(picture, "sparkle", AdCanvas::kSoftInk.WithA(0.8F), Vec2(46), {305, -140});
  return picture;
}

void AddLearnMoreButton(AdCanvas& canvas, Object& parent, const std::function<void()>& onClicked) {
  Object& button = canvas.AddImage(parent, "pill", AdCanvas::kFace).GetObject();
  button.SetName("LearnMoreButton");
  button.Rect().Pin(kMiddle, {560, AdCanvas::kButtonHeight}, {0, -500});
  Label& caption = canvas.AddLabel(button, "Learn more", 44, AdCanvas::kInk);
  // The callback is copied because the button outlives this call. Every click raises it again,
  // though the caption changes only once.
  button.Add<PlaceholderButton>([&caption, onClicked] {
    caption.SetText("That’s all there is");
    onClicked();
  });
}

}  // namespace

void PlaceholderAd::Build(Object& root, AdCanvas& canvas, AdFormat format, const Events& events) {
  const bool isVideo = format == AdFormat::Rewarded;
  auto& ad = root.Add<PlaceholderAd>();
  ad._onWatchedToTheEnd = events.WatchedToTheEnd;

  Object& safeArea = canvas.BuildFullScreen(root, events.Closed);
  Object& picture = AddPicture(canvas, safeArea, isVideo ? "icon:movie" : "icon:image");
  canvas.AddLabel(safeArea, isVideo ? "Sample video" : "Sample ad", 80, AdCanvas::kInk)
      .GetObject()
      .Rect()
      .Pin(kMiddle, {kPictureSize.x, 110}, {0, -220});
  canvas.AddLabel(safeArea, "A real ad would appear here.", 44, AdCanvas::kSoftInk)
      .GetObject()
      .Rect()
      .Pin(kMiddle, {kPictureSize.x, 70}, {0, -320});
  AddLearnMoreButton(canvas, safeArea, events.Clicked);
  // For an interstitial the countdown pointers stay null, which is what OnCreate tests.
  if (isVideo) ad.BuildCountdown(canvas, safeArea, picture);
}

void PlaceholderAd::BuildCountdown(AdCanvas& canvas, Object& safeArea, Object& picture) {
  _countdownFace = &canvas.AddImage(safeArea, "pill", AdCanvas::kFace);
  Object& face = _countdownFace->GetObject();
  // Pinned to the top left corner with the same margin and height as the close button at the top
  // right.
  face.Rect().Pin({0, 1}, {440, AdCanvas::kButtonHeight}, {AdCanvas::kMargin, -AdCanvas::kMargin});
  _countdown = &canvas.AddLabel(face, "", 44, AdCanvas::kInk);

  Object& track = canvas.AddImage(picture, "pill", AdCanvas::kGround).GetObject();
  // The width is 840 - 128 = 712, which leaves 64 on each side of the card.
  track.Rect().Pin({0.5F, 0}, {kPictureSize.x - 128, kProgressHeight}, {0, 44});
  _progress = &canvas.AddImage(track, "pill", AdCanvas::kAccent).GetObject();
  _progress->Rect().Stretch();
  // Scales the pill's border by 16 / 124, about 0.13, in proportion to the bar's height against a
  // button's.
  for (Object* bar : {&track, _progress}) bar->Get<Image>()->SetBorderScale(kProgressHeight / AdCanvas::kButtonHeight);
}

void PlaceholderAd::OnCreate() {
  if (_countdown == nullptr) return;
  // The label was built with an empty text, so the first count is written before the tween starts.
  ShowTimeWatched(0);
  // The value runs from 0 to 3 in 3 seconds, so with linear easing it equals the seconds watched.
  // Any other easing would make the count run unevenly.
  TweenValue(*this, 0, kVideoSeconds, kVideoSeconds, [this](float seconds) { ShowTimeWatched(seconds); })
      .SetEase(Ease::Linear)
      .OnComplete([this] { GrantReward(); });
}

void PlaceholderAd::ShowTimeWatched(float seconds) {
  // Rounding up shows 3 at 0.5 s, 2 at 1 s and 1 at 2.5 s, so 0 is not reached until the end.
  _countdown->SetText(fmt::format("Reward in {}", std::ceil(kVideoSeconds - seconds)));
  // The bar's right anchor is the watched share of the track: at 1.5 s it is 0.5, and half is
  // filled.
  _progress->Rect().SetAnchorMax({seconds / kVideoSeconds, 1});
}

void PlaceholderAd::GrantReward() {
  _countdownFace->SetColor(AdCanvas::kAccent);
  _countdown->SetColor(AdCanvas::kGround);
  _countdown->SetText("Reward earned");
  _onWatchedToTheEnd();
}

}  // namespace tessaro
