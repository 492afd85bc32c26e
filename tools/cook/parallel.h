#pragma once

#include <functional>

// Calls work(0) to work(count - 1) on several threads. An exception comes out here once all have finished.
void InParallel(size_t count, const std::function<void(size_t)>& work);
