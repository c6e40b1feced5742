// The 3D view's structure and options: members and defaults, the number of
// skips mirrored into the preferences (and taken back or kept from being
// written with them), the beam index kept within the beams of the designated
// scan, the references to a scan and a probe, the display-mode upgrade of
// version 1 and documents refused for a value out of range.

#include "config/views/view3doptions.h"

#include "param/core/xmlsnapshot.h"
#include "support/hexception.h"

#include "viewcollectionfixture.h"

#include <QDomDocument>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// Runs the option group of a 3D view inside a live parameter tree, where scans, probes and
// preferences feed its defaults and limits. A ParamLocker guards access to the tree and spans a
// transaction: when its scope ends, the edits are validated and either kept or taken back
// together. Tests that depend on a finished transaction therefore edit in an inner block and read
// under a new lock. Scans and the skip preference are set up before the view, because a new view
// takes its first values from them.
class View3DOptionsTest : public ViewCollectionTest
{
protected:
    // The lock ends with the call, so creating the view is a transaction of its own and is
    // complete before the test takes its lock. The view belongs to the collection, and the
    // returned group lives as long as the view does.
    View3DOptions *append3DView(const QString &name)
    {
        ParamLocker locker;
        return static_cast<View3DParams *>(views->createElement(name, View3DParams::typeName()))->options();
    }

    // Reaches options by key, as a Leaf that can be read and written without knowing its exact
    // type. The cast yields null when the child is not a Leaf, and callers use the result at once,
    // so the key has to name a value option of the group.
    static Leaf *member(View3DOptions *options, const char *key)
    {
        return qobject_cast<Leaf *>(options->findChild(QLatin1String(key)));
    }
};

TEST_F(View3DOptionsTest, aNewGroupHoldsItsMembersInOrderWithTheirDefaults)
{
    // Four differs from the 1 that a view gets without preferences, so finding 4 below shows that
    // the preference was read.
    makeSkipPreference(4);
    View3DOptions *options = append3DView(QStringLiteral("view"));
    ParamLocker locker;
    const char *const keys[] = {"displayMode",    "viewOrientation", "part",      "haz",
                                "wedge",          "element",         "beam",      "dimension",
                                "beamDivergence", "scanArea",        "wireOnly",  "axis",
                                "scanAxis",       "nbSkips",         "legend",    "pcs",
                                "probeItem",      "scanItem",        "beamIndex", "nearField",
                                "delay",          "streamDirection"};
    // This has to stop the test on a mismatch, since the loop indexes the key array by the group's
    // child count.
    ASSERT_EQ(options->childCount(), int(std::size(keys)));
    for (int i = 0; i < options->childCount(); ++i) {
        Param *option = options->childAt(i);
        EXPECT_EQ(option->objectName(), QLatin1String(keys[i])) << "position " << i + 1;
        if (option->metaTypeId() == QMetaType::Bool) {
            // The comparison yields the expected value itself: true for wireOnly and false for
            // each other boolean option.
            EXPECT_EQ(option->variantValue().toBool(), option->objectName() == QLatin1String("wireOnly")) << keys[i];
        }
    }
    EXPECT_EQ(member(options, "nbSkips")->integerValue(), 4) << "the preferences' default";
    EXPECT_EQ(member(options, "beamIndex")->integerValue(), 0);
    EXPECT_EQ(options->probeItem()->value(), QString()) << "a file without probes";
    EXPECT_EQ(options->typePath(), Parameter::EntryB008::typePath() + QStringLiteral("[View3DOptions]"));
    EXPECT_EQ(options->version(), 2u);
    EXPECT_EQ(int(static_cast<View3DParams *>(options->parentParam())->kindLeaf()->value()), View3DStructure);
}

TEST_F(View3DOptionsTest, theNumberOfSkipsIsMirroredIntoThePreferences)
{
    Leaf *preference = makeSkipPreference(1);
    View3DOptions *first = append3DView(QStringLiteral("first"));
    {
        ParamLocker locker;
        EXPECT_TRUE(View3DOptions::setIntAndMirrorDefault(first->nbSkips(), 3));
        EXPECT_EQ(preference->integerValue(), 3);
        EXPECT_FALSE(View3DOptions::setIntAndMirrorDefault(first->nbSkips(), 3)) << "an equal value stores nothing";
    }
    // The second view is created after the inner block has closed, so the transaction that stored
    // 3 in the preference is finished by then.
    View3DOptions *second = append3DView(QStringLiteral("second"));
    ParamLocker locker;
    EXPECT_EQ(second->nbSkips()->integerValue(), 3) << "a new view starts with the last value used";
    EXPECT_TRUE(View3DOptions::setIntAndMirrorDefault(second->nbSkips(), 6));
    // The first view held 3, the same as the default at that time. Writing 6 through the second
    // view moves the default, and the first view's value moves with it.
    EXPECT_EQ(first->nbSkips()->integerValue(), 6) << "the first view follows the default";
}

