// Each check of a file's configuration over configurations that pass and
// fail it, with the messages the report prints for it.
#include "checkfixture.h"

#include "document/checks/acquisitionfrequencycheck.h"
#include "document/checks/dataratecheck.h"
#include "document/checks/encodingspeedcheck.h"
#include "document/checks/fileextrasection.h"
#include "document/checks/fmcscancheck.h"
#include "document/checks/partvelocitycheck.h"
#include "document/checks/probeelementrangecheck.h"
#include "document/checks/pulservoltagecheck.h"
#include "document/checks/scangeometrycheck.h"
#include "document/checks/scanrangecheck.h"
#include "document/checks/secondaryprofilecheck.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/acquisitionfigures.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/pulservoltageparam.h"
#include "config/part/partconfig.h"
#include "config/preferences.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/registeredtypes.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/singleentrychoiceparam.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "common/probewedge.h"
#include "config/scan/fixedbeamssolver.h"

#include <functional>

namespace {

using hmi::param::ParamLocker;
using namespace checkfixture;

// As a probe loaded from the probe database.
void lockFirstProbeWithLongVelocity(FileNode *file, double velocity)
{
    // The leaf is put into UnlockedEdit before the write. setMember then asserts that the value
    // was taken, so a probe left unlocked shows up here and not as a wrong verdict later.
    probeAt(file, 0)->child(QStringLiteral("readOnly"))->setEditState(hmi::param::Param::UnlockedEdit);
    setMember(probeAt(file, 0), "readOnly", true);
    // The velocity is judged against 5.92 with a band of 15 percent either way. 5.92 x 0.85 =
    // 5.032 and 5.92 x 1.15 = 6.808 are the two bounds the failing case expects in its message,
    // and a velocity of 4.0 lies below the band.
    setMember(file->configRoot()->part(), "longWaveVelocity", velocity);
}

// A wedge under the first probe, sending the wave kind given.
void wedgeUnderFirstProbe(FileNode *file, int waveKind)
{
    // The cast is unchecked, so the file's first probe has to be a ProbeConfig. The wedge class is
    // set before wedge() is dereferenced, because the lines below use its result without a null
    // test.
    auto *probe = static_cast<ProbeConfig *>(probeAt(file, 0));
    setProbeWedgeClass(probe, WedgeParams::typeName());
    // The cases pass 1 for a shear-wave wedge and 0 for a longitudinal-wave one.
    probe->wedge()->waveMode()->setValue(TwoWayChoiceX(waveKind));
    ASSERT_EQ(int(probe->wedge()->waveMode()->value()), waveKind);
}

// Needs a file with at least one scan, which a file from newFile() is expected to have. The list
// holds tagged nodes, and the scan's own parameters are one step further down.
ScanConfig *firstScan(FileNode *file)
{
    return static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0))->scanParameters();
}

// Another frequency than the one the scan takes by default.
void otherFrequency(FileNode *file)
{
    // The frequency choice is a child of the tagged node itself, so it is looked up there and not
    // through firstScan(), which returns the scan parameters below it.
    auto *frequency =
        static_cast<SingleEntryChoiceParam *>(static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0))
                                                  ->child(QStringLiteral("acquisitionFreqSelect")));
    // Takes the next choice and wraps around, so the last choice leads to 0 and the result stays
    // within the valid values. It differs from the current choice as long as there is more than
    // one.
    const int other = (frequency->singleEntryValue() + 1) % SingleEntryChoiceParam::valueCount;
    frequency->setValue(SixWayChoiceA(other));
    // A failed assertion returns from this helper alone. The case loop goes on, and the
    // expectations there fail as well under the name of the case.
    ASSERT_EQ(int(frequency->value()), other);
}

// One row of the table: configure changes a new file, check picks the check to read from that
// file's section, and the loop in the test compares the outcome with the last two members.
struct CheckCase
{
    const char *name;
    // Runs while the loop holds the parameter lock, so a configure function can call the helpers
    // that expect their caller to hold it.
    std::function<void(FileNode *)> configure;
    // A function and not a pointer to a check, since the file and its section do not exist until
    // the loop reaches the row.
    std::function<ConfigCheck *(FileExtraSection *)> check;
    // Also decides whether the check may appear among the section's entries not set: it has to be
    // there exactly when this is false.
    bool passes;
    // Texts the check's messages hold, in their order; none for a check
    // that passes unless it always words its verdict.
    QStringList messageParts;
};

class ConfigChecksTest : public CheckFixture
{
};

// Turns a getter of the section into the one function type the table stores, whatever class of
// check the getter returns. That class has to convert to ConfigCheck, or the returned pointer does
// not compile.
template <typename T>
std::function<ConfigCheck *(FileExtraSection *)> checkOf(T *(FileExtraSection::*getter)() const)
{
    // The member pointer is captured by value, so the function stays usable after checkOf has
    // returned.
    return [getter](FileExtraSection *section) { return (section->*getter)(); };
}

