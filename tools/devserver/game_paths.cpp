// The maker's other games, and their pictures.

#include "devserver/dev_server.h"
#include "platform/files.h"

namespace {

DevServer::Reply ListGames(DevServer& server, const DevServer::Request&) {
  return DevServer::JsonReply({{"games", server.fixture["games"]}});
}

DevServer::Reply SendPicture(DevServer& server, const DevServer::Request& request) {
  // Only the last name counts, so no address leads out of the folder.
  const auto file = server.fixtureFolder / "pictures" / std::filesystem::path(request.path).filename();
  const std::optional<std::string> bytes = file.extension() == ".png" ? Files::Read(file) : std::nullopt;
  return bytes ? DevServer::Reply{*bytes, 200, "image/png"} : DevServer::NotFound();
}

const DevPath kGames("POST", "/api/game/", ListGames);
const DevPath kPictures("GET", "/pictures/*", SendPicture);

}  // namespace
