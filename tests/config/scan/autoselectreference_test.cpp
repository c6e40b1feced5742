// A reference that may leave its choice to the probe: the item chosen by
// range and by distance, the texts it shows, what it stores and when it is
// valid, and that no text or read throws where the list or the scan is
// missing.
#include "config/scan/autoselecteffectivename.h"
#include "config/scan/autoselectitem.h"
#include "config/scan/autoselectreference.h"
#include "config/scantypes/scantypes.h" // BeamScan

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/units/namedvaluelist.h"
#include "param/values/creatorregistrations.h"

#include "common/loggederrors.h"
#include "config/scanfixture.h"

#include <QDomDocument>

#include <limits>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A list entry that is also a tree parameter, so the reference can offer it, name it and weigh it.
// The flags are plain members: writing one notifies nothing, so a test that changes them must
// invalidate the effective name itself.
class Item : public Param, public AutoSelectItem
{
public:
    Item(Param *parent, const QString &name, double lower, double upper)
        : Param(parent, name)
        , lower(lower)
        , upper(upper)
    {
    }
    double lowerBound() const override { return lower; }
    double upperBound() const override { return upper; }
    // The distance rule measures from here: 2.0 MHz for "low" (1 to 3) and 5.75 MHz for "high" (4
    // to 7.5). For "wide" the two limits cancel, which gives 0 without overflow.
    double centre() const override { return (lower + upper) / 2.0; }
    bool isEligible() const override { return eligible; }
    bool isExcluded() const override { return excluded; }
    // Either the flag or the base class can disable the item. setTarget() refuses an item for
    // which this is false.
    bool isEnabled(const Param *asking = nullptr) const override { return enabled && Param::isEnabled(asking); }

    double lower;
    double upper;
    bool eligible = true;
    bool excluded = false;
    bool enabled = true;
};

class Owner : public Param, public AutoSelectOwner
{
public:
    using Param::Param;
    bool suppressesReferenceWriting() const override { return suppress; }
    bool suppress = false;
};

constexpr double kMHz = 1.0e6;

// The reference in a group of a beam scan, its list of filters beside it;
// the scan transmits with probe A.
class AutoSelectReferenceTest : public ScanFixture
{
protected:
    // The base set-up comes first because the scan and probe A come from it. The items are made in
    // the order low, high, wide, and the tests rely on that order: "low" is the fallback when all
    // are excluded, and the first item after the automatic entry in the choices.
    void SetUp() override
    {
        ScanFixture::SetUp();
        Param *element = appendScan<BeamScan>();
        ParamLocker locker;
        group = new Param(element, QStringLiteral("filtering"));
        owner = new Owner(group, QStringLiteral("filterSet"));
        items = new Param(owner, QStringLiteral("filters"));
        low = new Item(items, QStringLiteral("low"), 1.0 * kMHz, 3.0 * kMHz);
        high = new Item(items, QStringLiteral("high"), 4.0 * kMHz, 7.5 * kMHz);
        wide = new Item(items, QStringLiteral("wide"), std::numeric_limits<double>::lowest(),
                        std::numeric_limits<double>::max());
        // Its bounds contain every frequency, so as an eligible item it would also match by range
        // in the gap between the other two. Ineligible, it can be chosen by distance or as a
        // fallback only.
        wide->eligible = false;
        reference = new Parameter::AutoSelectReference(group, QStringLiteral("filter"), items);
    }

    void setProbeFrequency(double hertz)
    {
        ParamLocker locker;
        static_cast<hmi::param::Leaf *>(probeA->child(QStringLiteral("frequency")))->setValueFromVariant(hertz);
    }
    // Reading the value computes it if it is dirty, so this is the step at which the choice is
    // made.
    QString effective() const
    {
        ParamLocker locker;
        return reference->effectiveName()->value();
    }

    Param *group = nullptr;
    Owner *owner = nullptr;
    Param *items = nullptr;
    Item *low = nullptr;
    Item *high = nullptr;
    Item *wide = nullptr;
    Parameter::AutoSelectReference *reference = nullptr;
};

