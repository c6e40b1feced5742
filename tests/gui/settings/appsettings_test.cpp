// The settings store: one object per process, on the same store as every
// default-constructed QSettings, and written to disk.
#include "gui/settings/appsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

TEST(AppSettingsTest, oneStorePerProcessSharedWithDefaultSettingsAndKeptOnDisk)
{
    AppSettings &settings = AppSettings::instance();
    EXPECT_EQ(&AppSettings::instance(), &settings);
    EXPECT_EQ(settings.format(), QSettings::NativeFormat);
    EXPECT_EQ(settings.scope(), QSettings::UserScope);
    EXPECT_EQ(settings.organizationName(), QCoreApplication::organizationName());
    EXPECT_EQ(settings.applicationName(), QCoreApplication::applicationName());

    settings.setValue(QStringLiteral("lastdirectorycsv"), QStringLiteral("/data/exports"));
    QSettings later;
    EXPECT_EQ(later.fileName(), settings.fileName());
    EXPECT_EQ(later.value(QStringLiteral("lastdirectorycsv")).toString(), QStringLiteral("/data/exports"));

    later.setValue(QStringLiteral("lastproductid"), QStringLiteral("P2"));
    EXPECT_EQ(settings.value(QStringLiteral("lastproductid")).toString(), QStringLiteral("P2"));

    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError);
    QFile stored(settings.fileName());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << qPrintable(settings.fileName());
    const QByteArray bytes = stored.readAll();
    EXPECT_TRUE(bytes.contains("lastdirectorycsv=/data/exports")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("lastproductid=P2")) << bytes.constData();
}

} // namespace
