/*
 * Picks the database the game gets: a remote one when the environment names a server, otherwise a
 * local file.
 */
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/JsonTree/EmbeddedJsonTreeDatabase.h"
#include "Engine/Services/JsonTree/HttpJsonTreeDatabase.h"

#include <cstdlib>

namespace Engine {

std::unique_ptr<JsonTreeDatabase> JsonTreeDatabase::CreateDefault() {
    const char* server = std::getenv(k_serverSetting);
    // A variable that is set but empty counts as unset and selects the local file.
    if (server && *server)
        return std::make_unique<HttpJsonTreeDatabase>(server);
    return std::make_unique<EmbeddedJsonTreeDatabase>(DeviceInfo::Instance().PersistentDataPath() /
                                                      k_embeddedFileName);
}

} // namespace Engine
