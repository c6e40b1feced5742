#pragma once

#include <memory>

class FocalLawSet;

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
};
