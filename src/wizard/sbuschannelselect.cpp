/*
 * Asks the user to pick one entry from a list of channel names and hands back its position, which
 * the caller reads once exec() has returned Accepted.
 */
#include "sbuschannelselect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

SbusChannelSelect::SbusChannelSelect(const QString &title, const QString &labelText,
                                     const QStringList &items, unsigned int initialIndex,
                                     QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(labelText, this));

    comboBox = new QComboBox(this);
    comboBox->addItems(items);
    // An index beyond the list (16 is "no channel") selects nothing.
    const bool representable = initialIndex <= unsigned(std::numeric_limits<int>::max());
    // Has to come after addItems: filling an empty combo box selects its first entry, so without
    // this call a field holding 16 would open on entry 0.
    comboBox->setCurrentIndex(representable ? int(initialIndex) : -1);
    layout->addWidget(comboBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SbusChannelSelect::~SbusChannelSelect() = default;

int SbusChannelSelect::currentIndex() const
{
    // Counts from zero, so "SBUS 5" gives 4; -1 while nothing is selected, which OK does not
    // prevent.
    return comboBox->currentIndex();
}
