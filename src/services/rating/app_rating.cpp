/*
 * Reports the rating, opens the store page and marks the game as rated, whether or not the player
 * then leaves a rating.
 */
#include "services/rating/app_rating.h"

#include "entity_model/contexts.h"
#include "services/store_page.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {

void AppRating::Rate() {
  TrackingService::Instance().TrackRate();
  OpenStorePage(Device::Instance().ApplicationIdentifier());
  Contexts::sharedInstance().app().isAppRated(true);
}

}  // namespace tessaro
