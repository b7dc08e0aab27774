/*
 * Builds the coin icon and the row of coin and number inside a button; the number starts empty,
 * for the caller to set.
 */
#include "progression/money/coin_builders.h"

#include "ui/templates/builders.h"

namespace tessaro {

Object& AddCoin(Object& parent) { return AddImage(parent, "coin", kIconSize).GetObject(); }

UiLabel& AddCoinAmount(UiButton& button) {
  Object& amount = AddRow(button.GetObject(), {.Spacing = kSmallGap / 2});
  AddCoin(amount);
  return AddText(amount, "", UiLabelStyle::AccentButtonText);
}

}  // namespace tessaro