TEST_F(View3DOptionsTest, aNumberOfSkipsOrADefaultLockedByAnotherTransactionIsNotWritten)
{
    Leaf *preference = makeSkipPreference(2);
    // A locked option stops the whole call: it returns false and both values stay at 2. A locked
    // default stops only the mirroring: the option becomes 5, the preference stays at 2 and the
    // call returns true, so the result speaks for the option alone.
    const struct
    {
        const char *view;
        bool lockOption;
        bool stored;
        int option, mirrored;
    } cases[] = {
        {"lockedOption", true, false, 2, 2},
        {"lockedDefault", false, true, 5, 2},
    };
    for (const auto &c : cases) {
        View3DOptions *options = append3DView(QLatin1String(c.view));
        Param *locked = c.lockOption ? static_cast<Param *>(options->nbSkips()) : preference;
        {
            // The claim is made in a block of its own, so that the locker after it opens a
            // different transaction, for which the parameter counts as locked by another.
            ParamLocker locker;
            locked->setEditState(Param::LockedEdit);
            locked->claimForCurrentTransaction();
        }
        ParamLocker locker;
        ASSERT_TRUE(locked->isLockedByOtherTransaction()) << c.view;
        EXPECT_EQ(View3DOptions::setIntAndMirrorDefault(options->nbSkips(), 5), c.stored) << c.view;
        EXPECT_EQ(options->nbSkips()->integerValue(), c.option) << c.view;
        EXPECT_EQ(preference->integerValue(), c.mirrored) << c.view;
    }
}

TEST_F(View3DOptionsTest, withoutPreferencesTheNumberOfSkipsKeepsItsDefault)
{
    View3DOptions *options = append3DView(QStringLiteral("view"));
    ParamLocker locker;
    EXPECT_EQ(options->nbSkips()->integerValue(), 1);
    // The call succeeds with no preference to mirror into, so the result does not depend on the
    // default being there.
    EXPECT_TRUE(View3DOptions::setIntAndMirrorDefault(options->nbSkips(), 2));
    EXPECT_EQ(options->nbSkips()->integerValue(), 2);
}

TEST_F(View3DOptionsTest, theBeamIndexStaysWithinTheBeamsOfTheDesignatedScan)
{
    // The order of the scans matters: a new view designates the first one, whose four beams give
    // the index the range 0 to 3.
    appendScan(QStringLiteral("four"), 4);
    appendScan(QStringLiteral("two"), 2);
    View3DOptions *options = append3DView(QStringLiteral("view"));
    ParamLocker locker;
    EXPECT_EQ(options->scanItem()->value(), QStringLiteral("four")) << "the first scan";
    EXPECT_EQ(options->beamIndex()->maximum(), 3);
    EXPECT_EQ(options->beamIndex()->minimum(), 0);
    for (int index : {0, 3}) {
        EXPECT_TRUE(options->beamIndex()->accept(index)) << index;
    }
    // Four is the number of beams and so one past the last index.
    EXPECT_FALSE(options->beamIndex()->accept(4));
    EXPECT_FALSE(options->beamIndex()->accept(-1));
    View3DOptions::BeamIndex::UnitHolder *holder = options->beamIndex()->unitHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parentParam(), options->beamIndex());
    EXPECT_TRUE(holder->objectName().startsWith(QStringLiteral("beamIndex")));
    // The holder's name is the index's own key and a suffix of three characters, 9 + 3 = 12 in
    // all. The test fixes the suffix's length, not its text.
    EXPECT_EQ(holder->objectName().size(), QStringLiteral("beamIndex").size() + 3);
    EXPECT_TRUE(holder->setValue(2)) << "an edit through the holder goes to the index";
    EXPECT_EQ(options->beamIndex()->value(), 2);
    EXPECT_EQ(holder->value(), 2);
    // The index sits at 3, away from its default of 0, so that a reset caused by the notification
    // would show. The beam option is not what decides how many beams there are.
    options->beamIndex()->setValue(3);
    options->beamIndex()->watchedParamChanged(options->findChild(QStringLiteral("beam")));
    EXPECT_EQ(options->beamIndex()->value(), 3) << "a change of the beam option keeps the index";

    // With two beams the highest index is 1, so the 3 no longer fits. It falls back to 0 and is
    // not clamped to the nearest valid index.
    options->scanItem()->setTargetName(QStringLiteral("two"));
    EXPECT_EQ(options->beamIndex()->maximum(), 1);
    EXPECT_EQ(options->beamIndex()->value(), 0) << "out of range after the switch";
    options->beamIndex()->setValue(1);
    // Going back to four beams widens the range to 0 to 3, and an index that still fits is left
    // alone even though the scan has changed.
    options->scanItem()->setTargetName(QStringLiteral("four"));
    EXPECT_EQ(options->beamIndex()->value(), 1) << "within range it stays";
}

