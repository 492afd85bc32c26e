/*
 * Reads, writes, compares and changes typed variables wherever their scope keeps the value: in the
 * variable itself, in a map shared by key, or in the save through ScriptHost. Value and SetValue
 * choose the place, and comparisons, changes and resets go through them. Evaluate and the general
 * Apply ask Offers first, which dates narrow to their own lists. EvaluateWith and ApplyWith unwrap
 * an operand known only as a Variable and pass its value on.
 */
#include <map>
#include "engine/animation/animator.h"

#include "engine/audio/sound_source.h"
#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "flowchart/variables/object_variables.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"

namespace {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);
template <class T>
concept Saveable = OneOf<T, bool, int, float, std::string, DateTime>;
template <class T>
concept Arithmetic = OneOf<T, int, float, Vec2, Vec3>;

// There is one map for each T, so an int and a text with the same key stay apart, while classes
// with the same T, such as NodeVariable and TransformVariable, share an entry.
template <class T>
struct Globals {
  std::map<std::string, T> values;
};

template <class T>
T Calculate(SetOperator setOperator, T value, T operand) {
  switch (setOperator) {
    case SetOperator::Negate:
      // The result comes from the operand alone: with 5 held and 3 given it is -3.
      return -operand;
    case SetOperator::Add:
      return value + operand;
    case SetOperator::Subtract:
      return value - operand;
    case SetOperator::Multiply:
      return value * operand;
    case SetOperator::Divide:
      return value / operand;
    default:
      return operand;
  }
}

// Stops at the ends of the range, so that a purse can never overflow into debt.
int Calculate(SetOperator setOperator, int value, int operand) {
  // Integer division by zero is undefined, so the value stays as it was.
  if (setOperator == SetOperator::Divide && operand == 0) {
    Log::Error("A script divided by zero.");
    return value;
  }
  using Limits = std::numeric_limits<int>;
  // 64 bits hold every result of two ints, and only then is it clamped: 2147483647 + 1 gives
  // 2147483647, and so does -2147483648 / -1. Naming int64_t picks the template instead of this
  // overload.
  const int64_t result = Calculate<int64_t>(setOperator, value, operand);
  return static_cast<int>(std::clamp<int64_t>(result, Limits::min(), Limits::max()));
}

}  // namespace

template <class T>
void TypedVariable<T>::Describe(Type<TypedVariable>& type) {
  type.template Base<Variable>().Field("value", &TypedVariable::value);
}

template <class T>
T TypedVariable<T>::Value() const {
  // try_emplace puts in this variable's own value only when the key is new. If one flowchart
  // starts with 3 and another with 5, the first to read decides for both.
  if (Scope() == VariableScope::Global)
    return RunState<Globals<T>>().values.try_emplace(Key(), value).first->second;
  if constexpr (Saveable<T>) {
    if (Scope() == VariableScope::SaveManager) {
      // The empty T tells the reader which type is wanted, and is the result when there is no
      // reader or no such variable.
      SavedValue saved = T{};
      if (const auto read = ScriptHost::Get().readSaved) read(Key(), saved);
      return std::get<T>(saved);
    }
  }
  return value;
}

// A global that is written before it is read gets its entry here, and its own start value is then
// not used.
template <class T>
void TypedVariable<T>::SetValue(const T& newValue) {
  if constexpr (Saveable<T>) {
    // Returns even without a writer, so a saved variable's own value is not written in its place.
    if (Scope() == VariableScope::SaveManager) {
      if (const auto write = ScriptHost::Get().writeSaved) write(Key(), newValue);
      return;
    }
  }
  (Scope() == VariableScope::Global ? RunState<Globals<T>>().values[Key()] : value) = newValue;
}

template <class T>
bool TypedVariable<T>::Offers(CompareOperator compareOperator) const {
  return OneOf<T, int, float> || compareOperator == CompareOperator::Equals ||
         compareOperator == CompareOperator::NotEquals;
}

template <class T>
bool TypedVariable<T>::Offers(SetOperator setOperator) const {
  if (setOperator == SetOperator::Negate && std::same_as<T, bool>) return true;
  if (setOperator == SetOperator::Add && std::same_as<T, std::string>) return true;
  return Arithmetic<T> || setOperator == SetOperator::Assign;
}

template <class T>
bool TypedVariable<T>::Evaluate(CompareOperator compareOperator, const T& operand) const {
  if (!Offers(compareOperator)) {
    ReportInvalid(compareOperator);
    return false;
  }
  // Fetched once, since for a saved variable this asks the host.
  const T present = Value();
  if constexpr (OneOf<T, int, float, DateTime>) {
    if (compareOperator == CompareOperator::LessThan) return present < operand;
    if (compareOperator == CompareOperator::GreaterThan) return present > operand;
    if (compareOperator == CompareOperator::LessThanOrEquals) return present <= operand;
    if (compareOperator == CompareOperator::GreaterThanOrEquals) return present >= operand;
  }
  // For NotEquals the right side is false, so 3 against 5 gives false == false, which is true.
  return (present == operand) == (compareOperator == CompareOperator::Equals);
}

