#pragma once

#include "app/panels/hinstrumenttoolbar.h"
#include "app/window/quillonmainwindow.h"

#include <QCoreApplication>

// The dock of the file the window shows. The window builds it once the
// events posted before its request (the sheets' paints) are handled, so they
// are handled first. Null while the window shows no file.
inline HInstrumentToolbar *shownFileDock(QuillonMainWindow &window)
{
    QCoreApplication::sendPostedEvents(&window, 0);
    return window.findChild<HInstrumentToolbar *>(QStringLiteral("HInstrumentToolbar_") + window.currentFileId());
}
