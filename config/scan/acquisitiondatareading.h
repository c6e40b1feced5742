#pragma once

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// While it lives, the configuration root it was given is being read from a
// file of the kind it was told: the loader opens it before the configuration
// is read, since the root's acquisition-data flag follows the file's kind
// only afterwards (while the configuration is read, the flag holds whatever
// the configuration stored). Members that a data file alone restores ask
// readingOf. One scope a thread at a time; scopes nest.
class AcquisitionDataReading
{
public:
    enum Reading {
        NotBeingRead,
        ReadFromDataFile,
        ReadFromConfigurationFile
    };

    AcquisitionDataReading(const hmi::param::Param *configRoot, bool dataFile);
    ~AcquisitionDataReading();

    AcquisitionDataReading(const AcquisitionDataReading &) = delete;
    AcquisitionDataReading &operator=(const AcquisitionDataReading &) = delete;

    // How the node's configuration root is being read in this thread, by
    // the innermost scope of that root.
    static Reading readingOf(const hmi::param::Param *node);
    // Whether the node's file holds acquisition data: while the file is
    // read, by its kind; otherwise by its configuration's flag.
    static bool holdsAcquisitionData(const hmi::param::Param *node);

private:
    const hmi::param::Param *m_configRoot;
    bool m_dataFile;
    const AcquisitionDataReading *m_outer;
};
