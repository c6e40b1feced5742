#pragma once

#include "gui/export/dataexporter.h"

#include "views/viewdatafile.h"

#include <QCoreApplication>
#include <QFile>

// The views' data file, open as the current file of every exporter's
// window, with the program's name and version restored after each test.
class ExportFixture : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        m_name = QCoreApplication::applicationName();
        m_version = QCoreApplication::applicationVersion();
        DataExporter::setFileIdSource([this](const QWidget *) { return currentFile; });
        currentFile = fileKey;
    }
    void TearDown() override
    {
        DataExporter::setFileIdSource({});
        QCoreApplication::setApplicationName(m_name);
        QCoreApplication::setApplicationVersion(m_version);
        ViewDataFileTest::TearDown();
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    QString currentFile;

private:
    QString m_name;
    QString m_version;
};
