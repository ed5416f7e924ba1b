// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tallyvault_artgen: draws the fixed pictures the program shows into the folder beside the
// executable. Usage: tallyvault_artgen <output folder>
//
// Images/      splash, banners, legends, console drawings, backgrounds, donate, previews
// icons/       the program's icon, hicolor/<size>/apps/ and hicolor/scalable/apps/
// Box-Art/     the user's empty per-console folders, to drop pictures into. The title cards
//              are no longer drawn here: the program draws each when first shown and keeps
//              it in the user's cache folder; cards earlier builds drew are removed.

#include "AppIcon.h"
#include "Backgrounds.h"
#include "ConsoleDrawings.h"
#include "ConsoleStyles.h"
#include "FixedPictures.h"
#include "GeneratedFiles.h"
#include "Painting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include <cstdio>

using namespace tallyvault::art;

namespace {

void fail(const QString& text) { std::fprintf(stderr, "tallyvault_artgen: error: %s\n", qPrintable(text)); }

QByteArray encode(const QString& path, const QImage& image)
{
    return path.endsWith(QLatin1String(".jpg")) ? encodeJpeg(image, 90) : encodePng(image);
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
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tallyvault_artgen <output folder>\n");
        return 2;
    }
    const QString outputDir = QDir::cleanPath(QDir::fromNativeSeparators(args[1]));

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

    // ---- Box-Art ----
    // The manifest at Box-Art/.generated lists the cards earlier builds drew; none is offered
    // now, so settling removes those nobody has touched since.
    GeneratedFiles boxArt(outputDir, QStringLiteral("Box-Art"));
    for (const CardStyle& s : cardStyles())
        QDir().mkpath(outputDir + QStringLiteral("/Box-Art/") + s.folder);
    const int removed = boxArt.settleUnoffered(true);
    const bool boxArtSaved = boxArt.saveManifest();

    std::printf("tallyvault_artgen: written %d, unchanged %d, kept (not ours) %d, stale removed %d, failed %d; "
                "%lld ms\n",
        images.written() + icons.written(), images.unchanged() + icons.unchanged(),
        images.kept() + icons.kept() + boxArt.kept(), removed, images.failed() + icons.failed() + boxArt.failed(),
        static_cast<long long>(clock.elapsed()));
    const bool ok = imagesSaved && iconsSaved && boxArtSaved && images.failed() == 0 && icons.failed() == 0
        && boxArt.failed() == 0;
    return ok ? 0 : 1;
}
