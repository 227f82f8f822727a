// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kexportloadingtips.h>

#include <kpluginresources.h>

#include <kscalefactorguard.h>

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QPainter>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// The texts are compared in their source language: no translator is installed in these tests.
const char WaitingText[] = "Exporting picture ppt, please wait";

// Clicks the "cancel" link as a user does, through the overlay's window.
void clickCancelLink(KExportLoadingTips *overlay)
{
    // The link is found by object name, so the label's name is part of what the tests rely on.
    auto *link = overlay->findChild<QLabel *>(QStringLiteral("cancelLabel"));
    // The point is in the overlay's coordinates, since the click goes to the window and Qt itself
    // finds the widget under it. The window handle is there once the overlay has been shown, so
    // callers show it first.
    const QPoint onLink = link->mapTo(overlay, link->rect().center());
    QTest::mouseClick(overlay->windowHandle(), Qt::LeftButton, {}, onLink);
}

} // namespace

// Tests of the waiting overlay over a real dialog. init() shows a fresh dialog, a test hangs its
// overlay on it as a child, and cleanup() deletes both, which is why no test deletes an overlay.
class TestExportLoadingTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensCentredOverTheDialog();
    void cancelLinkHidesBeforeItSignals();
    void windowSystemCloseIsIgnored();
    void waitingTextIsResetAfterACancel();
    void sizesFollowTheScaling_data();
    void sizesFollowTheScaling();
    void escapeCancelsLikeTheLink();
    void textStandsOutOverALightPage();

private:
    std::unique_ptr<QDialog> m_pDialog;
};

void TestExportLoadingTips::initTestCase()
{
    registerPluginResources();
}

void TestExportLoadingTips::init()
{
    m_pDialog = std::make_unique<QDialog>();
    m_pDialog->resize(640, 480);
    m_pDialog->show();
    // When this check fails Qt Test skips the test function, so the tests can take the dialog as
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
}

void TestExportLoadingTips::cleanup()
{
    m_pDialog.reset();
}

void TestExportLoadingTips::opensCentredOverTheDialog()
{
    // Moved away from where the window system put it, so that the centre is taken from the
    // dialog's real position.
    m_pDialog->move(200, 150);
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // QRect::center() rounds down: a 640 x 480 dialog at (200, 150) has its centre at (519, 389),
    // and the overlay must have the same one.
    QCOMPARE(overlay->geometry().center(), m_pDialog->geometry().center());

    // Shown again for the next export, it stays where it was.
    const QPoint first = overlay->pos();
    overlay->hide();
    // An overlay that centred itself at each show would follow the dialog by (60, 40) here.
    m_pDialog->move(260, 190);
    overlay->show();
    QCOMPARE(overlay->pos(), first);
}

void TestExportLoadingTips::cancelLinkHidesBeforeItSignals()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QCOMPARE(overlay->windowModality(), Qt::WindowModal);
    QList<bool> visibleAtSignal;
    // Sender and receiver share a thread, so the lambda runs inside the emit and sees the
    // visibility of that very moment.
    connect(overlay, &KExportLoadingTips::closeTips, this,
            [&visibleAtSignal, overlay] { visibleAtSignal.append(overlay->isVisible()); });

    clickCancelLink(overlay);

    // One entry, false: a single signal, sent when the overlay was already hidden.
    QCOMPARE(visibleAtSignal, QList<bool>{false});
    // The export job hides it again when the builder returns.
    overlay->hide();
    // Hiding by code is no cancel and must not signal.
    QCOMPARE(visibleAtSignal.size(), 1);
}

void TestExportLoadingTips::windowSystemCloseIsIgnored()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QSignalSpy cancels(overlay, &KExportLoadingTips::closeTips);

    // Two routes to the same close event: the window system's through QWindow, and
    // QWidget::close(). Both return false when the event is ignored.
    QVERIFY(!overlay->windowHandle()->close());
    QVERIFY(!overlay->close());

    QVERIFY(overlay->isVisible());
    QCOMPARE(cancels.count(), 0);
}

void TestExportLoadingTips::waitingTextIsResetAfterACancel()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    auto *tips = overlay->findChild<QLabel *>(QStringLiteral("tipsLabel"));
    QCOMPARE(tips->text(), QString::fromLatin1(WaitingText));
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // Text as progress would leave it. Without it the last check would pass on the untouched
    // initial text.
    tips->setText(QStringLiteral("Slide 3 of 9"));

    clickCancelLink(overlay);

    QCOMPARE(tips->text(), QString::fromLatin1(WaitingText));
}

