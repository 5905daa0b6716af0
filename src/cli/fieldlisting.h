#pragma once

// The fields of the settings record as the program's `fields` command lists
// them: each with its label, kind, range or items, and help.

#include <QByteArray>
#include <QString>

namespace FieldListing {

// One block per field: name and label, then kind and range, then the help
// wrapped to the terminal's usual width.
QString text();
// The same as a JSON array of objects.
QByteArray json();

} // namespace FieldListing
