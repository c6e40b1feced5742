// The file's element-window flag: false exactly while a scan of kind 1 or 6
// holds a number of active elements its sides cannot give, with a message
// about that scan; other kinds and files without scans pass.
#include "checkfixture.h"

#include "document/checks/elementwindowcheck.h"
#include "document/checks/fileextrasection.h"

#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"

namespace {

using hmi::param::ParamLocker;

class ElementWindowCheckTest : public CheckFixture
{
};

// The unusable window is tried on kind 0 as well, where it has to pass, so the kind and the window
// are shown to matter together.
TEST_F(ElementWindowCheckTest, onlyScansOfKindOneOrSixWithAnUnusableWindowFail)
{
    struct Case
    {
        const char *name;
        QString scanType; // empty: no scan
        bool unusableWindow;
        bool passes;
    };
    const Case cases[] = {
        {"no scan", QString(), false, true},
        {"kind 0, unusable window", BeamScan::typeName(), true, true},
        {"kind 1, usable window", SecondaryTfmScan::typeName(), false, true},
        {"kind 1, unusable window", SecondaryTfmScan::typeName(), true, false},
        {"kind 6, unusable window", ScanTypeOmega::typeName(), true, false},
    };
    for (const Case &c : cases) {
        FileNode *file = newFile();
        ParamLocker locker;
        ScanList *scans = file->configRoot()->scans();
        // Clears the scans a new file comes with, so the case's scan is the only one that can
        // influence the flag.
        scans->clear();
        // Stays empty in the case without a scan, where asking for messages has to give none.
        QString scanName;
        if (!c.scanType.isEmpty()) {
            hmi::param::Param *scan = scans->append(c.scanType);
            ASSERT_NE(scan, nullptr) << c.name;
            scanName = scan->objectName();
            auto *window = dynamic_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("activatedElements")));
            ASSERT_NE(window, nullptr) << c.name;
            if (c.unusableWindow)
                window->setValueFromVariant(QVariant(1000000));
            // Confirms that the number really makes the window invalid, for kind 0 too. Without
            // this, a pass could mean that the leaf had adjusted the value.
            ASSERT_EQ(window->isValid(), !c.unusableWindow) << c.name;
        }
        ElementWindowCheck *check = file->extraSection()->elementWindowCheck();
        EXPECT_EQ(check->value(), c.passes) << c.name;
        EXPECT_EQ(file->extraSection()->entriesNotSet().contains(check), !c.passes) << c.name;
        // A failing scan gets exactly one message, looked up by its object name.
        EXPECT_EQ(check->scanMessages(scanName).size(), c.passes ? 0 : 1) << c.name;
    }
}

TEST_F(ElementWindowCheckTest, theFlagFollowsAChangeOfTheWindow)
{
    FileNode *file = newFile();
    ParamLocker locker;
    // The scan is added to those the file already has; the list is not cleared here.
    hmi::param::Param *scan = file->configRoot()->scans()->append(SecondaryTfmScan::typeName());
    auto *window = dynamic_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("activatedElements")));
    ASSERT_NE(window, nullptr);
    // The initial value is kept to be put back later, so the test needs no number of its own for a
    // usable window.
    const QVariant usable = window->variantValue();
    ElementWindowCheck *check = file->extraSection()->elementWindowCheck();
    // This first read computes the flag. The later reads then prove that a change of the window
    // reaches an already computed check, in both directions.
    EXPECT_TRUE(check->value());
    window->setValueFromVariant(QVariant(1000000));
    EXPECT_FALSE(check->value());
    window->setValueFromVariant(usable);
    EXPECT_TRUE(check->value());
}

} // namespace
