#pragma once
// The help window: a text browser whose pages and the pictures, style sheets and
// links they name are read like every other file the programs read: from regular
// files only, without blocking (a FIFO never hangs the program) and within the help
// file's byte bound (a device such as /dev/zero is refused, not read for ever).

#include <QTextBrowser>

#include "platform/Files.h"

class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The folder relative names in the help text are found in.
    void SetHelpFolder(const fs::path& folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    fs::path folder_;
};