TEST_F(AutoSelectReferenceTest, theAutomaticChoiceFollowsTheProbeFrequency)
{
    // At 3.2 MHz no range matches, and "low" is 1.2 MHz from its centre against 2.55 for "high".
    // At 3.9 MHz the distances are 1.9 and 1.85, so "high" wins. An ineligible "high" at 5.0 MHz
    // still wins by distance, 0.75 against 3.0.
    const struct
    {
        double hertz;
        bool lowExcluded;
        bool highExcluded;
        bool highEligible;
        const char *chosen;
    } cases[] = {
        {2.0 * kMHz, false, false, true, "low"},
        {5.0 * kMHz, false, false, true, "high"},
        {7.5 * kMHz + 1.0e-4, false, false, true, "high"}, // the upper bound within the tolerance
        {3.2 * kMHz, false, false, true, "low"},           // no range: the nearest centre
        {3.9 * kMHz, false, false, true, "high"},
        {5.0 * kMHz, false, false, false, "high"}, // not eligible: chosen by distance
        {3.2 * kMHz, true, false, true, "high"},   // the nearer is excluded
        {3.2 * kMHz, true, true, true, "wide"},    // an item over all values comes last
        {9.0 * kMHz, true, true, false, "low"},    // all excluded: the first
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hertz << " " << c.chosen);
        {
            ParamLocker locker;
            low->excluded = c.lowExcluded;
            high->excluded = c.highExcluded;
            high->eligible = c.highEligible;
            // True in the last row alone. The row before it also excludes low and high, but leaves
            // "high" eligible, so "wide" stays available there and is the expected choice.
            wide->excluded = c.lowExcluded && c.highExcluded && !c.highEligible;
            // The flags above are plain fields that the effective name can't watch. Without this
            // call a row that keeps the frequency of the one before, such as the two at 3.2 MHz,
            // could read the earlier choice.
            reference->effectiveName()->invalidate();
        }
        setProbeFrequency(c.hertz);
        EXPECT_EQ(effective(), QLatin1String(c.chosen));
    }
    {
        ParamLocker locker;
        low->excluded = high->excluded = wide->excluded = false;
        high->eligible = true;
        reference->effectiveName()->invalidate();
    }
    // The probe still has the 9 MHz of the last row. With all items allowed again no range
    // matches, and the centre of "high" is 3.25 MHz away against 7 for "low".
    EXPECT_EQ(effective(), QStringLiteral("high")) << "9 MHz, nearest to the upper range";
    // No invalidate() from here on: the frequency edit alone has to make the effective name dirty.
    setProbeFrequency(2.0 * kMHz);
    EXPECT_EQ(effective(), QStringLiteral("low")) << "the probe's frequency is watched";
    setProbeFrequency(5.0 * kMHz);
    ParamLocker locker;
    EXPECT_EQ(reference->shownText(), QStringLiteral("Automatic (%1)").arg(high->pathText()));
    const hmi::param::NamedValueList choices = reference->allowedValues(false);
    // The automatic entry and the three items. "wide" is offered although it isn't eligible, since
    // eligibility bears on the automatic choice and not on what a user may name.
    ASSERT_EQ(choices.size(), 4);
    EXPECT_EQ(choices.first().first, reference->shownText());
    // Each choice pairs a shown text with the value to store. The text of the first one changes
    // with the item chosen, while its stored value stays the marker.
    EXPECT_EQ(choices.first().second.toString(), Parameter::AutoSelectReference::autoMarker());
    EXPECT_EQ(choices.at(1).second.toString(), QStringLiteral("low"));
    EXPECT_TRUE(reference->effectiveName()->isEnabled());
}

TEST_F(AutoSelectReferenceTest, aNamedItemIsTheEffectiveNameAndStoresNoChoice)
{
    ParamLocker locker;
    // Each refused target must leave the reference as it was, which the check for the automatic
    // choice confirms after all three attempts.
    EXPECT_FALSE(reference->setTarget(nullptr));
    low->enabled = false;
    EXPECT_FALSE(reference->setTarget(low)) << "a disabled item";
    EXPECT_FALSE(reference->setTarget(owner)) << "not an item";
    EXPECT_TRUE(reference->holdsAutomaticChoice());
    low->enabled = true;
    ASSERT_TRUE(reference->setTarget(low));
    EXPECT_EQ(reference->effectiveName()->value(), QStringLiteral("low"));
    EXPECT_FALSE(reference->effectiveName()->isEnabled());
    EXPECT_EQ(reference->shownText(), low->pathText());
    // With an item named there is no automatic pick to show in brackets, so the entry is the bare
    // word.
    EXPECT_EQ(reference->allowedValues(false).first().first, QStringLiteral("Automatic"));
    EXPECT_TRUE(reference->isValid());

    for (hmi::param::XmlMode mode : {hmi::param::XmlNormal, hmi::param::XmlDebug}) {
        hmi::param::XmlSnapshot snapshot(reference, mode);
        const QDomElement stored = snapshot.documentElement();
        EXPECT_EQ(stored.attribute(QStringLiteral("value")), QStringLiteral("low")) << mode;
        // A missing child gives a null element, which has no attributes, so the check holds
        // whether the child is left out or written without a value.
        const QDomElement effectiveElement = stored.firstChildElement(QStringLiteral("effectiveName"));
        EXPECT_FALSE(effectiveElement.hasAttribute(QStringLiteral("value")))
            << mode << ": no value while an item is named";
    }
    hmi::param::XmlSnapshot snapshot(reference, hmi::param::XmlNormal);

    // Set after the snapshot was built, so that snapshot still serves as the document to write
    // into and only the direct writeXml() call meets the suppression.
    owner->suppress = true;
    EXPECT_TRUE(reference->writeXml(snapshot).isNull()) << "the owner keeps it out";
}

