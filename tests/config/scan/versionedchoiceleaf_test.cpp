// The sub-sampling choice reads the obsolete name of its last value from
// files of version 1 only, and leaves the caller's element as it was.

#include "config/scan/versionedchoiceleaf.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/units/namedvaluelist.h"
#include "param/values/valueleaf.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testconfigroot.h"
#include "common/testfilenode.h"

#include <QDomDocument>

namespace {

using hmi::param::enumValueName;
using hmi::param::ParamLocker;

// Reads the choice leaf from small XML elements of several versions, then checks the text it shows
// for its last value, with and without a factor leaf. Both tests build a file node and a
// configuration under the fixture's root as parents for the leaf, and run their cases from a
// table. Errors logged on the way are taken and counted, so an unexpected complaint fails a test
// even when the value is right.
class VersionedChoiceLeafTest : public ParamTreeTest
{
};

TEST_F(VersionedChoiceLeafTest, theObsoleteNameIsReadAsTheLastValueInVersionOneOnly)
{
    struct Case
    {
        const char *what;
        unsigned version;
        QString value; // null: no value attribute
        int expected;
        bool refused; // the generic reading logs the name it does not know
    };
    // A row that expects 2 expects the leaf to keep the value it had before reading, either
    // because there is no value attribute or because the name was refused.
    const Case cases[] = {
        {"version 1 with the obsolete name", 1, VersionedChoiceLeaf::obsoleteName(), 8, false},
        {"version 1 with a current name", 1, enumValueName<NineWayChoice>(4), 4, false},
        {"version 1 without a value", 1, QString(), 2, false},
        {"the current version with a current name", 3, enumValueName<NineWayChoice>(5), 5, false},
        {"version 2 with the obsolete name", 2, VersionedChoiceLeaf::obsoleteName(), 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("choice"));
        document.appendChild(element);
        hmi::param::setXmlVersionAttribute(element, c.version);
        if (!c.value.isNull())
            element.setAttribute(QStringLiteral("value"), c.value);
        // Text of the whole document before reading; comparing it afterwards shows that an
        // obsolete name was not rewritten in the caller's element.
        const QString before = document.toString();

        ParamLocker locker;
        TestFileNode file(root(), QStringLiteral("file"));
        TestConfigRoot configuration(&file, QStringLiteral("config"));
        VersionedChoiceLeaf choice(&configuration, QStringLiteral("choice"));
        // Differs from every value the rows read successfully, so a reading that did nothing
        // cannot pass for one that worked.
        choice.setValue(NineWayChoice(2));
        choice.readXml(element);
        EXPECT_EQ(static_cast<int>(choice.value()), c.expected);
        EXPECT_EQ(document.toString(), before);
        EXPECT_EQ(takeLoggedErrors().size(), c.refused ? 1 : 0);
    }
}

TEST_F(VersionedChoiceLeafTest, theAutomaticSettingShowsTheFactorItStandsFor)
{
    ParamLocker locker;
    TestFileNode file(root(), QStringLiteral("file"));
    TestConfigRoot configuration(&file, QStringLiteral("config"));
    hmi::param::ValueLeaf<hmi::param::IntKindA> factor(&configuration, QStringLiteral("factor"));
    factor.setValue(16);
    VersionedChoiceLeaf choice(&configuration, QStringLiteral("choice"), &factor);
    // Has no factor leaf, so its last value must show its ordinary name.
    VersionedChoiceLeaf plain(&configuration, QStringLiteral("plain"));
    const QString automatic = QStringLiteral("Auto (x16)");

    struct Case
    {
        const char *what;
        VersionedChoiceLeaf *leaf;
        int value;
        bool showsFactor;
    };
    const Case cases[] = {
        {"the automatic setting", &choice, 8, true},
        {"a fixed setting", &choice, 3, false},
        {"a leaf without a factor", &plain, 8, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.leaf->setValue(NineWayChoice(c.value));
        const hmi::param::NamedValueList values = c.leaf->allowedValues(false);
        // Asserted, because the checks below index the list and take its first and last entries.
        ASSERT_EQ(values.size(), 9);
        EXPECT_EQ(values.last().second.value<NineWayChoice>(), NineWayChoice(8));
        // The last entry carries the factor only while the leaf is set to that value: with 3
        // selected, the same leaf lists it without "Auto (x16)".
        EXPECT_EQ(values.last().first == automatic, c.showsFactor);
        EXPECT_EQ(values.first().first, enumValueName<NineWayChoice>(0));
        EXPECT_EQ(c.leaf->valueText() == automatic, c.showsFactor);
        if (!c.showsFactor) {
            EXPECT_EQ(c.leaf->valueText(), values.at(c.value).first);
        }
    }
    // The table left this leaf at 3, so the write is a real change and returns true.
    ASSERT_TRUE(choice.setValue(NineWayChoice(8)));
    // Only the factor is written; the choice itself is not touched before its text is read again.
    factor.setValue(2);
    EXPECT_EQ(choice.valueText(), QStringLiteral("Auto (x2)")) << "the text follows the factor";
    EXPECT_EQ(choice.plainValueText(), enumValueName<NineWayChoice>(8)) << "the file keeps the value's name";
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
