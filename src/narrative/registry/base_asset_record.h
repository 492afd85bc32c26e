#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "engine/data/resources.h"

namespace Quenlow {

// Lists the templates of one folder by key. It is empty until its first Refresh.
template <class TAsset, class TComponent>
class BaseAssetRecord : public Record {
 public:
  virtual bool RecordIsEmpty() { return assetRegistry.empty(); }
  virtual void Refresh() = 0;

  virtual TAsset* GetAssetByKey(const std::string& key) {
    TAsset** found = assetRegistry.Find(key);
    return found ? *found : nullptr;
  }
  virtual void AddToRecord(const std::string& key, TAsset* asset) {
    Remove(key);
    assetRegistry[key] = asset;
  }
  virtual TAsset* GetAsset(const std::string& key) { return GetAssetByKey(key); }

  // Every key, or none when there are none.
  virtual std::optional<std::vector<std::string>> GetCharacterNames() {
    if (assetRegistry.empty()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, asset] : assetRegistry) keys.push_back(key);
    return keys;
  }
  virtual std::vector<TComponent*> GetAssets() {
    std::vector<TComponent*> assets;
    for (const auto& [key, asset] : assetRegistry)
      if (auto* component = asset->GetNode().template Get<TComponent>()) assets.push_back(component);
    return assets;
  }

  virtual bool ContainsKey(const std::string& key) { return assetRegistry.Contains(key); }
  virtual void Remove(const std::string& key) { assetRegistry.Remove(key); }

 protected:
  // Of two with one name, the first is kept.
  void ListByNodeName(std::string_view folder) {
    assetRegistry.clear();
    for (TComponent* asset : Resources::LoadAll<TComponent>(folder))
      if (const std::string& name = asset->GetNode().Name(); !ContainsKey(name)) assetRegistry[name] = asset;
  }

  OrderedMap<std::string, TAsset*> assetRegistry;
};

}  // namespace Quenlow
