#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class EmulatedEsc;
class QCommandLineParser;

// The emulated ESC's record and fault behaviours as command-line options,
// shared by the emulated-esc and try-without-hardware programs.
struct EmulatorOptions
{
    std::optional<std::uint8_t> receiverMode; // unset: the default record's
    std::optional<QString> firmware;
    bool silent = false;
    bool acknowledgeWrites = true;
    bool acknowledgeCommands = true;
    bool incompatible = false;
    bool noise = false;
    int splitBytes = 0;
    int delayMs = 0;
    std::int16_t gyroReading = 0;

    static void addTo(QCommandLineParser &parser);
    // Reads the options addTo() added; false with *error on a bad value.
    static std::optional<EmulatorOptions> read(const QCommandLineParser &parser, QString *error);

    void applyTo(EmulatedEsc &esc) const;
    // "receiver mode 0, firmware 2.4.1, faults: silent, noise"
    QString summary(const EmulatedEsc &esc) const;
};
