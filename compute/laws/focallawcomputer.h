#pragma once

#include "compute/laws/focallaw.h"              // FocalLaws
#include "compute/laws/focallawdelaysettings.h" // held by value
#include "compute/laws/focallawstatus.h"        // returned by value
#include "compute/laws/lawdelays.h"             // LawDelayTable
#include "compute/laws/lawtimingtable.h"        // LawTimingTables

// Turns the geometry of a law table into the element delays the instrument
// fires with, or copies the delays of laws stored with the scan. Each step
// returns a status: on a failure (code ComputationThrew) the output is left
// as it was, so that no delay of a law that cannot be fired is written.
class FocalLawComputer
{
public:
    // Delays count nanoseconds: µs of flight times this scale.
    static constexpr double kTimeScale = 1000.0;
    // The time an element that does not take part is given.
    static constexpr double kInactiveTime = 0.0;
    // Added before a time is truncated to a delay.
    static constexpr double kRounding = 0.5;
    // A delay correction below this is none.
    static constexpr double kOffsetTolerance = 1.0e-9;

    enum Side {
        Transmit,
        Receive
    };

    FocalLawComputer(FocalLaws laws, LawDelayTable &output, FocalLawDelaySettings settings);

    // The receive side by geometry, then the transmit side, or its copy.
    FocalLawStatus computeLaws();
    // One side by geometry, its elements' wedge paths included.
    FocalLawStatus computeSideLawsWithOffset(Side side);
    // The stored delays and reference delays of the active elements; with
    // the reference, each side's reference delay is that of the element
    // nearest its reference point. The stored set must hold a table for
    // every law and a timing for every element of both sides.
    FocalLawStatus copyStoredLaws(const LawTimingTables &stored);
    FocalLawStatus copyStoredLawsWithReference(const LawTimingTables &stored);
    // Only the active flags.
    FocalLawStatus copyElementFlags();

private:
    const LawSide &lawSide(int law, Side side) const;
    static SideDelays &delaysOf(LawDelays &delays, Side side);
    FocalLawStatus computeSide(Side side, bool withOffset, LawDelayTable &table) const;
    FocalLawStatus copyStored(const LawTimingTables &stored, LawDelayTable &table) const;
    LawDelayTable sizedTable() const;

    FocalLaws m_laws;
    LawDelayTable &m_output;
    FocalLawDelaySettings m_settings;
};
