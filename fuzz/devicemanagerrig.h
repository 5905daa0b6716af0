#pragma once

#include "devicemanager.h"
#include "framemodel.h"
#include "ptypair.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

// A device manager reading a pseudo-terminal whose master plays the ESC. Each
// run starts from the same receive state (see flushBytes()), pushes the
// input at once (so several frames wait behind each other), lets the event
// loop deliver it, then does the same with the flush bytes. The manager's
// flags, message queue and stored record are checked before every event, so
// after every call of onReadyRead, against what the reference model says
// arrived.
class DeviceManagerRig : public QObject
{
public:
    DeviceManagerRig();
    ~DeviceManagerRig() override;

    void run(const QByteArray &stream);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State
    {
        QStringList queue;
        bool writePending = false;
        bool axisDetectPending = false;
        bool calibrationPending = false;
        bool gyroDefaultsPending = false;
        bool writeOk = false;
        bool newSettings = false;
        bool settingsReceived = false;
        SettingsRecord record;
        bool operator==(const State &other) const;
    };

    void reset();
    static QByteArray flushBytes();
    void push(const QByteArray &bytes);
    void drain();
    State observe();
    void expectEffects(const QList<FrameModel::Frame> &frames);
    void check();
    qsizetype waitingAtSlave() const;

    PtyPair pty;
    DeviceManager device;
    FrameModel model { FrameModel::Start::PowerOn };
    QList<State> expected; // states the manager passes through, one frame at a time
    qsizetype reached = 0; // index in expected of the state last observed
    bool checking = false;
    int calls = 0;
};
