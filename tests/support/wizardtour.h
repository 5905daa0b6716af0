#pragma once

// The wizard's path that opens every kind of box and dialog it has, the
// longest texts among them: the answers, queued in order, for a window
// connected to an emulated ESC that holds the defaults. Buttons are found by
// their texts in the language installed.

class ModalAnswerer;

void answerWizardTour(ModalAnswerer &answerer);