TEST_F(View3DOptionsTest, aReferenceWhoseTargetGoesReturnsToItsDefault)
{
    appendScan(QStringLiteral("first"), 1);
    KindTaggedNode *second = appendScan(QStringLiteral("second"), 1);
    View3DOptions *options = append3DView(QStringLiteral("view"));
    {
        // The reference is moved off its default in a finished transaction, so the removal below
        // meets a settled choice of the second scan.
        ParamLocker locker;
        options->scanItem()->setTargetName(QStringLiteral("second"));
        ASSERT_EQ(options->scanItem()->value(), QStringLiteral("second"));
    }
    ParamLocker locker;
    // The reference reacts within the removal itself: it already names the first scan while the
    // same lock is held.
    scans->remove(second);
    EXPECT_EQ(options->scanItem()->value(), QStringLiteral("first"));
}

TEST_F(View3DOptionsTest, theBeamSpreadDrawingsAreAvailableUnlessTheDivergenceIsOff)
{
    View3DOptions *options = append3DView(QStringLiteral("view"));
    ParamLocker locker;
    Param *scanArea = options->findChild(QStringLiteral("scanArea"));
    Param *nearField = options->findChild(QStringLiteral("nearField"));
    // Both start out disabled because a new group has its divergence off.
    EXPECT_FALSE(scanArea->isEnabled());
    EXPECT_FALSE(nearField->isEnabled());
    // The stored text is looked up by position in the enumeration, so the test does not repeat its
    // spelling. Position 2 is one of the settings that turn the divergence on.
    member(options, "beamDivergence")
        ->setValueText(hmi::param::enumleaf::storedTexts(qMetaTypeId<FiveWayChoiceH>(), 5).value(2));
    EXPECT_TRUE(scanArea->isEnabled());
    EXPECT_TRUE(nearField->isEnabled());
    // The divergence stays on here, so the second flag alone is what disables the option.
    static_cast<View3DOptions::ScanArea *>(scanArea)->setOptionFlags(true, false);
    EXPECT_FALSE(scanArea->isEnabled()) << "its own flags must both be set";
}

TEST_F(View3DOptionsTest, theDisplayModeDecidesWhichSceneOptionsAreAvailable)
{
    View3DOptions *options = append3DView(QStringLiteral("view"));
    ParamLocker locker;
    Param *axis = options->findChild(QStringLiteral("axis"));
    auto *haz = static_cast<View3DOptions::Haz *>(options->findChild(QStringLiteral("haz")));
    Param *pcs = options->findChild(QStringLiteral("pcs"));
    // In modes 0 and 1 the axis is available without the dimension option, while modes 2 and 3
    // offer it only with that option. The haz option needs mode 3 and its own flag; pcs needs mode
    // 3 only. The two rows for mode 3 switch dimension and flag together, so axis and haz trade
    // places while pcs stays available.
    const struct
    {
        int mode;
        bool dimension;
        bool hazFlag;
        bool axis;
        bool haz;
        bool pcs;
    } cases[] = {
        {0, false, true, true, false, false},  {1, false, true, true, false, false},
        {2, false, true, false, false, false}, {2, true, true, true, false, false},
        {3, false, true, false, true, true},   {3, true, false, true, false, true},
        {4, true, true, true, false, false},
    };
    for (const auto &c : cases) {
        options->displayMode()->setValue(EightWayChoiceC(c.mode));
        // The availability checks below mean nothing unless the mode was really stored, hence a
        // check that ends the test.
        ASSERT_EQ(int(options->displayMode()->value()), c.mode);
        member(options, "dimension")->setValueFromVariant(c.dimension);
        // The second flag stays true throughout, so haz varies only with the mode and the first
        // flag.
        haz->setOptionFlags(c.hazFlag, true);
        EXPECT_EQ(axis->isEnabled(), c.axis) << "mode " << c.mode << " dimension " << c.dimension;
        EXPECT_EQ(haz->isEnabled(), c.haz) << "mode " << c.mode << " flag " << c.hazFlag;
        EXPECT_EQ(pcs->isEnabled(), c.pcs) << "mode " << c.mode;
    }
}

