/*
 * Records each request for a review, then opens the rating page unless it is empty.
 */
#include "platform/store_review.h"

#include "platform/desktop.h"
#include "platform/standins/service_log.h"

void StoreReview::Ask(const std::string& ratingPage) {
  ServiceLog::Record("review", "Ask", {{"url", ratingPage}});
  if (!ratingPage.empty()) Desktop::OpenUrl(ratingPage);
}
