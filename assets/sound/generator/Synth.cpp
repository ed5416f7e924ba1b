// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kArpeggioRate = 60.0; // chord notes change once per video frame, as on the consoles
constexpr double kTargetPeak = 0.79;   // about -2 dBFS: headroom for the MP3 encoder's overshoot

double midiToHz(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Band-limited step correction, so high pulse notes do not alias into a hiss.
double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double pulse(double phase, double dt, double duty)
{
    double value = phase < duty ? 1.0 : -1.0;
    value += polyBlep(phase, dt);
    value -= polyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
    return value - (2.0 * duty - 1.0); // centre it: a narrow pulse otherwise carries a large DC offset
}

// The 16-level staircase triangle of the 8-bit consoles; its small steps are part of the sound.
double steppedTriangle(double phase)
{
    const double ramp = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    return std::floor((ramp + 1.0) * 7.5 + 0.5) / 7.5 - 1.0;
}

double smoothTriangle(double phase)
{
    return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
}

// 15-bit linear-feedback noise, clocked at its own rate like the consoles' noise channel.
class Noise {
public:
    Noise(double clockHz, int sampleRate) : m_step(clockHz / sampleRate) {}

    double next()
    {
        m_phase += m_step;
        while (m_phase >= 1.0) {
            m_phase -= 1.0;
            const std::uint16_t bit = static_cast<std::uint16_t>((m_register ^ (m_register >> 1)) & 1u);
            m_register = static_cast<std::uint16_t>((m_register >> 1) | (bit << 14));
        }
        return (m_register & 1u) ? 1.0 : -1.0;
    }

private:
    double m_step;
    double m_phase = 0.0;
    std::uint16_t m_register = 1;
};

long toSample(double step, double samplesPerStep)
{
    return std::lround(step * samplesPerStep);
}

void renderTonal(const VoiceSpec& voice, const std::vector<Note>& notes, int sampleRate, double samplesPerStep,
                 std::vector<double>& out)
{
    const long total = static_cast<long>(out.size());
    const double attackSamples = std::max(1.0, voice.attackMs * sampleRate / 1000.0);
    const double decayCoef = std::exp(-1000.0 / (voice.decayMs * sampleRate));
    const double releaseCoef = std::exp(-1000.0 / (voice.releaseMs * sampleRate));
    const double gainSmoothing = 1.0 - std::exp(-1000.0 / (3.0 * sampleRate));

    double phase = voice.kind == VoiceKind::Triangle ? 0.25 : 0.0; // triangle starts at its zero crossing
    double level = 0.0;
    double gain = 0.0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i];
        const long start = toSample(static_cast<double>(note.startStep), samplesPerStep);
        const long end = i + 1 < notes.size()
                             ? toSample(static_cast<double>(notes[i + 1].startStep), samplesPerStep)
                             : total;
        const long gateOff =
            start + std::max(1L, std::lround(static_cast<double>(note.lengthSteps) * samplesPerStep * voice.gate));
        // A new note picks the envelope up where it is, as a retriggered channel does, so no click.
        bool attacking = true;
        for (long s = start; s < std::min(end, total); ++s) {
            const double t = static_cast<double>(s - start) / sampleRate;
            double midi = note.pitches.size() > 1
                              ? note.pitches[static_cast<std::size_t>(t * kArpeggioRate) % note.pitches.size()]
                              : note.pitches.front();
            const double vibratoStart = voice.vibratoDelayMs / 1000.0;
            if (voice.vibratoCents > 0.0 && t > vibratoStart) {
                const double fadeIn = std::min(1.0, (t - vibratoStart) / 0.15);
                midi += fadeIn * voice.vibratoCents / 100.0 * std::sin(kTwoPi * voice.vibratoHz * (t - vibratoStart));
            }
            const double dt = midiToHz(midi) / sampleRate;

            if (s < gateOff) {
                if (attacking) {
                    level += 1.0 / attackSamples;
                    if (level >= 1.0) {
                        level = 1.0;
                        attacking = false;
                    }
                } else {
                    level = voice.sustain + (level - voice.sustain) * decayCoef;
                }
            } else {
                level *= releaseCoef;
            }
            gain += (note.velocity - gain) * gainSmoothing;

            const double wave = voice.kind == VoiceKind::Pulse ? pulse(phase, dt, note.duty) : steppedTriangle(phase);
            out[static_cast<std::size_t>(s)] += wave * level * gain * voice.volume;
            phase += dt;
            if (phase >= 1.0)
                phase -= 1.0;
        }
    }
}

struct DrumSound {
    double lengthS;
    double noiseClockHz;
    double noiseDecayS;
    double noiseLevel;
    bool brighten;        // first difference of the noise: thin, hissy cymbals
    double toneStartHz;
    double toneEndHz;
    double toneSweepS;
    double toneDecayS;
    double toneLevel;
};

