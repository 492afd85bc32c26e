/*
 * Describes three nested records: a list of tracks, each with entries that switch it on or off for
 * a scene and a period.
 */
#include "services/audio/audio_layers.h"

#include "engine/data/describe.h"

// The two inner structs are not registered by name; they are reached through the fields of this
// one.
REGISTER_TYPE(AudioLayers);

void TrackPeriodData::Describe(Type<TrackPeriodData>& type) {
  type.Field("period", &TrackPeriodData::period)
      .Field("sceneId", &TrackPeriodData::sceneId)
      .Field("trackEnabled", &TrackPeriodData::trackEnabled);
}

void TrackData::Describe(Type<TrackData>& type) {
  type.Field("trackName", &TrackData::trackName).Field("data", &TrackData::data);
}

void AudioLayers::Describe(Type<AudioLayers>& type) {
  type.Field("dataTrackList", &AudioLayers::dataTrackList);
}
