// Probe files loaded into a probe of an open file (probewedgefileinput.h).
#include "probewedgefileinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzProbeOrWedgeFile(data, size, false);
}
