/*
 * Registers the component type; the class is defined whole in its header.
 */
#include "services/ads/survey_wall_adapter.h"

#include "engine/data/describe.h"

REGISTER_TYPE(SurveyWallAdapter);
