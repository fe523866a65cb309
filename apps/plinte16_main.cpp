// PLINTE16: the letter-grid game. Creates the application and the forms in their
// order and runs the message loop in real windows.

#include "grid/GridForms.h"
#include "qt/QtHost.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    SetHost(&host);
    TApplication app;
    Application = &app;
    grid::CreateGridForms(app);
    int code = app.Run();
    SetHost(nullptr);
    return code;
}
