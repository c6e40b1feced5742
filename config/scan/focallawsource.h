#pragma once

#include <memory>

class BlobNode;
class FocalLawSet;
class SequenceLaw;

// Where an imported focal-law file comes from, read into its laws on
// demand; every read opens the data again.
class FocalLawSource
{
public:
    virtual ~FocalLawSource();

    virtual std::unique_ptr<FocalLawSource> clone() const = 0;
    // The laws of the sequence; throws as the kind's reader does.
    virtual std::unique_ptr<FocalLawSet> read(int sequence) const = 0;
    virtual int sequenceCount() const = 0;
    // The sequence as a scan applies it; throws as read does, and when the
    // source holds no such sequence.
    virtual std::unique_ptr<SequenceLaw> lawAt(int sequence) const = 0;

    // The reader of a custom focal-law file pair kept in an inspection
    // section's two law texts. The computations install how it is made;
    // until they do there is none, and a scan has no custom laws to select.
    using CustomMaker = std::unique_ptr<FocalLawSource> (*)(BlobNode *laws, BlobNode *companion);
    static void installCustomMaker(CustomMaker maker);
    // Null while no maker is installed.
    static std::unique_ptr<FocalLawSource> makeCustom(BlobNode *laws, BlobNode *companion);
};
