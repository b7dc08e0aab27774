/*
 * Lays out a level button and turns a tap on it into the start of that level. Build has to run
 * first, because the setters use the pointers it fills in. Setup then stores the level and its
 * colours and leaves the button inactive, from where SetActive, SetStar and SetBlink change its
 * look.
 */
#include "puzzle/selectors/level_item_view.h"

#include <fmt/format.h>

#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/shortcuts.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle/selectors/selector_parts.h"
#include "ui/modal/modal_engine_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr Insets kNumberMargins{.Left = 12, .Right = 12, .Bottom = 8};
constexpr Vec2 kMarkSize(44);

// Keeps the star apart from its button in the palette: level 3 asks for colour 3, its star for
// colour 5.
constexpr int kStarColorShift = 2;
constexpr Color kActiveTextColor = kWhite.WithA(0.8F);
constexpr float kInactiveAlpha = 0.5F;
constexpr float kInactiveShade = 0.3F;

constexpr float kBlinkScale = 1.1F;
constexpr float kBlinkSeconds = 0.3F;

Object& AddMark(Object& column, std::string_view icon) { return AddImage(column, icon, kMarkSize).GetObject(); }

}  // namespace

void LevelItemView::Build() {
  Object& root = GetObject();
  _backgroundImage = &MakeSurface(root);
  _backgroundImage->SetSprite(Assets::Load<Sprite>("button"));

  Object& column = AddColumn(root, {.Padding = kNumberMargins});
  column.Rect().Stretch();
  _levelText = &AddFixedColorText(column, UiLabelStyle::AccentButtonText);
  _lockIcon = &AddMark(column, "icon:lock");
  _playIcon = &AddMark(column, "icon:play_arrow");
  _badge = &BadgeView::AddTo(root);
}

void LevelItemView::Setup(int level) {
  _level = level;
  GetObject().SetName(fmt::format("{}{}", IsDaily() ? "DailyLevel" : "Level", level));
  // Levels count from 0 in code and from 1 on screen.
  _levelText->SetText(std::to_string(level + 1));
  // Must be set before SetActive below, which works out the visible colour from it.
  _backgroundColor = BadgeColor(level);
  _badge->SetColor(BadgeColor(level + kStarColorShift));
  SetActive(false);
  SetStar(false);
  SetBlink(false);
}

void LevelItemView::SetActive(bool isActive) {
  _isActive = isActive;
  _backgroundImage->SetColor(isActive ? _backgroundColor
                                      : Lerp(_backgroundColor, kBlack, kInactiveShade).WithA(kInactiveAlpha));
  _levelText->SetColor(isActive ? kActiveTextColor : kWhite.WithA(kInactiveAlpha));
  _lockIcon->SetActive(!isActive);
}

void LevelItemView::SetBlink(bool isOn) {
  // The loop has no end of its own, so a running one is killed before another starts. Resetting
  // the scale then undoes a pulse that was cut off halfway.
  _blinkAnimation.Kill();
  GetObject().SetLocalScale(Vec3(1));
  _playIcon->SetActive(isOn);
  if (!isOn) return;
  // One pulse takes 0.6 seconds, 0.3 up to 1.1 and 0.3 back to 1.
  _blinkAnimation = Sequence(*this)
                        .Append(ScaleTo(GetObject(), kBlinkScale, kBlinkSeconds))
                        .Append(ScaleTo(GetObject(), 1, kBlinkSeconds))
                        .SetLoops(kForever);
}

bool LevelItemView::RespondsToInteraction() const { return _isActive && IsOnTopPage(GetObject()); }

void LevelItemView::OnPointerClick(const PointerEvent& /*event*/) {
  // Drops taps on a locked level and taps while this page is not on top.
  if (!RespondsToInteraction()) return;
  Contexts& contexts = Contexts::sharedInstance();
  contexts.app().CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
  LeaveMenusForLevel(contexts, _level, IsDaily());
}

}  // namespace tessaro
