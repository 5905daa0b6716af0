// Fuzz target for the receive side. The first input byte picks how the rest
// reaches the link (chunks of 1 to 255 bytes, or all at once); the rest is
// what the ESC sends. Both the serial link on an in-memory port and a device
// manager on a pseudo-terminal (all bytes at once) read it, and after every call the results are held
// against the reference model of the framing:
//  - the link hands out exactly the frames that completed, with the result
//    they call for, and the packet it hands out holds their bytes (a frame
//    stored past its buffer would show there, or to the sanitizers);
//  - the manager's flags, message queue and stored record step through the
//    effects of those packets, one packet per call, and nothing else.
#include "devicemanagerrig.h"
#include "framemodel.h"
#include "fuzzcheck.h"
#include "memoryport.h"
#include "olvani_serialcomms.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <memory>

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

void checkLink(const QByteArray &stream, int chunkSize)
{
    const QList<FrameModel::Frame> frames =
            FrameModel(FrameModel::Start::PowerOn).recognise(stream);
    qsizetype next = 0; // first frame not yet accounted for

    MemoryPort port;
    port.open(QIODevice::ReadWrite);
    Olvani_serialComms link;
    link.setPort(&port);

    for (qsizetype at = 0; at < stream.size(); at += chunkSize) {
        port.feed(stream.mid(at, chunkSize));
        for (;;) {
            const int result = link.receive();
            const qsizetype read = port.consumed();
            // Every frame that completed in the bytes read so far was dropped,
            // except one ending on the last byte read when a result came back.
            const FrameModel::Frame *handedOut = nullptr;
            for (; next < frames.size() && frames.at(next).end < read; ++next) {
                const FrameModel::Frame &frame = frames.at(next);
                if (result != 0 && frame.end == read - 1) {
                    handedOut = &frame;
                } else {
                    FUZZ_CHECK(frame.result == 0, "frame ending at %lld (result %d) passed over",
                               static_cast<long long>(frame.end), frame.result);
                }
            }
            if (result == 0) {
                FUZZ_CHECK(read == port.fed(), "stopped at %lld of %lld bytes with nothing",
                           static_cast<long long>(read), static_cast<long long>(port.fed()));
                FUZZ_CHECK(!link.packetReady, "packet ready without a result");
                break;
            }
            FUZZ_CHECK(handedOut, "result %d at byte %lld where no frame ended", result,
                       static_cast<long long>(read - 1));
            FUZZ_CHECK(handedOut->result == result, "result %d for a frame calling for %d", result,
                       handedOut->result);
            FUZZ_CHECK(link.packetReady == (result == 1), "packetReady %d after result %d",
                       int(link.packetReady), result);
            PacketFrame::Buffer packet;
            link.takePacket(packet);
            FUZZ_CHECK(!link.packetReady, "packetReady still set after takePacket");
            static_assert(sizeof packet == sizeof handedOut->packet);
            FUZZ_CHECK(packet == handedOut->packet, "packet handed out differs from the frame");
            if (port.bytesAvailable() == 0)
                break;
        }
    }
    FUZZ_CHECK(next == frames.size(), "%lld frames never read",
               static_cast<long long>(frames.size() - next));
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
    static Harness *harness = new Harness; // lives for the whole run
    if (size < 2)
        return 0;
    const int chunkSize = data[0] == 0 ? int(LongestInput) : data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1),
                            std::min<qsizetype>(qsizetype(size - 1), LongestInput));
    checkLink(stream, chunkSize);
    // The device manager reads through a pseudo-terminal, thousands of times
    // slower than the in-memory link. FUZZ_DEVICE_MANAGER_EVERY=N sends only
    // one input in N there (chosen by the input itself, so a finding replays),
    // for long runs that want many executions; by default every input goes.
    static const int every = std::max(1, qEnvironmentVariableIntValue("FUZZ_DEVICE_MANAGER_EVERY"));
    if (every == 1 || qHash(stream, 0) % unsigned(every) == 0)
        harness->rig.run(stream);
    return 0;
}
