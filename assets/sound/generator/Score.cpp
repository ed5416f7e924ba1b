// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

struct PatternDef {
    int voice = -1;
    std::vector<Note> notes; // starts relative to the pattern
    long lengthSteps = 0;
};

struct RowRef {
    std::string name;
    int transpose = 0;
};

struct Row {
    std::vector<RowRef> refs;
    int repeat = 1;
    int line = 0;
};

class Parser {
public:
    explicit Parser(std::string path) : m_path(std::move(path)) {}

    Score run();

private:
    [[noreturn]] void fail(const std::string& why) const
    {
        throw std::runtime_error(m_path + ":" + std::to_string(m_line) + ": " + why);
    }

    double number(const std::string& text) const;
    long integer(const std::string& text) const;
    void parseVoice(const std::vector<std::string>& words);
    void parsePatternLine(PatternDef& pattern, const std::vector<std::string>& words);
    int parsePitch(const std::string& text) const;
    RowRef parseRef(const std::string& word) const;
    int transposed(int pitch, int semitones) const;
    Row parseRow(const std::vector<std::string>& words) const;
    int voiceIndex(const std::string& name) const;
    void layRows(const std::vector<Row>& rows, int depth);

    std::string m_path;
    int m_line = 0;
    Score m_score;
    std::map<std::string, PatternDef> m_patterns;
    std::map<std::string, std::vector<Row>> m_sections;
    std::vector<Row> m_song;
    bool m_haveSong = false;
    // Running settings inside the pattern being read.
    long m_defaultLength = 1;
    double m_velocity = 1.0;
    double m_duty = 0.5;
};

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// '#' opens a comment only at the start of a word, since it also spells sharps (F#4).
std::string withoutComment(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    }
    return line;
}

bool isName(const std::string& text)
{
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_'))
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

double Parser::number(const std::string& text) const
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail("not a number: '" + text + "'");
    return value;
}

long Parser::integer(const std::string& text) const
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail("not a whole number: '" + text + "'");
    return value;
}

int Parser::voiceIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < m_score.voices.size(); ++i) {
        if (m_score.voices[i].name == name)
            return static_cast<int>(i);
    }
    fail("no voice named '" + name + "'");
}

void Parser::parseVoice(const std::vector<std::string>& words)
{
    if (words.size() < 3 || !isName(words[1]))
        fail("expected: voice NAME pulse|triangle|noise [key=value ...]");
    for (const VoiceSpec& other : m_score.voices) {
        if (other.name == words[1])
            fail("voice '" + words[1] + "' is declared twice");
    }
    VoiceSpec voice;
    voice.name = words[1];
    if (words[2] == "pulse")
        voice.kind = VoiceKind::Pulse;
    else if (words[2] == "triangle")
        voice.kind = VoiceKind::Triangle;
    else if (words[2] == "noise")
        voice.kind = VoiceKind::Noise;
    else
        fail("unknown voice kind '" + words[2] + "'");

    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::string& word = words[i];
        const auto eq = word.find('=');
        if (eq == std::string::npos)
            fail("expected key=value, got '" + word + "'");
        const std::string key = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        std::vector<std::string> parts;
        std::stringstream list(value);
        for (std::string part; std::getline(list, part, ',');)
            parts.push_back(part);
        const auto one = [&]() {
            if (parts.size() != 1)
                fail("'" + key + "' takes one value");
            return number(parts[0]);
        };
        if (key == "vol")
            voice.volume = one() / 100.0;
        else if (key == "duty")
            voice.duty = one() / 100.0;
        else if (key == "attack")
            voice.attackMs = one();
        else if (key == "decay")
            voice.decayMs = one();
        else if (key == "sustain")
            voice.sustain = one() / 100.0;
        else if (key == "release")
            voice.releaseMs = one();
        else if (key == "gate")
            voice.gate = one() / 100.0;
        else if (key == "vibrato") {
            if (parts.size() != 3)
                fail("vibrato=CENTS,HZ,DELAY_MS");
            voice.vibratoCents = number(parts[0]);
            voice.vibratoHz = number(parts[1]);
            voice.vibratoDelayMs = number(parts[2]);
        } else if (key == "echo") {
            if (parts.size() != 2)
                fail("echo=STEPS,PERCENT");
            voice.echoSteps = static_cast<int>(integer(parts[0]));
            voice.echoLevel = number(parts[1]) / 100.0;
        } else {
            fail("unknown voice setting '" + key + "'");
        }
    }
    if (voice.duty <= 0.0 || voice.duty >= 1.0 || voice.gate <= 0.0 || voice.gate > 1.0
        || voice.attackMs < 0.0 || voice.decayMs <= 0.0 || voice.releaseMs <= 0.0 || voice.echoSteps < 0)
        fail("voice setting out of range");
    m_score.voices.push_back(voice);
}

