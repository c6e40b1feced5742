#pragma once

#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/plainscanconfig.h"
#include "config/scantypes/scantypeomegaparams.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/tfmscanparams.h"
#include "config/scantypes/tofdscanconfig.h"

#include "param/enums/scankind.h" // the kind of each type

// A scan type of the scan list, created by type name, with its parameter
// structure as its first member.
#define QUILLON_SCAN_TYPE(Name, Base, Structure, kind, extra)                                                          \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Base)                                                                                     \
                                                                                                                       \
    public:                                                                                                            \
        Name(hmi::param::Param *parent, const QString &name);                                                          \
        ~Name() override;                                                                                              \
                                                                                                                       \
        QString elementTypeName() const override { return typeName(); }                                                \
        int scanKind() const override { return kind; }                                                                 \
        Structure *scanParameters() override { return &m_parameters; }                                                 \
        extra                                                                                                          \
                                                                                                                       \
            private : Structure m_parameters;                                                                          \
    };

// On a flat part with a flat receiving wedge, or, while its table sets the
// beams, on the first curved part with wedges that fit it; then as a node.
QUILLON_SCAN_TYPE(BeamScan, ScanKindNode, BeamScanParams, BeamScanKind, bool isValid(QString *message) override;)
// Its beam records follow the secondary members; its TFM settings stay
// offered whatever the TFM switch says, so that a file never loses them.
QUILLON_SCAN_TYPE(SecondaryTfmScan, ScanKindNodeVariant, SecondaryTfmScanParams, SecondaryTfmScanKind, )
// A plain scan: its element ranges and beam count are not offered. Its
// transmitter is linked with those of the plain scans listed before it.
QUILLON_SCAN_TYPE(SettingsGroupBeta, SettingsGroupHolder, PlainScanConfig, PlainScanKind,
                  bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;)
// The TOFD scan, a plain scan with a transmitting and a receiving probe of
// its own. It acquires in mode 0 with the kind's mode choice 2; these, the
// pairing, the acquisition option and the two settings that follow it are
// not offered. Valid only with probes that its
// structure takes.
QUILLON_SCAN_TYPE(SettingsGroupAlpha, SettingsGroupHolder, TofdScanConfig, TofdScanKind,
                  bool isValid(QString *message) override;
                  bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;)
// Valid only while both probe references designate one probe. It acquires in
// mode 0 without the mode's option, starts at 0 and focuses at the fixed
// distance; its mode choices and focusing are not offered. While the scan's
// kind flag is set, each of its n beam records counts twice for the indexes
// below n.
QUILLON_SCAN_TYPE(TfmScan, ScanKindNode, TfmScanParams, TfmScanKind, bool isValid(QString *message) override;
                  bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
                  int beamCountForIndex(int index);)
// It focuses everywhere; its wedge-delay sample count, its primary selector
// and its rate control (1: the user's rate) are fixed and not offered.
QUILLON_SCAN_TYPE(ScanTypeOmega, ScanKindNodeVariant, ScanTypeOmegaParams, ScanTypeOmegaKind,
                  bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;)
// The depth window of its TFM settings is its sample range. Its mode choices
// and focusing are fixed and not offered. Its start path is 0; it takes the
// kind's mode choice 1 and normalises its amplitudes with the exponent 2.
// Valid only while both probe references designate one probe.
QUILLON_SCAN_TYPE(FmcScan, ScanKindNode, FmcScanParams, FmcScanKind, static constexpr double initialRange = 100.0;
                  static constexpr int initialNormalisation = 2; double scanExtent() override;
                  double scanStart() override; bool isValid(QString *message) override;
                  bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;)

#undef QUILLON_SCAN_TYPE
