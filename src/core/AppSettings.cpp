#include "AppSettings.h"

#include <QSettings>
#include <QVariant>

namespace tallyvault::AppSettings {

namespace {
QSettings store()
{
    // Organisation and application alike: Tallyvault/Tallyvault.conf in the settings folder.
    return QSettings(QStringLiteral("Tallyvault"), QStringLiteral("Tallyvault"));
}

bool readBool(const QString& key, bool fallback)
{
    return readSwitch(store().value(key), fallback);
}

void write(const QString& key, const QVariant& value)
{
    QSettings s = store();
    s.setValue(key, value);
    s.sync();
}

const QString volumeKey = QStringLiteral("jukebox/volume");
const QString mutedKey = QStringLiteral("jukebox/muted");
const QString loopKey = QStringLiteral("jukebox/loop");
const QString geometryKey = QStringLiteral("window/geometry");
const QString soundsKey = QStringLiteral("sounds/enabled");
const QString splashKey = QStringLiteral("splash/enabled");
const QString regionsKey = QStringLiteral("catalogue/regions");
} // namespace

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
    const int v = store().value(volumeKey).toString().trimmed().toInt(&ok);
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
    return store().value(geometryKey).toByteArray();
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
    const QVariant value = store().value(regionsKey);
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
