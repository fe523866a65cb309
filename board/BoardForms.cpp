#include "board/BoardForms.h"

#include "board/Abouklav.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"

TForm1* CreateBoardForms(TApplication& app)
{
    app.SetTitle("Vombels MiniKlavrint");
    TForm1* main = app.CreateForm<TForm1>();
    app.CreateForm<TForm2>();
    app.CreateForm<TForm3>();
    app.CreateForm<TAboutBox>();
    // Creating the password dialog reads the password file, or writes it at a first start.
    app.CreateForm<TPasswordDlg>();
    app.CreateForm<TNewPassDlg>();
    return main;
}
