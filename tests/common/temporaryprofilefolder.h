#pragma once

#include "support/productprofile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Product profiles are read from a temporary folder of the test's own while
// this object lives; the folder before it is restored on destruction.
class TemporaryProfileFolder
{
public:
    TemporaryProfileFolder()
        : m_saved(productProfileFolder())
    {
        setProductProfileFolder(m_folder.path());
    }
    ~TemporaryProfileFolder() { setProductProfileFolder(m_saved); }
    TemporaryProfileFolder(const TemporaryProfileFolder &) = delete;
    TemporaryProfileFolder &operator=(const TemporaryProfileFolder &) = delete;

    // The profile of a product with the advanced features and these further
    // properties; false when it could not be written.
    bool write(const QString &productId, const QByteArray &properties = QByteArray()) const
    {
        QFile profile(productProfilePath(productId));
        return profile.open(QIODevice::WriteOnly) && profile.write("advanced=1\n" + properties) >= 0;
    }

private:
    QTemporaryDir m_folder;
    QString m_saved;
};
