// The manager's exchanges with the QA server.

#include "cheats/cheats_manager.h"
#include "engine/data/record_json.h"
#include "framework/web/http_request_core.h"
#include "framework/web/web_site.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"

namespace ReroRarededed::Cheats {

namespace {

using Quenlow::Http::HttpRequestCore;
using Quenlow::Http::WebRequest;

// Every reply has this form; what "message" holds depends on the path.
template <class Message>
struct Reply {
  static void Describe(Type<Reply>& type) {
    type.Field("success", &Reply::success).Field("reply", &Reply::reply).Field("message", &Reply::message);
    type.Field("id", &Reply::id).Field("lastInsertedId", &Reply::lastInsertedId);
  }
  // What cannot be read counts as refused, and no text at all is a call that failed on the way.
  static Reply Read(const std::string& body) {
    if (body.empty()) return {};
    // A refusal gives its reason where the record would be.
    if constexpr (!std::is_same_v<Message, std::string>)
      if (const auto refusal = FromJson<Reply<std::string>>(body); refusal && refusal->success == 0)
        return {};
    // A readable refusal gets this far only when the message is plain text, as its reason may
    // matter to the caller. So {"success":0,"message":"Duplicate entry"} keeps its message as a
    // Response, but as SnapshotData it has already become the empty default.
    return ReplyRecord<Reply>("the testers' server", body).value_or(Reply());
  }

  // 0 means refused and is also the default, so a reply that could not be read does not pass for
  // an acceptance.
  int success = 0;
  std::string reply;
  Message message;
  int id = 0;
  int lastInsertedId = 0;
};

struct SnapshotResponce {
  static void Describe(Type<SnapshotResponce>& type) {
    type.Field("idSnapshot", &SnapshotResponce::idSnapshot);
  }

  int idSnapshot = SnapShot::kNotOnServer;
};

// The `message` of a download's reply. OnDownloaded turns it into a SnapShot record, with `json`
// as the text of the save.
struct Snapshot {
  static void Describe(Type<Snapshot>& type) {
    type.Field("idSnapshot", &Snapshot::idSnapshot).Field("idGame", &Snapshot::idGame);
    type.Field("name", &Snapshot::name).Field("description", &Snapshot::description);
    type.Field("idDevice", &Snapshot::idDevice).Field("deviceDescription", &Snapshot::deviceDescription);
    type.Field("OS", &Snapshot::OS).Field("version", &Snapshot::version);
    type.Field("creationTime", &Snapshot::creationTime).Field("json", &Snapshot::json);
  }

