#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/units/valuetext.h"
#include "param/values/datetimeleaf.h"
#include "param/values/prevalidation.h"

#include <QSignalSpy>
#include <QSize>
#include <QTimeZone>

using namespace hmi::param;

namespace {

class DateTimeLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        leaf = new DateTimeLeaf(group, QStringLiteral("recorded"));
    }

    Param *group = nullptr;
    DateTimeLeaf *leaf = nullptr;
};

const QDateTime kRecorded(QDate(2023, 11, 5), QTime(23, 59, 58, 125), Qt::UTC);

TEST_F(DateTimeLeafTest, aDateTimeRoundTripsThroughVariantsTextsAndXml)
{
    ASSERT_TRUE(leaf->setValueFromVariant(QVariant(kRecorded)));
    EXPECT_EQ(leaf->variantValue(), QVariant(kRecorded));
    EXPECT_TRUE(leaf->equalsVariant(QVariant(kRecorded)));
    EXPECT_EQ(leaf->plainValueText(), QStringLiteral("2023-11-05 23:59:58.125"));
    EXPECT_EQ(leaf->savedValueText(), leaf->plainValueText());

    const XmlSnapshot snapshot(group);
    leaf->setValue(QDateTime());
    snapshot.restoreInto(group);
    EXPECT_EQ(leaf->value(), kRecorded);

    leaf->setValue(QDateTime());
    EXPECT_TRUE(leaf->setValueText(QStringLiteral("2023-11-05 23:59:58.125")));
    EXPECT_EQ(leaf->value(), kRecorded);
}

// The stored text is in universal time: a local time reads back as the same
// instant wherever the file is opened.
TEST_F(DateTimeLeafTest, aLocalTimeIsStoredAsTheSameInstant)
{
    const QDateTime local = QDateTime(QDate(2022, 7, 1), QTime(12, 0), QTimeZone(3600 * 5)).toLocalTime();
    leaf->setValue(local);
    const QString stored = leaf->plainValueText();
    leaf->setValue(QDateTime());
    ASSERT_TRUE(leaf->setValueText(stored));
    EXPECT_EQ(leaf->value().toMSecsSinceEpoch(), local.toMSecsSinceEpoch());
    EXPECT_EQ(stored, QStringLiteral("2022-07-01 07:00:00.000"));
}

TEST_F(DateTimeLeafTest, anUnreadableTextIsLoggedAndChangesNothing)
{
    leaf->setValue(kRecorded);
    QSignalSpy changed(leaf, &Param::nodeChanged);
    EXPECT_FALSE(leaf->setValueText(QStringLiteral("yesterday")));
    EXPECT_FALSE(leaf->setValueText(QStringLiteral("2023-02-30 10:00:00.000")));
    EXPECT_EQ(leaf->value(), kRecorded);
    EXPECT_EQ(changed.count(), 0);
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("/group/recorded"))) << qPrintable(errors[0]);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("\"yesterday\""))) << qPrintable(errors[0]);

    EXPECT_TRUE(leaf->setValueText(QString())) << "the empty text is the null date-time";
    EXPECT_TRUE(leaf->value().isNull());
}

TEST_F(DateTimeLeafTest, aVariantWithoutADateTimeIsRefusedAndComparesAsNull)
{
    leaf->setValue(kRecorded);
    EXPECT_FALSE(leaf->setValueFromVariant(QVariant::fromValue(QSize(1, 2))));
    EXPECT_FALSE(leaf->setValueFromVariant(QVariant(QStringLiteral("soon"))));
    EXPECT_EQ(leaf->value(), kRecorded);
    EXPECT_FALSE(leaf->equalsVariant(QVariant::fromValue(QSize(1, 2))));
    leaf->setValue(QDateTime());
    EXPECT_TRUE(leaf->equalsVariant(QVariant::fromValue(QSize(1, 2))));
}

TEST_F(DateTimeLeafTest, theFixedLimitsBoundEditorsButADateOutsideThemIsAccepted)
{
    const QDateTime earliest(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime latest(QDate(1000000, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(leaf->minimum(), earliest);
    EXPECT_EQ(leaf->maximum(), latest);
    EXPECT_TRUE(leaf->accept(QDateTime())) << "the null date-time is the default";

    for (const QDateTime &outside : {earliest.addMSecs(-1), latest.addSecs(1)}) {
        leaf->setValue(outside);
        EXPECT_EQ(leaf->value(), outside) << qPrintable(outside.toString(Qt::ISODate));
    }
}

TEST_F(DateTimeLeafTest, traitsHoldTheLimitsTheNullDefaultAndStep)
{
    const Leaf::Traits traits = leaf->traits(false).value<Leaf::Traits>();
    ASSERT_EQ(traits.size(), 5);
    EXPECT_EQ(traits[0].toDateTime(), leaf->minimum());
    EXPECT_EQ(traits[1].toDateTime(), leaf->maximum());
    EXPECT_TRUE(traits[2].toDateTime().isNull());
    EXPECT_TRUE(traits[3].toDateTime().isNull());
    EXPECT_EQ(leaf->traits(true).value<Leaf::Traits>(), traits);
    EXPECT_TRUE(leaf->allowedValues(true).isEmpty());
    EXPECT_EQ(leaf->metaTypeId(), int(QMetaType::QDateTime));
}

} // namespace
