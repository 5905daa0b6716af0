#pragma once

#include <atomic>
#include <functional>

// The ESC's acknowledgement with retries, as a settings write and the
// wizard's commands wait for it: up to five attempts, each sending once and
// then waiting 250 ms for the acknowledgement to lower the pending flag.
namespace AckRetry {

inline constexpr int Attempts = 5;
inline constexpr int AttemptWaitMs = 250;

// Raises pending, then for each attempt calls send(attempt) and
// wait(AttemptWaitMs). The wait may end early once pending is lowered; it
// returns false when the caller has to give up at once (the user
// interrupted). True when the ESC acknowledged.
bool sendUntilAcknowledged(std::atomic<bool> &pending, const std::function<void(int attempt)> &send,
                           const std::function<bool(int milliseconds)> &wait);

} // namespace AckRetry
