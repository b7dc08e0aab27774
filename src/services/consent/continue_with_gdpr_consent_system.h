#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Settles, once a run, whether data may be collected. A later change of mind counts from the next start.
class ContinueWithGdprConsentSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit ContinueWithGdprConsentSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::Gdpr().Added()}), _app(contexts.app()) {}

 private:
  bool Filter(AppEntity entity) const override {
    const bool awaitsFirstAnswer = _app.isUserAffectedByGdpr() && _app.isFirstGdprConsentRequest();
    return entity.hasGdpr() && entity.gdpr().Value != GdprConsent::RequiresUserInput && !awaitsFirstAnswer &&
           !_app.hasContinueWithGdprConsent();
  }

  void Execute(const std::vector<AppEntity>&) override {
    _app.SetContinueWithGdprConsent(_app.gdpr().Value != GdprConsent::OptOut);
  }

  AppContext& _app;
};

}  // namespace tessaro