int Parser::parsePitch(const std::string& text) const
{
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        fail("not a note: '" + text + "'");
    int pitch = semitones[text[0] - 'A'];
    std::size_t at = 1;
    if (text[at] == '#') {
        ++pitch;
        ++at;
    } else if (text[at] == 'b') {
        --pitch;
        ++at;
    }
    const long octave = integer(text.substr(at));
    const long midi = 12 * (octave + 1) + pitch;
    if (midi < 12 || midi > 120)
        fail("note out of range: '" + text + "'");
    return static_cast<int>(midi);
}

void Parser::parsePatternLine(PatternDef& pattern, const std::vector<std::string>& words)
{
    const VoiceSpec& voice = m_score.voices[static_cast<std::size_t>(pattern.voice)];
    for (const std::string& word : words) {
        if (word == "|") {
            if (pattern.lengthSteps % m_score.stepsPerBar != 0)
                fail("bar line at step " + std::to_string(pattern.lengthSteps) + ", not on a bar");
            continue;
        }
        const auto eq = word.find('=');
        if (eq != std::string::npos) {
            const std::string key = word.substr(0, eq);
            const double value = number(word.substr(eq + 1));
            if (key == "len") {
                if (value < 1)
                    fail("len must be at least 1");
                m_defaultLength = static_cast<long>(value);
            } else if (key == "vel") {
                m_velocity = value / 100.0;
            } else if (key == "duty") {
                if (voice.kind != VoiceKind::Pulse || value <= 0.0 || value >= 100.0)
                    fail("duty applies to pulse voices, between 0 and 100");
                m_duty = value / 100.0;
            } else {
                fail("unknown setting '" + key + "'");
            }
            continue;
        }

        if (word[0] == '@') {
            // Another pattern of the same voice, written out here (optionally transposed).
            const RowRef ref = parseRef(word.substr(1));
            const auto found = m_patterns.find(ref.name);
            if (found == m_patterns.end() || found->second.voice != pattern.voice)
                fail("no earlier pattern '" + ref.name + "' for this voice");
            for (Note note : found->second.notes) {
                note.startStep += pattern.lengthSteps;
                for (int& pitch : note.pitches)
                    pitch = transposed(pitch, ref.transpose);
                pattern.notes.push_back(std::move(note));
            }
            pattern.lengthSteps += found->second.lengthSteps;
            continue;
        }

        std::string body = word;
        long length = m_defaultLength;
        const auto colon = word.find(':');
        if (colon != std::string::npos) {
            body = word.substr(0, colon);
            length = integer(word.substr(colon + 1));
            if (length < 1)
                fail("length must be at least 1: '" + word + "'");
        }

        if (body == "r" || body == ".") {
            pattern.lengthSteps += length;
            continue;
        }
        if (body == "~") {
            if (pattern.notes.empty() || pattern.notes.back().drum != 0
                || pattern.notes.back().startStep + pattern.notes.back().lengthSteps != pattern.lengthSteps)
                fail("'~' must follow a note");
            pattern.notes.back().lengthSteps += length;
            pattern.lengthSteps += length;
            continue;
        }

        Note note;
        note.startStep = pattern.lengthSteps;
        note.lengthSteps = length;
        note.velocity = m_velocity;
        note.duty = m_duty;
        if (voice.kind == VoiceKind::Noise) {
            static const std::string drums = "kshoctm";
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(body[0])));
            if (body.size() != 1 || drums.find(lower) == std::string::npos)
                fail("not a drum (k s h o c t m, capital for an accent): '" + word + "'");
            note.drum = lower;
            // Capitals are accents; the plain hits sit a little back.
            note.velocity *= std::isupper(static_cast<unsigned char>(body[0])) ? 1.0 : 0.7;
        } else {
            std::stringstream chord(body);
            for (std::string one; std::getline(chord, one, ',');)
                note.pitches.push_back(parsePitch(one));
        }
        pattern.notes.push_back(note);
        pattern.lengthSteps += length;
    }
}

