// Fills the trading catalogue from the items' prices, and turns the names in stores and scripts into places
// in lists. See docs/trading.md.

#include <fmt/format.h>

#include "cook/items.h"
#include "cook/short_modifiers.h"
#include "cook/sources.h"
#include "cook/texts.h"
#include "engine/data/resource_check.h"
#include "narrative/inventory/gifts.h"

namespace {

using NameList = std::vector<std::string>;

// What the catalogue or a store lists, in its order.
struct Stock {
  NameList products;
  NameList services;
};

// Short names for price terms; a term that isn't here keeps its own name as the field.
const std::map<std::string, std::string> kPriceFields = {
    {"buy", "costAmmount"}, {"sell", "sellAmmount"}, {"renewable", "isRenewable"}};

SourceValue EmptyList(const Origin& origin) { return SourceValue::From(Json::array(), origin); }

// Works in stages that build on each other: the catalogue's lists come first, then each store's
// list of places in them, then the scripts' places in a store's list. The lists kept here are what
// later stages search.
class Stocker {
 public:
  explicit Stocker(Sources& sources) : sources(sources) {}

  // An item gets an entry when it is of the ordinary type or has a price, but only those with a
  // price go on sale. Products, shelves, catalogue.products and gifts grow together, so one place
  // means the same product in all four.
  void ListProducts(SourceValue& record) {
    SourceValue products = EmptyList(record.origin);
    for (const ItemSource& item : ItemSources(sources)) {
      const bool ordinary = item.type == eInventoryType::Items;
      const bool priced = item.file->Find("price");
      if (!ordinary && !priced) continue;
      const std::string type = EnumName(item.type);
      // The number in the key is one above the id: the ordinary item 4 gets Item_0005.
      const std::string key = fmt::format("{}_{:04}", ordinary ? "Item" : type, item.id + 1);
      SourceValue entry = MakeEntry(*item.file, key, {{"inventory", type}, {"inventoryId", item.id}});
      // The entry is made before this test because making it also defines the item's words, which
      // must happen for an ordinary item without a price too.
      if (!priced) continue;
      products.items.push_back(std::move(entry));
      shelves.push_back(item.file->Find("shelf"));
      catalogue.products.push_back(ordinary ? item.name : type + "/" + item.name);
      gifts.push_back(GiftName(item.type, item.id));
    }
    record.Set("Products", std::move(products));
  }

  void ListServices(SourceValue& record) {
    // Takes the written services away and puts finished entries in `Services`; their order gives
    // the places that stores refer to.
    const std::optional<SourceValue> written = record.Take("services");
    if (!written) return;
    SourceValue& services = record.Set("Services", EmptyList(written->origin));
    const NameList known{"price", "name", "text"};
    for (const SourceValue& service : written->items) {
      for (const SourceValue& member : service.items)
        if (std::ranges::count(known, member.key) == 0)
          sources.problems.Add(member.origin, UnknownName("service field", member.key, known));
      services.items.push_back(MakeEntry(service, "Service_" + service.key, {{"name", service.key}}));
      catalogue.services.push_back(service.key);
    }
  }

  void StockStore(const std::string& path, SourceValue& store) {
    if (SourceValue* modifiers = store.Find("storeModifier"))
      store.Set("storeModifier", ExpandModifiers(*modifiers, sources.problems));
    // A shelf takes the place of any products written in the store; the list it makes then goes
    // through the same reading as a handwritten one.
    const auto shelf = store.Take("shelf");
    if (shelf) store.Set("products", ListShelf(*shelf));
    Stock& stock = stores[path];
    if (const auto written = store.Take("products"))
      stock.products = ListEntries(*written, "product", catalogue.products, store, "itemIds", "modifiers");
    // ListShelf has already declared the gifts of its own shelf; declaring all the products here
    // would add those that are off sale.
    if (!shelf) DeclareSold(stock.products);
    if (const auto written = store.Take("services"))
      stock.services =
          ListEntries(*written, "service", catalogue.services, store, "servicesIds", "servicesModifiers");
  }

  // Beside or below a `Store`, an entry is named as `product: Candy` or `service: Fortune`.
  void ResolveNames(SourceValue& value, const Stock* stock = nullptr) {
    const SourceValue* store = value.Find("Store");
    // The nearest store at or above an entry decides which list its names are looked up in; a
    // `Store` that isn't known leaves the one from above in force.
    if (store && stores.contains(store->Text())) stock = &stores.at(store->Text());
    if (const SourceValue* product = value.Find("product"); stock && product && product->scalar.is_string()) {
      const SourceValue name = *value.Take("product");
      // The place is in the store's own list: the second product of a store gets 1, wherever the
      // catalogue has it.
      value.Set("itemIds", PlaceOf(name, "product of this store", stock->products));
      // Beside a `Store` the field stays, as true instead of the name.
      if (value.Find("Store")) value.Set("product", SourceValue::From(true, name.origin));
    }
    if (const auto name = stock ? value.Take("service") : std::nullopt)
      value.Set("itemIds", PlaceOf(*name, "service of this store", stock->services));
    // These are places in the whole catalogue, not in a store.
    if (SourceValue* names = value.Find("tutorialItems"))
      for (SourceValue& name : names->items)
        if (name.scalar.is_string()) name = PlaceOf(name, "product", catalogue.products);
    for (SourceValue& item : value.items) ResolveNames(item, stock);
  }

