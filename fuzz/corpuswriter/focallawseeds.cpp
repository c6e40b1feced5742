/*
 * Writes seeds for two targets around focal laws. The delays target gets hand-made law tables,
 * where one input is changed step by step and saved after each change. The computation target gets
 * ready set-ups, each of which is first run through the real computation.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "focallawdelaysinput.h"
#include "lawsetupseeds.h"

#include "compute/laws/focallawcomputation.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace corpuswriter {

// Law tables of the focal-law delays target: two laws of four elements
// focusing through a wedge, the same with corrections and copied sides, and
// an unfocused one straight down.
void writeFocalLawDelaysSeeds()
{
    const QString target = QStringLiteral("focal_law_delays");
    focallawdelaysinput::Input input;
    input.settings.partVelocity = 3.24;
    input.settings.receiveWedgeVelocity = 2.33;
    input.settings.transmitWedgeVelocity = 2.33;
    for (int l = 0; l < 2; ++l) {
        LawSide side;
        // The first law focuses at x 1.5, straight below the entry point with a path of 30; the
        // second at x 11.5, with a path of about 31.6.
        side.focalPoint = Point3D(1.5 + 10 * l, 0, 30);
        side.entryPoint = Point3D(1.5, 0, 0);
        side.referencePoint = Point3D(1.5, 0, -10);
        side.pathLength = (side.focalPoint - side.entryPoint).norm();
        for (int e = 0; e < 4; ++e) {
            LawElement element;
            element.active = 1;
            element.position = Point3D(e, 0, -10);
            // The entry points lie closer together than the elements: x 1.0, 1.3, 1.6 and 1.9 for
            // elements at 0, 1, 2 and 3.
            element.entryPoint = Point3D(1.0 + 0.3 * e, 0, 0);
            element.pathLength = (side.focalPoint - element.entryPoint).norm();
            side.elements.append(element);
        }
        input.laws.append(FocalLaw{side, side});
    }
    writeSeed(target, QStringLiteral("two_laws_in_the_part"), focallawdelaysinput::write(input));
    // The settings add up: the later seeds keep these offsets, and the last one also keeps the
    // copied sides.
    input.settings.receiveWedgeOffset = true;
    input.settings.transmitWedgeOffset = true;
    input.settings.offsetValues = {0.0, 1.5};
    writeSeed(target, QStringLiteral("two_laws_through_a_wedge"), focallawdelaysinput::write(input));
    input.settings.transmitCopiesReceive = true;
    writeSeed(target, QStringLiteral("copied_sides"), focallawdelaysinput::write(input));
    // Only the receive side is marked, while transmitCopiesReceive is still set from the seed
    // before.
    for (FocalLaw &law : input.laws)
        law.receive.unfocused = 1;
    writeSeed(target, QStringLiteral("unfocused"), focallawdelaysinput::write(input));
}

// Set-ups of the law computation; each must compute, so that the fuzzer
// starts from laws and not from refusals.
void writeLawSetupSeeds()
{
    for (const LawSetupSeed &seed : lawSetupSeeds()) {
        const LawSetupInput &input = seed.input;
        FocalLaws laws;
        FocalLawStatus status;
        // A one-sided set-up passes its receive side in both places.
        placeProbesAndComputeLaws(status, input.params, input.oneSide ? input.receive : input.transmit, input.receive,
                                  laws, input.allowKind1Probes);
        // A success without laws also ends the run.
        if (status.code != FocalLawStatus::Success || laws.isEmpty()) {
            std::fprintf(stderr, "the law seed %s does not compute: status %d (%d, %d), %d laws\n",
                         qPrintable(seed.name), status.code, status.index, status.value, laws.size());
            std::exit(1);
        }
        writeSeed(QStringLiteral("focal_law_computation"), seed.name + QStringLiteral(".bin"),
                  lawSetupInputBytes(input));
    }
}

} // namespace corpuswriter