void TestExportLoadingTips::sizesFollowTheScaling_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("spinner");
    QTest::addColumn<QString>("anchorSize");

    // Both rows come from a 16 px spinner and a 14 px link: 16 x 1.5 = 24 and 14 x 1.5 = 21, then
    // 16 x 1.25 = 20 and 14 x 1.25 = 17.5. The link's size keeps its fraction.
    QTest::newRow("150 %") << 1.5 << QSize(24, 24) << "size:21px;";
    QTest::newRow("125 %") << 1.25 << QSize(20, 20) << "size:17.5px;";
}

void TestExportLoadingTips::sizesFollowTheScaling()
{
    QFETCH(double, scale);
    QFETCH(QSize, spinner);
    // Set before the overlay is made and kept to the end of the test, so that building, showing
    // and grabbing run at one scale.
    const KScaleFactorGuard scaleFactor(scale);
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));

    auto *spinnerLabel = overlay->findChild<QLabel *>(QStringLiteral("spinnerLabel"));
    QCOMPARE(spinnerLabel->size(), spinner);
    QVERIFY(spinnerLabel->movie());
    QCOMPARE(spinnerLabel->movie()->scaledSize(), spinner);
    QCOMPARE(spinnerLabel->movie()->state(), QMovie::Running);
    auto *link = overlay->findChild<QLabel *>(QStringLiteral("cancelLabel"));
    QFETCH(QString, anchorSize);
    QVERIFY2(link->text().contains(anchorSize), qPrintable(link->text()));
    // The fixed-size layout gives the overlay exactly what its three children need.
    QCOMPARE(overlay->size(), overlay->layout()->sizeHint());

    // Rounded corners on a dark, translucent strip.
    const QImage strip = overlay->grab().toImage();
    // pixel() counts device pixels, the overlay's width logical ones. At a ratio of 2, a width of
    // 300 puts the middle at x = 300 and one logical pixel down at y = 2.
    const qreal ratio = strip.devicePixelRatio();
    // The outermost corner pixel lies outside the rounding and stays fully transparent.
    QCOMPARE(qAlpha(strip.pixel(0, 0)), 0);
    const QRgb inside = strip.pixel(int(overlay->width() / 2 * ratio), int(ratio));
    QCOMPARE(qAlpha(inside), 200);
}

void TestExportLoadingTips::escapeCancelsLikeTheLink()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    QSignalSpy rejected(m_pDialog.get(), &QDialog::rejected);
    QSignalSpy cancelled(overlay, &KExportLoadingTips::closeTips);
    // Hidden, Esc is the dialog's.
    QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(cancelled.count(), 0);

    // The first Esc rejected the dialog and so hid it. Its one rejection stays in the spy, so the
    // count must still be 1 at the end.
    m_pDialog->show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // Whichever window has the keys.
    QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
    // The key went to the dialog, yet the overlay takes it as a cancel and the dialog is not
    // rejected.
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(overlay->isHidden());
    QCOMPARE(rejected.count(), 1);
}

void TestExportLoadingTips::textStandsOutOverALightPage()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // Over the brightest page the dialog has, white.
    QImage shown(overlay->size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    // The grab has an alpha channel, so drawing it blends it with the white as on screen. It is
    // also drawn in logical size, so the label geometries below fit the pixels.
    painter.drawImage(0, 0, overlay->grab().toImage());
    painter.end();
    // Relative luminance, from 0 for black to 1 for white. Each channel is made linear before the
    // weighting.
    const auto luminance = [](QRgb colour) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
    };
    const double strip = luminance(shown.pixel(shown.width() / 2, 1));
    // The strongest colour in each text against the strip: the text's own colour.
    for (const char *name : {"tipsLabel", "cancelLabel"}) {
        const QRect text = overlay->findChild<QLabel *>(QString::fromLatin1(name))->geometry();
        // 1 is the ratio of two equal colours, so a label that draws nothing visible fails.
        double best = 1;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x) {
                const double l = luminance(shown.pixel(x, y));
                // Lighter over darker, so dark text would count as well as light. White text on a
                // strip of luminance 0.05 gives 1.05 / 0.10 = 10.5.
                best = qMax(best, (qMax(l, strip) + 0.05) / (qMin(l, strip) + 0.05));
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(QLatin1String(name)).arg(best)));
    }
}

QTEST_MAIN(TestExportLoadingTips)
#include "tst_kexportloadingtips.moc"
