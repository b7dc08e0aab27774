/*
 * Puts a disc with a star inside on a button and returns the component that sits on the disc.
 */
#include "puzzle/selectors/badge_view.h"

#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr Vec2 kDiscSize(64);
constexpr Vec2 kStarSize(48);
constexpr Vec2 kOverhang(14);

}  // namespace

BadgeView& BadgeView::AddTo(Object& button) {
  Object& disc = AddImage(button, "circle", kDiscSize).GetObject();
  disc.Rect().Pin({1, 1}, kDiscSize, kOverhang);
  auto& badge = disc.Add<BadgeView>();
  // `SetColor` needs this pointer, so badges must be made here.
  badge._badgeImage = &AddImage(disc, "star", kStarSize);
  return badge;
}

}  // namespace tessaro
