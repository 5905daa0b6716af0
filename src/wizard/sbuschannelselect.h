#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

// Asks for one entry of a list: a receiver channel for the wizard.
class SbusChannelSelect : public QDialog
{
    Q_OBJECT

public:
    SbusChannelSelect(const QString &title, const QString &labelText, const QStringList &items,
                      unsigned int initialIndex, QWidget *parent = nullptr);
    ~SbusChannelSelect() override;

    // The entry selected, -1 when there is none.
    int currentIndex() const;

private:
    QComboBox *comboBox; // owned by the dialog
};
