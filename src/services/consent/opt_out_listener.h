#pragma once

#include "entity_events/listeners.h"
#include "sdk/sdks.h"

namespace tessaro {

/// Stops all recording as soon as the player opts out, since the trackers hear of that only at the next start.
class OptOutListener : public IAnyGdprListener {
 public:
  explicit OptOutListener(AppContext& app) : _app(app) { _listener.Create(app).AddAnyGdprListener(*this); }

  void OnAnyGdpr(AppEntity /*entity*/, GdprConsent value) override {
    // Until consent is settled nothing is recorded, and the player may still switch sharing back on for this run.
    if (value == GdprConsent::OptOut && _app.hasContinueWithGdprConsent()) Sdks::Instance().StopRecording();
  }

 private:
  AppContext& _app;
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
