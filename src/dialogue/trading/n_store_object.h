#pragma once

#include "dialogue/trading/trading_object.h"

// One store: which entries of the catalogue it sells, and on what terms. Every index that it takes is a place
// in its own lists; `isItem` chooses between products and services.
//
// An entry is governed by the first of these that has a modifier that applies: the entry's list in this
// store, the list for the whole store, and the catalogue's list for the entry.
class NStoreObject : public Record {
 public:
  struct ListContainer {
    static void Describe(Type<ListContainer>& type);
    std::vector<NEconomyModifier> modifiers;
  };
  // A container for each of the store's entries. It may stop short of those that have no modifiers.
  struct MasterList {
    static void Describe(Type<MasterList>& type);
    std::vector<ListContainer> arrayModifiers;
  };

  static void Describe(Type<NStoreObject>& type);
  explicit NStoreObject(int id = 0) : idStore(id) {}

  ProductObject& GetProduct(int index) const;
  ServiceObject& GetService(int index) const;
  GenericObject& GetEntry(int index, bool isItem) const;
  eInventoryType GetInventoryType(int index) const { return GetProduct(index).inventory; }
  InventoryItemBase& GetInventoryItem(int index) const { return GetProduct(index).GetInventoryItem(); }

  std::vector<ProductObject*> GetAllProducts() const;
  std::vector<ServiceObject*> GetAllServices() const;
  std::vector<InventoryItemBase*> GetAllInventoryItems() const;
  std::vector<ProductObject*> GetUnlockedProducts() const;
  // Those that are on sale and not yet owned.
  std::vector<ProductObject*> GetAvailableProducts(DateTime date) const;
  std::vector<ServiceObject*> GetAvailableServices(DateTime date) const;

  // -1 when this store does not sell it.
  int GetIndexOfProduct(const ProductObject* product) const;
  // Looks in the whole catalogue, so it may find a product and still give the index -1.
  ProductObject* GetProductByInventoryID(eInventoryType type, int id, int& index) const;

  // The place of the last modifier that applies in the entry's list, and in the store's; or -1.
  int Evaluate(int index, DateTime date, bool isItem) const;
  int EvaluateStoreModifier(DateTime date) const { return IndexOfLastApplying(storeModifier, date); }
  const NEconomyModifier* GetModifier(int index, DateTime date, bool isItem) const;
  // What is off sale has its base cost.
  int getPrice(int index, DateTime date, bool isItem) const;
  bool IsAvailable(int index, DateTime date, bool isItem) const;

  // False, and nothing happens, when the player cannot pay. Whether it is on sale is the caller's question.
  bool buyProduct(int index, int quantity) const;
  bool buyService(int index, int quantity) const;

  // The preference that holds the time of the next restock.
  std::string StorePref() const { return "StoreReload_" + std::to_string(idStore); }
  int GetPrefsKey() const { return idStore; }
  int RestockTimeInSeconds() const { return restockTimeInSeconds; }

  int idStore;
  std::string storeName = "NewStore";
  std::vector<NEconomyModifier> storeModifier;
  int minNumberOfCheapItems = 1;
  int numberOfShowedItems = 3;
  int restockTimeInSeconds = 5;
  // Places in the catalogue.
  std::vector<int> itemIds;
  std::vector<int> servicesIds;
  MasterList modifiers;
  MasterList servicesModifiers;
  int lastProductIndex = 0;
  int lastServiceIndex = 0;

 private:
  const std::vector<NEconomyModifier>& ModifiersOf(int index, bool isItem) const;
  // From the entry's list or the store's.
  const NEconomyModifier* OwnModifier(int index, DateTime date, bool isItem) const;
  bool ModifiersAllow(int index, DateTime date, bool isItem) const;
  void ReportOwnedProducts() const;
};