// Every row works on a file of its own, so no setting carries over to the next. Most failing rows
// have a passing neighbour that differs in one condition, which shows that this condition decides
// the verdict.
TEST_F(ConfigChecksTest, eachCheckPassesAndFailsWithItsMessages)
{
    const auto probeRange = checkOf(&FileExtraSection::probeElementRangeCheck);
    const auto velocity = checkOf(&FileExtraSection::partVelocityCheck);
    const auto voltage = checkOf(&FileExtraSection::pulserVoltageCheck);
    const auto frequency = checkOf(&FileExtraSection::acquisitionFrequencyCheck);
    const auto geometry = checkOf(&FileExtraSection::scanGeometryCheck);
    const auto fmc = checkOf(&FileExtraSection::fmcScanCheck);
    const CheckCase cases[] = {
        {"overlapping phased-array probes",
         [](FileNode *f) { twoProbesFrom(f, 0, 16); },
         probeRange,
         false,
         {QStringLiteral("overlap")}},
        {"a later probe reaching into the earlier one",
         [](FileNode *f) { twoProbesFrom(f, 16, 0); },
         probeRange,
         false,
         {QStringLiteral("overlap")}},
        {"a probe inside the range of an earlier one",
         [](FileNode *f) {
             // Both probes start with 32 elements, then the counts are changed. The first covers
             // elements 0 to 63 and the second 10 to 20, so the second lies wholly inside the
             // first and crosses neither of its ends.
             twoProbesFrom(f, 0, 10);
             setMember(probeAt(f, 0), "nbElementsDim1", 64u);
             setMember(probeAt(f, 1), "nbElementsDim1", 11u);
         },
         probeRange,
         false,
         {QStringLiteral("overlap")}},
        {"adjacent phased-array probes", [](FileNode *f) { twoProbesFrom(f, 0, 32); }, probeRange, true, {}},
        {"a conventional probe among phased-array elements",
         [](FileNode *f) {
             // The added probe keeps its default first element. The case passes because a
             // conventional probe is not compared with the phased-array ranges, not because its
             // place was chosen to be free.
             f->configRoot()->probes()->append(ProbeVariantGamma::typeName());
             setMember(probeAt(f, 0), "nbElementsDim1", 32u);
         },
         probeRange,
         true,
         {}},
        {"overlapping probes of recorded data",
         [](FileNode *f) {
             // These are the ranges 0 to 31 and 16 to 47 that fail in the first case. Here the
             // flag for acquisition data alone turns the verdict.
             twoProbesFrom(f, 0, 16);
             f->configRoot()->acquisitionDataFlag()->setValue(true);
         },
         probeRange,
         true,
         {}},
        {"a locked probe on a part far from the nominal velocity",
         [](FileNode *f) { lockFirstProbeWithLongVelocity(f, 4.0); },
         velocity,
         false,
         {QStringLiteral("5.92"), QStringLiteral("longitudinal"), QStringLiteral("5.032"), QStringLiteral("6.808")}},
        {"a locked probe at the lower end of the band",
         [](FileNode *f) { lockFirstProbeWithLongVelocity(f, 5.92 * 0.85); },
         velocity,
         true,
         {}},
        {"a locked probe at the upper end of the band",
         [](FileNode *f) { lockFirstProbeWithLongVelocity(f, 5.92 * 1.15); },
         velocity,
         true,
         {}},
        {"a free probe on any part",
         [](FileNode *f) { setMember(f->configRoot()->part(), "longWaveVelocity", 4.0); },
         velocity,
         true,
         {}},
        {"a locked probe of recorded data",
         [](FileNode *f) {
             // The same velocity fails above without the flag, so the pass comes from the recorded
             // data and not from the band.
             lockFirstProbeWithLongVelocity(f, 4.0);
             f->configRoot()->acquisitionDataFlag()->setValue(true);
         },
         velocity,
         true,
         {}},
        {"the phased-array pulsers at the limit",
         [](FileNode *f) { f->configRoot()->inspection()->voltagePA()->setValue(PulserVoltageCheck::kVoltageLimit); },
         voltage,
         false,
         {QStringLiteral("150 V")}},
        {"the phased-array pulsers below the limit",
         [](FileNode *f) { f->configRoot()->inspection()->voltagePA()->setValue(140.0); },
         voltage,
         true,
         {}},
        {"the conventional pulsers at the limit with a conventional probe",
         [](FileNode *f) {
             // The probe has to be added for the voltage to count: the next case sets the same
             // voltage without it and passes.
             f->configRoot()->probes()->append(ProbeVariantGamma::typeName());
             f->configRoot()->inspection()->voltageMono()->setValue(PulserVoltageCheck::kVoltageLimit);
         },
         voltage,
         false,
         {QStringLiteral("150 V")}},
        {"the conventional pulsers at the limit while no conventional probe is used",
         [](FileNode *f) { f->configRoot()->inspection()->voltageMono()->setValue(PulserVoltageCheck::kVoltageLimit); },
         voltage,
         true,
         {}},
        {"a scan sampling at another than its default frequency",
         otherFrequency,
         frequency,
         false,
         {QStringLiteral("recommended")}},
        {"a scan of recorded data at another frequency",
         [](FileNode *f) {
             // The changed frequency stays in place and would fail as in the case above; the flag
             // set after it makes the check pass.
             otherFrequency(f);
             f->configRoot()->acquisitionDataFlag()->setValue(true);
         },
         frequency,
         true,
         {}},
        {"a scan using its kind variant over a shear-wave wedge",
         [](FileNode *f) {
             // Both conditions are needed for the failure. The two cases that follow drop one
             // each, first the shear wave and then the flag, and both pass.
             wedgeUnderFirstProbe(f, 1);
             firstScan(f)->kindVariantFlag()->setValue(true);
         },
         geometry,
         false,
         {QStringLiteral("does not suit"), QStringLiteral("shear-wave wedge")}},
        {"a scan using its kind variant over a longitudinal-wave wedge",
         [](FileNode *f) {
             wedgeUnderFirstProbe(f, 0);
             firstScan(f)->kindVariantFlag()->setValue(true);
         },
         geometry,
         true,
         {}},
        {"a scan without its kind variant over a shear-wave wedge",
         [](FileNode *f) { wedgeUnderFirstProbe(f, 1); },
         geometry,
         true,
         {}},
        {"a full-matrix-capture scan",
         [](FileNode *f) { ASSERT_TRUE(f->configRoot()->scans()->append(FmcScan::typeName())); },
         fmc,
         true,
         {}},
        {"any folder profile",
         [](FileNode *) {},
         checkOf(&FileExtraSection::secondaryProfileCheck),
         true,
         {QStringLiteral("folder profile 1.0")}},
        {"the sampling limits in metric units",
         [](FileNode *) {},
         checkOf(&FileExtraSection::scanRangeCheck),
         true,
         {QStringLiteral("Sampling: "), QStringLiteral("between 5 and 20 samples per mm")}},
        {"the speed limit in metric units",
         [](FileNode *) {},
         checkOf(&FileExtraSection::encodingSpeedCheck),
         true,
         {QStringLiteral("500.00 mm/s")}},
    };
    for (const CheckCase &c : cases) {
        // newFile() takes and releases the lock itself, so it is called before this iteration
        // takes its own. From there to the end of the iteration the lock is held, as setMember
        // requires.
        FileNode *file = newFile();
        ParamLocker locker;
        c.configure(file);
        ConfigCheck *check = c.check(file->extraSection());
        EXPECT_EQ(check->value(), c.passes) << c.name;
        // The messages are joined into one text so that the parts can be searched in order, even
        // when they come from different messages.
        const QString messages = file->extraSection()->allMessages(check).join(QLatin1Char('\n'));
        // A row without parts demands complete silence from its check. The passing rows for the
        // folder profile, the sampling and the speed do list parts, because those checks word
        // their verdict even when they pass.
        if (c.messageParts.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.toStdString();
        }
        int from = 0;
        for (const QString &part : c.messageParts) {
            // The search starts where the previous part was found, so a part that occurs only
            // before it is reported as missing. indexOf gives -1 for a miss.
            const int at = messages.indexOf(part, from);
            EXPECT_GE(at, 0) << c.name << ": \"" << part.toStdString() << "\" in " << messages.toStdString();
            // After a miss, qMax keeps the last good position instead of -1, so the remaining
            // parts are still searched in order.
            from = qMax(from, at);
        }
        EXPECT_EQ(file->extraSection()->entriesNotSet().contains(check), !c.passes) << c.name;
        // Removed while the lock is still held, and as the last step, because check and the
        // section belong to this file's configuration and are not used afterwards.
        fileList()->remove(file);
    }
}

