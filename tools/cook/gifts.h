#pragma once

class Sources;

// Reports each diary entry and each item that nothing in play hands out. Run once everything is loaded, as
// the loaded objects declare what they give.
void RefuseUngiven(Sources& sources);
