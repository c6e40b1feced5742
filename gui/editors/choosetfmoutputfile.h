#pragma once

#include <QString>

#include <functional>

class QWidget;

// The save dialog of a TFM result: (parent, caption, start path, filter) ->
// the chosen path, empty when the user cancelled.
using TfmSaveDialog = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

// Replaces the save dialog (tests answer it themselves); an empty function
// restores the file dialog of Qt.
void setTfmSaveDialog(TfmSaveDialog dialog);

// The proposed name of the result of an open file for a mode label:
// "weld.old.utdata" and "LL" give "weld.old_Mode-LL.utdata".
QString defaultTfmFileName(const QString &openFilePath, const QString &modeLabel);

// Asks where the TFM result of the open file of the id goes, starting in the
// folder of "lastdirectory" (the user files folder before the first choice).
// A choice that is an open file, by canonical path, is refused with a box and
// answers empty; any other choice is stored as "lastdirectory" and returned.
// Empty when the user cancelled. Takes the parameter lock.
QString chooseTfmOutputFile(QWidget *parent, const QString &fileId, const QString &modeLabel);
