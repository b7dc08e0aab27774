/*
 * Builds the layout that consent notices share: a tinted disc with an icon, a title and a
 * paragraph in one column. The caller adds its buttons to the returned column afterwards.
 */
#include "services/consent/pages/gdpr_notice_screen.h"

#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr Vec2 kDiscSize(340);
constexpr Vec2 kSignSize(180);

}  // namespace

Object& BuildGdprNoticeScreen(Object& root, const GdprNotice& notice) {
  Object& column =
      BuildScreenFrame(root, {.CanGoBack = notice.CanGoBack, .Background = UiBackgroundStyle::GdprBackground}).Content;
  // The weights 2 above and 3 below split the spare height, so the message sits a little above the
  // centre.
  AddFlexibleSpace(column, 2);

  // The sign is a child of the disc and has the same theme colour, which the disc shows at 14
  // percent opacity.
  Object& disc = AddImage(column, "circle", kDiscSize, [](UiImage& image, const IThemeConfig& theme) {
                   image.SetColor(theme.AccentButton.UpColor.WithA(0.14F));
                 }).GetObject();
  AddImage(disc, notice.Icon, kSignSize,
           [](UiImage& image, const IThemeConfig& theme) { image.SetColor(theme.AccentButton.UpColor); });

  AddSlot(column, {0, 0});
  AddText(column, notice.TitleKey, UiLabelStyle::Title);
  AddParagraph(column, notice.TextKey, UiLabelStyle::Copy);
  AddFlexibleSpace(column, 3);
  return column;
}

}  // namespace tessaro
