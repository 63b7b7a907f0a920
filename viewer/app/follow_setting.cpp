#include "viewer/app/follow_setting.h"

#include "viewer/core/config_keys.h"
#include "viewer/core/view_memory.h"

namespace quorvel::viewer::app {

bool ReadFollowAircraft(const std::string& configFile) {
    return ReadViewMemory(TwipRect{}, configFile).FollowAircraft.value_or(false);
}

settings::WriteResult WriteFollowAircraft(const std::string& configFile, bool follow) {
    const settings::WriteResult written =
        settings::WriteSetting(kViewSection, kFollowAircraftKey, follow ? "1" : "0", configFile);
    if (written.ok()) {
        (void)settings::DeleteSetting(kLanguageSection, kFollowAircraftKey, configFile);
    }
    return written;
}

}  // namespace quorvel::viewer::app