RowRef Parser::parseRef(const std::string& word) const
{
    RowRef ref;
    const auto sign = word.find_first_of("+-");
    ref.name = word.substr(0, sign);
    if (sign != std::string::npos)
        ref.transpose = static_cast<int>(integer(word.substr(sign + (word[sign] == '+' ? 1 : 0))));
    if (!isName(ref.name))
        fail("not a pattern name: '" + word + "'");
    return ref;
}

int Parser::transposed(int pitch, int semitones) const
{
    pitch += semitones;
    if (pitch < 12 || pitch > 120)
        fail("transposed note out of range");
    return pitch;
}

Row Parser::parseRow(const std::vector<std::string>& words) const
{
    Row row;
    row.line = m_line;
    for (const std::string& word : words) {
        if (word.size() > 1 && word[0] == 'x' && std::isdigit(static_cast<unsigned char>(word[1]))) {
            row.repeat = static_cast<int>(integer(word.substr(1)));
            if (row.repeat < 1)
                fail("repeat count must be at least 1");
            continue;
        }
        row.refs.push_back(parseRef(word));
    }
    if (row.refs.empty())
        fail("a row names no pattern");
    return row;
}

void Parser::layRows(const std::vector<Row>& rows, int depth)
{
    if (depth > 8)
        fail("sections nest too deeply");
    for (const Row& row : rows) {
        m_line = row.line;
        if (row.refs.size() == 1 && m_sections.count(row.refs[0].name) != 0) {
            if (row.refs[0].transpose != 0)
                fail("a section cannot be transposed");
            for (int i = 0; i < row.repeat; ++i)
                layRows(m_sections.at(row.refs[0].name), depth + 1);
            m_line = row.line;
            continue;
        }
        long rowLength = 0;
        std::vector<bool> voiceUsed(m_score.voices.size(), false);
        for (const RowRef& ref : row.refs) {
            const auto found = m_patterns.find(ref.name);
            if (found == m_patterns.end())
                fail("no pattern or section named '" + ref.name + "'");
            const PatternDef& pattern = found->second;
            if (voiceUsed[static_cast<std::size_t>(pattern.voice)])
                fail("two patterns for voice '" + m_score.voices[static_cast<std::size_t>(pattern.voice)].name
                     + "' in one row");
            voiceUsed[static_cast<std::size_t>(pattern.voice)] = true;
            rowLength = std::max(rowLength, pattern.lengthSteps);
        }
        for (const RowRef& ref : row.refs) {
            const PatternDef& pattern = m_patterns.at(ref.name);
            if (rowLength % pattern.lengthSteps != 0)
                fail("pattern '" + ref.name + "' (" + std::to_string(pattern.lengthSteps)
                     + " steps) does not fill the row of " + std::to_string(rowLength) + " steps evenly");
        }
        for (int repeat = 0; repeat < row.repeat; ++repeat) {
            for (const RowRef& ref : row.refs) {
                const PatternDef& pattern = m_patterns.at(ref.name);
                auto& out = m_score.notes[static_cast<std::size_t>(pattern.voice)];
                for (long offset = 0; offset < rowLength; offset += pattern.lengthSteps) {
                    for (Note note : pattern.notes) {
                        note.startStep += m_score.totalSteps + offset;
                        for (int& pitch : note.pitches)
                            pitch = transposed(pitch, ref.transpose);
                        out.push_back(std::move(note));
                    }
                }
            }
            m_score.totalSteps += rowLength;
        }
    }
}

