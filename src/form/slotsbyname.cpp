#include "slotsbyname.h"

#include <QList>
#include <QMetaMethod>
#include <QObject>

namespace {

// The signal of `sender` that a slot named after it takes: the one with the
// slot's parameter list, else the first with that name whose parameters begin
// with the slot's (the slot drops the trailing ones).
QMetaMethod matchingSignal(const QObject *sender, const QByteArray &signalName,
                           const QMetaMethod &slot)
{
    const QMetaObject *meta = sender->metaObject();
    const QByteArray exact = signalName + '(' + slot.parameterTypes().join(',') + ')';
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(exact.constData()));
    if (index >= 0)
        return meta->method(index);

    const QByteArrayList wanted = slot.parameterTypes();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() == signalName
            && signal.parameterTypes().mid(0, wanted.size()) == wanted)
            return signal;
    }
    return {};
}

bool connectToSender(const QList<QObject *> &senders, QObject *receiver, const QMetaMethod &slot)
{
    const QByteArray name = slot.name();
    for (QObject *sender : senders) {
        const QByteArray prefix = "on_" + sender->objectName().toLatin1() + '_';
        if (sender->objectName().isEmpty() || !name.startsWith(prefix))
            continue;
        const QMetaMethod signal = matchingSignal(sender, name.mid(prefix.size()), slot);
        if (signal.isValid() && QObject::connect(sender, signal, receiver, slot))
            return true;
    }
    return false;
}

} // namespace

QByteArrayList SlotsByName::connect(QObject *receiver)
{
    QList<QObject *> senders = receiver->findChildren<QObject *>();
    senders.append(receiver);

    QByteArrayList unbound;
    const QMetaObject *meta = receiver->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod slot = meta->method(i);
        if (!slot.name().startsWith("on_"))
            continue;
        bool connected = connectToSender(senders, receiver, slot);
        // A slot with default arguments comes with shorter copies of itself;
        // the first of them that connects is enough.
        while (meta->method(i + 1).attributes() & QMetaMethod::Cloned) {
            ++i;
            if (!connected)
                connected = connectToSender(senders, receiver, meta->method(i));
        }
        if (!connected)
            unbound.append(slot.methodSignature());
    }
    return unbound;
}
