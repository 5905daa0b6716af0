#pragma once

#include <QDialog>

class QDoubleSpinBox;

// Asks for one decimal number within a range: the wizard's current limit.
class Dialog_SpinBox : public QDialog
{
    Q_OBJECT

public:
    Dialog_SpinBox(const QString &title, const QString &labelText, double initialValue,
                   double minimum, double maximum, int decimals, QWidget *parent = nullptr);
    ~Dialog_SpinBox() override;

    double value() const;

private:
    QDoubleSpinBox *spinBox; // owned by the dialog
};
