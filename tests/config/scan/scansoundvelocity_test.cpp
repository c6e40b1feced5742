/*
 * Checks a computed velocity that takes its value from one of two wave velocities, as a mode leaf
 * chooses. Each row sets the mode, reads the result, then raises both wave velocities in turn and
 * compares the dirty flag, the modification stamp and the value with what the row expects. The
 * rows share the same leaves, so raised velocities and the last computed value carry over from one
 * row to the next.
 */
#include "config/scan/scansoundvelocity.h"

#include "param/core/paramlocker.h"
#include "param/values/realvalueleaves.h"
#include "param/values/valueleaf.h"

#include "common/paramtreefixture.h"

namespace {

using hmi::param::ParamLocker;
using IntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;
using DoubleLeaf = hmi::param::ValueLeaf<hmi::param::RealKindN>;

class ScanSoundVelocityTest : public ParamTreeTest
{
};

// The velocity follows the part's velocity of the chosen wave: a change of
// the other one leaves it clean; any other mode chooses neither, while the
// mode itself always reaches it.
TEST_F(ScanSoundVelocityTest, onlyTheChosenWavesVelocityMarksItDirty)
{
    struct Case
    {
        int mode;
        bool longMarks;
        bool shearMarks;
    };
    // The leaf starts at mode 0 and each row differs from the one before, so every store is a real
    // change of the mode.
    const Case cases[] = {{1, false, true}, {0, true, false}, {2, false, false}, {-1, false, false}};
    ParamLocker locker;
    auto *mode = new IntLeaf(root(), QStringLiteral("waveMode"), 0);
    auto *longWave = new DoubleLeaf(root(), QStringLiteral("longWaveVelocity"), 5.9);
    auto *shearWave = new DoubleLeaf(root(), QStringLiteral("shearWaveVelocity"), 3.2);
    auto *velocity = new ScanSoundVelocity(root(), QStringLiteral("soundVelocity"), mode, longWave, shearWave);
    EXPECT_TRUE(velocity->isDirty()) << "dirty from the start";
    double kept = velocity->value();
    EXPECT_DOUBLE_EQ(kept, 5.9);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        mode->setValue(c.mode);
        EXPECT_TRUE(velocity->isDirty()) << "a change of the mode marks it";
        // A mode that chooses neither wave keeps the last value: the row for mode 0 ends with the
        // long wave raised from 6.15 to 6.4, and mode 2 then still reads 6.4.
        const double expected = c.mode == 0 ? longWave->value() : c.mode == 1 ? shearWave->value() : kept;
        // Reading the value also clears the mark left by the mode; otherwise a change of the wave
        // not chosen would seem to have set it.
        EXPECT_DOUBLE_EQ(velocity->value(), expected);
        for (DoubleLeaf *wave : {longWave, shearWave}) {
            const bool marks = wave == longWave ? c.longMarks : c.shearMarks;
            const quint64 stamp = velocity->modificationStamp();
            const double before = velocity->value();
            wave->setValue(wave->value() + 0.25);
            EXPECT_EQ(velocity->isDirty(), marks) << qPrintable(wave->objectName());
            EXPECT_EQ(velocity->modificationStamp() != stamp, marks) << qPrintable(wave->objectName());
            kept = velocity->value();
            EXPECT_DOUBLE_EQ(kept, marks ? wave->value() : before) << qPrintable(wave->objectName());
        }
    }
}

} // namespace
