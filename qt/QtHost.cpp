#include "qt/QtHost.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <future>
#include <map>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "qt/ControlView.h"
#include "qt/FramePlacement.h"
#include "qt/HelpBrowser.h"
#include "qt/QtConvert.h"
#include "qt/QtSound.h"
#include "qt/QtViews.h"
#include "qt/ViewPaint.h"

namespace {
// The most characters in a row without a blank or line break.
qsizetype LongestWord(const QString& text)
{
    qsizetype longest = 0, run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

void Raise(QWidget& w)
{
    // The offscreen platform (the tests) has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w.raise();
}
}   // namespace

QtHost::QtHost(int& argc, char** argv)
{
    // The system's font list is built while the application and the forms are: the
    // first paint of a window needs it and would otherwise wait for it. The font
    // configuration is read (the most of it) while Qt starts, the list made from it
    // once Qt has started. Both are thread-safe; a paint that comes first simply
    // waits for the list.
    std::promise<void> started;
    std::future<void> qtStarted = started.get_future();
    fontWarmUp_ = std::thread([qtStarted = std::move(qtStarted)]() mutable {
        FcInit();
        qtStarted.wait();
        if (QCoreApplication::instance()) QFontDatabase::families();
    });
    try {
        if (!QCoreApplication::instance()) ownApp_ = std::make_unique<QApplication>(argc, argv);
    } catch (...) {
        started.set_value();
        fontWarmUp_.join();
        throw;
    }
    started.set_value();
    // The program ends when its main form closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    sound_ = std::make_unique<QtSound>();
}

void QtHost::FinishBackgroundWork()
{
    if (fontWarmUp_.joinable()) fontWarmUp_.join();
    FinishPicturePrefetch();
}

QtHost::~QtHost()
{
    FinishBackgroundWork();
    for (auto& w : windows_) delete w.data();
    delete help_.data();
    sound_.reset();
    if (&Host() == this) SetHost(nullptr);
}

FormWindow& QtHost::WindowFor(TForm& form)
{
    if (auto* w = dynamic_cast<FormWindow*>(form.View())) return *w;
    auto* w = new FormWindow(form);
    std::erase_if(windows_, [](const QPointer<FormWindow>& p) { return p.isNull(); });
    windows_.emplace_back(w);
    return *w;
}

QWidget* QtHost::WindowOf(const TForm& form) const
{
    return dynamic_cast<FormWindow*>(form.View());
}

QWidget* QtHost::WidgetOf(const TControl& control)
{
    return WidgetOfControl(control);
}

QTextBrowser* QtHost::HelpWindow() const
{
    return help_.data();
}

void QtHost::FormCreated(TForm& form)
{
    // Only the main form is shown at start; the others' pictures are decoded when
    // they are first shown.
    if (Application && Application->MainForm() == &form) PrefetchFormPictures(form);
}

void QtHost::PrepareForm(TForm& form)
{
    WindowFor(form);
}

void QtHost::ShowForm(TForm& form)
{
    FormWindow& w = WindowFor(form);
    w.PlaceForShow();
    w.show();
    Raise(w);
    w.activateWindow();
    w.FocusActive();
}

void QtHost::HideForm(TForm& form)
{
    if (auto* w = dynamic_cast<FormWindow*>(form.View())) w->hide();
}

void QtHost::AwaitFirstPaints()
{
    auto unpainted = [this] {
        return std::any_of(windows_.begin(), windows_.end(), [](const QPointer<FormWindow>& w) {
            return w && w->isVisible() && !w->isMinimized() && !w->PaintedSinceShown();
        });
    };
    if (!unpainted()) return;
    // A window that is never exposed (covered, on no screen) holds the dialog back
    // this long at most.
    constexpr int kMostMs = 100;
    DeferUserEvents defer;
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!unpainted()) loop.quit();
    });
    look.start(1);
    QTimer::singleShot(kMostMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // What the paint drew goes to the display now, not with the dialog's first paint.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::RunModal(TForm& form)
{
    AwaitFirstPaints();
    QPointer<FormWindow> w = &WindowFor(form);
    if (w->isVisible()) w->hide();   // the modality changes only while hidden
    w->setWindowModality(Qt::ApplicationModal);
    w->PlaceForShow();
    w->show();
    Raise(*w);
    w->activateWindow();
    w->FocusActive();
    QEventLoop loop;
    w->modalLoop = &loop;
    while (!quitting_ && w && w->Form() && w->Form()->ModalResult() == mrNone)
        loop.exec(QEventLoop::DialogExec);
    if (w) {
        w->modalLoop = nullptr;
        w->hide();
        w->setWindowModality(Qt::NonModal);
    }
}

void QtHost::RunMainLoop()
{
    if (quitting_) return;
    QApplication::exec();
}

void QtHost::Quit()
{
    quitting_ = true;
    QCoreApplication::quit();
}

void QtHost::MessageBox(std::string_view text, std::string_view caption, unsigned flags,
                        std::optional<TPoint> at)
{
    QMessageBox box;
    box.setWindowTitle(ToQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(LinesToQt(text));
    switch (flags & 0xF0) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The point (or the screen's centre) is the outer frame's place.
    if (at) KeepFrameAtPoint(box, QPoint(at->X, at->Y));
    else KeepFrameCentred(box);
    if (onMessageBox) QTimer::singleShot(0, &box, [this, &box] { onMessageBox(box); });
    box.exec();
}

namespace {
void AddItems(QMenu& menu, const TMenuItem& parent, TMenuItem*& chosen, QMenu& top)
{
    for (TMenuItem* item : parent.Items()) {
        if (item->Caption() == "-") {
            menu.addSeparator();
        } else if (!item->Items().empty()) {
            QMenu* sub = menu.addMenu(ToQString(item->Caption()));
            AddItems(*sub, *item, chosen, top);
        } else {
            QAction* a = menu.addAction(ToQString(item->Caption()));
            a->setCheckable(item->Checked());
            a->setChecked(item->Checked());
            QObject::connect(a, &QAction::triggered, &top, [item, &chosen, &top] {
                chosen = item;
                top.close();
            });
        }
    }
}
}   // namespace

void QtHost::PopupMenu(TPopupMenu& menu, TPoint at)
{
    TMenuItem* chosen = nullptr;
    QMenu qmenu;
    AddItems(qmenu, menu.Items(), chosen, qmenu);
    if (onPopupMenu) QTimer::singleShot(0, &qmenu, [this, &qmenu] { onPopupMenu(qmenu); });
    qmenu.exec(QPoint(at.X, at.Y));
    // The chosen item's click runs once the menu has gone.
    if (chosen) UserEvent([chosen] { chosen->Click(); });
}

std::optional<AnsiString> QtHost::OpenFileDialog(const TOpenDialog& dialog)
{
    QString dir = dialog.InitialDir.empty() ? QDir::currentPath() : ToQString(dialog.InitialDir);
    QFileDialog dlg(nullptr, ToQString(dialog.Title), dir, QtFileFilter(dialog.Filter));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (!dialog.DefaultExt.empty()) dlg.setDefaultSuffix(ToQString(dialog.DefaultExt));
    if (!dialog.FileName().empty()) dlg.selectFile(ToQString(dialog.FileName()));
    if (onFileDialog) QTimer::singleShot(0, &dlg, [this, &dlg] { onFileDialog(dlg); });
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return FromQString(QDir::toNativeSeparators(dlg.selectedFiles().first()));
}

void QtHost::FocusChanged(TWinControl* control)
{
    TForm* form = control ? control->ParentForm() : nullptr;
    if (!form) {
        for (auto& w : windows_)
            if (w && w->Form() && w->Form()->ActiveControl() == nullptr) w->FocusActive();
        return;
    }
    if (auto* w = dynamic_cast<FormWindow*>(form->View())) w->FocusActive();
}

void QtHost::PlayWave(std::string_view riffBytes, bool wait)
{
    sound_->Play(riffBytes, wait);
}

void QtHost::StopWave()
{
    sound_->Stop();
}

void QtHost::LanguageChanged(std::string_view language)
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    const QLocale locale(language == "Danish"   ? QLocale::Danish
                         : language == "German" ? QLocale::German
                                                : QLocale::English);
    if (locale.language() == QLocale::English) return;
    auto t = std::make_unique<QTranslator>();
    if (t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(t.get()))
        translator_ = std::move(t);
}

bool QtHost::HasWaveOutput()
{
    return QtSound::HasOutput();
}

void QtHost::PlaySystemSound(std::string_view name)
{
    sound_->PlaySystem(name);
}

void QtHost::ShowHelp(std::string_view helpFile, int command, long /*data*/)
{
    constexpr int HELP_QUIT = 2;
    if (command == HELP_QUIT) {
        if (help_) help_->close();
        return;
    }
    if (!help_) {
        help_ = new HelpBrowser;
        help_->setAttribute(Qt::WA_QuitOnClose, false);
        help_->setOpenExternalLinks(false);
        help_->resize(600, 480);
        // Centred, so that the window manager does not put part of it off the screen
        // beside the game; later showings keep it where the player left it.
        KeepFrameCentred(*help_);
    }
    fs::path path = ResolveFileName(helpFile);
    help_->setWindowTitle(ToQString(helpFile));
    // A FIFO or device in the help file's place is no help file; a file beyond the
    // bound is refused before it is read.
    FileBytes file = ReadFileLimited(path, MaxHelpFileBytes);
    // The old text goes first, so that a change of the wrap mode lays out nothing.
    help_->clear();
    if (file.error == FileReadError::TooLarge) {
        help_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        help_->setPlainText(QStringLiteral("The help file %1 is larger than %2.")
                                .arg(ToQString(helpFile), ToQString(ByteBoundText(MaxHelpFileBytes))));
    } else if (!file) {
        // The help window reports a missing file itself.
        help_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        help_->setPlainText(QStringLiteral("Cannot find the help file %1.").arg(ToQString(helpFile)));
    } else {
        const std::string& bytes = file.bytes;
        // Our help files are HTML; UTF-8 when they decode as such, else code page 1252.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (decoder.hasError()) text = ToQString(bytes);
        // Laying out a very long word at word boundaries takes Qt minutes; such a
        // text wraps anywhere instead, and opens at once.
        help_->setWordWrapMode(LongestWord(text) > 1000 ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Pictures and links the page names are read as bounded regular files only.
        static_cast<HelpBrowser*>(help_.data())->SetHelpFolder(path.parent_path());
        if (text.contains(QLatin1Char('<'))) help_->setHtml(text);
        else help_->setPlainText(text);
        if (!help_->documentTitle().isEmpty()) help_->setWindowTitle(help_->documentTitle());
    }
    help_->show();
    Raise(*help_);
    help_->activateWindow();
}

void QtHost::WaitKeepingPainted(const std::function<bool(std::chrono::milliseconds)>& done)
{
    // Paints, timers and the window system's own events go on; mouse and keys stay
    // queued in Qt, and what other events would run in the model waits its turn.
    DeferUserEvents defer;
    while (!done(std::chrono::milliseconds(8)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TPoint QtHost::FormScreenPos(const TForm& form)
{
    if (auto* w = dynamic_cast<FormWindow*>(form.View()); w && w->isVisible()) {
        QPoint p = w->pos();
        return TPoint{p.x(), p.y()};
    }
    return THost::FormScreenPos(form);
}
