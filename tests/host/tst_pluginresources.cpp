// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kpluginresources.h>
#include <kresourcepaths.h>

#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QResource>
#include <QtTest>

// Checks the pictures and style sheet that the plug-in carries as Qt resources: that paths are
// built correctly, that the files exist and decode, and that pixmaps come out at the requested
// size. initTestCase registers the resources once, and the tests after it share that process-wide
// registration. The last test takes it away and puts it back before checking anything.
class TestPluginResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconPath_data();
    void iconPath();
    void listedResource_data();
    void listedResource();
    void cloudOnClickKeepsItsHyphen();
    void svgPixmap_data();
    void svgPixmap();
    void loadingAnimationHasFrames();
    void closeBadgeHasDoubleResolution_data();
    void closeBadgeHasDoubleResolution();
    void styleSheetPicturesExist();
    void unregisteringRemovesBothTrees();
};

void TestPluginResources::initTestCase()
{
    registerPluginResources();
}

void TestPluginResources::iconPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("path");

    QTest::newRow("result page") << "vantile_success" << ".svg" << ":/vantile/icons/vantile_success.svg";
    QTest::newRow("directory picker") << "select" << ".svg" << ":/vantile/icons/select.svg";
    QTest::newRow("animation") << "loading" << ".gif" << ":/vantile/icons/loading.gif";
}

void TestPluginResources::iconPath()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(QString, path);

    QCOMPARE(getIconPath(name, suffix), path);
    // The path is compared as text first and then looked up, so a well-formed path to a missing
    // file still fails.
    QVERIFY(QFile::exists(path));
}

void TestPluginResources::listedResource_data()
{
    QTest::addColumn<QString>("path");
    // The image format the file must decode as; empty for the style sheet.
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("style.qss") << ":/vantile/style.qss" << QByteArray();
    const QStringList states{"deleteItem", "deleteItem-hover", "deleteItem-down"};
    for (const QString &state : states) {
        const QString file = state + QStringLiteral(".png");
        // The folder is part of the row name because the same three file names occur in both
        // folders.
        QTest::newRow(qPrintable("2x/" + file)) << ":/vantile/2x/" + file << QByteArray("png");
        QTest::newRow(qPrintable("customerserIcons/" + file)) << ":/vantile/customerserIcons/" + file << QByteArray("png");
    }
    QTest::newRow("qrcode_customer_service.png") << ":/vantile/customerserIcons/qrcode_customer_service.png"
                                                 << QByteArray("png");
    // The last state is called click for graphppt_desc but pressed for the others, so the names
    // are written out instead of being joined from a base and a state.
    const QStringList panelPictures{
        "customerservice.svg",
        "close-normal.svg", "close-hover.svg", "close-pressed.svg",
        "graphppt_desc-normal.svg", "graphppt_desc-hover.svg", "graphppt_desc-click.svg",
        "get_invoice-normal.svg", "get_invoice-hover.svg", "get_invoice-pressed.svg",
    };
    for (const QString &file : panelPictures)
        QTest::newRow(qPrintable(file)) << ":/vantile/customerserIcons/" + file << QByteArray("svg");

    QTest::newRow("loading.gif") << ":/vantile/icons/loading.gif" << QByteArray("gif");
    const QStringList icons{
        "vantile_icon", "CloseButton", "feedback", "select",
        "cloudon_normal", "cloudon_hover", "cloudon-click",
        "cloudoff_normal", "cloudoff_hover", "cloudoff_click",
        "number1", "number2", "number3", "number4",
        "vantile_success", "vantile_fail",
        "vantile_filemenu", "vantile_toolbar", "illustration", "activity",
    };
    for (const QString &icon : icons)
        QTest::newRow(qPrintable(icon + ".svg")) << ":/vantile/icons/" + icon + ".svg" << QByteArray("svg");
}

void TestPluginResources::listedResource()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);

    const QResource resource(path);
    QVERIFY(resource.isValid());
    QVERIFY(resource.size() > 0);
    // Stored uncompressed, the bytes that QResource::data() returns are the file's own and need no
    // unpacking.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    // The style sheet is no image, so its row ends after the checks on presence, size and storage.
    if (format.isEmpty())
        return;
    QImageReader reader(path);
    // The format is asked for before read(), because afterwards the reader answers for whatever
    // image could come next.
    QCOMPARE(reader.format(), format);
    QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
}