// The limits are the metric ones converted at 25.4 mm to the inch: 5 and 20 samples per mm become
// 127 and 508 per inch, and 500 mm/s becomes 19.685, shown as 19.69 in/s. The unit system is not a
// member of the file and is set before any message is read.
TEST_F(ConfigChecksTest, imperialUnitsShowTheLimitsPerInch)
{
    FileNode *file = newFile();
    ParamLocker locker;
    hmi::param::unitSystemLeaf()->setValue(ImperialUnitSystem);
    FileExtraSection *section = file->extraSection();
    const QString sampling = section->scanRangeCheck()->generalMessages().join(QString());
    EXPECT_TRUE(sampling.contains(QStringLiteral("between 127 and 508 samples per in"))) << sampling.toStdString();
    const QString speed = section->encodingSpeedCheck()->generalMessages().join(QString());
    EXPECT_TRUE(speed.contains(QStringLiteral("19.69 in/s"))) << speed.toStdString();
}

// Sets a number or a choice by its value and checks that it took it.
void setNumber(hmi::param::Param *node, const char *name, double value)
{
    auto *leaf = static_cast<hmi::param::Leaf *>(node->child(QString::fromLatin1(name)));
    // A choice is written as an unsigned number and read back through integerValue(), any other
    // leaf as a double. For a choice the value has to be whole and not negative: 8.0 goes in as 8,
    // while a fraction would be cut off and fail the comparison below.
    const bool choice = leaf->isEnumerated();
    leaf->setValueFromVariant(choice ? QVariant(unsigned(value)) : QVariant(value));
    ASSERT_DOUBLE_EQ(choice ? leaf->integerValue() : leaf->variantValue().toDouble(), value) << name;
}

