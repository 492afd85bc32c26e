/*
 * Holds the single instantiation of argument-free events that the header declares extern.
 */
#include "engine/core/event.h"

template class Callback<void()>;
template class EventOf<void()>;
