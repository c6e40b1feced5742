#pragma once

// What the members of an extended scan configuration ask of their scan. The
// extended scan structure answers it from its scan configuration, its probe
// references and the part section of its configuration.
class ExtendedScanContext
{
public:
    virtual ~ExtendedScanContext();

    // The scan's computed kind; -1 while it cannot be told.
    virtual int computedScanKind() const = 0;
    // Whether the scan has a receiving probe of its own (the flag both probe
    // references depend on).
    virtual bool hasProbePair() const = 0;
    // The scan's curved-part flag.
    virtual bool curvedPartFlag() const = 0;
    // Whether the scan fires an imported focal-law sequence.
    virtual bool hasImportedSequence() const = 0;
    // Whether the configuration's part is curved.
    virtual bool isPartCurved() const = 0;
    // Whether the wedges of both probes have a roof angle; false while a
    // probe or its wedge is missing.
    virtual bool probeWedgesAreRoofed() const = 0;

    bool kindIsOneOrSix() const
    {
        const int kind = computedScanKind();
        return kind == 1 || kind == 6;
    }
    // The curved-part flag is set and the kind is 0, 1 or 6.
    bool kindIsFlaggedZeroOneOrSix() const
    {
        const int kind = computedScanKind();
        return curvedPartFlag() && (kind == 0 || kind == 1 || kind == 6);
    }
};
