#include "dialog_spinbox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

Dialog_SpinBox::Dialog_SpinBox(const QString &title, const QString &labelText, double initialValue,
                               double minimum, double maximum, int decimals, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(labelText, this));

    // Range before value, so the initial value is clamped to the range; the
    // value is then rounded to the decimals shown.
    spinBox = new QDoubleSpinBox(this);
    spinBox->setMaximum(maximum);
    spinBox->setMinimum(minimum);
    spinBox->setValue(initialValue);
    spinBox->setDecimals(decimals);
    double step = 1.0;
    for (int i = 0; i < decimals; ++i)
        step /= 10.0;
    spinBox->setSingleStep(step); // one unit of the last decimal shown
    layout->addWidget(spinBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

Dialog_SpinBox::~Dialog_SpinBox() = default;

double Dialog_SpinBox::value() const
{
    return spinBox->value();
}
