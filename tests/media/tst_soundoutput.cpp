// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MusicPlayer.h"
#include "SoundOutput.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace tallyvault;
using namespace tallyvault::test;

// What the program sends to the sound device, read back: an ALSA configuration of the test's
// own (ALSA_CONFIG_PATH) makes the default device ALSA's file plugin, which writes every
// sample it is given to a file and passes them on to a device that discards them.
class TestSoundOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void soundPlaysEveryFrameOfItsFile();
    void unplayableSoundIsSilence_data();
    void unplayableSoundIsSilence();
    void musicFollowsMuteVolumeAndStop();
    void trackEndsOrLoops_data();
    void trackEndsOrLoops();

private:
    QByteArray output() const
    {
        QFile file(m_dir.filePath("out.raw"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The first bytes a track sends to the device, the track stopped then. (The device of
    // the test takes samples as fast as they come: a track plays in a moment.)
    QByteArray startOf(MusicPlayer& player, const QUrl& track, qsizetype bytes)
    {
        QFile::remove(m_dir.filePath("out.raw"));
        player.setSource(track);
        for (int i = 0; i < 500 && output().size() < bytes; ++i)
            QTest::qWait(10);
        player.setSource(QUrl());
        return output().left(bytes);
    }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        TestEnvironment::writeBytes(path, bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

namespace {
// A 16-bit PCM WAV file of the samples (mono).
QByteArray wav(const QList<qint16>& samples, quint16 bits = 16, quint16 format = 1)
{
    const auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    const auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    QByteArray data;
    for (qint16 s : samples)
        data += u16(quint16(s));
    QByteArray fmt = u16(format) + u16(1) + u32(8000) + u32(8000 * bits / 8) + u16(bits / 8) + u16(bits);
    return "RIFF" + u32(quint32(4 + 8 + fmt.size() + 8 + data.size())) + "WAVE" + "fmt " + u32(quint32(fmt.size())) + fmt
        + "data" + u32(quint32(data.size())) + data;
}

QList<qint16> ramp(int count)
{
    QList<qint16> samples;
    for (int i = 0; i < count; ++i)
        samples.append(qint16((i * 37) % 20000 - 10000));
    return samples;
}

bool allZero(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == 0; });
}
} // namespace

void TestSoundOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString conf = write(QStringLiteral("asound.conf"),
        QStringLiteral("pcm.!default { type file; slave.pcm \"discard\"; file \"%1\"; format \"raw\" }\n"
                       "pcm.discard { type null }\n")
            .arg(m_dir.filePath("out.raw"))
            .toUtf8());
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(conf));
}

void TestSoundOutput::init()
{
    QFile::remove(m_dir.filePath("out.raw"));
}

void TestSoundOutput::soundPlaysEveryFrameOfItsFile()
{
    const QList<qint16> samples = ramp(4000);
    playSoundFile(write(QStringLiteral("ramp.wav"), wav(samples)));
    QTRY_COMPARE(output().size(), 2 * samples.size());
    QCOMPARE(output(), wav(samples).right(2 * samples.size()));
}

void TestSoundOutput::unplayableSoundIsSilence_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = wav(ramp(100));
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("just some text, long enough to be a header");
    QTest::newRow("8-bit samples") << wav(ramp(100), 8);
    QTest::newRow("compressed") << wav(ramp(100), 16, 2);
    QTest::newRow("no data chunk") << good.left(36);
}

void TestSoundOutput::unplayableSoundIsSilence()
{
    QFETCH(QByteArray, bytes);
    const QString path = bytes.isEmpty() ? m_dir.filePath("none.wav") : write(QStringLiteral("bad.wav"), bytes);
    playSoundFile(path);
    QTest::qWait(300);
    QVERIFY(output().isEmpty());
    QFile::remove(path);
}

void TestSoundOutput::musicFollowsMuteVolumeAndStop()
{
    const QUrl track = QUrl::fromLocalFile(QStringLiteral(TALLYVAULT_ASSET_DIR "/8-Bit-Music/CV2.mp3"));
    const std::unique_ptr<MusicPlayer> player(makeSystemMusicPlayer());
    player->setVolume(100);
    const QByteArray full = startOf(*player, track, 200000);
    QCOMPARE(full.size(), 200000);
    QVERIFY(!allZero(full));
    QVERIFY(!player->isPlaying());

    player->setVolume(30);
    const QByteArray quieter = startOf(*player, track, 200000);
    QCOMPARE(quieter.size(), 200000);
    for (qsizetype i = 0; i < full.size(); i += 2) {
        const qint16 a = qFromLittleEndian<qint16>(full.constData() + i);
        const qint16 b = qFromLittleEndian<qint16>(quieter.constData() + i);
        if (b != qint16(a * 30 / 100))
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 at full volume, %3 at 30").arg(i / 2).arg(a).arg(b)));
    }

    player->setMuted(true);
    QVERIFY(allZero(startOf(*player, track, 200000)));

    // A stop is at once: nothing more reaches the device.
    player->setMuted(false);
    player->setSource(track);
    QVERIFY(player->isPlaying());
    player->setSource(QUrl());
    QVERIFY(!player->isPlaying());
    const qsizetype stopped = output().size();
    QTest::qWait(200);
    QCOMPARE(output().size(), stopped);
}

void TestSoundOutput::trackEndsOrLoops_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("once") << false;
    QTest::newRow("loop") << true;
}

void TestSoundOutput::trackEndsOrLoops()
{
    QFETCH(bool, loop);
    // A track of a tenth of a second, made by the encoder the build makes the music with.
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (lame.isEmpty())
        QSKIP("no lame to make a short MP3 with");
    const QString source = write(QStringLiteral("short.wav"), wav(ramp(800)));
    const QString mp3 = m_dir.filePath("short.mp3");
    QCOMPARE(QProcess::execute(lame, {QStringLiteral("--quiet"), source, mp3}), 0);

    const std::unique_ptr<MusicPlayer> player(makeSystemMusicPlayer());
    player->setLoop(loop);
    player->setSource(QUrl::fromLocalFile(mp3));
    QTest::qWait(1000);
    QCOMPARE(player->isPlaying(), loop);
    // Once: the track's samples and no more (the encoder pads a little); looped: several times as many.
    const qsizetype once = 2 * 800;
    if (loop)
        QVERIFY2(output().size() > 3 * once, QByteArray::number(output().size()));
    else
        QVERIFY2(output().size() >= once && output().size() < 3 * once, QByteArray::number(output().size()));
    player->setSource(QUrl());
    QVERIFY(!player->isPlaying());
}

QTEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
