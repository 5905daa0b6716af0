/*
 * Repeats a send until the pending flag drops, the wait gives up or the attempts run out.
 */
#include "ackretry.h"

namespace AckRetry {

bool sendUntilAcknowledged(std::atomic<bool> &pending, const std::function<void(int attempt)> &send,
                           const std::function<bool(int milliseconds)> &wait)
{
    pending.store(true);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        send(attempt);
        const bool goOn = wait(AttemptWaitMs);
        // Tested before goOn, so an acknowledgement arriving together with an interruption still
        // counts.
        if (!pending.load())
            return true;
        if (!goOn)
            return false;
    }
    return false;
}

} // namespace AckRetry
