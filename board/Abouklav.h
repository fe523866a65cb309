#pragma once
// The about box: product, version, firm and a greeting in the interface language;
// a click on its picture plays karmapom.wav, a double click smalbles.wav.

#include <string_view>

#include "common/KVFX.h"
#include "platform/Forms.h"
#include "platform/MPlayer.h"

struct TFormLayout;
extern const TFormLayout AboutBoxLayout;

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* owner);

    TImage* ProgramIcon;
    TLabel* Comments;
    TButton* OKButton;
    TMediaPlayer* MediaPlayer1;
    TKVFX* KVFX1;

    void FormActivate(TObject* sender);
    void OKButtonClick(TObject* sender);
    void ProgramIconClick(TObject* sender);
    void ProgramIconDblClick(TObject* sender);

private:
    // Plays a sound file once to its end, through the media player.
    void PlaySoundFile(std::string_view fileName);
};

extern TAboutBox* AboutBox;
