// Fuzz target for the receive side. The input is what the ESC sends. Two
// readers take it, and what they do is held against the reference model of
// the framing (framemodel.h, written apart from the receiver):
//  - the frame receiver, fed byte by byte in memory, for every input: it
//    hands out exactly the frames that complete, each on its last byte, with
//    the result they call for and their bytes (a frame stored past its buffer
//    would show there, or to the sanitizers). This runs at full speed;
//  - a device manager on a pseudo-terminal, the input at once: its flags,
//    message queue and stored record step through the effects of those
//    packets, one packet per call of its ready-read handler, and nothing else.
//    This goes through the serial link and a real port, thousands of times
//    slower (see FUZZ_DEVICE_MANAGER_EVERY below).
#include "devicemanagerrig.h"
#include "framemodel.h"
#include "framereceiver.h"
#include "fuzzcheck.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

namespace {
constexpr qsizetype LongestInput = 2048;

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

struct Harness
{
    Harness() : app(argc, argv) { }
    int argc = 1;
    char name[12] = "fuzz";
    char *argv[2] = { name, nullptr };
    QCoreApplication app;
    DeviceManagerRig rig;
};

int resultOf(FrameReceiver::Result result)
{
    switch (result) {
    case FrameReceiver::Result::Usable:
        return 1;
    case FrameReceiver::Result::Unusable:
        return -1;
    case FrameReceiver::Result::Incomplete:
        break;
    }
    return 0;
}

// Receiver and model take the same bytes side by side, so that nothing is
// allocated per input and the check costs about what the receiver does.
void checkReceiver(const std::uint8_t *bytes, qsizetype size)
{
    FrameModel model(FrameModel::Start::PowerOn);
    FrameReceiver receiver;
    for (qsizetype at = 0; at < size; ++at) {
        const int result = resultOf(receiver.feed(bytes[at]));
        const FrameModel::Frame *frame = model.step(bytes[at], at);

        FUZZ_CHECK(result == (frame ? frame->result : 0), "result %d at byte %lld, %s", result,
                   static_cast<long long>(at),
                   frame ? "where a frame ends" : "where no frame ends");
        const bool mismatch = receiver.note() == FrameReceiver::Note::ChecksumMismatch;
        FUZZ_CHECK(mismatch == (frame && !frame->checksumOk),
                   "checksum mismatch %s at byte %lld", mismatch ? "noted" : "not noted",
                   static_cast<long long>(at));
        FUZZ_CHECK(receiver.packetReady == (result == 1), "packetReady %d after result %d",
                   int(receiver.packetReady), result);
        if (result == 0)
            continue;

        FUZZ_CHECK(receiver.frameType() == frame->packet[PacketFrame::TypeOffset]
                           && receiver.frameLength() == frame->packet[PacketFrame::LengthOffset],
                   "header of the frame handed out differs");
        PacketFrame::Buffer packet;
        receiver.takePacket(packet);
        FUZZ_CHECK(!receiver.packetReady, "packetReady still set after takePacket");
        static_assert(sizeof packet == sizeof frame->packet);
        FUZZ_CHECK(packet == frame->packet, "packet handed out differs from the frame");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The plain event dispatcher: one poll per pass, no GLib bookkeeping.
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(dropMessages);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype length = std::min<qsizetype>(qsizetype(size), LongestInput);
    checkReceiver(data, length);

    // FUZZ_DEVICE_MANAGER_EVERY=N sends only one input in N through the
    // device manager (chosen by the input itself, so a finding replays), for
    // long runs that want many executions; 0 sends none. By default every
    // input goes.
    static const int every = qEnvironmentVariableIsSet("FUZZ_DEVICE_MANAGER_EVERY")
            ? qEnvironmentVariableIntValue("FUZZ_DEVICE_MANAGER_EVERY")
            : 1;
    if (every <= 0)
        return 0;
    const QByteArrayView stream(data, length); // no copy for the inputs left out
    if (every == 1 || qHash(stream, 0) % unsigned(every) == 0) {
        static Harness *harness = new Harness; // lives for the whole run
        harness->rig.run(stream.toByteArray());
    }
    return 0;
}
