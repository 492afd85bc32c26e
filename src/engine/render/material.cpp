/*
 * Keeps an effect's settings in four maps by name, one for each kind of value. Reads go through
 * Lookup, which falls back to a default and never adds an entry, while the setters add or
 * overwrite.
 */
#include "engine/render/material.h"

#include "engine/data/describe.h"

REGISTER_TYPE(Material);

namespace {

template <class Value>
Value Lookup(const OrderedMap<std::string, Value>& values, std::string_view name, Value fallback = {}) {
  // The result is a copy, so a later Set cannot change or invalidate what a caller holds.
  const Value* found = values.Find(name);
  return found ? *found : fallback;
}

}  // namespace

void Material::Describe(Type<Material>& type) {
  type.Field("floats", &Material::floats).Field("colors", &Material::colors);
  type.Field("textures", &Material::textures).Field("textureScales", &Material::textureScales);
}

bool Material::Has(std::string_view name) const {
  // A name that has only a texture scale does not count as set.
  return floats.Contains(name) || colors.Contains(name) || textures.Contains(name);
}

float Material::GetFloat(std::string_view name) const { return Lookup(floats, name); }
Color Material::GetColor(std::string_view name) const { return Lookup(colors, name); }
Sprite Material::GetTexture(std::string_view name) const { return Lookup(textures, name); }
// The fallback is spelled out because an empty Vec2 would not mean a scale of 1.
Vec2 Material::GetTextureScale(std::string_view name) const { return Lookup(textureScales, name, Vec2(1)); }

void Material::SetFloat(const std::string& name, float value) { floats[name] = value; }
void Material::SetColor(const std::string& name, Color value) { colors[name] = value; }
// Taken by value and moved in, so a caller that passes a temporary pays for no extra copy.
void Material::SetTexture(const std::string& name, Sprite value) { textures[name] = std::move(value); }
void Material::SetTextureScale(const std::string& name, Vec2 value) { textureScales[name] = value; }
