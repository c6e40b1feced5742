#include "support/widgets/filenamedialog.h"

#include <QFileDialog>

QString askSaveFileName(const QString &caption, const QString &filter)
{
    // Overwriting is confirmed by the caller's writer, not by the dialog.
    return QFileDialog::getSaveFileName(nullptr, caption, QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString askOpenFileName(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, QString(), filter);
}