TEST_F(AutoSelectReferenceTest, theDefaultIsValidAndAnUnknownNameIsNot)
{
    ParamLocker locker;
    EXPECT_EQ(reference->value(), reference->defaultValue());
    EXPECT_EQ(reference->preValidate(nullptr), hmi::param::PreValidation::Valid);
    // Setting an unknown name isn't refused. The value is kept, and isValid() reports it and fills
    // the message.
    reference->setValue(QStringLiteral("nothing"));
    QString message = QStringLiteral("");
    EXPECT_FALSE(reference->isValid(&message));
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(AutoSelectReferenceTest, bothKindsOfValueComeBackFromTheStoredForm)
{
    const QString automatic = Parameter::AutoSelectReference::autoMarker();
    // The value set in between differs from the stored one in each row, so the restore has to
    // change something: "low" is stored, the marker replaces it, and "low" must return with no
    // automatic choice held.
    const struct
    {
        QString stored;
        QString between;
    } cases[] = {{automatic, QStringLiteral("high")},
                 {QStringLiteral("low"), automatic},
                 {QStringLiteral("high"), QStringLiteral("low")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        ParamLocker locker;
        reference->setValue(c.stored);
        const hmi::param::XmlSnapshot snapshot(reference, hmi::param::XmlNormal);
        reference->setValue(c.between);
        ASSERT_EQ(reference->value(), c.between);
        snapshot.restoreInto(reference);
        EXPECT_EQ(reference->value(), c.stored);
        EXPECT_EQ(reference->holdsAutomaticChoice(), c.stored == automatic);
    }
}

TEST_F(AutoSelectReferenceTest, withoutListOrScanNoTextThrows)
{
    // Two ways to lack what the choice needs: "loose" has no list of items, while "outside" has
    // the list but stands under plain parameters with no scan above them.
    Parameter::AutoSelectReference *loose = nullptr;
    Parameter::AutoSelectReference *outsideScan = nullptr;
    {
        ParamLocker locker;
        loose = new Parameter::AutoSelectReference(group, QStringLiteral("loose"));
        loose->setValue(Parameter::AutoSelectReference::autoMarker());
        auto *elsewhere = new Param(new Param(file, QStringLiteral("outer")), QStringLiteral("inner"));
        outsideScan = new Parameter::AutoSelectReference(elsewhere, QStringLiteral("outside"), items);
    }
    ParamLocker locker;
    for (Parameter::AutoSelectReference *ref : {loose, outsideScan}) {
        SCOPED_TRACE(ref->objectName().toStdString());
        EXPECT_NO_THROW(ref->automaticText());
        EXPECT_NO_THROW(ref->shownText());
        EXPECT_NO_THROW(ref->allowedValues(true));
        EXPECT_TRUE(ref->effectiveName()->value().isEmpty());
        // A failed computation must not settle on the empty text as its result. Staying dirty lets
        // the name appear once the list or the scan can be found.
        EXPECT_TRUE(ref->effectiveName()->isDirty()) << "tried again at the next read";
    }
    EXPECT_TRUE(loose->holdsAutomaticChoice());
    EXPECT_EQ(loose->shownText(), loose->valueText()) << "its own value text";
    EXPECT_EQ(outsideScan->shownText(), outsideScan->valueText());
}

TEST_F(AutoSelectReferenceTest, theFactoryMakesItByItsTypeName)
{
    ParamLocker locker;
    Param *made = hmi::param::creatorRegistration<Parameter::AutoSelectReference>()->create(
        group, QStringLiteral("made"), Parameter::AutoSelectReference::typeName());
    // This local hides the fixture's member of the same name, so the checks below concern the
    // object the factory made. The factory returns the base type, hence the cast and the null
    // check.
    auto *reference = dynamic_cast<Parameter::AutoSelectReference *>(made);
    ASSERT_NE(reference, nullptr);
    EXPECT_NE(reference->effectiveName(), nullptr);
    EXPECT_EQ(Parameter::AutoSelectReference::typeName(), QStringLiteral("Parameter::AutoSelectReference"));
    // A type path is the base class's path with the type's own name appended in brackets, so this
    // also pins down which class each type derives from.
    EXPECT_EQ(Parameter::AutoSelectReference::typePath(),
              hmi::param::ParamRef::typePath() + QStringLiteral("[Parameter::AutoSelectReference]"));
    EXPECT_EQ(Parameter::AutoSelectEffectiveName::typeName(), QStringLiteral("Parameter::AutoSelectEffectiveName"));
    EXPECT_EQ(Parameter::AutoSelectEffectiveName::typePath(),
              ComputedTextLeaf::typePath() + QStringLiteral("[Parameter::AutoSelectEffectiveName]"));
    EXPECT_EQ(reference->version(), 2u);
    EXPECT_EQ(reference->extraFlags(), int(hmi::param::EditableInModeOne));
}

} // namespace