DrumSound drumSound(char drum)
{
    switch (drum) {
    case 'k': return {0.25, 3000.0, 0.008, 0.35, false, 178.0, 48.0, 0.03, 0.11, 1.0};
    case 's': return {0.30, 14000.0, 0.09, 0.85, false, 185.0, 185.0, 1.0, 0.035, 0.5};
    case 'h': return {0.08, 44100.0, 0.018, 0.55, true, 0.0, 0.0, 1.0, 1.0, 0.0};
    case 'o': return {0.45, 44100.0, 0.14, 0.5, true, 0.0, 0.0, 1.0, 1.0, 0.0};
    case 'c': return {1.60, 30000.0, 0.5, 0.6, true, 0.0, 0.0, 1.0, 1.0, 0.0};
    case 't': return {0.35, 5000.0, 0.02, 0.25, false, 150.0, 90.0, 0.06, 0.16, 0.9};
    case 'm': return {0.30, 6000.0, 0.02, 0.25, false, 220.0, 140.0, 0.06, 0.14, 0.9};
    default: return {0.0, 1.0, 1.0, 0.0, false, 0.0, 0.0, 1.0, 1.0, 0.0};
    }
}

void renderDrums(const VoiceSpec& voice, const std::vector<Note>& notes, int sampleRate, double samplesPerStep,
                 std::vector<double>& out)
{
    const long total = static_cast<long>(out.size());
    const long chokeFade = sampleRate / 200; // a new hit cuts the ringing one off over 5 ms
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i];
        const DrumSound sound = drumSound(note.drum);
        const long start = toSample(static_cast<double>(note.startStep), samplesPerStep);
        const long next = i + 1 < notes.size()
                              ? toSample(static_cast<double>(notes[i + 1].startStep), samplesPerStep)
                              : total;
        const long end = std::min({total, start + std::lround(sound.lengthS * sampleRate), next + chokeFade});
        Noise noise(sound.noiseClockHz, sampleRate);
        double previousNoise = 0.0;
        double tonePhase = 0.25;
        for (long s = start; s < end; ++s) {
            const double t = static_cast<double>(s - start) / sampleRate;
            double raw = noise.next();
            double noiseValue = raw;
            if (sound.brighten) {
                noiseValue = 0.5 * (raw - previousNoise);
                previousNoise = raw;
            }
            double value = noiseValue * sound.noiseLevel * std::exp(-t / sound.noiseDecayS);
            if (sound.toneLevel > 0.0) {
                const double hz =
                    sound.toneEndHz + (sound.toneStartHz - sound.toneEndHz) * std::exp(-t / sound.toneSweepS);
                value += smoothTriangle(tonePhase) * sound.toneLevel * std::exp(-t / sound.toneDecayS);
                tonePhase = std::fmod(tonePhase + hz / sampleRate, 1.0);
            }
            // The whole hit fades out over its last few milliseconds rather than stopping dead.
            const double tailFade = std::min(1.0, static_cast<double>(start + std::lround(sound.lengthS * sampleRate) - s)
                                                      / static_cast<double>(chokeFade));
            double fade = std::max(0.0, tailFade);
            if (s >= next)
                fade *= 1.0 - static_cast<double>(s - next) / static_cast<double>(chokeFade);
            out[static_cast<std::size_t>(s)] += value * fade * note.velocity * voice.volume;
        }
    }
}

} // namespace

std::vector<double> render(const Score& score, int sampleRate)
{
    const double samplesPerStep = sampleRate * 60.0 / (score.tempo * score.stepsPerBeat);
    const long total =
        toSample(static_cast<double>(score.totalSteps), samplesPerStep) + std::lround(score.tailMs * sampleRate / 1000.0);
    std::vector<double> mix(static_cast<std::size_t>(total), 0.0);

    for (std::size_t v = 0; v < score.voices.size(); ++v) {
        const VoiceSpec& voice = score.voices[v];
        std::vector<double> track(mix.size(), 0.0);
        if (voice.kind == VoiceKind::Noise)
            renderDrums(voice, score.notes[v], sampleRate, samplesPerStep, track);
        else
            renderTonal(voice, score.notes[v], sampleRate, samplesPerStep, track);
        const long delay = toSample(voice.echoSteps, samplesPerStep);
        for (long s = 0; s < total; ++s) {
            double value = track[static_cast<std::size_t>(s)];
            if (delay > 0 && s >= delay)
                value += voice.echoLevel * track[static_cast<std::size_t>(s - delay)];
            mix[static_cast<std::size_t>(s)] += value;
        }
    }

    // The consoles' output stages: a DC-blocking high-pass and a gentle low-pass.
    const double highPass = 1.0 - kTwoPi * 20.0 / sampleRate;
    const double lowPass = 1.0 - std::exp(-kTwoPi * 11000.0 / sampleRate);
    double previousIn = 0.0;
    double highOut = 0.0;
    double lowOut = 0.0;
    for (double& sample : mix) {
        highOut = sample - previousIn + highPass * highOut;
        previousIn = sample;
        lowOut += (highOut - lowOut) * lowPass;
        sample = lowOut;
    }

    const long fadeLength = std::min(total / 4, static_cast<long>(sampleRate / 30));
    for (long i = 0; i < fadeLength; ++i)
        mix[static_cast<std::size_t>(total - 1 - i)] *= static_cast<double>(i) / static_cast<double>(fadeLength);

    double peak = 0.0;
    for (double sample : mix)
        peak = std::max(peak, std::abs(sample));
    if (peak > 0.0) {
        for (double& sample : mix)
            sample *= kTargetPeak / peak;
    }
    return mix;
}

} // namespace soundgen
