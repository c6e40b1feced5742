/*
 * Keeps the first and last frames of the region inside the recording and in order. The first frame
 * is built first; the constructor of the last one hands itself over through setLastFrame(), after
 * which each watches the other. An encoder change moves the limits of the last frame, whose new
 * value then lowers a first frame lying beyond it.
 */
#include "config/tfm/roiframeleaves.h"

#include "config/encoders/encodersconfig.h"
#include "config/tfm/fileframecount.h"
#include "config/tfm/tfmsurroundings.h"

#include <algorithm>

template <typename Catalogue>
RoiFirstFrameLeaf<Catalogue>::RoiFirstFrameLeaf(TfmConfig *group, const QString &name, ScanConfig *owner,
                                                int attributeWord, int flags, const QString &label, bool indexAxis)
    : RoiFrameLeaf<Catalogue>(group, name, owner, attributeWord, flags, label)
{
    hmi::param::ParamLocker locker;
    if (indexAxis) {
        if (EncodersConfig *encoders = tfmsurroundings::encoders(group)) {
            m_setup = encoders->setup();
            this->watch(m_setup);
        }
    }
}

template <typename Catalogue>
RoiFirstFrameLeaf<Catalogue>::~RoiFirstFrameLeaf() = default;

template <typename Catalogue>
int RoiFirstFrameLeaf<Catalogue>::maximum() const
{
    hmi::param::ParamLocker locker;
    // Until the partner is built, the catalogue's own limit holds.
    return m_last ? m_last->value() : RoiFrameLeaf<Catalogue>::maximum();
}

template <typename Catalogue>
void RoiFirstFrameLeaf<Catalogue>::watchedParamChanged(hmi::param::Param *source)
{
    if (source == m_last || (m_setup && source == m_setup))
        this->lowerToMaximum();
    RoiFrameLeaf<Catalogue>::watchedParamChanged(source);
}

template <typename Catalogue>
void RoiFirstFrameLeaf<Catalogue>::setLastFrame(hmi::param::TypedLeaf<int, CursorLeaf> *last)
{
    hmi::param::ParamLocker locker;
    m_last = last;
    // Both directions are needed: this frame must follow a lowered last frame, and the last frame
    // must rise with this one.
    this->watch(last);
    last->watch(this);
}

template <typename Catalogue>
RoiLastFrameLeaf<Catalogue>::~RoiLastFrameLeaf() = default;

template <typename Catalogue>
void RoiLastFrameLeaf<Catalogue>::watchEncoders()
{
    EncodersConfig *encoders = tfmsurroundings::encoders(this->group());
    if (!encoders)
        return;
    m_encoderInputs = {encoders->setup(), encoders->axis(m_indexAxis).positionCount()};
    for (hmi::param::Param *input : qAsConst(m_encoderInputs))
        this->watch(input);
}

template <typename Catalogue>
int RoiLastFrameLeaf<Catalogue>::defaultValue() const
{
    hmi::param::ParamLocker locker;
    const EncodersConfig *encoders = tfmsurroundings::encoders(this->group());
    if (m_indexAxis) {
        // Position counts become zero-based frame numbers: 10 positions give 9, and max() keeps 0
        // positions from giving -1.
        if (encoders && encoders->isTwoAxisSetup())
            return std::max(0, encoders->axisConst(true).positionCountValue() - 1);
        return 0;
    }
    if (encoders && encoders->isEncoded())
        return std::max(0, encoders->axisConst(false).positionCountValue() - 1);
    return std::max(0, FileFrameCount::of(this) - 1);
}

template <typename Catalogue>
int RoiLastFrameLeaf<Catalogue>::minimum() const
{
    hmi::param::ParamLocker locker;
    return m_first->value();
}

template <typename Catalogue>
void RoiLastFrameLeaf<Catalogue>::watchedParamChanged(hmi::param::Param *source)
{
    if (source == m_first || m_encoderInputs.contains(source)) {
        this->raiseToMinimum();
        // If 10 encoder positions shrink to 4, maximum() drops from 9 to 3 and a last frame of 9
        // follows to 3.
        this->lowerToMaximum();
    }
    RoiFrameLeaf<Catalogue>::watchedParamChanged(source);
}

// The member definitions live here, so a further catalogue class needs its own line, or it fails
// to link.
template class RoiFirstFrameLeaf<TfmConfig::FirstPoint>;
template class RoiFirstFrameLeaf<TfmConfig::LastPoint>;
template class RoiLastFrameLeaf<TfmConfig::PointCount>;
template class RoiLastFrameLeaf<TfmConfig::FrameCount>;
