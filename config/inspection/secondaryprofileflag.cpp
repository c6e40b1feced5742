#include "config/inspection/secondaryprofileflag.h"
#include "config/inspection/secondaryprofileref.h"

#include "config/analysisstateleaf.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>

SecondaryProfileFlag::SecondaryProfileFlag(hmi::param::Param *parent, const QString &name, SecondaryProfileRef *profile,
                                           AnalysisStateLeaf *analysisState)
    : ComputedFlagLeaf(parent, name)
    , m_profile(profile)
    , m_analysisState(analysisState)
{
    hmi::param::ParamLocker locker;
    // The target itself is what the flag reads.
    Param::watchPaths(profile, trigger(), QStringList{QString()});
    if (analysisState)
        trigger()->watch(analysisState);
    invalidate();
}

SecondaryProfileFlag::~SecondaryProfileFlag()
{
    hmi::param::ParamLocker locker;
    if (m_profile)
        hmi::param::unregisterPathWatch(m_profile, trigger());
}

bool SecondaryProfileFlag::recompute()
{
    bool holdsFolder = false;
    try {
        if (m_profile) {
            auto *folder = dynamic_cast<hmi::param::Leaf *>(m_profile->target());
            holdsFolder = folder && !folder->plainValueText().isEmpty();
        }
    } catch (const hmi::param::ParamException &) {
        // Nothing designated: no folder.
    }
    setComputedValue(holdsFolder);
    return true;
}

int SecondaryProfileFlag::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (!m_analysisState || m_analysisState->value() == m_analysisState->committedValue())
        return hmi::param::PreValidation::Valid;
    if (qint32(m_analysisState->value()) == kStateNeedingFolder && !value()) {
        if (message && !message->isNull())
            message->append(
                QCoreApplication::translate("SecondaryProfileFlag", "The configuration names no data folder."));
        return hmi::param::PreValidation::Invalid;
    }
    return ComputedFlagLeaf::preValidate(message);
}
