/*
 * Computes the derived members of a scan from its other members. Each recompute() takes the
 * parameter lock, reads its inputs by name from the owning scan's element through the small
 * readers below, and hands the result to setComputedValue(). Some results feed others: the
 * automatic factor enters the effective factor, which enters the count at the full rate, and the
 * gain difference enters the gain text, so inputs must be up to date before a dependent member
 * runs. Kind 5 takes several values from the FMC structure instead. samplingRateOf() and
 * sampleCount() hold arithmetic that needs no scan.
 */
#include "config/scan/scanformulas.h"

#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandependentcountparam.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanunits.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/enums/subsamplingchoice.h"
#include "param/values/boolvalueleaf.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

using hmi::param::Leaf;

// The translation context; the format string is the source text, so a translation may rearrange
// its four placeholders.
const char kScanFormulaContext[] = "ScanFormulas";
// The fastest frequency of acquisitionFreqSelect.
constexpr double kFastestSamplingRate = 100.0e6;
// Choices 0 to 5 stand for 100, 50, 25, 12.5, 6.25 and 3.125 MHz.
constexpr int kSamplingRateCount = 6;
constexpr double kFormulaTolerance = 1e-9;
// A recorded frame's block of a scan: a header, a record per beam, two
// bytes per sample.
constexpr quint32 kBlockHeaderBytes = 256;
constexpr quint32 kBlockBytesPerBeam = 16;
constexpr quint32 kBlockBytesPerSample = 2;
constexpr int kSetChoiceCount = 6;
// computedTextA's format: sign, difference, reference, marker.
const char kGainTextFormat[] = "%1%2(%3)%4";
// Added only when the difference is not negative; a negative number brings its own minus sign.
const char kGainTextPlus[] = "+";
const char kGainTextOffset[] = "*";

Leaf *member(const ScanConfig &scan, const char *name)
{
    // The cast is unchecked and the readers below use the result directly, so each name passed
    // must be a member of the scan that derives from Leaf.
    return static_cast<Leaf *>(scan.element()->child(QString::fromLatin1(name)));
}

double number(const ScanConfig &scan, const char *name)
{
    return member(scan, name)->variantValue().toDouble();
}

int integer(const ScanConfig &scan, const char *name)
{
    return member(scan, name)->integerValue();
}

unsigned int count(const ScanConfig &scan, const char *name)
{
    // Unsigned, so that bit tests, shifts and products on the value are done without a sign.
    return static_cast<unsigned int>(integer(scan, name));
}

bool isFmc(const ScanConfig &scan)
{
    return scan.scanKind()->currentKind() == FmcScanKind;
}

// A kind-5 scan holds the FMC structure; any other raises std::bad_cast.
const FmcScanParams &fmcOf(const ScanConfig &scan)
{
    // Callers test isFmc() first, which keeps the throwing cast off the path of the other kinds.
    return dynamic_cast<const FmcScanParams &>(scan);
}

// The index of the highest set bit, 0 for 0 and 1.
int highestBit(unsigned int q)
{
    int b = 0;
    // Each shift drops one bit: 6 goes to 3, then 1, then 0, which counts two steps and gives 2.
    while (q >>= 1)
        ++b;
    return b;
}

// The integer part of a ratio, 0 for a ratio that is not a positive finite
// number: a range of 0 has no ratio of samples to range.
unsigned int wholePart(double x)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, also gives
    // 0.
    if (!(x > 0.0) || std::isinf(x))
        return 0;
    // Converting a double beyond the target's range is undefined in C++, so large values are
    // clamped before the cast.
    if (x >= static_cast<double>(std::numeric_limits<unsigned int>::max()))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(x);
}

} // namespace

namespace scanformulas {

double samplingRateOf(int choice)
{
    if (choice < 0 || choice >= kSamplingRateCount)
        return 0.0;
    return std::ldexp(kFastestSamplingRate, -choice);
}

bool sampleCount(double samplingRate, unsigned int factor, double velocity, double range, unsigned int &count)
{
    // The divisors and the rate are tested before use, and count is set to 0 so that it holds a
    // defined value along with the false result. The range is not tested: a range of 0 or less
    // still yields a count.
    if (factor == 0 || fuzzyEqual(velocity, 0.0, kFormulaTolerance)
        || fuzzyEqual(samplingRate, 0.0, kFormulaTolerance)) {
        count = 0;
        return false;
    }
    // Range over velocity is the one-way time in microseconds; doubling it gives the round trip,
    // and the division turns it into seconds to match a rate in hertz.
    const double t = (range / velocity) * 2.0 / scanunits::kMicrosecondsPerSecond;
    const unsigned int n = wholePart(samplingRate * t + scanunits::kSampleRounding);
    // Near the top of the range the sum would wrap; the count stays there.
    const unsigned int whole = n / factor + 1;
    // Adding 3 and clearing the two lowest bits rounds up to a multiple of four. With n = 2000 and
    // factor 4, whole is 501 and the count 504; with n = 1999 whole is 500 and stays 500; n = 0
    // gives 4.
    count = (whole > std::numeric_limits<unsigned int>::max() - 3u ? whole : whole + 3u) & ~3u;
    return true;
}

} // namespace scanformulas

