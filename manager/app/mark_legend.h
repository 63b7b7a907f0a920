#pragma once
// What the marks of the two pages mean, below their content: on the state
// map an orange state is on, a hatched one off; on the add-on page a tick is
// on, a cross off; on both a "!" says the files on disk don't match (its
// tooltip tells how). The captions follow the language (captions.h).

class QWidget;

namespace quorvel::manager::app {

class CaptionedControls;

// Places both legends; their texts are kept in captions.
void PlaceMarkLegends(QWidget& statePage, QWidget& addonPage, CaptionedControls& captions);

}  // namespace quorvel::manager::app
