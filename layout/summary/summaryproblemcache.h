#pragma once

#include <QObject> // base class
#include <QPointer>
#include <QString>

#include <functional>

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The problem lines of one configuration's summary (composeSummary), kept
// from one composition to the next: checking every section's validity is
// most of a composition's cost, and a pane composes again on every change of
// its file, most of which leave the configuration alone. The lines are
// dropped by the next commit that reaches the configuration or the
// preferences (whose language and units word the messages), and by a change
// of configuration. Used under the parameter lock.
class SummaryProblemCache : public QObject
{
    Q_OBJECT

public:
    explicit SummaryProblemCache(QObject *parent = nullptr);
    ~SummaryProblemCache() override;

    // The kept lines of that configuration when nothing was committed since
    // they were made; otherwise those that compose makes, kept from then on.
    // Only a composition in a transaction of its own (ownTransaction) takes
    // or keeps lines: a caller's transaction may hold changes that are not
    // committed yet, and that its end may still refuse, which tells nobody.
    QString problemLines(hmi::param::Param *config, bool ownTransaction, const std::function<QString()> &compose);

private:
    void follow(hmi::param::Param *config, hmi::param::Param *preferences);
    void drop();

    QPointer<hmi::param::Param> m_ptrConfig;
    QPointer<hmi::param::Param> m_ptrPreferences;
    QString m_lines;
    bool m_kept = false;
};
