#pragma once

#include "engine/data/resources.h"
#include "framework/time/day_periods.h"

struct TrackPeriodData {
  static void Describe(Type<TrackPeriodData>& type);

  eDayPeriods period = eDayPeriods::none;
  int sceneId = 0;
  bool trackEnabled = false;
};

struct TrackData {
  static void Describe(Type<TrackData>& type);

  std::string trackName;
  std::vector<TrackPeriodData> data;
};

// Which layers of music belong to each scene and time of day. The island's music does not follow it.
class AudioLayers : public Record {
 public:
  static void Describe(Type<AudioLayers>& type);

  std::vector<TrackData> dataTrackList;
};
