// The menu commands that open the secondary windows. (Being built.)
#include "game/valdoran.h"
#include "infowindows/aboutwindow.h"
#include "infowindows/paytablewindow.h"
#include "records/optionswindow.h"

namespace zv {

Valdoran::~Valdoran() = default;

void Valdoran::aboutMenu() {}
void Valdoran::paytableMenu() {}
void Valdoran::optionsMenu() {}

}  // namespace zv
