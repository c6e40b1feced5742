/*
 * Turns the name picked in a dialog into a level by its place in the list of names.
 */
#include "support/widgets/loglevelchooser.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QStringList>

void chooseLogLevel(QWidget *parent)
{
    const QStringList &names = logLevelNames();
    // The list is editable, so the text returned may be one that is not in it.
    const QString chosen = QInputDialog::getItem(parent, QCoreApplication::translate("Logging", "Log level"),
                                                 QCoreApplication::translate("Logging", "Lowest level to write:"),
                                                 names, logLevel(), true, nullptr, Qt::WindowFlags());
    if (chosen.isEmpty())
        return;
    // Relies on names being in level order, as does the preselected entry above.
    const int level = names.indexOf(chosen);
    if (level != logLevel())
        setLogLevel(level);
}
