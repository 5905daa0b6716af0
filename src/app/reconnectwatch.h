#pragma once

#include <QObject>
#include <QSerialPortInfo>
#include <QTimer>

#include <functional>

// Watches for the adapter of a lost connection to come back, by listing the
// serial ports about once a second while it runs; it never lists otherwise,
// as a listing costs thousands of file operations on a busy machine. "The
// same adapter" has the same USB vendor and product id, and the same serial
// number when the adapter has one, else the same port name: another adapter
// plugged in meanwhile is never taken for it.
class ReconnectWatch : public QObject
{
    Q_OBJECT

public:
    // Called when the adapter appears (again); returns false to be asked again
    // on the next listing (the window was busy, the port would not open yet).
    using Handler = std::function<bool(const QSerialPortInfo &)>;
    using Lister = std::function<QList<QSerialPortInfo>()>;

    explicit ReconnectWatch(QObject *parent = nullptr);

    void setHandler(Handler handler) { onBack = std::move(handler); }
    void setLister(Lister lister) { listPorts = std::move(lister); }

    // Starts watching for this adapter. Listed already (a reset quicker than
    // a second), it counts as come back.
    void start(const QSerialPortInfo &lost);
    // Watches again after a reconnect found no ESC: only an unplug and a new
    // plug of the adapter try again.
    void resume();
    void stop();
    bool isWatching() const { return timer.isActive(); }
    int listings() const { return listingCount; }

    static bool isSameAdapter(const QSerialPortInfo &lost, const QSerialPortInfo &candidate);

private:
    void look();

    QTimer timer;
    QSerialPortInfo adapter;
    bool present = false; // listed at the last look
    int listingCount = 0;
    Handler onBack;
    Lister listPorts;
};
