#include "wizardtour.h"

#include "modalanswerer.h"

#include <QCoreApplication>

void answerWizardTour(ModalAnswerer &answerer)
{
    const auto button = [&](const char *text) {
        answerer.clickButtonText(QCoreApplication::translate("MainWindow", text));
    };
    const auto ok = [&] { answerer.clickButton(QMessageBox::Ok); };
    const auto yes = [&] { answerer.clickButton(QMessageBox::Yes); };
    const auto no = [&] { answerer.clickButton(QMessageBox::No); };
    ok(); // welcome
    yes(); // receiver
    button("SBUS inverted (FrSky)");
    no(); // mixing, so that the IMU stage warns about it
    answerer.pickEntry(0); // Motor A channel
    answerer.pickEntry(1); // Motor B channel
    yes(); // aux output
    answerer.pickEntry(0); // Motor A's channel too
    yes(); // used for both
    yes(); // disarm
    answerer.pickEntry(3);
    yes(); // IMU disable
    answerer.pickEntry(4);
    yes(); // motors
    ok(); // cradle
    answerer.pressDialogButton(); // current limit
    button("Spin the wheels"); // forward warning
    no(); // both forwards?
    answerer.setCheckBoxes({ true, false }); // inversion, then "Try again"
    yes();
    button("Spin the wheels"); // turn warning
    button("Swap left and right");
    ok(); // what was swapped; try again
    yes();
    yes(); // IMU
    yes(); // mounted
    ok(); // mixing off
    ok(); // calibration
    yes(); // auto invert
    yes(); // gyroscope
    yes(); // PID defaults
    ok(); // complete, with the list of changes
}
