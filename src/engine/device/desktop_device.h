#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/device/device.h"

namespace tessaro {

/// What stands in on a desktop for the things that a phone would supply.
struct DeviceSettings {
  std::string ApplicationIdentifier = "com.tindral.tessaro";
  std::string ProductName = "Tessaro";
  Insets SafeArea;
  /// The locale supplies these two when they are not given.
  std::optional<std::string> Country;
  std::optional<std::string> Language;
  bool IsDevelopmentBuild = false;
  /// Takes the links in place of the desktop's browser.
  std::function<void(const std::string& url)> OpenUrl;
  /// Without it there is no vibrator.
  std::function<void(std::int64_t milliseconds)> Vibrate;
};

/// The device of a desktop computer.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DeviceSettings settings = {});

  void Update() override;
  Insets SafeAreaInsets() const override { return _settings.SafeArea; }
  std::string SystemLanguage() const override { return *_settings.Language; }
  std::string Country() const override { return *_settings.Country; }
  std::string ApplicationIdentifier() const override { return _settings.ApplicationIdentifier; }
  std::string ProductName() const override { return _settings.ProductName; }
  bool IsDevelopmentBuild() const override { return _settings.IsDevelopmentBuild; }
  void OpenUrl(const std::string& url) override;
  void RequestAdvertisingIdentifier(const Mortal& owner, AdvertisingIdCallback callback) override;
  bool HasVibrator() const override { return _settings.Vibrate != nullptr; }
  void Vibrate(std::int64_t milliseconds) override;

 private:
  DeviceSettings _settings;
  Signal<> _pendingAnswers;
};

}  // namespace tessaro
