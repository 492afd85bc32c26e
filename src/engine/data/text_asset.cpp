/*
 * Registers a resource type whose one described field is its text.
 */
#include "engine/data/text_asset.h"

#include "engine/data/describe.h"

REGISTER_TYPE(TextAsset);

void TextAsset::Describe(Type<TextAsset>& type) { type.Field("text", &TextAsset::text); }
