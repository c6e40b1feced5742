// The probe's footprint offset, which only probes placed by their own
// footprint use, and its display member's word for the default.

#include "config/probe/probeoptionaldouble.h"
#include "config/registeredtypes.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using Offset = ProbeConfig::ProbeOptionalDouble;

// An Offset is a length leaf whose enabled state follows from the node it is placed under, and a
// Display is a computed leaf that reads the Offset handed to its constructor. The cases therefore
// vary the parent, then the source's value, and at last delete the source while its Display lives
// on. A ParamLocker is taken before nodes are made or changed.
class ProbeOptionalDoubleTest : public ParamTreeTest
{
};

TEST_F(ProbeOptionalDoubleTest, theOffsetIsEnabledOnlyInAProbePlacedByItsFootprint)
{
    ParamLocker locker;
    const struct
    {
        const char *name;
        Param *probe;
        bool enabled;
    } cases[] = {
        {"plain probe", new ProbeConfig(root(), QStringLiteral("plain")), false},
        {"phased-array variant", new ProbeVariantAlpha(root(), QStringLiteral("alpha")), false},
        {"two-row variant", new ProbeVariantBeta(root(), QStringLiteral("beta")), false},
        {"single-element variant", new ProbeVariantGamma(root(), QStringLiteral("gamma")), true},
        {"outside a probe", root(), false},
    };
    for (const auto &c : cases) {
        // Made as a child of the row's node, so the parent alone decides the answer; the root,
        // which is no probe, counts as disabled.
        auto *offset = new Offset(c.probe, QStringLiteral("footprintOffset"));
        EXPECT_EQ(offset->isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(ProbeOptionalDoubleTest, theOffsetAnswersItsRow)
{
    ParamLocker locker;
    // The parent is the root, so these values hold without a probe around the leaf.
    Offset offset(root(), QStringLiteral("footprintOffset"));
    EXPECT_EQ(Offset::typeName(), QStringLiteral("ProbeConfig::ProbeOptionalDouble"));
    EXPECT_EQ(Offset::typePath(), LengthLeaf::typePath() + QStringLiteral("[ProbeConfig::ProbeOptionalDouble]"));
    EXPECT_EQ(offset.elementTypeName(), Offset::typeName());
    EXPECT_EQ(offset.extraFlags(), 0x01);
    EXPECT_EQ(offset.defaultValue(), 0.0);
    EXPECT_EQ(offset.maximum(), 100.0);
    EXPECT_EQ(offset.minimum(), -100.0);
    EXPECT_FALSE(offset.displayName().isEmpty());
    EXPECT_EQ(Offset::Display::typeName(), QStringLiteral("ProbeConfig::ProbeOptionalDouble::Display"));
    // A type path is the base type's path with the type's own name appended in brackets.
    EXPECT_EQ(Offset::Display::typePath(),
              hmi::param::ComputedLeafParamExt<LengthLeaf>::typePath()
                  + QStringLiteral("[ProbeConfig::ProbeOptionalDouble::Display]"));
}

TEST_F(ProbeOptionalDoubleTest, theDisplayShowsTheWordExactlyAtTheRoundedDefault)
{
    // 1e-12 is not the default exactly but rounds to it, so the word is shown, while 0.01 already
    // counts as a value. The closing 0.0 shows that the word returns after other values.
    const struct
    {
        double value;
        bool word;
    } cases[] = {{0.0, true}, {1e-12, true}, {0.01, false}, {-2.5, false}, {0.0, true}};
    ParamLocker locker;
    auto *probe = new ProbeVariantGamma(root(), QStringLiteral("gamma"));
    auto *offset = new Offset(probe, QStringLiteral("footprintOffset"));
    auto *display = new Offset::Display(probe, QStringLiteral("footprintOffsetDisplay"), offset);
    for (const auto &c : cases) {
        // Only the source is set; the display has to follow without being told.
        offset->setValue(c.value);
        const QString text = display->displayText();
        EXPECT_EQ(display->value(), offset->value()) << c.value;
        if (c.word) {
            EXPECT_EQ(text, QStringLiteral("default")) << c.value;
        } else {
            EXPECT_NE(text, QStringLiteral("default")) << c.value;
            // Away from the default the text is the ordinary value with its unit.
            EXPECT_EQ(text, Param::valueTextWithUnit(*display)) << c.value;
            EXPECT_TRUE(text.contains(QLatin1String("mm"))) << qPrintable(text);
        }
    }
}

TEST_F(ProbeOptionalDoubleTest, aDisplayWhoseSourceIsGoneShowsNothing)
{
    ParamLocker locker;
    // On the heap because it is deleted below, before the display that reads it.
    auto *offset = new Offset(root(), QStringLiteral("footprintOffset"));
    Offset::Display display(root(), QStringLiteral("display"), offset);
    // Establishes that the display works first, so that the empty text later can only come from
    // the lost source.
    EXPECT_EQ(display.displayText(), QStringLiteral("default"));
    delete offset;
    // The display must notice that its source has been destroyed instead of reading through a
    // stale pointer.
    EXPECT_TRUE(display.displayText().isEmpty());
}

} // namespace
