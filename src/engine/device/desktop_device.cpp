/*
 * Answers for a desktop what a phone would supply, from settings that the locale completes.
 * Requests for an advertising identifier are queued in a signal and answered by the next `Update`.
 */
#include "engine/device/desktop_device.h"

#include <utility>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/device/system_locale.h"

namespace tessaro {
namespace {

// What a phone answers when its owner has switched advertising tracking off.
constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Anything else the desktop's opener would take for one of its options or for a file.
bool StartsWithScheme(const std::string& url) {
  const std::size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return end != 0 && end != std::string::npos && url[end] == ':';
}

}  // namespace

DesktopDevice::DesktopDevice(DeviceSettings settings) : _settings(std::move(settings)) {
  const SystemLocale locale = SystemLocale::FromEnvironment();
  // Both must hold a value from here on, since the getters dereference them unchecked.
  if (!_settings.Country) _settings.Country = locale.Country;
  if (!_settings.Language) _settings.Language = locale.Language;
}

// The queue is emptied before the calls, so each request is answered once, and one made by a
// callback waits for the next update.
void DesktopDevice::Update() { std::exchange(_pendingAnswers, {}).Emit(); }

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!StartsWithScheme(url)) {
    Console::WriteLine(fmt::format("Warning: \"{}\" is not a link", url));
  } else if (_settings.OpenUrl) {
    _settings.OpenUrl(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Console::WriteLine(fmt::format("Warning: a link could not be opened: {}", SDL_GetError()));
  }
}

void DesktopDevice::RequestAdvertisingIdentifier(const Mortal& owner, AdvertisingIdCallback callback) {
  // Each answer is guarded by itself, so that an exception from one does not keep the others from
  // theirs.
  _pendingAnswers.Connect(
      owner, [callback = std::move(callback)] { Console::Guard([&] { callback(kNoAdvertisingId, false, ""); }); });
}

void DesktopDevice::Vibrate(std::int64_t milliseconds) {
  if (HasVibrator()) _settings.Vibrate(milliseconds);
}

}  // namespace tessaro
