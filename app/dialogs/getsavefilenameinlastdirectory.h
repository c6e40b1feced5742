#pragma once

class QString;
class QWidget;

// Asks with the platform's save-file dialog for a file to write, proposing
// the name in the folder last stored under the settings key (the user files
// folder when none is stored or the key is empty), and stores the chosen
// file's folder under the key. Empty when the user cancelled.
QString getSaveFileNameInLastDirectory(QWidget *parent, const QString &proposedName, const QString &caption,
                                       const QString &filter, const QString &settingsKey);