// The macro in the header only declares the destructor and recompute(), so each row needs both
// definitions here in order to link.
ScanSetChoice::~ScanSetChoice() = default;

bool ScanSetChoice::recompute()
{
    hmi::param::ParamLocker locker;
    // In these two cases the set is not consulted, so an empty set does not fail here.
    if (integer(*scan(), "intSettingA") != 0 || scan()->isTfmScan()) {
        setComputedValue(SixWayChoiceD(0));
        return true;
    }
    const unsigned int set = count(*scan(), "intSettingB");
    int choice = 0;
    // The lowest set bit wins: a set of 12, binary 1100, gives choice 2. Bits from 6 upwards are
    // not looked at.
    while (choice < kSetChoiceCount && !(set & (1u << choice)))
        ++choice;
    // Returns without storing, so no computed value is set from a set that holds none of the
    // choices.
    if (choice == kSetChoiceCount)
        return false;
    setComputedValue(SixWayChoiceD(choice));
    return true;
}

ScanSamplingRate::~ScanSamplingRate() = default;

bool ScanSamplingRate::recompute()
{
    hmi::param::ParamLocker locker;
    setComputedValue(scanformulas::samplingRateOf(integer(*scan(), "acquisitionFreqSelect")));
    return true;
}

ScanRoundTripStop::~ScanRoundTripStop() = default;

bool ScanRoundTripStop::recompute()
{
    hmi::param::ParamLocker locker;
    setComputedValue(2.0 * number(*scan(), "stopPath"));
    return true;
}

ScanRoundTripRange::~ScanRoundTripRange() = default;

bool ScanRoundTripRange::recompute()
{
    hmi::param::ParamLocker locker;
    setComputedValue(2.0 * number(*scan(), "rangePath"));
    return true;
}

ScanComputedIntParamF::~ScanComputedIntParamF() = default;

bool ScanComputedIntParamF::recompute()
{
    hmi::param::ParamLocker locker;
    const ScanConfig &s = *scan();
    if (isFmc(s)) {
        setComputedValue(1);
        return true;
    }
    const unsigned int n = count(s, "dependentCount");
    // With a rangePath of 0 the floating-point division gives infinity or NaN, which wholePart()
    // turns into 0, so the density asks for no sub-sampling.
    const unsigned int q = wholePart(n / (number(s, "rangePath") * scanunits::kAutoSamplesPerMm));
    // Rounds the ratio down to a power of two: a q of 5 gives b = 2, a factor of 4.
    int b = highestBit(q);
    if (b < scanunits::kLargestSubSamplingPower) {
        auto *amplitudes =
            dynamic_cast<ScanDependentCountParam *>(s.element()->findChild(QStringLiteral("amplitudesPerBeamPulser")));
        // The live maximum is used when the member is found with its expected type; otherwise the
        // class constant takes its place.
        const unsigned int m = amplitudes ? amplitudes->maximum() : ScanDependentCountParam::limit;
        // Each step halves the count. With n = 20000, m = 4000 and b = 2, 5000 is still too many,
        // so b becomes 3 and 2500 fits. At the largest power the search ends even if the count
        // does not fit.
        while (b < scanunits::kLargestSubSamplingPower && (n >> b) > m)
            ++b;
    }
    // The value is an int: 2 to the power 30 is the largest factor it holds.
    setComputedValue(1 << std::min(b, std::numeric_limits<int>::digits - 1));
    return true;
}

ScanComputedIntParamG::~ScanComputedIntParamG() = default;

bool ScanComputedIntParamG::recompute()
{
    hmi::param::ParamLocker locker;
    const int selector = integer(*scan(), "subSamplingSelector");
    if (selector == AutomaticSubSampling)
        setComputedValue(integer(*scan(), "autoSubSamplingFactor"));
    else
        setComputedValue(selector >= EverySampleSubSampling && selector < AutomaticSubSampling ? 1 << selector : 0);
    return true;
}

ScanComputedIntParamH::~ScanComputedIntParamH() = default;

bool ScanComputedIntParamH::recompute()
{
    hmi::param::ParamLocker locker;
    setComputedValue(isFmc(*scan()) ? fmcOf(*scan()).tfmComputedCountSecond()
                                    : integer(*scan(), "amplitudesPerBeamPulser"));
    return true;
}

ScanComputedIntParamI::~ScanComputedIntParamI() = default;

bool ScanComputedIntParamI::recompute()
{
    hmi::param::ParamLocker locker;
    // Undoes the sub-sampling: 1000 stored samples at a factor of 4 stand for 4000.
    setComputedValue(integer(*scan(), "amplitudesPerBeamPulser") * integer(*scan(), "effectiveSubSamplingFactor"));
    return true;
}

