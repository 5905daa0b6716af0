/*
 * Builds the ESC on the already constructed pty, then sets its record.
 */
#include "escstation.h"

EscStation::EscStation(const SettingsRecord &record) : esc(pty)
{
    esc.setRecord(record);
}
