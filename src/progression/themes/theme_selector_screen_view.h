#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/modal/modal_ui_page.h"

namespace tessaro {

class AdButton;
class ThemeButton;
class ThemeRoulette;
class UiButton;
class UiLabel;

/// The screen on which themes are chosen and bought, and on which a video earns money for them.
class ThemeSelectorScreenView : public ModalUiScreen,
                                public IUiScreenDelegate,
                                public IAnyThemeCostListener,
                                public IAnyMoneyListener {
 public:
  static void Build(Object& root);

  UiLabel* CostsText = nullptr;
  UiButton* UnlockRandomButton = nullptr;
  AdButton* GetMoneyThroughAdsButton = nullptr;

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnAnyThemeCost(GameEntity, int) override { UpdateThemeCost(); }
  void OnAnyMoney(GameEntity, int) override { CheckButtonState(); }

 private:
  /// Adds rows of buttons to a column, beginning with a new one.
  void BuildThemeButtonGrid(Object& column, const std::vector<const IThemeConfig*>& themes);
  void OnThemeButtonSelected(const ThemeButton& selected);

  void UpdateThemeCost();
  void CheckButtonState();
  bool HasEnoughMoney() const;
  bool CanBuyTheme() const;
  void UnlockRandomTheme();
  void Buy(const IThemeConfig& theme);
  void GetMoneyThroughAds();

  ThemeRoulette* _roulette = nullptr;
  std::map<std::string, ThemeButton*> _themeButtons;
};

}  // namespace tessaro