ScanSamplesPerMm::~ScanSamplesPerMm() = default;

bool ScanSamplesPerMm::recompute()
{
    hmi::param::ParamLocker locker;
    double samples = 0.0;
    double length = 0.0;
    if (isFmc(*scan())) {
        const TfmConfig *tfm = fmcOf(*scan()).tfm();
        samples = tfm->roiDepthPointCount();
        length = tfm->roiMaxDepth()->variantValue().toDouble() - tfm->roiMinDepth()->variantValue().toDouble();
    } else {
        samples = integer(*scan(), "amplitudesPerBeamPulser");
        length = number(*scan(), "rangePath");
    }
    // A length of 0 or less, such as a maximum depth not above the minimum, gives 0 instead of a
    // division.
    setComputedValue(length > 0.0 ? samples / length : 0.0);
    return true;
}

ScanComputedDoubleParamL::~ScanComputedDoubleParamL() = default;

bool ScanComputedDoubleParamL::recompute()
{
    hmi::param::ParamLocker locker;
    const quint32 beams = count(*scan(), "beamQty");
    quint32 perBeams = 0;
    quint32 samples = 0;
    if (isFmc(*scan())) {
        const FmcScanParams &fmc = fmcOf(*scan());
        // For FMC there is a record for each pair of beams, hence the square: 64 beams take 16 *
        // 4096 = 65536 bytes.
        perBeams = kBlockBytesPerBeam * beams * beams;
        samples = kBlockBytesPerSample * static_cast<quint32>(fmc.tfmComputedCountFirst())
            * static_cast<quint32>(fmc.tfmComputedCountSecond());
    } else {
        perBeams = kBlockBytesPerBeam * beams;
        samples = kBlockBytesPerSample * beams * count(*scan(), "amplitudesPerBeamPulser");
    }
    // For 64 beams of 1000 samples outside kind 5 this is 256 + 1024 + 128000 = 129280 bytes. The
    // parts are widened before they are added, so the sum itself cannot wrap at 32 bits.
    setComputedValue(static_cast<double>(quint64(kBlockHeaderBytes) + quint64(perBeams) + quint64(samples)));
    return true;
}

ScanComputedDoubleParamT::~ScanComputedDoubleParamT() = default;

bool ScanComputedDoubleParamT::recompute()
{
    hmi::param::ParamLocker locker;
    const double rate = number(*scan(), "prf");
    // The period comes first: 2000 Hz gives 500 microseconds, which is then multiplied.
    setComputedValue(rate > 0.0 ? scanunits::kMicrosecondsPerSecond / rate * integer(*scan(), "beamQty")
                             * integer(*scan(), "intSettingB")
                                : 0.0);
    return true;
}

ScanGainAboveReference::~ScanGainAboveReference() = default;

bool ScanGainAboveReference::recompute()
{
    hmi::param::ParamLocker locker;
    setComputedValue(number(*scan(), "gain") - number(*scan(), "gainRef"));
    return true;
}

ScanGainText::~ScanGainText() = default;

bool ScanGainText::recompute()
{
    hmi::param::ParamLocker locker;
    // Takes the result of ScanGainAboveReference instead of subtracting again, so that member has
    // to be computed first.
    const double difference = number(*scan(), "computedValueD");
    const bool offset = !fuzzyEqual(number(*scan(), "valueSettingA"), 0.0, kFormulaTolerance);
    const bool positive = difference >= 0.0 || fuzzyEqual(difference, 0.0, kFormulaTolerance);
    // A difference of 3 over a reference of 40 with an offset reads +3.0(40.0)*; a difference of
    // -1.5 without one reads -1.5(40.0).
    setComputedValue(QCoreApplication::translate(kScanFormulaContext, kGainTextFormat)
                         .arg(positive ? QString::fromLatin1(kGainTextPlus) : QString(),
                              QString::number(difference, 'f', 1), QString::number(number(*scan(), "gainRef"), 'f', 1),
                              offset ? QString::fromLatin1(kGainTextOffset) : QString()));
    return true;
}

ScanCorrectionFlag::~ScanCorrectionFlag() = default;

bool ScanCorrectionFlag::recompute()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *element = scan()->element();
    // These casts are unchecked: the three names must belong to groups of exactly these classes,
    // and a change of a group's class in the scan has to be repeated here.
    auto *tcg = static_cast<ScanMemberGroup *>(element->child(QStringLiteral("tcgGroup")));
    auto *dac = static_cast<ScanConfigMemberAlpha *>(element->child(QStringLiteral("dacParams")));
    auto *dgs = static_cast<ProcessingConfigGroup *>(element->child(QStringLiteral("dgsParams")));
    setComputedValue(tcg->showPeaks()->value() || (dac->mainFlag()->value() && dac->linear()->value())
                     || (dgs->mainFlag()->value() && dgs->split()->value()));
    return true;
}
