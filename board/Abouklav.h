#pragma once
// The about box, shown modally at start-up and from the main form.

#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout AboutBoxLayout;

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* owner);
};

extern TAboutBox* AboutBox;
