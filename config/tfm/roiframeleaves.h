#pragma once

#include "config/scan/scanconfig.h"
#include "config/tfm/tfmconfig.h" // the catalogue classes are nested in the group

#include "param/core/paramlocker.h"

class EncodersConfig;

// The frames of the region of interest that a TFM computation processes:
// the scan frames from the first to the last, for every index frame from the
// first to the last. A first frame never passes its last frame; a last
// frame starts at, and never passes, the last frame the recording has, and
// is clamped again when the encoders change. The range is checked only in
// TFM scans. Catalogue is the member's catalogue class.
template <typename Catalogue>
class RoiFrameLeaf : public Catalogue
{
public:
    RoiFrameLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags,
                 const QString &label)
        : Catalogue(group, name, flags, label)
        , m_group(group)
        , m_owner(owner)
        , m_attributeWord(attributeWord)
        , m_label(label)
    {
    }

    // The catalogue class labels its other members ("Points", "Frames"); a
    // frame of the range says which one it is.
    QString displayName() const override { return m_label; }
    QString translatedSecondText() const override { return m_label; }

    bool accept(const int &value) const override
    {
        hmi::param::ParamLocker locker;
        return !(m_owner && m_owner->isTfmScan()) || this->withinLimits(value);
    }
    // Judged again with the transaction that moved what it watches, quietly
    // (the partners watch each other).
    void watchedParamChanged(hmi::param::Param *) override { this->markChanged(true); }

    TfmConfig *group() const { return m_group; }
    ScanConfig *owner() const { return m_owner; }
    int attributeWord() const { return m_attributeWord; }

protected:
    void lowerToMaximum()
    {
        hmi::param::ParamLocker locker;
        if (this->value() > this->maximum())
            this->setValue(this->maximum());
    }
    void raiseToMinimum()
    {
        hmi::param::ParamLocker locker;
        if (this->value() < this->minimum())
            this->setValue(this->minimum());
    }

private:
    TfmConfig *m_group;
    ScanConfig *m_owner;
    int m_attributeWord;
    QString m_label;
};

// A first frame: from 0 up to its last-frame partner.
template <typename Catalogue>
class RoiFirstFrameLeaf final : public RoiFrameLeaf<Catalogue>
{
public:
    // indexAxis: the first index frame, which also follows the encoder set-up.
    RoiFirstFrameLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags,
                      const QString &label, bool indexAxis);
    ~RoiFirstFrameLeaf() override;

    int defaultValue() const override { return 0; }
    int maximum() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // The partner, once it is built; it watches this member and is watched.
    void setLastFrame(hmi::param::TypedLeaf<int, CursorLeaf> *last);

private:
    hmi::param::TypedLeaf<int, CursorLeaf> *m_last = nullptr;
    hmi::param::Param *m_setup = nullptr;
};

// A last frame: the last the recording has along its axis. Along the scan
// axis that is the scan axis's last position when the acquisition is
// encoded, else the file's last frame (0 without frames); along the index
// axis the index axis's last position when both axes are encoded, else 0.
template <typename Catalogue>
class RoiLastFrameLeaf final : public RoiFrameLeaf<Catalogue>
{
public:
    // Watches the encoder set-up, its axis's position count and the first
    // frame, which it makes watch it; then takes its default.
    template <typename FirstCatalogue>
    RoiLastFrameLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags,
                     const QString &label, bool indexAxis, RoiFirstFrameLeaf<FirstCatalogue> *first)
        : RoiFrameLeaf<Catalogue>(group, name, owner, attributeWord, flags, label)
        , m_first(first)
        , m_indexAxis(indexAxis)
    {
        hmi::param::ParamLocker locker;
        first->setLastFrame(this);
        watchEncoders();
        this->setValue(defaultValue());
    }
    ~RoiLastFrameLeaf() override;

    int defaultValue() const override;
    int minimum() const override;
    int maximum() const override { return defaultValue(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    void watchEncoders();

    hmi::param::TypedLeaf<int, CursorLeaf> *m_first;
    bool m_indexAxis;
    QList<hmi::param::Param *> m_encoderInputs;
};

using RoiFirstScanFrameLeaf = RoiFirstFrameLeaf<TfmConfig::FirstPoint>;
using RoiLastScanFrameLeaf = RoiLastFrameLeaf<TfmConfig::PointCount>;
using RoiFirstIndexFrameLeaf = RoiFirstFrameLeaf<TfmConfig::LastPoint>;
using RoiLastIndexFrameLeaf = RoiLastFrameLeaf<TfmConfig::FrameCount>;
