#pragma once

class Sources;

// Loads every document into this run's resource store, with whichever types are linked in, and then compares
// the names used with those declared. What is wrong goes to the sources' problems. Takes over the log's
// listener.
void CheckResources(Sources& sources);
