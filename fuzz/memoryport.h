#pragma once

#include <QByteArray>
#include <QSerialPort>

// A serial port that serves bytes from memory: open() opens the device
// without hardware, reads take from the bytes fed so far, writes are kept.
// Fuzzing only: it lets the link run millions of times a minute.
class MemoryPort : public QSerialPort
{
public:
    MemoryPort();
    ~MemoryPort() override;

    bool open(OpenMode mode) override;
    void close() override;
    qint64 bytesAvailable() const override;

    void feed(const QByteArray &bytes);
    qsizetype consumed() const { return position; }
    qsizetype fed() const { return input.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray input;
    qsizetype position = 0;
    QByteArray written;
};
