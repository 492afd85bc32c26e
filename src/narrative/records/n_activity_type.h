/*
 * Gives activities a closed set of kinds, and a small value that ties a kind to its record class
 * and to the class of its creation info.
 */
#pragma once

#include "engine/data/json.h"
#include "utility/enumeration.h"

class Reader;

namespace Quenlow::NarrativeEngine {

// The four kinds of activity. Authored by name or id.
class NActivityType : public Vadu_Framework::Enumeration {
 public:
  static const NActivityType Basic, Character, Actor, Background;

  using Enumeration::Enumeration;
  static const Vadu_Framework::EnumerationType& Definition();
  const Vadu_Framework::EnumerationType& Type() const override { return Definition(); }

  // The leading :: is needed because the member function Type() hides the global template of that
  // name inside this class.
  static void Describe(::Type<NActivityType>& type);
};

// Which classes go with a kind.
class NRequiredActivityInfo {
 public:
  // Keeps the addresses of its arguments, so all three must outlive it and its copies. Pass one of
  // the constants as the kind, not a temporary.
  NRequiredActivityInfo(const TypeInfo& systemType, const NActivityType& activityType,
                        const TypeInfo& assetCreationInfoType)
      : systemType(&systemType), activityType(&activityType), assetCreationInfoType(&assetCreationInfoType) {}

  const TypeInfo& SystemType() const { return *systemType; }
  const NActivityType& ActivityType() const { return *activityType; }
  const TypeInfo& AssetCreationInfoType() const { return *assetCreationInfoType; }

 private:
  const TypeInfo* systemType;
  const NActivityType* activityType;
  const TypeInfo* assetCreationInfoType;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActivityType;
