/*
 * Checks the display names and the child order of a settings record, and the list that hands out
 * its first three records by position. A missing record and a child of the wrong class at that
 * position both lead to an exception, and the second kind names the class that was wanted.
 */
#include "common/paramtreefixture.h"

#include "param/core/paramexception.h"
#include "param/core/paramtypeexception.h"
#include "param/devices/devicesettingsrecord.h"
#include "param/devices/devicesettingsrecordlist.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/realvalueleaves.h"

using namespace hmi::param;

namespace {

using DeviceSettingsRecordTest = ParamTreeTest;

TEST_F(DeviceSettingsRecordTest, namesItsMeasuredValuesForTheUser)
{
    ParamLocker locker;
    DeviceSettingsRecord record(root(), QStringLiteral("record"));
    // The voltage has no display name of its own and falls back to its object name, while the
    // other two carry a separate text.
    EXPECT_EQ(record.voltage()->untranslatedName(), record.voltage()->objectName());
    EXPECT_EQ(record.soundSpeed()->untranslatedName(), QStringLiteral("Sound speed"));
    EXPECT_EQ(record.gainOffset()->untranslatedName(), QStringLiteral("Gain offset"));
    // These two checks pin the layout: active() is the seventh of 11 children, so an added or
    // moved member shows up here.
    EXPECT_EQ(record.childCount(), 11);
    EXPECT_EQ(record.childAt(6), record.active());
}

TEST_F(DeviceSettingsRecordTest, theListReachesItsFirstThreeRecordsByPosition)
{
    ParamLocker locker;
    // Declared after the locker, so the list is destroyed while the lock is still held.
    DeviceSettingsRecordList list(root(), QStringLiteral("records"));
    EXPECT_THROW(list.firstRecord(), ParamException);
    // Even the yes or no query throws on an empty list, so a missing record cannot be mistaken for
    // an inactive one.
    EXPECT_THROW(list.isFirstRecordActive(), ParamException);

    Param *first = list.createElement(QStringLiteral("a"), QString());
    Param *second = list.createElement(QStringLiteral("b"), QString());
    ASSERT_NE(qobject_cast<DeviceSettingsRecord *>(first), nullptr);
    EXPECT_EQ(list.firstRecord(), first);
    EXPECT_EQ(list.secondRecord(), second);
    EXPECT_THROW(list.thirdRecord(), ParamException);

    EXPECT_FALSE(list.isFirstRecordActive());
    list.firstRecord()->active()->setValue(true);
    EXPECT_TRUE(list.isFirstRecordActive());
}

TEST_F(DeviceSettingsRecordTest, aChildOfAnotherClassAtARecordsPositionIsRefusedByName)
{
    ParamLocker locker;
    DeviceSettingsRecordList list(root(), QStringLiteral("records"));
    // The plain node takes position 0 and pushes the record to position 1. Positions count all
    // children and not just records, so firstRecord() fails on the class while secondRecord()
    // still works.
    new Param(&list, QStringLiteral("stranger"));
    list.createElement(QStringLiteral("b"), QString());
    try {
        list.firstRecord();
        ADD_FAILURE() << "the stranger was taken for a record";
    } catch (const ParamTypeException<DeviceSettingsRecord> &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("DeviceSettingsRecord"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(list.path())) << e.message().toStdString();
    }
    EXPECT_THROW(list.isFirstRecordActive(), ParamTypeExceptionBase);
    EXPECT_NE(list.secondRecord(), nullptr);
}

} // namespace
