// Hardware entries read from their XML, older versions upgraded on the way
// and newer ones refused. An input of odd length has its transaction
// rejected.
#include "fuzzenvironment.h"
#include "readdocument.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/devices/hardwareentry.h"

using namespace hmi::param;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    HardwareEntry *entry = nullptr;
    {
        ParamLocker locker;
        entry = new HardwareEntry(ParamSys::rootNode(), QStringLiteral("hcl_Fuzz"));
    }
    readDocumentInto(fuzzBytes(data, size), entry, size % 2 == 1);
    {
        ParamLocker locker;
        delete entry;
    }
    dropUserMessages();
    return 0;
}
