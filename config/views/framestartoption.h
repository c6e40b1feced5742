#pragma once

// The first frame that a 2D view shows. Once the view knows the frames of
// its file, the first frame lies between 0 and the last frame at which the
// visible frames still fit: a view read from a layout of a longer file, or
// whose zoom shows more frames, starts within the file.

#include "param/catalogue/dataviewoptionentries.h" // the option's row

class FrameStartOption : public Parameter::FrameStart
{
    HMI_PARAM_TYPE(FrameStartOption, Parameter::FrameStart)

public:
    using FrameStart::FrameStart;
    ~FrameStartOption() override;

    // The frames of the view less the visible frames (0 when more are
    // visible); the row's maximum while the view knows no frames yet.
    unsigned int maximum() const override;

    // A change of the visible frames moves a first frame beyond the maximum
    // to the maximum; the observers are told in every case.
    void watchedParamChanged(hmi::param::Param *source) override;
    // A first frame read beyond the maximum takes the default.
    void readXml(const QDomElement &element) override;

private:
    bool isWithinLimits(unsigned int value) const;
};