  int idSnapshot = SnapShot::kNotOnServer;
  int idGame = 0;
  int idDevice = 0;
  std::string name, description, deviceDescription, OS, version, creationTime, json;
};

using Response = Reply<std::string>;
using SnapshotMessageResponce = Reply<SnapshotResponce>;
using SnapshotData = Reply<Snapshot>;

// Hands the reply's text to `onReply` without asking whether the call succeeded; Reply::Read
// judges that from the text. False means there is no sender, and then `onReply` is not called.
bool Post(std::string_view path, FormFields form, std::function<void(const std::string&)> onReply) {
  HttpRequestCore* sender = HttpRequestCore::Instance();
  if (!sender) return false;
  sender->HTTPPOST(WebSite::ServiceUrl("cheats.qaHost", path), std::move(form),
                   [onReply = std::move(onReply)](const WebRequest& request) {
                     Log::Info("{}", request.text);
                     onReply(request.text);
                   });
  return true;
}

void OnSusbcribedSuccess(const std::string& body) {
  const Response response = Response::Read(body);
  // A refusal with "Duplicate entry" counts as registered too. After any other refusal the flag
  // stays as it was; HttpPasswordRequest adds the device id to a redeem only while the flag is 1.
  if (response.success == 0 && !TextTools::Contains(response.message, "Duplicate entry")) {
    Log::Info("Not subscribed");
    return;
  }
  Log::Info("{}", response.success != 0 ? "Subscribed" : "Already subscribed");
  Preferences::SetInt(CheatsManager::kRegisteredKey, 1);
}

void OnUploaded(const std::string& body, const Callback<void(int)>& onAccepted) {
  const CheatsManager::Shared& state = CheatsManager::State();
  // First uploads and updates share one path, so this word in the body tells their replies apart.
  // It is looked for before parsing because the two are read differently: an update's message as
  // text, a first upload's as a record with the new id.
  if (TextTools::Contains(body, "Update")) {
    (Response::Read(body).success != 0 ? state.OnUpdateSetSuccess : state.OnUpdateSetFail).Raise();
    return;
  }
  const auto response = SnapshotMessageResponce::Read(body);
  if (response.success == 0) return state.OnUploadSetFail.Raise();
  onAccepted(response.message.idSnapshot);
  state.OnUploadSetSuccess.Raise(response.message.idSnapshot);
}

void OnDownloaded(const std::string& body) {
  const CheatsManager::Shared& state = CheatsManager::State();
  const SnapshotData response = SnapshotData::Read(body);
  const Snapshot& sent = response.message;
  const std::optional<DateTime> time = DateTime::Parse(sent.creationTime);
  // DownloadSnapshot does not ask whether the history is on, so that is checked here, before SHDB
  // is used below. Each way out of this function raises exactly one download event.
  if (response.success != 1 || !time || !state.SHDB) return state.OnDownloadSetFail.Raise();
  // A save that would never restore is no snapshot to keep.
  if (!SnapShot::IsReadableSave(sent.json)) {
    Log::Error("The snapshot {} from the testers' server holds no readable save", sent.idSnapshot);
    return state.OnDownloadSetFail.Raise();
  }
  // The record joins the branch that is current when the reply arrives, but keeps the creation
  // time the server sent. That time also goes into the choice of an unused file name.
  const SnapShot record{.idServer = sent.idSnapshot,
                        .branch = CheatsManager::currentBranchId(),
                        .timestamp = time->Ticks(),
                        .file = state.SHDB->UnusedFileName(*time),
                        .type = TypeSH::online,
                        .author = sent.deviceDescription,
                        .name = sent.name,
                        .description = sent.description,
                        .important = true,
                        .version = sent.version,
                        .os = sent.OS};
  CheatsManager::ReciveSnapshot(sent.json, std::make_shared<SnapShot>(record));
  state.OnDownloadSetSuccess.Raise();
}

}  // namespace

void CheatsManager::SubscribeMe() {
  // No event tells the outcome, and Post's result is dropped. What remains of a success is
  // kRegisteredKey, set when the reply comes.
  Post("/api/survey/cheats/AddDevice",
       {{"uniqueDeviceId", Device::Id()},
        {"deviceDescription", Device::Model()},
        {"OS", "Android"},
        {"idUser", "1"}},
       OnSusbcribedSuccess);
}

bool CheatsManager::UploadSnapshot(const SharedSnapShot& snapshot, std::optional<std::string> text,
                                   Callback<void(int)> onAccepted) {
  if (!snapshot) return false;
  // A text given by the caller takes the place of the snapshot's own. With neither, nothing is
  // sent and no event follows.
  if (!text) text = snapshot->GetJSON();
  if (!text) return false;
  FormFields form{{"json", *text},
                  {"name", snapshot->name},
                  {"description", snapshot->description},
                  {"deviceUniqueIdentifier", Device::Id()},
                  {"version", Device::AppVersion()},
                  {"idGame", std::to_string(idGame)},
                  {"creationTime", snapshot->Timestamp().ToString()}};
  // Only a snapshot that already has a server id sends it. A first upload leaves the field out and
  // learns its id from the reply.
  if (snapshot->idServer != SnapShot::kNotOnServer)
    form.emplace(form.begin(), "idSnapshot", std::to_string(snapshot->idServer));
  // The function holds `onAccepted` but not `this`, so handling the reply does not need the
  // manager to be alive.
  return Post(
      "/api/survey/public/AddSnapshot", std::move(form),
      [onAccepted = std::move(onAccepted)](const std::string& body) { OnUploaded(body, onAccepted); });
}

bool CheatsManager::DownloadSnapshot(const std::string& idSnapshotServer) {
  Log::Info("{}", idSnapshotServer);
  // Text that is no number is turned down before anything is sent. The request carries the parsed
  // number written out again, not the text as typed.
  const std::optional<int> id = NumberText::ParseInt(idSnapshotServer);
  if (!id) return false;
  Log::Info("{}", *id);
  return Post("/api/survey/public/GetSnapshot",
              {{"idSnapshot", std::to_string(*id)}, {"deviceUniqueIdentifier", Device::Id()}}, OnDownloaded);
}

}  // namespace ReroRarededed::Cheats
