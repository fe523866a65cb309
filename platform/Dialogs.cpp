/*
 * Asks the host for a file; without a choice, fileName_ stays unchanged.
 */
#include "platform/Dialogs.h"

#include "platform/Host.h"

bool TOpenDialog::Execute()
{
    auto chosen = Host().OpenFileDialog(*this);
    if (!chosen) return false;
    fileName_ = *chosen;
    return true;
}
