/*
 * Reads the start-up settings, each key giving "" when absent, and reads the layers' switches by
 * walking the layer table's rows.
 */
#include "viewer/core/config/load_settings.h"

#include "base/blanks.h"
#include "settings/settings.h"
#include "viewer/core/config/config_keys.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {

ViewerSettings LoadSettings(std::string_view configFile) {
    const auto read = [configFile](std::string_view section, std::string_view key) {
        return settings::ReadSetting(section, key, "", configFile);
    };
    ViewerSettings stored;
    stored.CipherKey = read(kCipherKeySection, kCipherKeyName);
    stored.StoredLanguage = read(kLanguageSection, kLanguageKey);
    // Untrimmed: only exactly "1" hides the box.
    stored.HideStartUpBox = read(kLanguageSection, kHideStartUpBoxKey) == "1";
    for (const LayerRow& row : kLayerRows) {
        // Only "1", with blanks trimmed, is on; each row's Switch member of KeptLayers gets 1 or
        // 0.
        const bool on = base::TrimBlanks(read(row.Kept.Section, row.Kept.Key)) == "1";
        stored.KeptLayers.*row.Switch = on ? 1 : 0;
    }
    stored.PlanFile = read(kViewSection, kPlanFileKey);
    return stored;
}

}  // namespace quorvel::viewer