// The first two rows bracket the maximum: 161 MB/s fails and 93.9 MB/s passes, with nothing
// changed but the sub-sampling. The third keeps the large frame of 1632 bytes and passes at 15
// frames a second, about 24.5 kB/s.
TEST_F(ConfigChecksTest, theDataRateCheckFailsOnlyWhileTheScansDeliverMoreThanTheMaximum)
{
    // An instrument fast enough that the range sets the rate: 1e6 x 5.92 /
    // (2 x 30) = 98666.67 pulses per second over a range of 20 mm from 10.
    ASSERT_TRUE(m_profiles.write(QStringLiteral("fastDevice"), "rateLimitMultiElement=200000\n"));
    // The beam scan of a new file gets one beam.
    FixedBeamsSolver solver;
    // The solver is declared before the object that installs it and is therefore destroyed after
    // it, so the installed address stays valid for the whole loop.
    solver.setBeamCount(1);
    ScopedRayPathSolver installed(&solver);
    const struct
    {
        const char *what;
        bool encoded;
        int selector;
        // In bytes per second, as frame size times frames per second.
        double rate;
        bool passes;
    } cases[] = {
        // 676 samples over the round trip, 680 stored: 256 + 16 + 1360
        // bytes at 98666.67 frames a second, 161 MB/s.
        {"every sample of a frame at every pulse", true, 0, 1632 * 98666.67, false},
        // One sample in two, 340 stored: 952 bytes a frame, 93.9 MB/s.
        {"every second sample at every pulse", true, 8, 952 * 98666.67, true},
        // Time-based frames come at the default maximum of 15 a second.
        {"every sample of time-based frames", false, 0, 1632 * 15.0, true},
    };
    for (const auto &c : cases) {
        FileNode *file = newFile();
        ParamLocker locker;
        ConfigRoot *configuration = file->configRoot();
        // Has to repeat the name the profile was written under. Its limit of 200000 lies above the
        // 98666.67 pulses the range allows, so the range sets the rate.
        configuration->productId()->setValue(QStringLiteral("fastDevice"));
        configuration->encoders()->setup()->setValue(FourWayChoiceK(c.encoded ? 1 : 0));
        setNumber(configuration->part(), "longWaveVelocity", 5.92);
        hmi::param::Param *scan = configuration->scans()->childAt(0);
        // Start and range add up to a path of 30 mm, and 2 x 30 mm at 5.92 mm per microsecond
        // gives the pulse rate used in the table. Changing any of these three numbers changes the
        // expected rates.
        setNumber(scan, "startPath", 10.0);
        setNumber(scan, "rangePath", 20.0);
        setNumber(scan, "acquisitionFreqSelect", 0);
        setNumber(scan, "subSamplingSelector", c.selector);
        DataRateCheck *check = file->extraSection()->dataRateCheck();
        const double rate = configuration->inspection()->dataRate()->value();
        // The tolerance is one part in 1e9, about 0.16 bytes per second in the first row. The two
        // decimals of 98666.67 therefore count: an unrounded 98666.666... would be off by about 3
        // parts in 1e8 and fail.
        EXPECT_NEAR(rate, c.rate, c.rate * 1e-9) << c.what;
        EXPECT_EQ(check->value(), c.passes) << c.what;
        EXPECT_EQ(file->extraSection()->entriesNotSet().contains(check), !c.passes) << c.what;
        // Unlike the sampling and speed checks, this one has a general message only while it
        // fails.
        EXPECT_EQ(check->generalMessages().isEmpty(), c.passes) << c.what;
        fileList()->remove(file);
    }
}

} // namespace
