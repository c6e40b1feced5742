/*
 * Asks for a path with Qt's static file dialogs, both started in the same folder below the current
 * directory, and opens or writes no file itself.
 */
#include "app/panels/elementfiledialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QString>

namespace {

const char kContext[] = "ParamListView";

QString startFolder(const QString &folder)
{
    return QDir::currentPath() + QLatin1Char('/') + folder + QLatin1Char('/');
}

} // namespace

QString askElementSavePath(QWidget *parent, const QString &folder, const QString &suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate(kContext, "Save file"),
                                                startFolder(folder), QStringLiteral("*") + ending);
    // An empty path means cancelled and must stay empty, or the caller would get a bare ending as
    // a name. With the suffix "utprobe", "a" becomes "a.utprobe" while "a.UTPROBE" stays as typed.
    if (!path.isEmpty() && !path.endsWith(ending, Qt::CaseInsensitive))
        path += ending;
    return path;
}

QString askElementLoadPath(QWidget *parent, const QString &folder, const QString &suffix)
{
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate(kContext, "Load file"), startFolder(folder),
                                        QStringLiteral("*.%1;;*").arg(suffix));
}
