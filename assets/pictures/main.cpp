// tallyvault_artgen: draws every picture the program shows into the folder beside the
// executable. Usage: tallyvault_artgen <output folder> <catalogue folder>
//
// Images/      splash, banners, legends, console drawings, backgrounds, donate, previews
// icons/       the program's icon, hicolor/<size>/apps/ and hicolor/scalable/apps/
// Box-Art/generated/
//              the seven "no art" placeholders and a title card for every art file that
//              the catalogue tables name, under the same relative names as the user's
//              Box-Art/<console>/ folders, which are made empty and never written: a
//              picture the user drops there is always found before anything drawn here.

#include "AppIcon.h"
#include "Backgrounds.h"
#include "ConsoleDrawings.h"
#include "ConsoleStyles.h"
#include "FixedPictures.h"
#include "GeneratedFiles.h"
#include "Painting.h"
#include "TitleCards.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace tallyvault::art;

namespace {

void fail(const QString& text) { std::fprintf(stderr, "tallyvault_artgen: error: %s\n", qPrintable(text)); }

QByteArray encode(const QString& path, const QImage& image)
{
    return path.endsWith(QLatin1String(".jpg")) ? encodeJpeg(image, 90) : encodePng(image);
}

// Title cards are independent, so they are drawn and encoded on every core; the files
// are then written in catalogue order on this thread.
std::vector<QByteArray> renderCards(const QList<TitleCard>& cards)
{
    std::vector<QByteArray> encoded(size_t(cards.size()));
    std::atomic<qsizetype> nextCard { 0 };
    auto work = [&] {
        for (qsizetype i = nextCard++; i < cards.size(); i = nextCard++)
            encoded[size_t(i)] = encodePng(drawTitleCard(cards[i]), true);
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers && qsizetype(i + 1) * 64 < cards.size(); ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return encoded;
}

QtMessageHandler qtHandler = nullptr;

// Builds running as root or in containers have no XDG_RUNTIME_DIR; Qt says so on every run,
// which is noise in a build log. Everything else Qt reports is passed on.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed or wanted: builds run on servers and in CI.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tallyvault_artgen <output folder> <catalogue folder>\n");
        return 2;
    }
    const QString outputDir = QDir::cleanPath(QDir::fromNativeSeparators(args[1]));
    const QString catalogueDir = QDir::fromNativeSeparators(args[2]);

    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    if (!formats.contains("jpeg") || !formats.contains("png")) {
        fail(QStringLiteral("Qt cannot write %1 here; the backgrounds need Qt's jpeg image plugin")
                 .arg(formats.contains("png") ? QStringLiteral("JPEG") : QStringLiteral("PNG")));
        return 1;
    }
    if (!QDir().mkpath(outputDir)) {
        fail(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(outputDir)));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();

    // ---- Images ----
    GeneratedFiles images(outputDir, QStringLiteral("Images"));
    auto putImage = [&](const QString& name, const QImage& image) {
        const QString path = QStringLiteral("Images/") + name;
        images.write(path, encode(path, image));
    };
    putImage(QStringLiteral("splash.png"), drawSplash());
    for (const ConsoleStyle& s : consoleStyles()) {
        putImage(QStringLiteral("header-%1.png").arg(s.code), drawHeader(s));
        putImage(QStringLiteral("legend-%1.png").arg(s.code), drawLegend(s));
        putImage(QStringLiteral("console-%1.png").arg(s.code), drawConsole(s.code, QSize(300, 150), true));
    }
    for (const QString& name : backgroundNames())
        putImage(name + QStringLiteral(".jpg"), drawBackground(name));
    putImage(QStringLiteral("donate.png"), drawDonate());
    putImage(QStringLiteral("preview.png"), drawPreview(QSize(67, 97)));
    putImage(QStringLiteral("preview-dc.png"), drawPreview(QSize(68, 68)));
    images.settleUnoffered(true);
    const bool imagesSaved = images.saveManifest();

    // ---- icons, laid out as the hicolor theme wants them so install copies the folder ----
    GeneratedFiles icons(outputDir, QStringLiteral("icons"));
    const QString iconName = QStringLiteral(TALLYVAULT_APP_ID);
    for (const int size : appIconSizes)
        icons.write(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName),
            encodePng(drawAppIcon(size)));
    icons.write(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(iconName), appIconSvg());
    icons.settleUnoffered(true);
    const bool iconsSaved = icons.saveManifest();
    const qint64 imagesMs = clock.elapsed();

    // ---- Box-Art ----
    // The manifest stays at Box-Art/.generated: cards that earlier builds drew straight into
    // the user's folders are listed there, and settling removes those nobody has touched.
    GeneratedFiles boxArt(outputDir, QStringLiteral("Box-Art"));
    const auto generated = [](const QString& path) {
        return QStringLiteral("Box-Art/generated/") + path.mid(QStringLiteral("Box-Art/").size());
    };
    for (const CardStyle& s : cardStyles()) {
        // The user's own folders, empty, so there is a place to drop pictures into.
        QDir().mkpath(outputDir + QStringLiteral("/Box-Art/") + s.folder);
        if (s.folder == QLatin1String("gen/32x"))
            continue; // every 32X row has art, so that folder has no placeholder
        const QString path = QStringLiteral("Box-Art/generated/%1/no.png").arg(s.folder);
        boxArt.write(path, encodePng(drawPlaceholder(s)));
    }
    QList<TitleCard> cards;
    QSet<QString> seen;
    bool allCatalogues = true;
    int skippedRows = 0;
    for (const ConsoleStyle& s : consoleStyles()) {
        const CatalogueRead read
            = readCatalogue(catalogueDir + QLatin1Char('/') + s.code + QStringLiteral(".tsv"), s.code);
        allCatalogues = allCatalogues && read.found;
        skippedRows += read.skipped;
        for (const TitleCard& card : read.cards) {
            // Two rows naming one file (should not happen) get one card, the first.
            if (seen.contains(card.path))
                continue;
            seen.insert(card.path);
            cards.append(card);
        }
    }
    const std::vector<QByteArray> encoded = renderCards(cards);
    for (qsizetype i = 0; i < cards.size(); ++i)
        boxArt.write(generated(cards[i].path), encoded[size_t(i)]);
    // With a table missing, its cards were not offered; keep them rather than delete them.
    const int removed = boxArt.settleUnoffered(allCatalogues);
    const bool boxArtSaved = boxArt.saveManifest();

    std::printf("tallyvault_artgen: %lld title cards; written %d, unchanged %d, kept (not ours) %d, "
                "stale removed %d, failed %d; %lld ms (images %lld ms, box art %lld ms)\n",
        static_cast<long long>(cards.size()), images.written() + boxArt.written(),
        images.unchanged() + boxArt.unchanged(), images.kept() + boxArt.kept(), removed,
        images.failed() + boxArt.failed(), static_cast<long long>(clock.elapsed()),
        static_cast<long long>(imagesMs), static_cast<long long>(clock.elapsed() - imagesMs));
    if (skippedRows > 0)
        std::fprintf(stderr, "tallyvault_artgen: %d catalogue rows had no usable art path\n", skippedRows);
    const bool ok = imagesSaved && iconsSaved && boxArtSaved && images.failed() == 0 && icons.failed() == 0
        && boxArt.failed() == 0;
    return ok ? 0 : 1;
}
