#pragma once

#include "engine/core/event.h"

namespace Vadu_Framework {

// An event of one to four values, whose listeners may be authored.
template <class First, class... Rest>
requires(sizeof...(Rest) < 4) using EventT = Event<First, Rest...>;

}  // namespace Vadu_Framework
