// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kexportloadingtips.h>

#include <kpluginresources.h>

#include <kscalefactorguard.h>

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QPainter>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// The overlay's tipsLabel is expected to hold this text when it is built and again after a cancel.
// It is plain Latin-1, so the tests turn it into a QString with fromLatin1.
const char WaitingText[] = "Exporting picture ppt, please wait";

// Clicks the "cancel" link as a user does, through the overlay's window.
void clickCancelLink(KExportLoadingTips *overlay)
{
    auto *link = overlay->findChild<QWidget *>(QStringLiteral("cancelLabel"));
    // The event goes to the whole window, not to the label, so the point is mapped from the
    // label's coordinates into the overlay's. The window handle exists only once the overlay has
    // been shown, so callers show it and wait for exposure first.
    const QPoint onLink = link->mapTo(overlay, link->rect().center());
    QTest::mouseClick(overlay->windowHandle(), Qt::LeftButton, {}, onLink);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every run
// starts with a new, exposed 640 × 480 dialog. Each test builds its own overlay over that dialog
// and reaches its labels by object name; renaming tipsLabel, progressLabel, spinnerLabel or
// cancelLabel breaks these lookups. No test deletes its overlay, as it goes with the dialog.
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
    void keepsItsSizeThroughAnExport_data();
    void keepsItsSizeThroughAnExport();
    void cancelIsAButtonForAssistiveTools();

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
    // A failure here makes Qt Test skip the test function, so no test runs over a dialog that
    // never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
}

void TestExportLoadingTips::cleanup()
{
    m_pDialog.reset();
}

void TestExportLoadingTips::opensCentredOverTheDialog()
{
    m_pDialog->move(200, 150);
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // geometry() leaves out any window frame, so this compares the centres of the two client
    // areas.
    QCOMPARE(overlay->geometry().center(), m_pDialog->geometry().center());

    // Shown again for the next export, it stays where it was.
    const QPoint first = overlay->pos();
    overlay->hide();
    // The dialog moves by (60, 40) while the overlay is hidden; an overlay that centred itself on
    // each show would follow and fail the comparison.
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
    // A list instead of a single bool also counts the signals: {false} means exactly one, sent
    // when the overlay was already hidden.
    QList<bool> visibleAtSignal;
    connect(overlay, &KExportLoadingTips::closeTips, this,
            [&visibleAtSignal, overlay] { visibleAtSignal.append(overlay->isVisible()); });

    clickCancelLink(overlay);

    QCOMPARE(visibleAtSignal, QList<bool>{false});
    // The export job hides it again when the builder returns.
    overlay->hide();
    QCOMPARE(visibleAtSignal.size(), 1);
}

void TestExportLoadingTips::windowSystemCloseIsIgnored()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QSignalSpy cancels(overlay, &KExportLoadingTips::closeTips);

    // Two routes lead to a close, one through the QWindow and one through the widget. Each returns
    // false when the close event was ignored.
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
    // A text other than the waiting text, so that the comparison after the cancel can only pass
    // through a reset.
    tips->setText(QStringLiteral("Slide 3 of 9"));

    clickCancelLink(overlay);

    QCOMPARE(tips->text(), QString::fromLatin1(WaitingText));
}

void TestExportLoadingTips::sizesFollowTheScaling_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("spinner");

    // Both rows come from 16 pixels at 100 %: 16 × 1.5 = 24 and 16 × 1.25 = 20.
    QTest::newRow("150 %") << 1.5 << QSize(24, 24);
    QTest::newRow("125 %") << 1.25 << QSize(20, 20);
}

