// The payloads of drags onto a pane, which any program may have written.
// The input is read in each pane format and as parameter paths; and, after
// its first byte, from drag data that hold it under the pane formats the
// first byte's low three bits choose, as a pane looks for them. A payload
// read is written again, and its bytes must read back to the same bytes.
#include "fuzzenvironment.h"

#include "app/frames/panepayload.h"
#include "param/model/parampathpayload.h"

#include <QByteArray>
#include <QMimeData>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

const PanePayload::Format kFormats[] = {PanePayload::Format::NewItem, PanePayload::Format::PaneContent,
                                        PanePayload::Format::NewLayout};

void checkRewrite(const PanePayload &payload)
{
    if (payload.format == PanePayload::Format::None)
        return;
    const QByteArray written = payload.toBytes();
    const QByteArray again = PanePayload::fromBytes(payload.format, written).toBytes();
    if (again != written) {
        std::fprintf(stderr, "A payload of %s written as %s reads back as %s\n",
                     qPrintable(PanePayload::mimeType(payload.format)), written.toHex().constData(),
                     again.toHex().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const QByteArray bytes = fuzzBytes(data, size);
    for (const PanePayload::Format format : kFormats)
        checkRewrite(PanePayload::fromBytes(format, bytes));

    if (size > 0) {
        QMimeData drop;
        const QByteArray payload = bytes.mid(1);
        for (int i = 0; i < 3; ++i) {
            if (data[0] & (1 << i))
                drop.setData(PanePayload::mimeType(kFormats[i]), payload);
        }
        checkRewrite(PanePayload::fromMimeData(drop));
    }

    QStringList paths;
    if (hmi::param::ParamPathPayload::fromBytes(bytes, paths)) {
        QStringList back;
        if (!hmi::param::ParamPathPayload::fromBytes(hmi::param::ParamPathPayload::toBytes(paths), back)
            || back != paths) {
            std::fprintf(stderr, "%d parameter paths do not read back\n", int(paths.size()));
            std::abort();
        }
    }
    return 0;
}
