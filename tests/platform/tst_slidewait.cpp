// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <hostaccessors.h>

#include <khostapplication.h>
#include <khostdocument.h>
#include <khostsettings.h>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// A slide that has to wait for its deck's conversion keeps the host's events flowing,
// and the host's own thumbnails are drawn from the same converted deck.
class TestSlideWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eventsFlowWhileTheDeckConverts();
    void previewsNeedTheConversionOnly();

private:
    QTemporaryDir m_dir;
    QString m_strLog;
};

namespace {

constexpr int SampleSlides = 4;
const QColor PageColours[SampleSlides] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// Samples the centre pixel only and sums the three channel differences, so small shifts from
// rendering pass. Red against yellow differs by 255 in green alone, far over the limit of 60.
bool isMostly(const QImage &image, const QColor &colour)
{
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(centre.red() - colour.red()) + qAbs(centre.green() - colour.green())
               + qAbs(centre.blue() - colour.blue()) < 60;
}

} // namespace

void TestSlideWait::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString pdf = m_dir.filePath(QStringLiteral("pages.pdf"));
    {
        // The inner scope destroys the painter and then the writer, which completes the PDF before
        // the converter can copy it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        for (int i = 0; i < SampleSlides; ++i) {
            // The writer starts out on its first page, so four slides need three page breaks.
            if (i > 0)
                writer.newPage();
            painter.fillRect(painter.viewport(), PageColours[i]);
        }
    }
    // A converter that takes a second, as LibreOffice does for a small deck.
    m_strLog = m_dir.filePath(QStringLiteral("runs.log"));
    const QString converter = m_dir.filePath(QStringLiteral("slow-soffice"));
    QFile script(converter);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script ignores the deck it is given and copies the prepared PDF into the folder after
    // --outdir. Its loop stops at the last argument, so "$2" exists whenever it is read.
    script.write("#!/bin/sh\necho RUN >> '" + m_strLog.toUtf8() + "'\nsleep 1\n"
                 "while [ $# -gt 1 ]; do\n"
                 "  if [ \"$1\" = --outdir ]; then mkdir -p \"$2\" && cp '" + pdf.toUtf8() + "' \"$2/deck.pdf\"; fi\n"
                 "  shift\n"
                 "done\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    KHostSettings::setValue(KHostSettings::SofficeProgram, converter);
}

void TestSlideWait::cleanup()
{
    KHostApplication::instance().closeAll();
    // Runs after each test function, so the next one counts its RUN lines from zero.
    QFile::remove(m_strLog);
}

void TestSlideWait::eventsFlowWhileTheDeckConverts()
{
    QString error;
    QVERIFY2(KHostApplication::instance().openPresentation(QStringLiteral(VANTILE_SAMPLE_DECK), &error), qPrintable(error));
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // The test runs no event loop between here and the check of ticks, so they can only come from
    // inside exportSlideImage(). One second has room for about 50; asking for 5 leaves slack for a
    // busy machine.
    timer.start(20);

    // Slide numbers count from 1 here, while PageColours and renderPreview() count from 0.
    const QImage first = exportSlideImage(1);
    QVERIFY(!first.isNull());
    QVERIFY(isMostly(first, PageColours[0]));
    QVERIFY2(ticks >= 5, qPrintable(QStringLiteral("only %1 timer events during a conversion of a second").arg(ticks)));
    // The next slide, drawn ahead while the caller worked on the first one.
    QVERIFY(isMostly(exportSlideImage(2), PageColours[1]));
}

void TestSlideWait::previewsNeedTheConversionOnly()
{
    QString error;
    const std::shared_ptr<KHostDocument> deck =
        KHostApplication::instance().openPresentation(QStringLiteral(VANTILE_SAMPLE_DECK), &error);
    QVERIFY2(deck, qPrintable(error));
    deck->prepareRenderingInBackground();
    // Holds because the converter sleeps for a second; the next line then processes events until
    // the deck is ready, for at most ten seconds.
    QVERIFY(!deck->isRenderReady(0));
    QTRY_VERIFY_WITH_TIMEOUT(deck->isRenderReady(0), 10000);
    // Out of order on purpose: a preview must match its own index, not the order of the calls. 96
    // x 54 keeps the 960 x 540 page's proportions.
    for (int i : {3, 0, 2}) {
        const QImage preview = deck->renderPreview(i, QSize(96, 54));
        QCOMPARE(preview.size(), QSize(96, 54));
        QVERIFY(isMostly(preview, PageColours[i]));
    }
    QVERIFY(isMostly(exportSlideImage(1), PageColours[0]));
    QFile log(m_strLog);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Previews and the export together must have started the converter once; a second conversion
    // would make this 2.
    QCOMPARE(log.readAll().count("RUN"), 1);
}

QTEST_MAIN(TestSlideWait)
#include "tst_slidewait.moc"
