// The about box: its texts by the interface language and the picture's sound files.

#include "platform/SysUtils.h"

#include "tests/board/BoardFixture.h"

TEST_F(BoardGame, AboutBoxTextsFollowTheInterfaceLanguage)
{
    struct TextCase {
        const char* language;
        const char* caption;
        const char* greeting;
    };
    // The design texts stay with a name that is no language: that case comes first.
    const TextCase cases[] = {
        {"english", " Om  Programmet", " Velkommen til Vombels MiniKlavrint. God fornøjelse!"},
        {"Danish", " Om Programmet", " Dette er Vombelkiras ottende program. God fornøjelse Børn og alle I andre."},
        {"English", " About the Program", " This is Vombelkira's eighth program. Have fun Kids and all you others."},
        {"German", " Das Programm",
         " Dies ist das achte Programm von Vombelkira. Viel Spass Kinder und alle Ihr Andere."},
    };
    for (const TextCase& c : cases) {
        Form1->LangEd->SetText(c.language);
        h.host.modalScripts["AboutBox"] = [](TForm& f) { f.SetModalResult(mrOk); };
        AboutBox->ShowModal();
        EXPECT_EQ(AboutBox->Caption(), ansi(c.caption)) << c.language;
        EXPECT_EQ(AboutBox->Comments->Caption(), ansi(c.greeting)) << c.language;
    }
}

TEST_F(BoardGame, AboutBoxOkClicksThenCloses)
{
    Start();
    h.host.modalScripts["AboutBox"] = [this](TForm& f) {
        h.host.waves.clear();
        static_cast<TAboutBox&>(f).OKButton->Click();
        ASSERT_EQ(h.host.waves.size(), 1u);
        EXPECT_EQ(h.host.waves[0].bytes, std::string(*FindResource("CLICK", "WAVE")));
        EXPECT_TRUE(h.host.waves[0].wait);
    };
    EXPECT_EQ(AboutBox->ShowModal(), mrOk);
}

TEST_F(BoardGame, AboutBoxPictureHeardOnceAndItsFailuresAreShown)
{
    CopyShipped(dir, "karmapom.wav");
    CopyShipped(dir, "smalbles.wav");
    Start();
    auto play = [&](bool dbl) {
        h.host.waves.clear();
        h.host.boxes.clear();
        h.host.waveStops = 0;
        h.app->Dispatch([&] { dbl ? AboutBox->ProgramIcon->DblClick() : AboutBox->ProgramIcon->Click(); });
    };
    struct SoundCase {
        const char* what;
        bool dbl;
        const char* file;
    };
    for (const SoundCase& c : {SoundCase{"click", false, "karmapom.wav"}, SoundCase{"double click", true, "smalbles.wav"}}) {
        play(c.dbl);
        // Played to its end, then started again without waiting and stopped at once by Close.
        ASSERT_EQ(h.host.waves.size(), 2u) << c.what;
        EXPECT_EQ(h.host.waves[0].bytes, *dir.read(c.file)) << c.what;
        EXPECT_TRUE(h.host.waves[0].wait);
        EXPECT_FALSE(h.host.waves[1].wait);
        EXPECT_EQ(h.host.waveStops, 1);
        EXPECT_TRUE(h.host.boxes.empty());
        EXPECT_FALSE(AboutBox->MediaPlayer1->IsOpen());
    }

    // A missing file, and no sound device: the media player's message, and the program goes on.
    std::filesystem::remove(dir / "karmapom.wav");
    play(false);
    EXPECT_EQ(h.host.BoxTexts(),
              (std::vector<std::string>{"Cannot find the specified file. Make sure the path and filename are correct."}));
    EXPECT_TRUE(h.host.waves.empty());
    h.host.waveOutput = false;
    play(true);
    EXPECT_EQ(h.host.BoxTexts(),
              (std::vector<std::string>{TMediaPlayer::NoDeviceMessage}));
    EXPECT_TRUE(h.host.waves.empty());
    EXPECT_FALSE(AboutBox->MediaPlayer1->IsOpen());
}

// The media system's messages, the missing sound device's among them, speak the
// interface language: the language saved at start-up, and each one chosen later.
TEST_F(BoardGame, TheMediaPlayersMessagesFollowTheInterfaceLanguage)
{
    CopyShipped(dir, "karmapom.wav");
    dir.write("vomklavr.ini", SettingsFile("Danish", "English"));
    Start();
    EXPECT_EQ(h.app->Language(), "Danish");
    h.host.waveOutput = false;
    auto message = [&] {
        h.host.boxes.clear();
        h.app->Dispatch([&] { AboutBox->ProgramIcon->Click(); });
        return h.host.BoxTexts();
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(message(), (Texts{"Der er ingen enhed til afspilning af wave-lyd installeret på dit system."}));
    h.app->Dispatch([&] { f1->Get<TMenuItem>("Tysk2")->Click(); });
    EXPECT_EQ(h.app->Language(), "German");
    EXPECT_EQ(message(), (Texts{"Auf Ihrem System ist kein Gerät für die Wave-Ausgabe installiert."}));
    h.app->Dispatch([&] { f1->Get<TMenuItem>("Engelsk2")->Click(); });
    EXPECT_EQ(message(), (Texts{TMediaPlayer::NoDeviceMessage}));
    std::filesystem::remove(dir / "karmapom.wav");
    h.app->Dispatch([&] { f1->Get<TMenuItem>("Dansk2")->Click(); });
    EXPECT_EQ(message(),
              (Texts{"Den angivne fil blev ikke fundet. Kontroller, at stien og filnavnet er korrekte."}));
}
