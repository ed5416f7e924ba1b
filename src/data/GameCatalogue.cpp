#include "GameCatalogue.h"

#include <QFile>
#include <QHash>

static void initCatalogueResources()
{
    Q_INIT_RESOURCE(catalogue);
}

namespace tallyvault {

class CatalogueTables
{
public:
    struct Tables {
        GameCatalogue catalogue;
        BoxArtMap map;
    };

    static const Tables& get(const QString& code)
    {
        static QHash<QString, Tables> cache;
        auto it = cache.find(code);
        if (it == cache.end())
            it = cache.insert(code, load(code));
        return *it;
    }

private:
    static Tables load(const QString& code)
    {
        initCatalogueResources();
        Tables t;
        QFile file(QStringLiteral(":/catalogue/%1.tsv").arg(code));
        if (!file.open(QIODevice::ReadOnly))
            return t;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The first line names the columns.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            if (line.isEmpty())
                continue;
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            t.catalogue.m_texts.append(tab < 0 ? line : line.left(tab));
            t.map.m_paths.append(tab < 0 ? QString() : line.mid(tab + 1));
        }
        const qsizetype size = t.catalogue.m_texts.size();
        t.catalogue.m_builtIn = code == QLatin1String("GEN") ? std::min<qsizetype>(820, size) : size;
        return t;
    }
};

const GameCatalogue& GameCatalogue::forConsole(const QString& code)
{
    return CatalogueTables::get(code).catalogue;
}

const BoxArtMap& BoxArtMap::forConsole(const QString& code)
{
    return CatalogueTables::get(code).map;
}

} // namespace tallyvault
