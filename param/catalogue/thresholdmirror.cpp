#include "param/catalogue/thresholdmirror.h"

#include "param/core/paramlist.h"
#include "param/values/owningfile.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <cmath>

namespace hmi {
namespace param {
namespace thresholdmirror {

const char *const kLowBaseKey = "lowThreshold";
const char *const kHighBaseKey = "highThreshold";
const char *const kMirrorPrefix = "published";

Leaf *sourceOf(const Param *options, bool low)
{
    if (!options)
        return nullptr;
    return qobject_cast<Leaf *>(options->findChild(QString::fromLatin1(low ? kLowBaseKey : kHighBaseKey)));
}

double sourceValue(const Leaf &source)
{
    return source.variantValue().toDouble();
}

bool writeSource(Leaf &source, double value)
{
    return std::isfinite(value) && source.setVariant(value);
}

int refuse(QString *message, double minimum, double maximum)
{
    if (message)
        *message = QCoreApplication::translate("ThresholdMirror", "The threshold takes values from %1 to %2.")
                       .arg(QString::number(minimum, 'g'), QString::number(maximum, 'g'));
    return PreValidation::Invalid;
}

double sourceBound(const Leaf &source, int traitIndex)
{
    return source.traits(false).value<Leaf::Traits>().value(traitIndex).toDouble();
}

void publish(Leaf &threshold, unsigned index, MirrorMaker make)
{
    try {
        ParamLocker locker;
        ModifiableFile *file = findOwningFile(&threshold);
        if (!file) {
            throw HException(QCoreApplication::translate("ThresholdMirror", "%1 is in no file").arg(threshold.path()),
                             HException::MissingObject);
        }
        ParamList *list = file->publishedEntryList();
        if (!list)
            return;
        list->takeSnapshot();
        const QString name = QLatin1String(kMirrorPrefix) + QString::number(index) + threshold.objectName();
        try {
            make(list, name, threshold.traits());
        } catch (...) {
            list->commitStructure();
            throw;
        }
        list->commitStructure();
    } catch (const HException &error) {
        logError(QString() + QStringLiteral("Cannot publish a threshold: ") + error.message());
    }
}

} // namespace thresholdmirror
} // namespace param
} // namespace hmi
