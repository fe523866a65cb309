// VOMKLAVR: the board game. Creates the application and the forms in their
// order and runs the message loop in real windows.

#include "board/Abouklav.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "qt/QtHost.h"

int main(int argc, char** argv)
{
    QtHost host(argc, argv);
    SetHost(&host);
    TApplication app;
    Application = &app;
    app.SetTitle("Vombels MiniKlavrint");
    app.CreateForm<TForm1>();
    app.CreateForm<TForm2>();
    app.CreateForm<TForm3>();
    app.CreateForm<TAboutBox>();
    app.CreateForm<TPasswordDlg>();
    app.CreateForm<TNewPassDlg>();
    int code = app.Run();
    SetHost(nullptr);
    return code;
}