TEST_F(View3DOptionsTest, theSceneReachesTheOptionsOnlyThroughA3DViewStructure)
{
    View3DOptions *options = append3DView(QStringLiteral("view"));
    ParamLocker locker;
    Param *view = options->parentParam();
    // A view of another structure in the same collection gives the lookups a valid parameter that
    // has no 3D options. They answer it with null, as they do a null view or an unknown key.
    Param *dataView = appendDataView(QStringLiteral("data"));
    EXPECT_EQ(View3DParams::optionsOf(view), options);
    EXPECT_EQ(View3DParams::optionsOf(dataView), nullptr);
    EXPECT_EQ(View3DParams::optionsOf(nullptr), nullptr);
    EXPECT_EQ(View3DParams::optionOf(view, QStringLiteral("beamIndex")), options->beamIndex());
    EXPECT_EQ(View3DParams::optionOf(view, QStringLiteral("nbSkips")), options->nbSkips());
    EXPECT_EQ(View3DParams::optionOf(view, QStringLiteral("noSuchOption")), nullptr);
    EXPECT_EQ(View3DParams::optionOf(dataView, QStringLiteral("beamIndex")), nullptr);
}

TEST_F(View3DOptionsTest, aVersionOneDocumentHasItsDisplayModeRenamed)
{
    View3DOptions *options = append3DView(QStringLiteral("view"));
    const QStringList names = hmi::param::enumleaf::storedTexts(qMetaTypeId<EightWayChoiceC>(), 8);
    // A name may be renamed only once per read. The name at 4 becomes the one at 1, and a second
    // pass over that result would carry it on to 2. The version 2 row holds the same text as the
    // second row and must come back untouched.
    const struct
    {
        unsigned version;
        QString stored, read;
    } cases[] = {
        // The old name of the second mode became the third's, and the
        // fifth's old name the second's: the tests go in that order.
        {1, names.at(4), names.at(1)}, {1, names.at(1), names.at(2)}, {1, names.at(5), names.at(6)},
        {1, names.at(0), names.at(0)}, {2, names.at(1), names.at(1)},
    };
    for (const auto &c : cases) {
        ParamLocker locker;
        QDomDocument document;
        QDomElement group = document.createElement(QStringLiteral("options"));
        // A group without the attribute counts as version 1, so the old documents are built by
        // leaving it out.
        if (c.version != 1)
            group.setAttribute(QStringLiteral("ver"), QString::number(c.version));
        QDomElement mode = document.createElement(QStringLiteral("displayMode"));
        mode.setAttribute(QStringLiteral("value"), c.stored);
        group.appendChild(mode);
        document.appendChild(group);
        // The same group is read into for each case. Neighbouring cases expect different modes (1,
        // 2, 6, 0, 1), so a read that changed nothing would not pass for a correct one.
        options->readXml(group);
        EXPECT_EQ(options->displayMode()->valueText(), c.read)
            << "version " << c.version << ", " << c.stored.toStdString();
    }
}

