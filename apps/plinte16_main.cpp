// PLINTE16: the letter-grid game. Creates the application and the forms in their
// order and runs the message loop in real windows. No title is set: message boxes
// are captioned with the program's name.

#include "grid/Iniunit.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"
#include "qt/QtHost.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    SetHost(&host);
    TApplication app;
    Application = &app;
    app.CreateForm<grid::TPlinteForm>();
    app.CreateForm<grid::TAboutBox>();
    app.CreateForm<grid::TListForm>();
    app.CreateForm<grid::TForm3>();
    int code = app.Run();
    SetHost(nullptr);
    return code;
}