// The two click icons are spelled differently: cloudon takes a hyphen, cloudoff an underscore.
// Code that builds these names from a state has to allow for that, and renaming the file breaks
// this test.
void TestPluginResources::cloudOnClickKeepsItsHyphen()
{
    QVERIFY(QFile::exists(getIconPath("cloudon-click", ".svg")));
    QVERIFY(!QFile::exists(getIconPath("cloudon_click", ".svg")));
    QVERIFY(QFile::exists(getIconPath("cloudoff_click", ".svg")));
}

void TestPluginResources::svgPixmap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("found");

    // Width and height differ here, so swapped sides or a forced square would show.
    QTest::newRow("result page") << "vantile_success" << QSize(167, 169) << true;
    // 27 is 18 * 1.5.
    QTest::newRow("number at 150 %") << "number1" << QSize(27, 27) << true;
    QTest::newRow("title bar icon") << "vantile_icon" << QSize(32, 32) << true;
    QTest::newRow("cloud icon with underscore") << "cloudon_click" << QSize(12, 12) << false;
    QTest::newRow("unknown name") << "no_such_icon" << QSize(16, 16) << false;
}

void TestPluginResources::svgPixmap()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, found);

    const QPixmap pixmap = getSvgPixmap(name, size);
    // A name without a file must give a null pixmap, not an empty one of the requested size.
    QCOMPARE(!pixmap.isNull(), found);
    if (found)
        QCOMPARE(pixmap.size(), size);
}

void TestPluginResources::loadingAnimationHasFrames()
{
    QMovie movie(getIconPath("loading", ".gif"));
    QVERIFY(movie.isValid());
    // A still GIF passes isValid, so the animation is proved by the frame count. QMovie reports 0
    // when it cannot tell the count, which fails here as well.
    QVERIFY(movie.frameCount() > 1);
}

void TestPluginResources::closeBadgeHasDoubleResolution_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("normal") << "deleteItem.png";
    QTest::newRow("hover") << "deleteItem-hover.png";
    QTest::newRow("down") << "deleteItem-down.png";
}

void TestPluginResources::closeBadgeHasDoubleResolution()
{
    QFETCH(QString, file);
    const QImage normal(":/vantile/customerserIcons/" + file);
    const QImage doubled(":/vantile/2x/" + file);
    // The fixed size also catches a picture that failed to load: two null images are both 0 by 0
    // and would pass the doubling check below. The doubled picture must be 40 by 40.
    QCOMPARE(normal.size(), QSize(20, 20));
    QCOMPARE(doubled.size(), normal.size() * 2);
}

void TestPluginResources::styleSheetPicturesExist()
{
    QFile file(":/vantile/style.qss");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString styleSheet = QString::fromUtf8(file.readAll());

    // Captures what stands between the parentheses when it begins with a colon:
    // url(:/vantile/a.png) yields :/vantile/a.png. Quoted paths and paths outside the resources do
    // not match.
    const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
    // Counts references, not distinct files. Without the count, a style sheet in which nothing
    // matched would pass with the loop never entered.
    int pictures = 0;
    // The loop header only counts; the match.next() in the body moves the iterator on, so it must
    // be called exactly once per round.
    for (auto match = url.globalMatch(styleSheet); match.hasNext(); ++pictures) {
        const QString path = match.next().captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    // The contact card's QR code is its label's own picture, not the style sheet's.
    QCOMPARE(pictures, 10);
}

void TestPluginResources::unregisteringRemovesBothTrees()
{
    unregisterPluginResources();
    // The findings are kept and the resources registered again before the first QVERIFY, because a
    // failing QVERIFY returns at once and would leave them unregistered.
    const bool styleAfterUnregister = QFile::exists(":/vantile/style.qss");
    const bool iconAfterUnregister = QFile::exists(getIconPath("select", ".svg"));
    registerPluginResources();

    QVERIFY(!styleAfterUnregister);
    QVERIFY(!iconAfterUnregister);
    // Registering must also work a second time, after an unregister.
    QVERIFY(QFile::exists(":/vantile/style.qss"));
    QVERIFY(QFile::exists(getIconPath("select", ".svg")));
}

// QPixmap needs a GUI application object, which this main creates.
QTEST_MAIN(TestPluginResources)
#include "tst_pluginresources.moc"
