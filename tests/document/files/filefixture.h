#pragma once

#include "document/filelist.h"
#include "document/filenode.h"

#include "document/testlocaldevice.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A tree with the list of open files, a folder for the files (the local
// device's data folder as well) and a product profile for the current
// product, so that configurations of this program open; every node built is
// removed with the tree.
class FileFixture : public ParamTreeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }
    QStringList folderEntries() const;

    // A file in the list with a configuration that differs from a new one:
    // a second probe and a session layout.
    FileNode *editedFile();
    // A valid file of the name (a data file with one frame for ".utdata"),
    // saved by an edited file node that is gone again.
    void writeValidFile(const QString &name);
    // The configuration as its own XML document, nodes that follow the
    // file's kind (acquisition data) left out when asked.
    static QByteArray configurationXml(FileNode *file);
    static QByteArray sectionXml(FileNode *file, const QString &section);

    QTemporaryDir m_folder;
    TemporaryProfileFolder m_profiles;
    std::unique_ptr<TestLocalDevice> m_device;
};

QByteArray fileBytes(const QString &path);

// Saves the file node, an element of the list of open files, as a valid file
// at the path (a data file with one frame for ".utdata") and removes it from
// the list.
void writeFileOf(FileNode *file, const QString &path);
