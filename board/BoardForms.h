#pragma once
// The board game's program: its title and its forms, created in their order (the
// first one created is the main form). The program, the tests and the benchmarks
// start the game through it.

#include "platform/Forms.h"

class TForm1;

TForm1* CreateBoardForms(TApplication& app);
