// Every member of the layer structures and of their bounded points against
// the catalogue row it is built from: the row's type name, and the label and
// default that the row gives the member. A member built from the wrong row
// shows another row's name, label or default.

#include "layerfixture.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/twopointcursorproperties.h"

#include "common/qtprinters.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

struct MemberRow
{
    const char *path; // below the structure, "/" between the steps
    const char *row;
    const char *label = nullptr; // null: the row gives none
    QVariant defaultValue = {};  // invalid: not compared
};

template <typename E>
QVariant choice(int value)
{
    return QVariant::fromValue(static_cast<E>(value));
}

// The members of a two-point gate: the layer's, the two-point layer's own
// and those of a bounded peak point.
const std::vector<MemberRow> &gateRows()
{
    static const std::vector<MemberRow> rows = {
        {"kind", "Parameter::EntryC028", "Layer type"},
        {"id", "Parameter::EntryC044", nullptr, -1},
        {"moved", "Parameter::EntryD006", nullptr, false},
        {"shortText", "Parameter::EntryC045", "Short text"},
        {"title", "Parameter::EntryD007", "Title"},
        {"syncMode", "Parameter::EntryC029", "Synchronisation", choice<ThreeWayChoiceC>(0)},
        {"levelFollowsPeak", "Parameter::EntryC040", "Level follows peak", false},
        {"locked", "Parameter::EntryC043", "Locked", false},
        {"snapToData", "Parameter::EntryC039", nullptr, false},
        {"referenced", "Parameter::EntryC033"},
        {"scanValue", "Parameter::EntryD002"},
        {"scanMode", "Parameter::EntryC031"},
        {"color", "Parameter::EntryC042", "Colour", choice<FourteenWayChoiceA>(LayerProperties::initialColor)},
        {"blink", "Parameter::EntryC030", "Blink", false},
        {"syncOffset", "Parameter::EntryC032", "Synchronisation offset", 0.0},
        {"followSource", "Parameter::EntryC035", nullptr, true},
        {"detectionHeld", "Parameter::EntryC036", nullptr, false},
        {"peakFound", "Parameter::EntryC036", nullptr, false},
        {"focused", "Parameter::EntryD004", nullptr, false},
        {"width", "Parameter::EntryC041", "Gate width", 0.0},
        {"length", "Parameter::EntryC037"},
        {"absoluteDetection", "Parameter::EntryC038", "Absolute detection", true},
        {"triggeredBy", "Parameter::EntryC034", "Triggered by"},
        {"heldPeak/levelPercent", "Parameter::EntryC018", "Level"},
        {"currentPeak/reach", "Parameter::EntryC024", "Extent"},
    };
    return rows;
}

// The members that the box cursor's structure adds to the layer's.
const std::vector<MemberRow> &boxRows()
{
    static const std::vector<MemberRow> rows = {
        {"extentA", "Parameter::EntryC002"},         {"extentB", "Parameter::EntryC003"},
        {"extentC", "Parameter::EntryC004"},         {"area", "Parameter::EntryC001"},
        {"boxPoint", "Parameter::EntryC008"},        {"peakAmplitude", "Parameter::EntryC007"},
        {"peakAmplitudeDb", "Parameter::EntryC009"}, {"secondAmplitude", "Parameter::EntryC015"},
        {"peakValueA", "Parameter::EntryC010"},      {"peakPoint", "Parameter::EntryC011"},
        {"firstPeakPoint", "Parameter::EntryC012"},  {"secondPeakPoint", "Parameter::EntryC013"},
        {"peakValueB", "Parameter::EntryC014"},      {"peakValueC", "Parameter::EntryC005"},
        {"boxValue", "Parameter::EntryC006"},        {"peakPoint/levelPercent", "Parameter::EntryC018", "Level"},
    };
    return rows;
}

void checkRows(Param *structure, const std::vector<MemberRow> &rows)
{
    ParamLocker locker;
    for (const MemberRow &r : rows) {
        SCOPED_TRACE(r.path);
        Param *member = structure->findByPath(QString::fromLatin1(r.path));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->elementTypeName(), QString::fromLatin1(r.row));
        if (r.label) {
            EXPECT_EQ(member->displayName(), QString::fromLatin1(r.label));
        }
        if (r.defaultValue.isValid()) {
            auto *leaf = qobject_cast<hmi::param::Leaf *>(member);
            ASSERT_NE(leaf, nullptr);
            const auto traits = leaf->traits(false).value<hmi::param::Leaf::Traits>();
            EXPECT_EQ(traits.value(2), r.defaultValue);
        }
    }
}

using MemberRowsTest = LayerTest;

TEST_F(MemberRowsTest, everyMemberIsBuiltFromTheRowThatServesIt)
{
    checkRows(addLayer<TwoPointCursorProperties>(QStringLiteral("gate"), LayerProperties::gateKind), gateRows());
    checkRows(addLayer<RegionCursorProperties>(QStringLiteral("box"), 6), boxRows());
}

} // namespace