Score Parser::run()
{
    std::ifstream in(m_path);
    if (!in)
        throw std::runtime_error(m_path + ": cannot open");

    enum class Block { None, Pattern, Section, Song } block = Block::None;
    std::string blockName;
    PatternDef pattern;

    for (std::string line; std::getline(in, line);) {
        ++m_line;
        line = withoutComment(line);
        const auto words = splitWords(line);
        if (words.empty())
            continue;

        if (block != Block::None) {
            if (words.size() == 1 && words[0] == "end") {
                if (block == Block::Pattern) {
                    if (pattern.lengthSteps == 0)
                        fail("pattern '" + blockName + "' is empty");
                    m_patterns[blockName] = pattern;
                }
                block = Block::None;
            } else if (block == Block::Pattern) {
                parsePatternLine(pattern, words);
            } else {
                Row row = parseRow(words);
                (block == Block::Song ? m_song : m_sections[blockName]).push_back(row);
            }
            continue;
        }

        const std::string& key = words[0];
        if (key == "tempo" && words.size() == 2) {
            m_score.tempo = number(words[1]);
            if (m_score.tempo <= 0.0)
                fail("tempo must be positive");
        } else if (key == "steps" && words.size() == 2) {
            m_score.stepsPerBeat = static_cast<int>(integer(words[1]));
            if (m_score.stepsPerBeat < 1)
                fail("steps must be at least 1");
        } else if (key == "bar" && words.size() == 2) {
            m_score.stepsPerBar = static_cast<int>(integer(words[1]));
            if (m_score.stepsPerBar < 1)
                fail("bar must be at least 1");
        } else if (key == "tail" && words.size() == 2) {
            m_score.tailMs = number(words[1]);
            if (m_score.tailMs < 0.0)
                fail("tail cannot be negative");
        } else if (key == "voice") {
            parseVoice(words);
        } else if (key == "pattern" && words.size() == 3) {
            if (!isName(words[1]) || m_patterns.count(words[1]) != 0 || m_sections.count(words[1]) != 0)
                fail("bad or repeated pattern name '" + words[1] + "'");
            blockName = words[1];
            pattern = PatternDef();
            pattern.voice = voiceIndex(words[2]);
            const VoiceSpec& voice = m_score.voices[static_cast<std::size_t>(pattern.voice)];
            // Each pattern starts from its voice's own settings, so patterns can be reused freely.
            m_defaultLength = 1;
            m_velocity = 1.0;
            m_duty = voice.duty;
            block = Block::Pattern;
        } else if (key == "section" && words.size() == 2) {
            if (!isName(words[1]) || m_patterns.count(words[1]) != 0 || m_sections.count(words[1]) != 0)
                fail("bad or repeated section name '" + words[1] + "'");
            blockName = words[1];
            m_sections[blockName];
            block = Block::Section;
        } else if (key == "song" && words.size() == 1) {
            if (m_haveSong)
                fail("a second song block");
            m_haveSong = true;
            block = Block::Song;
        } else {
            fail("cannot read '" + line + "'");
        }
    }
    if (block != Block::None)
        fail("missing 'end'");
    if (!m_haveSong || m_song.empty())
        fail("no song block");

    m_score.notes.assign(m_score.voices.size(), {});
    layRows(m_song, 0);
    for (auto& voiceNotes : m_score.notes) {
        std::stable_sort(voiceNotes.begin(), voiceNotes.end(),
                         [](const Note& a, const Note& b) { return a.startStep < b.startStep; });
    }
    return m_score;
}

} // namespace

Score readScore(const std::string& path)
{
    return Parser(path).run();
}

} // namespace soundgen
