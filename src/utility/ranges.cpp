/*
 * Names both ends of a range for authored data.
 */
#include "utility/ranges.h"

#include "engine/data/describe.h"

namespace Vadu_Framework {

template <class Number>
void NumberRange<Number>::Describe(Type<NumberRange>& type) {
  type.Field("start", &NumberRange::start).Field("end", &NumberRange::end);
}

// Describe is defined in this source file, so another number type needs its own line here.
template struct NumberRange<int>;
template struct NumberRange<float>;

}  // namespace Vadu_Framework
