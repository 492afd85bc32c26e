#pragma once

// Whether the diary screen counts that entry as the hotel's. The saved hotel total has a narrower range.
constexpr bool CountsForTheHotel(int id) { return (id >= 218 && id <= 243) || id == 256 || id == 257; }
