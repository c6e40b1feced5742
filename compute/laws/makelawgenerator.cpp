/*
 * Picks the generator class by a chain of questions: pair mode first, then scan type, then for
 * sweep and linear scans the focusing mode, and mostly the wedge last. Each helper either returns
 * a new generator holding the shared setup or throws, so a caller never gets a null pointer. The
 * order of the tests also decides which code is thrown when several things are wrong at once.
 */
#include "compute/laws/makelawgenerator.h"

#include "compute/laws/contactlawgenerators.h"
#include "compute/laws/elementbeamgenerator.h"
#include "compute/laws/focallawstatus.h"
#include "compute/laws/normalbeamgenerator.h"
#include "compute/laws/pairgenerator.h"
#include "compute/laws/pipesampledgenerator.h"
#include "compute/laws/pipesweepgenerators.h"
#include "compute/laws/refractedbeamgenerator.h"
#include "compute/laws/wedgelawgenerators.h"

namespace {

using Generator = std::shared_ptr<LawGenerator>;

// Throws a plain qint32, not the enum, so a handler has to catch the integer type. Being noreturn,
// it can end a switch branch that has no value to return.
[[noreturn]] void generatorRefuse(FocalLawStatus::ThrownCode code)
{
    throw qint32(code);
}

// The first type argument is the generator for a wedge, the second the one for contact; swapping
// them at a call still compiles.
template <typename WithWedge, typename WithoutWedge>
Generator generatorByWedge(const std::shared_ptr<LawSetup> &setup, bool wedge)
{
    if (wedge)
        return std::make_shared<WithWedge>(setup);
    return std::make_shared<WithoutWedge>(setup);
}

Generator generatorForSweep(const std::shared_ptr<LawSetup> &setup, bool wedge)
{
    switch (setup->params.focusingMode) {
    case BeamSetParams::SoundPathFocusing:
        return generatorByWedge<SweepSoundPathGenerator, ContactSweepSoundPathGenerator>(setup, wedge);
    case BeamSetParams::TrueDepthFocusing:
    // Both true-depth modes lead to the same generator here; the setup still tells them apart.
    case BeamSetParams::TrueDepthFocusingB:
        return generatorByWedge<SweepTrueDepthGenerator, ContactSweepTrueDepthGenerator>(setup, wedge);
    case BeamSetParams::ProjectionFocusing:
        return generatorByWedge<SweepProjectionGenerator, ContactSweepProjectionGenerator>(setup, wedge);
    case BeamSetParams::FocusingModeZero:
        // This mode does not ask about the wedge: one generator serves both cases.
        return std::make_shared<ElementBeamGenerator>(setup);
    default:
        generatorRefuse(FocalLawStatus::FocusingNotForScanType);
    }
}

Generator generatorForLinear(const std::shared_ptr<LawSetup> &setup, bool wedge)
{
    switch (setup->params.focusingMode) {
    case BeamSetParams::SoundPathFocusing:
        return generatorByWedge<LinearSoundPathGenerator, ContactLinearSoundPathGenerator>(setup, wedge);
    case BeamSetParams::TrueDepthFocusing:
    case BeamSetParams::TrueDepthFocusingB:
        return generatorByWedge<LinearTrueDepthGenerator, ContactLinearTrueDepthGenerator>(setup, wedge);
    case BeamSetParams::ProjectionFocusing:
        return generatorByWedge<LinearProjectionGenerator, ContactLinearProjectionGenerator>(setup, wedge);
    // Mode 0 lands here too, since only a sweep has a generator for single elements.
    default:
        generatorRefuse(FocalLawStatus::FocusingNotForScanType);
    }
}

Generator generatorForPair(const std::shared_ptr<LawSetup> &setup, bool wedge)
{
    const BeamSetParams &p = setup->params;
    // The scan type is tested first, so a pair in a sweep without wedge reports
    // ScanTypeNotSupported and not the focusing code.
    if (p.scanType != BeamSetParams::LinearScan)
        generatorRefuse(FocalLawStatus::ScanTypeNotSupported);
    const bool trueDepth =
        p.focusingMode == BeamSetParams::TrueDepthFocusing || p.focusingMode == BeamSetParams::TrueDepthFocusingB;
    if (!trueDepth || !wedge)
        generatorRefuse(FocalLawStatus::FocusingNotForScanType);
    return std::make_shared<PairGenerator>(setup);
}

// The single-beam groups take focusing mode 0 only.
void generatorRequireModeZero(const BeamSetParams &p)
{
    if (p.focusingMode != BeamSetParams::FocusingModeZero)
        generatorRefuse(FocalLawStatus::FocusingNotForScanType);
}

} // namespace

std::shared_ptr<LawGenerator> makeLawGenerator(const std::shared_ptr<LawSetup> &setup)
{
    const BeamSetParams &p = setup->params;
    // The receive side alone speaks for the setup; the transmit side's wedge is not consulted.
    const bool wedge = setup->sides.at(LawSetup::ReceiveSide).description.hasWedge;
    // Pair mode overrides the scan type switch and the pipe choice in it.
    if (p.pairMode)
        return generatorForPair(setup, wedge);
    switch (p.scanType) {
    case BeamSetParams::SweepScan:
        return generatorForSweep(setup, wedge);
    case BeamSetParams::LinearScan:
        return generatorForLinear(setup, wedge);
    case BeamSetParams::PlainScan:
        generatorRequireModeZero(p);
        return generatorByWedge<RefractedBeamGenerator, NormalBeamGenerator>(setup, wedge);
    case BeamSetParams::TofdScan:
        // The mode is tested before the wedge, so a setup wrong in both reports the focusing code.
        generatorRequireModeZero(p);
        if (!wedge)
            generatorRefuse(FocalLawStatus::WedgeRequired);
        return std::make_shared<RefractedBeamProjectionGenerator>(setup);
    // From here on the scan type itself fixes the kind of focusing and focusingMode is not read.
    // On a pipe the wedge flag plays no part either.
    case BeamSetParams::ElementPairScan:
        if (p.cylindricalPart)
            return std::make_shared<PipeSoundPathSweepGenerator>(setup);
        return generatorByWedge<SweepSoundPathGenerator, ContactSweepSoundPathGenerator>(setup, wedge);
    case BeamSetParams::ElementRangeScan:
        if (!p.cylindricalPart)
            generatorRefuse(FocalLawStatus::FocusingNotForScanType);
        return std::make_shared<PipeSampledGenerator>(setup);
    case BeamSetParams::SecondLinearScan:
        if (p.cylindricalPart)
            return std::make_shared<PipeTrueDepthSweepGenerator>(setup);
        return generatorByWedge<SweepTrueDepthGenerator, ContactSweepTrueDepthGenerator>(setup, wedge);
    default:
        generatorRefuse(FocalLawStatus::ScanTypeNotSupported);
    }
}
