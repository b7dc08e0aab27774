/*
 * Reads the theme's id anew at each call, so a parameter names the theme in use when it is built.
 */
#include "services/tracking/event_values.h"

#include "app/config/theme/theme_config.h"
#include "entity_model/contexts.h"

namespace tessaro {

EventParameter CurrentThemeParameter() { return {"theme", Contexts::sharedInstance().config().theme().Id}; }

}  // namespace tessaro
