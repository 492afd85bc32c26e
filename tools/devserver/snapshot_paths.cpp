// The QA server: testers' devices, and the snapshots they share. It forgets both when it stops.

#include "devserver/dev_server.h"
#include "platform/number_text.h"

namespace {

using Json = nlohmann::ordered_json;

// An absent field and an empty one look the same to the handlers.
std::string Field(const DevServer::Request& request, const std::string& name) {
  const auto found = request.fields.find(name);
  return found == request.fields.end() ? "" : found->second;
}

// The outcome is in the body: a refusal has success 0 but still the HTTP status 200.
DevServer::Reply Answer(int success, const Json& message) {
  return DevServer::JsonReply({{"success", success}, {"message", message}});
}

DevServer::Reply AddDevice(DevServer& server, const DevServer::Request& request) {
  const std::string id = Field(request, "uniqueDeviceId");
  Json& devices = server.fixture["devices"];
  // The first description stays when a device registers again.
  if (devices.contains(id)) return Answer(0, "Duplicate entry");
  devices[id] = Field(request, "deviceDescription");
  return Answer(1, "Device added");
}

// Adds a snapshot, or replaces one if idSnapshot is a number. A replacement is complete: a field
// that the request leaves out becomes empty and does not keep its old value.
DevServer::Reply AddSnapshot(DevServer& server, const DevServer::Request& request) {
  const std::string device = Field(request, "deviceUniqueIdentifier");
  const bool isKnown = server.fixture["devices"].contains(device);
  Json snapshot{{"deviceDescription", isKnown ? server.fixture["devices"][device] : Json("Unknown device")},
                {"OS", "Android"},
                {"idGame", NumberText::ParseInt(Field(request, "idGame")).value_or(0)}};
  for (const char* name : {"name", "description", "version", "creationTime", "json"})
    snapshot[name] = Field(request, name);

  // Taken after the last use of "devices", because an ordered_json object keeps its members in a
  // vector, and adding a missing one can move the others.
  Json& snapshots = server.fixture["snapshots"];
  const std::optional<int> updated = NumberText::ParseInt(Field(request, "idSnapshot"));
  if (updated && !snapshots.contains(std::to_string(*updated))) return Answer(0, "Update failed");
  // With two snapshots stored, a new one gets 3. The handlers remove none, so the number is free
  // as long as the fixture's own ids run from 1 without a gap.
  const int id = updated.value_or(static_cast<int>(snapshots.size()) + 1);
  snapshot["idSnapshot"] = id;
  snapshots[std::to_string(id)] = snapshot;
  return updated ? Answer(1, "Updated") : Answer(1, {{"idSnapshot", id}});
}

DevServer::Reply GetSnapshot(DevServer& server, const DevServer::Request& request) {
  // Looked up as text, just as AddSnapshot stores the id with to_string.
  const std::string id = Field(request, "idSnapshot");
  const Json& snapshots = server.fixture["snapshots"];
  return snapshots.contains(id) ? Answer(1, snapshots[id]) : Answer(0, "No such snapshot");
}

const DevPath kAddDevice("POST", "/api/survey/cheats/AddDevice", AddDevice);
const DevPath kAddSnapshot("POST", "/api/survey/public/AddSnapshot", AddSnapshot);
const DevPath kGetSnapshot("POST", "/api/survey/public/GetSnapshot", GetSnapshot);

}  // namespace
