#pragma once

namespace tessaro {

class Object;
class UiButton;
class UiLabel;

Object& AddCoin(Object& parent);

/// Appends a coin and a number to the caption of an accent or video button, and returns the number's label.
UiLabel& AddCoinAmount(UiButton& button);

}  // namespace tessaro
