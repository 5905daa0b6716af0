/*
 * Serves reads from an append-only byte array: feed() extends input, and readData() moves position
 * towards its end without dropping what was read.
 */
#include "memoryport.h"

#include <algorithm>
#include <cstring>

MemoryPort::MemoryPort() = default;

MemoryPort::~MemoryPort()
{
    // QSerialPort's own close() would work a descriptor this port never had.
    close();
}

bool MemoryPort::open(OpenMode mode)
{
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void MemoryPort::close()
{
    if (isOpen())
        QIODevice::close();
}

qint64 MemoryPort::bytesAvailable() const
{
    return (input.size() - position) + QIODevice::bytesAvailable();
}

void MemoryPort::feed(const QByteArray &bytes)
{
    input.append(bytes);
}

qint64 MemoryPort::readData(char *data, qint64 maxSize)
{
    // With 10 bytes fed and 7 read, a request for 8 copies 3; with none left it returns 0, not an
    // error.
    const qint64 count = std::min<qint64>(maxSize, input.size() - position);
    if (count > 0)
        std::memcpy(data, input.constData() + position, size_t(count));
    position += count;
    return count;
}

qint64 MemoryPort::writeData(const char *data, qint64 maxSize)
{
    written.append(data, maxSize);
    return maxSize;
}
