// Folders below the user files folder exist only once the start-up stored
// that folder: before, none may name the file system's root or the working
// folder.
#include "gui/settings/userfilespath.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

class StoredUserFilesFolder
{
public:
    explicit StoredUserFilesFolder(const QString &folder)
        : m_before(qApp->property(myFilesPathProperty()))
    {
        qApp->setProperty(myFilesPathProperty(), folder);
    }
    ~StoredUserFilesFolder() { qApp->setProperty(myFilesPathProperty(), m_before); }

private:
    QVariant m_before;
};

TEST(UserFilesPathTest, aFolderBelowTheUserFilesIsEmptyUntilTheyAreStored)
{
    struct Case
    {
        QString stored;
        QString relative;
        QString expected;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("db/palettes"), QString()},
        {QString(), QStringLiteral("db/layouts/"), QString()},
        {QStringLiteral("/home/ann/Quillon"), QStringLiteral("db/palettes"),
         QStringLiteral("/home/ann/Quillon/db/palettes")},
        {QStringLiteral("/home/ann/Quillon"), QStringLiteral("db/layouts/"),
         QStringLiteral("/home/ann/Quillon/db/layouts/")},
    };
    for (const Case &c : cases) {
        const StoredUserFilesFolder stored(c.stored);
        EXPECT_EQ(myFilesSubfolder(c.relative), c.expected) << qPrintable(c.stored + QLatin1Char('|') + c.relative);
    }
}

} // namespace
