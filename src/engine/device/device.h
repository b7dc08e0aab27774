#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/core/run_instance.h"

namespace tessaro {

/// What the game asks of the phone or computer that it runs on.
class Device : public RunInstance<Device> {
 public:
  using AdvertisingIdCallback =
      std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

  virtual ~Device() = default;

  /// Delivers the answers that have arrived. Called at the start of every frame.
  virtual void Update() = 0;

  /// The pixels along each edge that a notch or a system bar may cover.
  virtual Insets SafeAreaInsets() const = 0;

  /// The English name of the player's language, such as "German", or "Unknown".
  virtual std::string SystemLanguage() const = 0;

  /// Two capital letters as in ISO 3166-1, or empty.
  virtual std::string Country() const = 0;

  virtual std::string ApplicationIdentifier() const = 0;
  virtual std::string ProductName() const = 0;
  virtual bool IsDevelopmentBuild() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;

  /// Answers in a later frame, unless `owner` is gone by then.
  virtual void RequestAdvertisingIdentifier(const Mortal& owner, AdvertisingIdCallback callback) = 0;

  virtual bool HasVibrator() const = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace tessaro
