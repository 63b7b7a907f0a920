/*
 * Writes single choices to the config file, each as one key, and hands the write's result back for
 * the caller to report.
 */
#include "viewer/core/config/setting_writes.h"

#include "viewer/core/config/config_keys.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {

settings::WriteResult KeepLayer(const LayerSwitches& layers, Layer layer,
                                std::string_view configFile) {
    // The layer's row gives the section and key; the switch's current state in layers is written
    // as "1" or "0".
    const KeptAs& kept = RowOf(layer).Kept;
    return settings::WriteSetting(kept.Section, kept.Key, LayerOn(layers, layer) ? "1" : "0",
                                  configFile);
}

settings::WriteResult KeepLanguage(Language language, std::string_view configFile) {
    return settings::WriteSetting(kLanguageSection, kLanguageKey, LanguageSetting(language),
                                  configFile);
}

settings::WriteResult KeepStartUpBoxHidden(std::string_view configFile) {
    // Only "1" is ever written here; none of these writers shows the box again.
    return settings::WriteSetting(kLanguageSection, kHideStartUpBoxKey, "1", configFile);
}

settings::WriteResult KeepPlanFile(std::string_view planFile, std::string_view configFile) {
    return settings::WriteSetting(kViewSection, kPlanFileKey, planFile, configFile);
}

}  // namespace quorvel::viewer
