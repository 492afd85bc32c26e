#pragma once

#include "engine/core/geometry.h"
#include "engine/render/sprite.h"
#include "flowchart/variables/variables.h"

class Animator;
class Body;
class Material;
class SoundSource;

// The variables that hold something of the engine's. None of them can be kept in the save.

class AnimatorVariable : public TypedVariable<Handle<Animator>> {};
class SoundSourceVariable : public TypedVariable<Handle<SoundSource>> {};
class BodyVariable : public TypedVariable<Handle<Body>> {};
class MaterialVariable : public TypedVariable<Handle<Material>> {};
class ObjectVariable : public TypedVariable<Handle<Object>> {};
class NodeVariable : public TypedVariable<Handle<Node>> {};
// A node, held for its place.
class TransformVariable : public TypedVariable<Handle<Node>> {};
class SpriteVariable : public TypedVariable<Sprite> {};
// Resources name every picture as a sprite.
class TextureVariable : public TypedVariable<Sprite> {};
class ColorVariable : public TypedVariable<Color> {};
class Vector2Variable : public TypedVariable<Vec2> {};
class Vector3Variable : public TypedVariable<Vec3> {};
