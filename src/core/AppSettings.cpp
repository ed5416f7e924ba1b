// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <memory>

namespace tallyvault::AppSettings {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AppSettings)
};

// Where QSettings keeps the file, found without opening it (opening reads it whole).
QString settingsFilePath()
{
#ifdef Q_OS_WIN
    return {}; // the registry
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tallyvault/Tallyvault.conf");
#endif
}

// The settings of this run: one QSettings kept open, so that the file is parsed once and again
// only when it changed; or, when the file is refused, the values changed in this run.
struct Store {
    QString path;
    std::unique_ptr<QSettings> file;
    QVariantMap session;
    QString problem;
};

// Box art is looked up on pool threads too.
QRecursiveMutex& storeMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

Store& store()
{
    static Store s;
    const QString path = settingsFilePath();
    if (s.path != path) {
        // A new settings folder (the tests each have their own) starts afresh.
        s.path = path;
        s.file.reset();
        s.session.clear();
        s.problem.clear();
    }
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists() && info.size() > maxFileSize) {
        if (s.problem.isEmpty())
            s.problem = Texts::tr("The settings file \"%1\" is larger than %2 MB, more than Tallyvault's settings "
                                  "ever take, so it was not read. Tallyvault starts with its default settings "
                                  "and leaves the file as it is; what you change lasts until you close it.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(maxFileSize / (1024 * 1024));
        s.file.reset();
        return s;
    }
    if (!s.problem.isEmpty()) {
        // The file was put right (or removed) meanwhile: it is the settings again.
        s.problem.clear();
        s.session.clear();
    }
    if (!s.file)
        // Organisation and application alike: Tallyvault/Tallyvault.conf in the settings folder.
        s.file = std::make_unique<QSettings>(QStringLiteral("Tallyvault"), QStringLiteral("Tallyvault"));
    else
        s.file->sync(); // a look at the file's size and time; read again only when it changed
    return s;
}

bool readBool(const QString& key, bool fallback)
{
    return readSwitch(value(key), fallback);
}

void write(const QString& key, const QVariant& value)
{
    setValue(key, value);
}

const QString volumeKey = QStringLiteral("jukebox/volume");
const QString mutedKey = QStringLiteral("jukebox/muted");
const QString loopKey = QStringLiteral("jukebox/loop");
const QString geometryKey = QStringLiteral("window/geometry");
const QString soundsKey = QStringLiteral("sounds/enabled");
const QString splashKey = QStringLiteral("splash/enabled");
const QString regionsKey = QStringLiteral("catalogue/regions");
} // namespace

QVariant value(const QString& key)
{
    const QMutexLocker lock(&storeMutex());
    Store& s = store();
    return s.file ? s.file->value(key) : s.session.value(key);
}

void setValue(const QString& key, const QVariant& value)
{
    const QMutexLocker lock(&storeMutex());
    const QVariant old = AppSettings::value(key);
    // A number read back from the file is text: "30" is 30. Bytes and lists compare as they are
    // (two lists both read as an empty text).
    const auto plain = [](const QVariant& v) {
        return v.typeId() != QMetaType::QByteArray && v.typeId() != QMetaType::QStringList;
    };
    if (old.isValid() && (old == value || (plain(old) && plain(value) && old.toString() == value.toString())))
        return; // written only when it changes: the file may be large, and the buttons many
    Store& s = store();
    if (!s.file) {
        s.session.insert(key, value);
        return;
    }
    s.file->setValue(key, value);
    s.file->sync();
}

void remove(const QString& key)
{
    const QMutexLocker lock(&storeMutex());
    Store& s = store();
    if (!s.file) {
        s.session.remove(key);
        return;
    }
    if (!s.file->contains(key))
        return;
    s.file->remove(key);
    s.file->sync();
}

QString problem()
{
    const QMutexLocker lock(&storeMutex());
    return store().problem;
}

bool readSwitch(const QVariant& value, bool fallback)
{
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"yes" || text == u"on" || text == u"1")
        return true;
    if (text == u"false" || text == u"no" || text == u"off" || text == u"0")
        return false;
    return fallback;
}

int volume(int fallback)
{
    bool ok = false;
    const int v = value(volumeKey).toString().trimmed().toInt(&ok);
    return ok ? qBound(0, v, 100) : fallback;
}

void setVolume(int volume)
{
    write(volumeKey, qBound(0, volume, 100));
}

bool muted()
{
    return readBool(mutedKey, false);
}

void setMuted(bool muted)
{
    write(mutedKey, muted);
}

bool loop()
{
    return readBool(loopKey, false);
}

void setLoop(bool loop)
{
    write(loopKey, loop);
}

QByteArray windowGeometry()
{
    return value(geometryKey).toByteArray();
}

void setWindowGeometry(const QByteArray& geometry)
{
    write(geometryKey, geometry);
}

bool soundsEnabled()
{
    return readBool(soundsKey, true);
}

void setSoundsEnabled(bool enabled)
{
    write(soundsKey, enabled);
}

bool splashEnabled()
{
    return readBool(splashKey, true);
}

void setSplashEnabled(bool enabled)
{
    write(splashKey, enabled);
}

bool soundsAudible()
{
    return soundsEnabled() && !muted();
}

QStringList catalogueRegions()
{
    // Typed by hand it is one text ("USA,Europe"); written by the program, a list.
    const QVariant value = AppSettings::value(regionsKey);
    QStringList words = value.typeId() == QMetaType::QStringList
        ? value.toStringList()
        : value.toString().split(QLatin1Char(','));
    for (QString& w : words)
        w = w.trimmed();
    words.removeAll(QString());
    return words;
}

void setCatalogueRegions(const QStringList& regions)
{
    write(regionsKey, regions);
}

} // namespace tallyvault::AppSettings
