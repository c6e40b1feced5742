// ESBT law files as a scan imports them: the content read into its laws or
// refused, and every law read placed on probes of 64 and 128 elements or
// refused for an element beyond them.
#include "fuzzenvironment.h"

#include "config/scan/beamrecord.h"
#include "config/scan/esbtlawset.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/lawrecord.h"

#include "support/hexception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const QByteArray content = fuzzBytes(data, size);
    EsbtLawSet::header(content);
    try {
        const EsbtLawSet set = EsbtLawSet::read(content);
        set.hasLawWithoutRequiredValue();
        for (int i = 0; i < set.lawCount(); ++i) {
            BeamRecord beam;
            LawRecord record;
            try {
                ImportedSequenceNode::placeLaw(set.law(i), i + 1, 64, 128, QStringLiteral("T"), QStringLiteral("R"),
                                               beam, record);
            } catch (const HException &) {
            }
        }
    } catch (const EsbtFormatError &) {
    }
    return 0;
}
