// The memory-information text of the kernel, read for the figure of
// available memory that a TFM job is weighed against: any text gives either
// no figure or a whole number of kilobytes in bytes.
#include "fuzzenvironment.h"

#include "support/availablememory.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const std::optional<quint64> bytes =
        memAvailableBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (bytes && *bytes % 1024 != 0)
        std::abort();
    return 0;
}
