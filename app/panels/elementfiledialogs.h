#pragma once

class QString;
class QWidget;

// The file dialogs of the Probe and Wedge pages, opened in the folder of
// the kind below the current directory (the user files folder), e.g.
// "db/probes", for files of the suffix, e.g. "utprobe". Empty when
// cancelled. A saved name that lacks the suffix, compared without regard
// to case, gets it.
QString askElementSavePath(QWidget *parent, const QString &folder, const QString &suffix);
QString askElementLoadPath(QWidget *parent, const QString &folder, const QString &suffix);
