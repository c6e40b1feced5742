#pragma once

#include <QString>

#include <memory>

// The tree that the benchmarks opening files share: an application, a
// profile of the current product in a temporary folder, the preferences and
// the local device with the instrument that new configurations designate and
// the list of open files, made once for the program. Files go in its folder,
// removed at the end.
class BenchFiles
{
public:
    static const BenchFiles &get();
    QString pathOf(const QString &name) const;

    // The configuration "bench.utcfg" and the data file "bench.utdata" of
    // 1 GiB of records (a few at the smoke size) that it configures, both
    // written at the first call of either by the project's own writers.
    static QString largeConfigurationFile();
    static QString largeDataFile();

    ~BenchFiles();

private:
    BenchFiles();
    struct Data;
    std::unique_ptr<Data> m_data;
};