  // Needs all stores stocked first, since each store with a shelf adds its name to the known ones.
  void CheckShelves() {
    for (const SourceValue* shelf : shelves)
      if (shelf) PlaceOf(*shelf, "shelf", shelfNames);
  }

 private:
  // Every product, with those of other shelves off sale: a story may still put one of them on show.
  SourceValue ListShelf(const SourceValue& wanted) {
    shelfNames.push_back(wanted.Text());
    Json entries = Json::array();
    for (size_t place = 0; place < shelves.size(); ++place) {
      const std::string& name = catalogue.products[place];
      const std::string shelf = shelves[place] ? shelves[place]->Text() : "general";
      // An item that names no shelf stands on general. One from another shelf becomes `Name:
      // {available: false}`, which ListEntries reads as a name with modifiers.
      entries.push_back(shelf == wanted.Text() ? Json(name) : Json{{name, {{"available", false}}}});
      if (shelf == wanted.Text()) sources.names.Declare("gift", gifts[place]);
    }
    return SourceValue::From(entries, wanted.origin);
  }

  void DeclareSold(const NameList& products) {
    for (const std::string& name : products)
      if (const auto found = std::ranges::find(catalogue.products, name); found != catalogue.products.end())
        sources.names.Declare("gift", gifts[found - catalogue.products.begin()]);
  }

  // Also puts its words into the text table.
  SourceValue MakeEntry(const SourceValue& written, const std::string& key, Json fields) {
    if (DefineWords(written.Find("name"), key + "_Name")) fields["nameKey"] = key + "_Name";
    if (DefineWords(written.Find("text"), key)) fields["descriptionKey"] = key;
    SourceValue entry = SourceValue::From(fields, written.origin);
    const SourceValue* price = written.Find("price");
    if (!price) return entry;
    // A bare price is the cost: `price: 50` gives costAmmount 50, as does `price: {buy: 50}`.
    if (!price->IsMap()) entry.Set("costAmmount", *price);
    for (const SourceValue& term : price->items) {
      const std::string field = kPriceFields.contains(term.key) ? kPriceFields.at(term.key) : term.key;
      entry.Set(field, field == "modifiers" ? ExpandModifiers(term, sources.problems) : term);
      if (field == "currency") entry.Set("defaultCurrency", SourceValue::From(false, term.origin));
    }
    return entry;
  }

  bool DefineWords(const SourceValue* words, const std::string& key) {
    if (!words) return false;
    TextCells cells;
    for (const SourceValue& version : words->items) cells[version.key] = version.Text();
    DefineText(sources, words->origin, key, cells);
    return true;
  }

  // Each is `Name`, or `Name: modifiers`.
  NameList ListEntries(const SourceValue& written, std::string_view what, const NameList& known,
                       SourceValue& store, const char* placesField, const char* modifiersField) {
    if (!written.IsList()) sources.problems.Add(written.origin, "expected a list of names");
    NameList names;
    SourceValue places = EmptyList(written.origin);
    SourceValue modifiers = EmptyList(written.origin);
    for (const SourceValue& entry : written.items) {
      const SourceValue* terms = entry.items.size() == 1 ? &entry.items.front() : nullptr;
      names.push_back(terms ? terms->key : entry.Text());
      places.items.push_back(PlaceOf(SourceValue::From(names.back(), entry.origin), what, known));
      // An entry without modifiers still gets an empty list, so that places and modifiers stay in
      // step.
      modifiers.items.push_back(terms ? ExpandModifiers(*terms, sources.problems) : EmptyList(entry.origin));
    }
    store.Set(placesField, std::move(places));
    store.Set(modifiersField, std::move(modifiers));
    return names;
  }

  // An unknown name is reported and gets known.size(), one past the last place.
  SourceValue PlaceOf(const SourceValue& name, std::string_view what, const NameList& known) {
    const auto found = std::ranges::find(known, name.Text());
    if (found == known.end()) sources.problems.Add(name.origin, UnknownName(what, name.Text(), known));
    return SourceValue::From(found - known.begin(), name.origin);
  }

  Sources& sources;
  Stock catalogue;
  // Of each product; null where its item names none.
  std::vector<const SourceValue*> shelves;
  // Of each product, as GiftName gives it.
  NameList gifts;
  // These two are valid on an item even if no store asks for them.
  NameList shelfNames{"general", "none"};
  // By the path of the store's document, which is what `Store` fields hold.
  std::map<std::string, Stock> stores;
};

// Every store is stocked before names are resolved, because a document may refer to a store that
// comes later in the map.
void StockStores(Sources& sources) {
  const auto catalogue = sources.documents.find("Stores/Trading");
  if (catalogue == sources.documents.end()) return;
  Stocker stocker(sources);
  stocker.ListProducts(catalogue->second);
  stocker.ListServices(catalogue->second);
  for (auto& [path, document] : sources.documents)
    if (const SourceValue* type = document.Find("record"); type && type->Text() == "NStoreObject")
      stocker.StockStore(path, document);
  stocker.CheckShelves();
  for (auto& [path, document] : sources.documents) stocker.ResolveNames(document);
}
REGISTER_COOK_STEP(StockStores);

}  // namespace
