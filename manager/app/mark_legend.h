#pragma once
// What the marks of the two pages mean, below their content: on the state
// map an orange state is on, a hatched one off; on the add-on page a tick is
// on, a cross off; on both a "!" says the files on disk don't match (its
// tooltip tells how). The captions follow the language (captions.h).

class QWidget;

namespace quorvel::manager::app {

void PlaceMarkLegends(QWidget& statePage, QWidget& addonPage);

}  // namespace quorvel::manager::app
