/*
 * Connects each layer button and View menu item to Run, which switches the layer through
 * LayerCommand, refreshes the window through the shell and writes the new state to the config
 * file. At start-up RestoreAids copies the kept aid switches directly. RestoreMap runs the command
 * only for map layers whose kept state differs, and writes nothing. ShowChecks sets every button's
 * and item's check from state_.LayerFlags.
 */
#include "viewer/app/layer_commands.h"

#include <QObject>

#include "viewer/app/choice_keeper.h"
#include "viewer/core/config/setting_writes.h"
#include "viewer/core/layers/layer_toggle.h"
#include "viewer/core/layers/map_layers.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

LayerCommands::LayerCommands(ViewerState& state, PictureLoader& pictures, std::string configFile,
                             ChoiceKeeper& choices, const Controls& controls,
                             const MenuItems& menus, LayerShell shell)
    : state_(state),
      pictures_(pictures),
      configFile_(std::move(configFile)),
      choices_(choices),
      controls_(controls),
      menus_(menus),
      shell_(std::move(shell)) {}

void LayerCommands::Connect(QObject& context) {
    // A row's button and its menu item run the same command.
    for (const LayerToolButton& layer : controls_.LayerButtons) {
        QObject::connect(layer.Button, &QToolButton::clicked, &context,
                         [this, &row = *layer.Row] { Run(row); });
    }
    for (const LayerMenuItem& layer : menus_.LayerItems) {
        QObject::connect(layer.Item, &QAction::triggered, &context,
                         [this, &row = *layer.Row] { Run(row); });
    }
}

void LayerCommands::RestoreAids(const LayerSwitches& kept) {
    for (const LayerRow& row : kLayerRows) {
        if (row.Group == LayerGroup::Aid) {
            // Aid switches are copied as flags, without running a command or showing anything.
            state_.LayerFlags.*row.Switch = kept.*row.Switch;
        }
    }
}

void LayerCommands::RestoreMap(const LayerSwitches& kept) {
    for (const LayerRow& row : kLayerRows) {
        if (row.Group == LayerGroup::Map &&
            LayerOn(kept, row.Id) != LayerOn(state_.LayerFlags, row.Id)) {
            Switch(row);
        }
    }
}

void LayerCommands::Run(const LayerRow& row) {
    Switch(row);
    Keep(row);
}

void LayerCommands::Switch(const LayerRow& row) {
    LayerCommand(state_, pictures_, row.Id);
    // A markers layer rebuilds the pool, so Show is told the markers changed.
    shell_.Show(row.Kind == LayerKind::Markers);
    if (row.Id == Layer::Objects) {
        shell_.ObstaclesAsked();
    }
}

// A switch is named by its View menu item, where config.ini's refusal is
// told.
void LayerCommands::Keep(const LayerRow& row) {
    for (const LayerMenuItem& layer : menus_.LayerItems) {
        // Only a row with a View menu item is kept; its item is where a refused write is reported.
        if (layer.Row == &row) {
            choices_.Report(*layer.Item, KeepLayer(state_.LayerFlags, row.Id, configFile_));
        }
    }
}

void LayerCommands::ClearAll() {
    ClearLayers(state_, pictures_);
    for (const LayerRow& row : kLayerRows) {
        if (row.Group == LayerGroup::Map) {
            // Each map layer's new state is written; the aids are left as they are.
            Keep(row);
        }
    }
    // Clearing may drop markers, so the pool is reported as changed.
    shell_.Show(true);
}

void LayerCommands::ShowChecks() const {
    for (const LayerToolButton& layer : controls_.LayerButtons) {
        layer.Button->setChecked(LayerOn(state_.LayerFlags, layer.Row->Id));
    }
    for (const LayerMenuItem& layer : menus_.LayerItems) {
        layer.Item->setChecked(LayerOn(state_.LayerFlags, layer.Row->Id));
    }
}

}  // namespace quorvel::viewer::app
