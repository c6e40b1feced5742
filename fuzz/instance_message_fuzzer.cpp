// The message that a further start sends to the running instance over the
// local socket: the input is all that one connection delivered.
#include "app/instance/instancemessage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using InstanceMessage::FrameState;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const FrameState state = InstanceMessage::frameState(bytes);
    const std::optional<QString> text = InstanceMessage::decode(bytes);
    // A text comes from exactly one whole frame, which is what sending that
    // text puts on the wire, and the reader waits for more on every shorter
    // start of it.
    if (text.has_value() != (state == FrameState::Complete))
        std::abort();
    if (text
        && (InstanceMessage::encode(*text) != bytes
            || InstanceMessage::frameState(bytes.left(bytes.size() - 1)) != FrameState::Incomplete))
        std::abort();
    return 0;
}
