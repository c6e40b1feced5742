// Wedge files loaded into the wedge of a probe of an open file
// (probewedgefileinput.h).
#include "probewedgefileinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzProbeOrWedgeFile(data, size, true);
}
