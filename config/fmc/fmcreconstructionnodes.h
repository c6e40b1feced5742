#pragma once

#include "config/fmc/reconstructionstatus.h"   // held by value
#include "config/tfm/intlistwithvalue.h"       // held by value
#include "config/tfm/reportingcomputedparam.h" // base class
#include "config/tfm/tfmsetup.h"               // held by value
#include "config/tfm/transmitreceivepairs.h"   // the items are pair coverages

#include "param/values/groupnode.h" // base class

#include <QVector>

class FmcScanParams;
struct FmcProbeRecord;
struct ScanRecord;

// The computed members of an FMC scan that turn its configuration into the
// inputs of the total focusing method. Each fills the scan's records first
// and fails, keeping its data and telling why in its error text and its
// status, when they cannot be filled (status 26), a setting gives no
// finite quotient or a computation throws a standard exception, a path of
// more legs than a calculator takes among them (status 25); a failed member stays dirty and tries again on the next
// read, and never refuses the transaction that changed its inputs.
class FmcReconstructionNode : public ReportingComputedParam
{
public:
    FmcReconstructionNode(hmi::param::Param *parent, const QString &name, FmcScanParams *scan);
    ~FmcReconstructionNode() override;

    FmcScanParams *scan() const { return m_scan; }
    // How the last computation ended, brought up to date first.
    ReconstructionStatus status();

protected:
    // The part's thickness and velocities as inputs, when there is a part.
    void addPartInputs();
    // The reason of a failed input, after the member's path, and its status.
    bool failWith(const QString &reason, ReconstructionStatus::Code code = ReconstructionStatus::ComputationFailed);
    // The failure of a member this one computes from: its text and status.
    bool failAfter(FmcReconstructionNode *input);
    // Called at the start of every computation.
    void resetStatus() { m_status = ReconstructionStatus{}; }

private:
    FmcScanParams *m_scan;
    ReconstructionStatus m_status;
};

// The recording window of every transmitting element: the sample at which
// it opens (the earliest echo of any point of the box over the modes) and
// the span every element records (the largest difference between the
// latest echo of a transmit group over the box's outline and its opening).
class FmcSampleIndexTable final : public FmcReconstructionNode
{
public:
    FmcSampleIndexTable(hmi::param::Param *parent, const QString &name, FmcScanParams *scan);
    ~FmcSampleIndexTable() override;

    bool compute() override;

    // Brought up to date first.
    IntListWithValue table();
    int span();
    // The largest and the smallest opening sample; 0 for none.
    int largestStart();
    int smallestStart();

private:
    IntListWithValue m_table;
};

// The pairs every propagation mode reconstructs with and their coverage
// value: through a wedge the pairs whose paths reach the box's four
// corners, in contact every pair.
class FmcReconstructionItems final : public FmcReconstructionNode
{
public:
    FmcReconstructionItems(hmi::param::Param *parent, const QString &name, FmcScanParams *scan);
    ~FmcReconstructionItems() override;

    bool compute() override;

    // Brought up to date first.
    QVector<PairCoverage> items();
    // The mean coverage value of the items: NaN for none.
    double averageOfComputedItems();

private:
    QVector<PairCoverage> m_items;
};

// The amplitude normalisation of every item: K / (n G1 G2 s), n the item's
// pair count, K and s the numerator and the value of the scan's
// sensitivity step, in single precision. An item without pairs, or a
// step that gives no finite factor, fails the computation.
class FmcNormalisationFactors final : public FmcReconstructionNode
{
public:
    // G1: the full scale of a recorded amplitude; G2: the root of the two
    // ways of a pair.
    static constexpr float amplitudeScale = 127.0f;
    static constexpr float pairWayFactor = 1.41421356f;

    FmcNormalisationFactors(hmi::param::Param *parent, const QString &name, FmcScanParams *scan,
                            FmcReconstructionItems *items, hmi::param::Param *exponent);
    ~FmcNormalisationFactors() override;

    bool compute() override;

    // Brought up to date first.
    QVector<float> factors();

private:
    FmcReconstructionItems *m_items;
    QVector<float> m_factors;
};

// The reconstruction set-up: the box shifted for the transmitting probe,
// the elements, the recording window's openings as the pair groups'
// offsets, one delay model per mode and each mode's pairs.
class FmcTfmSetupNode final : public FmcReconstructionNode
{
public:
    FmcTfmSetupNode(hmi::param::Param *parent, const QString &name, FmcScanParams *scan, FmcSampleIndexTable *table,
                    FmcReconstructionItems *items, hmi::param::Param *exponent);
    ~FmcTfmSetupNode() override;

    bool compute() override;

    // Brought up to date first.
    TfmSetup setup();

private:
    FmcSampleIndexTable *m_table;
    FmcReconstructionItems *m_items;
    TfmSetup m_setup;
};

// The current TFM image of the scan's gain: the linear gain factor of every
// point of the TFM grid, a single-precision matrix of the grid's rows in
// depth and columns across the index axis, stored column by column, empty
// at the start. It is computed only while an amplitude correction of the
// scan is on (otherwise it changes nothing), from the gain tables of the
// scan's first gain node, which in the settings' slope mode first lays its
// ramp over the grid. A grid whose image the memory the system reports
// available cannot hold (twice: the library's result and the node's copy)
// fails the computation before anything is allocated.
class FmcImageMatrix final : public FmcReconstructionNode
{
public:
    // The largest image a matrix travels as: the gain points' rows are
    // 16-bit positions, and the gain table holds 1024 columns.
    static constexpr int largestRows = 32768;
    static constexpr int largestColumns = 1024;

    FmcImageMatrix(hmi::param::Param *parent, const QString &name, FmcScanParams *scan);
    ~FmcImageMatrix() override;

    bool compute() override;
    // Valid without computing: the image is computed only when asked
    // (forwardToVirtualOfObject), since its computation lays the ramp of
    // the slope mode into the gain node, which a validation pass must not.
    bool isValid(QString *message = nullptr) override;

    // Takes the values, rows x columns of them column by column; the
    // storage is reallocated only when the element count changes. A size
    // that overflows throws std::bad_alloc; values of another count throw
    // std::invalid_argument.
    void setImage(const QVector<float> &values, int rows, int columns);

    const QVector<float> &values() const { return m_values; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

private:
    // The reason a grid cannot be computed now; empty when it can.
    QString memoryRefusal(int rows, int columns) const;

    QVector<float> m_values;
    int m_rows = 0;
    int m_columns = 0;
};

// Runs the node's computation now, whether it is dirty or not.
bool forwardToVirtualOfObject(hmi::param::ComputedParam *node);
