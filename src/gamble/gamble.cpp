// The double-up gamble. (Being built.)
#include "game/valdoran.h"

namespace zv {

void Valdoran::doubleupClick() {}
void Valdoran::betredClick() {}
void Valdoran::betblackClick() {}
void Valdoran::suitbetClick(int) {}
void Valdoran::cancelbetClick() {}

}  // namespace zv
