/*
 * Lets a row be authored by field name or as a bare list.
 */
#include "utility/string_list.h"

#include "engine/data/describe.h"

void StringList::Describe(Type<StringList>& type) {
  type.Field("stringsInList", &StringList::stringsInList).Shorthand("stringsInList");
}
