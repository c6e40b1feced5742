#pragma once

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// What a test saw of a file dialog when it appeared.
struct SeenFileDialog
{
    QString directory;
    QString proposedName;
    QString caption;
    QStringList filters;
};

// Answers the next modal file dialog as a user does: types the path into its
// name field and presses Return, or presses Escape for an empty path. Notes
// what the dialog showed into `seen` when one is given, which must outlive
// the dialog; runs `chosen` once the dialog has accepted the file, before it
// returns it.
inline void answerNextFileDialog(const QString &path, SeenFileDialog *seen = nullptr,
                                 const std::function<void()> &chosen = {})
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, seen, chosen] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        if (seen)
            *seen = {dialog->directory().absolutePath(), name->text(), dialog->windowTitle(), dialog->nameFilters()};
        if (path.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (chosen)
            QObject::connect(dialog, &QFileDialog::fileSelected, dialog, chosen);
        name->selectAll();
        name->insert(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll->start(10);
}