template <class T>
void TypedVariable<T>::Apply(SetOperator setOperator, const T& operand) {
  if (!Offers(setOperator)) return ReportInvalid(setOperator);
  if (setOperator == SetOperator::Assign) return SetValue(operand);
  if constexpr (Arithmetic<T>) SetValue(Calculate(setOperator, Value(), operand));
  // Past Assign, a flag offers only Negate. It stores the opposite of the operand, so negating
  // true gives false whatever was held.
  if constexpr (std::same_as<T, bool>) SetValue(!operand);
  if constexpr (std::same_as<T, std::string>) SetValue(Value() + operand);
}

// The cast to a reference throws std::bad_cast when the operand holds another T.
template <class T>
bool TypedVariable<T>::EvaluateWith(CompareOperator compareOperator, const Variable& operand) const {
  return Evaluate(compareOperator, dynamic_cast<const TypedVariable&>(operand).Value());
}

template <class T>
void TypedVariable<T>::ApplyWith(SetOperator setOperator, const Variable& operand) {
  Apply(setOperator, dynamic_cast<const TypedVariable&>(operand).Value());
}

template <class T>
std::string TypedVariable<T>::ToString() const {
  if constexpr (std::same_as<T, std::string>)
    return Value();
  else if constexpr (std::same_as<T, DateTime>)
    return Value().ToString();
  else if constexpr (std::is_arithmetic_v<T>)
    return NumberText::Format(Value());
  else
    return ToJson(Value());
}

template <class T>
void TypedVariable<T>::ReadValue(const Json& json, Reader& reader) {
  reader.Read(json, value);
}

// Notes what the scope gives at this moment, so OnReset also puts back global and saved variables,
// the latter by writing to the save. It has to run before OnReset, which would otherwise write an
// empty T.
template <class T>
void TypedVariable<T>::NoteStartValue() {
  startValue = Value();
}

template <class T>
void TypedVariable<T>::OnReset() {
  SetValue(startValue);
}

bool DateTimeVariable::Offers(CompareOperator compareOperator) const {
  return std::ranges::count(compareOperators, compareOperator) > 0;
}

bool DateTimeVariable::Offers(SetOperator setOperator) const {
  return std::ranges::count(setOperators, setOperator) > 0;
}

bool DateTimeVariable::Evaluate(CompareOperator compareOperator, const std::string& text) const {
  const auto date = DateTime::Parse(text);
  if (!date) Log::Error("\"{}\" is not a date.", text);
  return date && Evaluate(compareOperator, *date);
}

// An operand one day after the minimum date moves the value by one day. Other operators go to the
// base, which takes Assign and reports the rest, as setOperators does not list them.
void DateTimeVariable::Apply(SetOperator setOperator, const DateTime& operand) {
  if (setOperator == SetOperator::Add)
    SetValue(Value().AddTicks(operand.Ticks()));
  else if (setOperator == SetOperator::Subtract)
    SetValue(Value().AddTicks(-operand.Ticks()));
  else
    TypedVariable::Apply(setOperator, operand);
}

// The template's members are defined in this file, so each T that a variable class uses needs a
// line here, or other files would not link.
template class TypedVariable<bool>;
template class TypedVariable<int>;
template class TypedVariable<float>;
template class TypedVariable<std::string>;
template class TypedVariable<DateTime>;
template class TypedVariable<Handle<Animator>>;
template class TypedVariable<Handle<SoundSource>>;
template class TypedVariable<Handle<Body>>;
template class TypedVariable<Handle<Material>>;
template class TypedVariable<Handle<Object>>;
template class TypedVariable<Handle<Node>>;
template class TypedVariable<Sprite>;
template class TypedVariable<Color>;
template class TypedVariable<Vec2>;
template class TypedVariable<Vec3>;

REGISTER_TYPE(BooleanVariable);
REGISTER_TYPE(IntegerVariable);
REGISTER_TYPE(FloatVariable);
REGISTER_TYPE(StringVariable);
REGISTER_TYPE(DateTimeVariable);
REGISTER_TYPE(AnimatorVariable);
REGISTER_TYPE(SoundSourceVariable);
REGISTER_TYPE(BodyVariable);
REGISTER_TYPE(MaterialVariable);
REGISTER_TYPE(ObjectVariable);
REGISTER_TYPE(NodeVariable);
REGISTER_TYPE(TransformVariable);
REGISTER_TYPE(SpriteVariable);
REGISTER_TYPE(TextureVariable);
REGISTER_TYPE(ColorVariable);
REGISTER_TYPE(Vector2Variable);
REGISTER_TYPE(Vector3Variable);