TEST_F(View3DOptionsTest, aWrittenGroupReadsBackUnchanged)
{
    appendScan(QStringLiteral("first"), 3);
    appendScan(QStringLiteral("second"), 3);
    View3DOptions *written = append3DView(QStringLiteral("written"));
    View3DOptions *read = append3DView(QStringLiteral("read"));
    ParamLocker locker;
    // Each value set here differs from its default: part is normally false, wireOnly true, the
    // scan the first one and the index 0. The group read into starts with those defaults, so a
    // member that was not restored would show.
    member(written, "part")->setValueText(QStringLiteral("true"));
    member(written, "wireOnly")->setValueText(QStringLiteral("false"));
    written->scanItem()->setTargetName(QStringLiteral("second"));
    // Both scans have three beams, so index 2 is valid whichever of them is designated while the
    // snapshot is restored.
    written->beamIndex()->setValue(2);
    const XmlSnapshot snapshot(written);
    EXPECT_EQ(snapshot.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("2"));
    snapshot.restoreInto(read);
    EXPECT_EQ(childrenText(XmlSnapshot(read).documentElement()), childrenText(snapshot.documentElement()));
    EXPECT_EQ(read->beamIndex()->value(), 2);
}

TEST_F(View3DOptionsTest, aTransactionThatFailsValidationTakesBackTheOptionsAndTheMirroredDefault)
{
    Leaf *preference = makeSkipPreference(2);
    View3DOptions *options = append3DView(QStringLiteral("view"));
    {
        ParamLocker locker;
        ASSERT_TRUE(member(options, "part")->setValueText(QStringLiteral("true")));
        ASSERT_TRUE(View3DOptions::setIntAndMirrorDefault(options->nbSkips(), 5));
        // The preference holds 5 before the transaction ends, so the 2 found later shows that the
        // value was taken back and not that it was never written.
        ASSERT_EQ(preference->integerValue(), 5);
        // Storing the bad index is not what fails. Validation at the end of this block refuses it,
        // and with it the valid edits made before.
        options->beamIndex()->setValue(9); // the file has no scan, so no beam but the first
    }
    ParamLocker locker;
    EXPECT_FALSE(member(options, "part")->variantValue().toBool());
    EXPECT_EQ(options->nbSkips()->integerValue(), 2);
    EXPECT_EQ(preference->integerValue(), 2) << "the default is taken back with the option";
}

TEST_F(View3DOptionsTest, aDocumentValueOutOfRangeRefusesTheWholeRead)
{
    // Four beams make 3 the highest valid index, so the 4 in the table is the first one out of
    // range.
    appendScan(QStringLiteral("scan"), 4);
    View3DOptions *options = append3DView(QStringLiteral("view"));
    const struct
    {
        const char *what;
        const char *key;
        const char *value;
    } cases[] = {
        {"too many skips", "nbSkips", "60"},
        {"a beam the scan does not have", "beamIndex", "4"},
        {"a probe the file does not have", "probeItem", "noSuchProbe"},
    };
    for (const auto &c : cases) {
        QDomDocument document;
        QDomElement group = document.createElement(QStringLiteral("options"));
        group.setAttribute(QStringLiteral("ver"), QStringLiteral("2"));
        document.appendChild(group);
        // Each document pairs the bad value with a valid one that differs from its default and
        // stands first. If the read kept what it had accepted before the bad value, wireOnly would
        // be false afterwards.
        for (const auto &value : {std::make_pair("wireOnly", "false"), std::make_pair(c.key, c.value)}) {
            QDomElement element = document.createElement(QLatin1String(value.first));
            element.setAttribute(QStringLiteral("value"), QLatin1String(value.second));
            group.appendChild(element);
        }
        {
            // The lock is released before the checks, because the values are taken back only when
            // the transaction ends.
            ParamLocker locker;
            options->readXml(group);
        }
        // The read is one transaction, and validation refuses it whole.
        ParamLocker locker;
        EXPECT_TRUE(member(options, "wireOnly")->variantValue().toBool()) << c.what;
        EXPECT_EQ(options->nbSkips()->integerValue(), 1) << c.what;
        EXPECT_EQ(options->beamIndex()->value(), 0) << c.what;
        // Here the reference has a probe to fall back on and keeps that default, unlike the empty
        // name in a file without probes.
        EXPECT_EQ(options->probeItem()->value(), QStringLiteral("probe")) << c.what;
    }
}

TEST_F(View3DOptionsTest, anOptionOutsideAGroupCannotReadTheDisplayMode)
{
    ParamLocker locker;
    // A null parent leaves the option without a group, and so without the display mode that its
    // availability depends on.
    View3DOptions::Pcs pcs(nullptr, QStringLiteral("pcs"));
    // The exception is caught by hand because its code is checked as well as its type. An
    // exception of another type passes this handler, and the test framework reports it as a
    // failure.
    try {
        pcs.isEnabled();
        FAIL() << "no group to read the display mode from";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
}

} // namespace
