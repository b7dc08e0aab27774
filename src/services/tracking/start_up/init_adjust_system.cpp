/*
 * Starts the Adjust client with the tokens and secrets from the service configuration if consent
 * was given, and ends the application's wait either way.
 */
#include "services/tracking/start_up/init_adjust_system.h"

#include "app/config/service_config.h"
#include "ecs/support/logger.h"

namespace tessaro {
namespace {

constexpr Logger kLogger("InitAdjustSystem");

}  // namespace

void InitAdjustSystem::Start(bool consent) {
  if (consent) {
    const IServiceConfig& config = _contexts.config().service();
    kLogger.Info("AdjustEnvironment: Production");
    // The log sink captures nothing, so the client can keep it after this call has returned.
    _client.Start({
        .AppToken = config.AdjustAppToken,
        .SecretId = config.AdjustSecretId,
        .SecretInfo = {config.AdjustSecretInfo1, config.AdjustSecretInfo2, config.AdjustSecretInfo3,
                       config.AdjustSecretInfo4},
        .LogLevel = config.AdjustLogLevel,
        .LogSink = [](std::string_view message) { kLogger.Debug(message); },
    });
  }
  // Without consent there is nothing to start, but the wait must still end.
  Finish();
}

}  // namespace tessaro
