/*
 * Reads and writes the follow-the-aircraft choice under the language section as "1" or "0"; any
 * other stored value, or none, reads as off.
 */
#include "viewer/app/follow_setting.h"

#include "settings/settings.h"
#include "viewer/core/config_keys.h"

namespace quorvel::viewer::app {

bool ReadFollowAircraft(const std::string& configFile) {
    return settings::ReadSetting(kLanguageSection, kFollowAircraftKey, "", configFile) == "1";
}

settings::WriteResult WriteFollowAircraft(const std::string& configFile, bool follow) {
    return settings::WriteSetting(kLanguageSection, kFollowAircraftKey, follow ? "1" : "0",
                                  configFile);
}

}  // namespace quorvel::viewer::app
