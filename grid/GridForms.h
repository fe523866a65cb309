#pragma once
// The letter-grid game's program: its forms, created in their order (the first one
// created is the main form). No title is set: message boxes are captioned with the
// program's name. The program, the tests and the benchmarks start the game through it.

#include "platform/Forms.h"

namespace grid {

class TPlinteForm;

TPlinteForm* CreateGridForms(TApplication& app);

}   // namespace grid
