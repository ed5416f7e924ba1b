// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// A score as read from a .track file (the format is described in ../README.md): a handful
// of chip voices and, for each voice, its notes laid out on one grid of steps from the
// start of the piece.
namespace soundgen {

enum class VoiceKind { Pulse, Triangle, Noise };

struct VoiceSpec {
    std::string name;
    VoiceKind kind = VoiceKind::Pulse;
    double volume = 0.3;
    double duty = 0.5;        // pulse only: fraction of the cycle spent high
    double attackMs = 2.0;
    double decayMs = 120.0;   // time constant towards the sustain level
    double sustain = 0.7;
    double releaseMs = 60.0;  // time constant after the gate closes
    double gate = 0.9;        // fraction of a note's length that the key is held
    double vibratoCents = 0.0;
    double vibratoHz = 0.0;
    double vibratoDelayMs = 0.0;
    int echoSteps = 0;        // a single delayed copy, the usual chip-tune "echo"
    double echoLevel = 0.0;
};

struct Note {
    long startStep = 0;
    long lengthSteps = 0;
    std::vector<int> pitches; // MIDI numbers; more than one is played as a fast arpeggio
    char drum = 0;            // noise voice: k s h o c t m
    double velocity = 1.0;
    double duty = 0.5;
};

struct Score {
    double tempo = 120.0;     // beats per minute
    int stepsPerBeat = 4;
    int stepsPerBar = 16;
    double tailMs = 1000.0;   // rendered after the last step so releases ring out
    std::vector<VoiceSpec> voices;
    std::vector<std::vector<Note>> notes; // per voice, sorted by start
    long totalSteps = 0;
};

// Reads a score; throws std::runtime_error with "file:line: reason" on any mistake.
Score readScore(const std::string& path);

} // namespace soundgen
