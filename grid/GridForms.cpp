/*
 * Creates the game's four forms in one fixed order and returns the first, which other code reaches
 * as the main form.
 */
#include "grid/GridForms.h"

#include "grid/Iniunit.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"

namespace grid {

TPlinteForm* CreateGridForms(TApplication& app)
{
    TPlinteForm* main = app.CreateForm<TPlinteForm>();
    app.CreateForm<TAboutBox>();
    app.CreateForm<TListForm>();
    app.CreateForm<TForm3>();
    return main;
}

}   // namespace grid
