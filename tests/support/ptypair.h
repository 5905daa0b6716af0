#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPortInfo>
#include <QSocketNotifier>
#include <QString>

#include <atomic>

#include <termios.h>

// A pseudo-terminal pair standing in for a USB serial adapter: the tool opens
// the slave side with QSerialPort, the test or the emulated ESC works the
// master side.
//
// The pair keeps its own descriptor of the slave open for its whole life.
// Without it the master reports a hang-up (and reads fail with EIO) until the
// tool has opened the port, and again each time the tool closes it, so an
// emulated device could not outlive a reconnect. The tool still sees a
// hang-up when the master is closed (closeMaster), which is how an unplugged
// device looks to it.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return masterFd() >= 0; }
    QString slavePath() const { return path; }
    // A port description the device manager can open (see ptyportinfo.h).
    QSerialPortInfo portInfo() const;

    int masterFd() const { return master.load(); }
    // Unplugs the device: the tool's port sees a hang-up. Safe from any thread.
    void closeMaster();

    // Writes all bytes to the master, waiting for room; false on error.
    bool writeMaster(const QByteArray &bytes, int timeoutMs = 5000);
    // Reads from the master until count bytes arrived or timeoutMs ran out.
    QByteArray readMaster(int count, int timeoutMs = 5000);

    // The pair's own descriptor of the slave: for seeing what waits to be
    // read there (FIONREAD, poll), never for reading it, which would take the
    // bytes from the tool.
    int slaveFd() const { return slave; }
    // Line settings of the slave as the tool configured them.
    termios slaveAttributes() const;
    // Descriptors of this process, the pair's own included, open on the slave.
    int slaveDescriptorsInProcess() const;

private:
    std::atomic<int> master { -1 };
    int slave = -1;
    QString path;
};

// Collects what the tool writes to the slave, as the event loop runs, for a
// test that works the master itself rather than through an emulated ESC.
class PtyMasterReader : public QObject
{
public:
    explicit PtyMasterReader(PtyPair &pty);

    QByteArray received() const { return bytes; }

private:
    QSocketNotifier notifier;
    QByteArray bytes;
};
