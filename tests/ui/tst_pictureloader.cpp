// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureLoader.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;

class TestPictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void ownSizeWhenEitherIsMinusOne_data();
    void ownSizeWhenEitherIsMinusOne();
    void stretchedToTheRequestedSize_data();
    void stretchedToTheRequestedSize();
    void transparencyBecomesBackground_data();
    void transparencyBecomesBackground();
    void undecodableFileGivesError_data();
    void undecodableFileGivesError();
    void contentDecidesTheFormat_data();
    void contentDecidesTheFormat();

private:
    QString save(const QString& name, const QImage& image);

    QTemporaryDir m_dir;
};

namespace {
// Four quadrants of different colours: a picture drawn one to one shows each where it was.
QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    p.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::blue);
    p.fillRect(0, height / 2, width / 2, height - height / 2, Qt::yellow);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::magenta);
    return image;
}
} // namespace

QString TestPictureLoader::save(const QString& name, const QImage& image)
{
    const QString path = m_dir.filePath(name);
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestPictureLoader::ownSizeWhenEitherIsMinusOne_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("width -1, height 100") << -1 << 100;
    QTest::newRow("width 100, height -1") << 100 << -1;
    QTest::newRow("both -1") << -1 << -1;
}

void TestPictureLoader::ownSizeWhenEitherIsMinusOne()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage source = quadrants(30, 20);
    const QString path = save(QStringLiteral("own.png"), source);

    const LoadedPicture picture = loadPictureScaled(path, width, height, Qt::white);
    QVERIFY(picture.ok());
    QCOMPARE(width, 30);
    QCOMPARE(height, 20);
    QCOMPARE(picture.image, source.convertToFormat(QImage::Format_RGB32));
}

void TestPictureLoader::stretchedToTheRequestedSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::newRow("200x100 squeezed to 100x100") << QSize(100, 100);
    QTest::newRow("200x100 stretched to 400x50") << QSize(400, 50);
}

void TestPictureLoader::stretchedToTheRequestedSize()
{
    QFETCH(QSize, requested);
    QImage source(200, 100, QImage::Format_RGB32);
    source.fill(Qt::red);
    QPainter(&source).fillRect(100, 0, 100, 100, Qt::blue);
    const QString path = save(QStringLiteral("wide.png"), source);

    int width = requested.width();
    int height = requested.height();
    // A green background would show wherever the picture failed to cover the whole raster.
    const LoadedPicture picture = loadPictureScaled(path, width, height, Qt::green);
    QVERIFY(picture.ok());
    QCOMPARE(QSize(width, height), requested);
    QCOMPARE(picture.image.size(), requested);
    const int w = requested.width();
    const int h = requested.height();
    QCOMPARE(picture.image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(picture.image.pixelColor(w / 2 - 2, h - 1), QColor(Qt::red));
    QCOMPARE(picture.image.pixelColor(w / 2 + 1, 0), QColor(Qt::blue));
    QCOMPARE(picture.image.pixelColor(w - 1, h - 1), QColor(Qt::blue));
}

void TestPictureLoader::transparencyBecomesBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QSize>("requested");
    QTest::newRow("white, own size") << QColor(Qt::white) << QSize(-1, -1);
    QTest::newRow("dark cyan, scaled") << QColor(0x00, 0x80, 0x80) << QSize(60, 40);
}

void TestPictureLoader::transparencyBecomesBackground()
{
    QFETCH(QColor, background);
    QFETCH(QSize, requested);
    QImage source(30, 20, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    QPainter(&source).fillRect(15, 0, 15, 20, Qt::red);
    const QString path = save(QStringLiteral("clear.png"), source);

    int width = requested.width();
    int height = requested.height();
    const LoadedPicture picture = loadPictureScaled(path, width, height, background);
    QVERIFY(picture.ok());
    QVERIFY(!picture.image.hasAlphaChannel());
    QCOMPARE(picture.image.pixelColor(0, 0), background);
    QCOMPARE(picture.image.pixelColor(width / 4, height / 2), background);
    QCOMPARE(picture.image.pixelColor(width - 1, height - 1), QColor(Qt::red));
}

void TestPictureLoader::undecodableFileGivesError_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::newRow("missing") << QStringLiteral("missing.png") << QByteArray();
    QTest::newRow("missing, path kept as passed") << QStringLiteral("sub/../gone.png") << QByteArray();
    QTest::newRow("text stub") << QStringLiteral("stub.png") << QByteArray("../../art/Zoop (USA).png");
    QTest::newRow("empty file") << QStringLiteral("empty.png") << QByteArray("");
    QTest::newRow("PNG signature, no picture")
        << QStringLiteral("broken.png") << QByteArray("\x89PNG\r\n\x1a\nnothing more", 20);
}

void TestPictureLoader::undecodableFileGivesError()
{
    QFETCH(QString, relative);
    QFETCH(QByteArray, content);
    const QString path = m_dir.path() + QLatin1Char('/') + relative;
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    int width = -1;
    int height = -1;
    const LoadedPicture picture = loadPictureScaled(path, width, height, Qt::white);
    QVERIFY(!picture.ok());
    QVERIFY(picture.image.isNull());
    QCOMPARE(picture.error, QStringLiteral("Error loading picture ") + path);
    QCOMPARE(width, -1);
    QCOMPARE(height, -1);
}

// Pictures saved under the wrong name (JPEG box art called .png, say) are shown all the same.
void TestPictureLoader::contentDecidesTheFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG named .png") << "jpeg.png" << QByteArray("JPEG");
    QTest::newRow("PNG named .jpg") << "png.jpg" << QByteArray("PNG");
    QTest::newRow("BMP named .png") << "bmp.png" << QByteArray("BMP");
}

void TestPictureLoader::contentDecidesTheFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QImage source = quadrants(40, 20);
    const QString path = m_dir.filePath(name);
    QVERIFY(source.save(path, format.constData(), 100));
    int width = -1;
    int height = -1;
    const LoadedPicture picture = loadPictureScaled(path, width, height, Qt::white);
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(QSize(width, height), QSize(40, 20));
    // Same quadrants (JPEG is lossy: compare the colour in the middle of each).
    for (const QPoint at : {QPoint(10, 5), QPoint(30, 5), QPoint(10, 15), QPoint(30, 15)}) {
        const QColor got = picture.image.pixelColor(at);
        const QColor want = source.pixelColor(at);
        QVERIFY2(qAbs(got.red() - want.red()) < 24 && qAbs(got.green() - want.green()) < 24
                     && qAbs(got.blue() - want.blue()) < 24,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(got.name()).arg(at.x()).arg(at.y())));
    }
}

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
