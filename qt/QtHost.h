#pragma once
// The real host: forms in Qt Widgets windows, message boxes, popup menus, the
// open-file dialog, the help window and sound through Qt Multimedia.
//
//   QtHost host(argc, argv);   // creates the QApplication
//   SetHost(&host);
//   ... create the application object and its forms ...
//   return Application->Run();

#include <QPointer>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Host.h"

class QApplication;
class QFileDialog;
class QMenu;
class QMessageBox;
class QTextBrowser;
class QTranslator;
class QWidget;
class QtSound;
class TControl;
class FormWindow;

class QtHost : public THost {
public:
    // Creates the QApplication (or uses the one that exists already).
    QtHost(int& argc, char** argv);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Starts decoding the main form's pictures on a worker thread.
    void FormCreated(TForm& form) override;
    void PrepareForm(TForm& form) override;
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;
    void RunModal(TForm& form) override;
    void RunMainLoop() override;
    void Quit() override;
    void MessageBox(std::string_view text, std::string_view caption, unsigned flags,
                    std::optional<TPoint> at) override;
    void PopupMenu(TPopupMenu& menu, TPoint at) override;
    std::optional<AnsiString> OpenFileDialog(const TOpenDialog& dialog) override;
    void FocusChanged(TWinControl* control) override;
    void PlayWave(std::string_view riffBytes, bool wait) override;
    void StopWave() override;
    bool HasWaveOutput() override;
    // Loads Qt's own translations (qtbase_da, qtbase_de) for the language, so the
    // standard dialogs speak it; English unloads them. A language whose file is not
    // installed keeps Qt's English.
    void LanguageChanged(std::string_view language) override;
    void PlaySystemSound(std::string_view name) override;
    void ShowHelp(std::string_view helpFile, int command, long data) override;
    TPoint FormScreenPos(const TForm& form) override;
    void WaitKeepingPainted(const std::function<bool(std::chrono::milliseconds)>& done) override;

    // Waits until the work started in the background is done: the font list built at
    // start-up and the main form's pictures decoded ahead. The destructor does; a host
    // that is never destroyed (the one the tests share) calls it before the process
    // ends, so that no thread is still at work while Qt is torn down.
    void FinishBackgroundWork();

    // Forgets that the program was asked to end, so that another application object
    // can run on this host (the tests run one after another on one host).
    void ClearQuit() { quitting_ = false; }

    // The window of a form (nullptr before it was first shown) and the widget of a control.
    QWidget* WindowOf(const TForm& form) const;
    static QWidget* WidgetOf(const TControl& control);
    // The help window (nullptr before the first help request).
    QTextBrowser* HelpWindow() const;

    // Hooks, run once the box, menu or dialog is on the screen (tests answer them
    // this way). A hook must close what it is given.
    std::function<void(QMessageBox&)> onMessageBox;
    std::function<void(QMenu&)> onPopupMenu;
    std::function<void(QFileDialog&)> onFileDialog;

private:
    FormWindow& WindowFor(TForm& form);
    // Lets the windows already shown paint before a modal one opens over them: the
    // board game's main form opens its about box as it is activated, and its own
    // window would otherwise reach the screen only with the about box's first paint.
    void AwaitFirstPaints();

    std::unique_ptr<QApplication> ownApp_;
    std::unique_ptr<QtSound> sound_;
    std::vector<QPointer<FormWindow>> windows_;
    QPointer<QTextBrowser> help_;
    std::unique_ptr<QTranslator> translator_;
    bool quitting_ = false;
    std::thread fontWarmUp_;
};
