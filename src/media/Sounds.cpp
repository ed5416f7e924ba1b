#include "Sounds.h"

#include "Folders.h"

#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace tallyvault {

namespace {
bool& mutedFlag()
{
    static bool muted = false;
    return muted;
}

bool& enabledFlag()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

QStringList& Sounds::played()
{
    static QStringList list;
    return list;
}

void Sounds::setMuted(bool muted)
{
    mutedFlag() = muted;
}

void Sounds::setEnabled(bool enabled)
{
    enabledFlag() = enabled;
}

bool Sounds::isEnabled()
{
    return enabledFlag();
}

void Sounds::play(const QString& fileName)
{
    if (!enabledFlag())
        return;
    played().append(fileName);
    if (mutedFlag())
        return;
    // One effect per file, kept for the program's life, so a sound is decoded once.
    static QHash<QString, QSoundEffect*> effects;
    const QString path = installPath(fileName);
    QSoundEffect*& effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

} // namespace tallyvault
