#pragma once

#include <QByteArrayList>

class QObject;

// Connects each slot of an object named on_<objectName>_<signal> to that
// signal of the child (or of the object itself) with that object name, as
// QMetaObject::connectSlotsByName does, and hands back the slots it could not
// connect instead of warning about them, so that a form can tell the slots it
// leaves unbound on purpose from a misspelt name.
class SlotsByName
{
public:
    // Returns the normalized signatures of the slots that found no signal.
    static QByteArrayList connect(QObject *receiver);
};