void TestExportLoadingTips::sizesFollowTheScaling()
{
    QFETCH(double, scale);
    QFETCH(QSize, spinner);
    const KScaleFactorGuard scaleFactor(scale);
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));

    auto *spinnerLabel = overlay->findChild<QLabel *>(QStringLiteral("spinnerLabel"));
    QCOMPARE(spinnerLabel->size(), spinner);
    QVERIFY(spinnerLabel->movie());
    QCOMPARE(spinnerLabel->movie()->scaledSize(), spinner);
    QCOMPARE(spinnerLabel->movie()->state(), QMovie::Running);
    // Its texts grow with the scale, as the dialog's do.
    for (const char *name : {"tipsLabel", "progressLabel", "cancelLabel"})
        QCOMPARE(overlay->findChild<QWidget *>(QString::fromLatin1(name))->font().pixelSize(), int(12 * scale));
    // The fixed-size layout gives the overlay exactly what its three children need.
    QCOMPARE(overlay->size(), overlay->layout()->sizeHint());

    // Rounded corners on a dark, translucent strip.
    const QImage strip = overlay->grab().toImage();
    const qreal ratio = strip.devicePixelRatio();
    QCOMPARE(qAlpha(strip.pixel(0, 0)), 0);
    // The point is half-way across and one logical pixel below the top edge. Image pixels are
    // device pixels, so both coordinates are multiplied by the ratio: at a ratio of 2 the row read
    // is 2.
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

    // The first Esc rejected the dialog and so hid it; it has to be on screen again before the
    // overlay is shown over it.
    m_pDialog->show();
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // Whichever window has the keys.
    QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(overlay->isHidden());
    // Still the one rejection from the first Esc: the second key cancelled the export and did not
    // reach the dialog.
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
    // The image has the overlay's logical size, so label geometries can be used directly as pixel
    // coordinates in it. Painting the translucent grab over white gives the colours a user would
    // see.
    painter.drawImage(0, 0, overlay->grab().toImage());
    painter.end();
    // Relative luminance of an sRGB colour, from 0 for black to 1 for white: each channel is made
    // linear first, then weighted.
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
        const QRect text = overlay->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
        // 1 is the ratio of two equal colours, the lowest there is.
        double best = 1;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x) {
                const double l = luminance(shown.pixel(x, y));
                // The brighter of the two goes on top, so light and dark texts are measured alike;
                // white on black gives 1.05 / 0.05 = 21. Taking the maximum passes over the
                // blended pixels at the edges of letters.
                best = qMax(best, (qMax(l, strip) + 0.05) / (qMin(l, strip) + 0.05));
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(QLatin1String(name)).arg(best)));
    }
}

void TestExportLoadingTips::keepsItsSizeThroughAnExport_data()
{
    QTest::addColumn<int>("slides");
    // The counts have one, two and four digits, so the progress text grows by different amounts
    // during the export.
    QTest::newRow("9 slides") << 9;
    QTest::newRow("48 slides") << 48;
    QTest::newRow("1000 slides") << 1000;
}

// A strip that changes its size once shown is drawn torn for a moment.
void TestExportLoadingTips::keepsItsSizeThroughAnExport()
{
    QFETCH(int, slides);
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->setSlideCount(slides);
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    const QRect shown = overlay->geometry();
    auto *progress = overlay->findChild<QLabel *>(QStringLiteral("progressLabel"));
    for (int slide = 1; slide <= slides; ++slide) {
        overlay->showSlideProgress(slide, slides);
        QCOMPARE(overlay->geometry(), shown);
        // A constant overlay size alone could hide a clipped text, so the label must also be as
        // wide as its current text needs.
        QVERIFY(progress->width() >= progress->sizeHint().width());
    }
    QCOMPARE(progress->text(), QStringLiteral("Slide %1 of %1").arg(slides));

    // The next export starts without the last one's count.
    overlay->hide();
    overlay->setSlideCount(slides);
    QVERIFY(progress->text().isEmpty());
}

void TestExportLoadingTips::cancelIsAButtonForAssistiveTools()
{
    auto *overlay = new KExportLoadingTips(m_pDialog.get());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QSignalSpy cancelled(overlay, &KExportLoadingTips::closeTips);
    QAccessibleInterface *cancel =
        QAccessible::queryAccessibleInterface(overlay->findChild<QWidget *>(QStringLiteral("cancelLabel")));
    QVERIFY(cancel);
    QCOMPARE(cancel->role(), QAccessible::Button);
    QCOMPARE(cancel->text(QAccessible::Name), QStringLiteral("cancel"));
    QVERIFY(cancel->actionInterface());
    cancel->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press may take effect after doAction() has returned, so the signal is waited for.
    QTRY_COMPARE(cancelled.count(), 1);
    QVERIFY(overlay->isHidden());
}

QTEST_MAIN(TestExportLoadingTips)
#include "tst_kexportloadingtips.moc"
