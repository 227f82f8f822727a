// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <shadoweventfilter.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <limits>

using Alphas = QVector<int>;

namespace {

// Counts the paint events of the widget it is installed on.
class KPaintCounter : public QObject
{
public:
    int count = 0;

protected:
    // Returning false lets the event travel on, so counting doesn't keep the widget from being
    // painted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Renders into a transparent image so that the alpha values can be read back. Passing DrawChildren
// alone leaves out the widget's own window background, which would otherwise cover the see-through
// parts.
QImage renderTarget(QWidget *target)
{
    QImage image(target->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    target->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// The tests use one widget as both the first and second constructor argument, so the widget that
// is painted is also the one that is resized. Painting is checked through the image from
// renderTarget(), with the filter installed first; the constructor alone already changes size and
// margins.
class TestShadowEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void ringAlphas_data();
    void ringAlphas();
    void paintsShadowBandThenCard_data();
    void paintsShadowBandThenCard();
    void underlayLeavesNothingSeeThrough();
    void strengthIsClamped_data();
    void strengthIsClamped();
    void sameStrengthDoesNotRepaint();
    void shadowWidthResizesTargetAndMargins_data();
    void shadowWidthResizesTargetAndMargins();
};

// The alpha depends on a ring's relative depth: rings 0 to 4 at width 5 have the same values as
// rings 0, 2, 4, 6 and 8 at width 10. Half the strength gives half the alpha, rounded down, as
// with 19 for 38 and 2 for 5.
void TestShadowEventFilter::ringAlphas_data()
{
    QTest::addColumn<int>("shadowWidth");
    QTest::addColumn<float>("strength");
    QTest::addColumn<Alphas>("alphas"); // from the outermost ring inwards

    QTest::newRow("width 5, strength 0.5") << 5 << 0.5f << Alphas{0, 2, 6, 11, 19};
    QTest::newRow("width 5, strength 1") << 5 << 1.0f << Alphas{0, 5, 12, 22, 38};
    QTest::newRow("width 10, strength 0.5") << 10 << 0.5f << Alphas{0, 1, 2, 4, 6, 8, 11, 14, 19, 27};
}

void TestShadowEventFilter::ringAlphas()
{
    QFETCH(int, shadowWidth);
    QFETCH(float, strength);
    QFETCH(Alphas, alphas);

    QWidget target;
    const ShadowEventFilter shadow(&target, &target, shadowWidth, 4, strength, false);
    Alphas computed;
    // Index 0 is the outermost ring, matching the order of the expected list.
    for (int i = 0; i < shadowWidth; ++i)
        computed.append(shadow.ringAlpha(i));
    QCOMPARE(computed, alphas);
}

// The properties are passed as QVariant because the rows differ in type: a colour, a brush, a name
// or nothing at all.
void TestShadowEventFilter::paintsShadowBandThenCard_data()
{
    QTest::addColumn<QVariant>("background");
    QTest::addColumn<QVariant>("borderColour");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("white card") << QVariant(QColor(Qt::white)) << QVariant(QColor(0, 0, 0, 61))
                                << QColor(Qt::white);
    QTest::newRow("brush, border by name") << QVariant(QBrush(Qt::red)) << QVariant(QStringLiteral("black"))
                                           << QColor(Qt::red);
    // A name converts to a colour but not to a brush.
    QTest::newRow("background by name") << QVariant(QStringLiteral("red")) << QVariant() << QColor(Qt::transparent);
    QTest::newRow("no properties") << QVariant() << QVariant() << QColor(Qt::transparent);
}

void TestShadowEventFilter::paintsShadowBandThenCard()
{
    QFETCH(QVariant, background);
    QFETCH(QVariant, borderColour);
    QFETCH(QColor, centre);

    QWidget target;
    target.resize(50, 30);
    // Setting an invalid QVariant removes a dynamic property, so the row without properties really
    // runs without them.
    target.setProperty("_background_", background);
    target.setProperty("_bordercolor_", borderColour);
    ShadowEventFilter shadow(&target, &target, 5, 4, 1.0f, false);
    target.installEventFilter(&shadow);
    // The shadow is added around the existing size: 50 + 2 * 5 by 30 + 2 * 5. Pixel (30, 20) is
    // then the middle of the card.
    QCOMPARE(target.size(), QSize(60, 40));

    const QImage image = renderTarget(&target);
    QCOMPARE(image.pixelColor(30, 20), centre);
    // The band darkens from the edge inwards (up to where the border starts) and is pure black.
    for (int x = 1; x < 4; ++x) {
        QVERIFY2(image.pixelColor(x, 20).alpha() > image.pixelColor(x - 1, 20).alpha(), qPrintable(QString::number(x)));
        // The mask drops the alpha byte, leaving the colour alone to be compared with black.
        QCOMPARE(image.pixelColor(x, 20).rgb() & 0xffffff, 0u);
    }
    QVERIFY(image.pixelColor(0, 20).alpha() < 10);
    // Rounded: the band's corner stays clear while its straight edge at the same depth does not.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // Both pixels are two in from the left edge. The one near the corner has to be fainter, which
    // a square band would not give.
    QVERIFY(image.pixelColor(2, 2).alpha() < image.pixelColor(2, 20).alpha());
}

// Where no compositor runs, whatever is left see-through in a window shows as black.
void TestShadowEventFilter::underlayLeavesNothingSeeThrough()
{
    QWidget target;
    target.resize(50, 30);
    target.setProperty("_background_", QColor(Qt::white));
    target.setProperty("_bordercolor_", QColor(0, 0, 0, 61));
    target.setProperty("_underlay_", QColor(Qt::white));
    ShadowEventFilter shadow(&target, &target, 5, 4, 1.0f, false);
    target.installEventFilter(&shadow);

    const QImage image = renderTarget(&target);
    // The target has grown to 60 x 40, so these are its four outermost corner pixels, which lie
    // outside the rounded band.
    for (const QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39)})
        QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
    // The same shading as the translucent band's over white: light, darkening inwards.
    for (int x = 0; x < 4; ++x) {
        const QColor band = image.pixelColor(x, 20);
        QCOMPARE(band.alpha(), 255);
        // Black at a low alpha over white stays light: an alpha of 22, for instance, gives 255 -
        // 22 = 233.
        QVERIFY2(band.value() > 200, qPrintable(QString::number(x)));
        // Over an opaque underlay a stronger shadow appears as a lower value, so the comparison
        // runs the other way from the alpha test above.
        if (x > 0)
            QVERIFY2(band.value() < image.pixelColor(x - 1, 20).value(), qPrintable(QString::number(x)));
    }
    QCOMPARE(image.pixelColor(30, 20), QColor(Qt::white));
}

// The range is 0 to 1 with both ends allowed. NaN has a row of its own because comparisons with it
// are false, so it can slip through a clamp written with plain comparisons; it has to end up as 0.
void TestShadowEventFilter::strengthIsClamped_data()
{
    QTest::addColumn<float>("strength");
    QTest::addColumn<float>("stored");

    QTest::newRow("above 1") << 1.7f << 1.0f;
    QTest::newRow("1") << 1.0f << 1.0f;
    QTest::newRow("inside") << 0.3f << 0.3f;
    QTest::newRow("0") << 0.0f << 0.0f;
    QTest::newRow("below 0") << -0.2f << 0.0f;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
}

void TestShadowEventFilter::strengthIsClamped()
{
    QFETCH(float, strength);
    QFETCH(float, stored);

    QWidget target;
    ShadowEventFilter shadow(&target, &target, 5, 4, 0.5f, false);
    shadow.setStrength(strength);
    QCOMPARE(shadow.strength(), stored);
    // Ring 4 is the innermost at width 5 and the darkest, so if it is fully transparent at
    // strength 0 there is no shadow left.
    if (stored == 0.0f)
        QCOMPARE(shadow.ringAlpha(4), 0);
}

void TestShadowEventFilter::sameStrengthDoesNotRepaint()
{
    QWidget target;
    target.resize(100, 80);
    ShadowEventFilter shadow(&target, &target, 5, 4, 0.5f, false);
    target.installEventFilter(&shadow);
    KPaintCounter paints;
    // Qt calls the filter installed last first, so the counter sees a paint event even if the
    // shadow filter were to stop it.
    target.installEventFilter(&paints);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    // The first paint has to be over before the counter is reset, or it would be counted against
    // the unchanged strength.
    QTRY_VERIFY(paints.count > 0);

    // The same two rounds of event processing show a real change's repaint.
    paints.count = 0;
    shadow.setStrength(0.5f);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    // 3.0 is clamped to 1.0, which differs from the current 0.5, so exactly one repaint is due.
    shadow.setStrength(3.0f);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

// The margin equals the shadow width, plus one pixel when corner clearance is on.
void TestShadowEventFilter::shadowWidthResizesTargetAndMargins_data()
{
    QTest::addColumn<bool>("cornerClearance");
    QTest::addColumn<int>("wideMargin");
    QTest::addColumn<int>("narrowMargin");

    QTest::newRow("plain") << false << 10 << 5;
    QTest::newRow("corner clearance") << true << 11 << 6;
}

void TestShadowEventFilter::shadowWidthResizesTargetAndMargins()
{
    QFETCH(bool, cornerClearance);
    QFETCH(int, wideMargin);
    QFETCH(int, narrowMargin);

    QWidget target;
    target.resize(200, 100);
    ShadowEventFilter shadow(&target, &target, 10, 4, 1.0f, cornerClearance);
    QVERIFY(target.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(target.testAttribute(Qt::WA_TranslucentBackground));
    // 200 x 100 is the content's size. The shadow of 10 on each side makes it 220 x 120, and the
    // content's size must survive the changes of width below.
    QCOMPARE(target.size(), QSize(220, 120));
    QCOMPARE(target.contentsMargins(), QMargins(wideMargin, wideMargin, wideMargin, wideMargin));

    // The target shrinks by twice the difference: 220 - 2 * (10 - 5) = 210.
    shadow.setShadowWidth(5);
    QCOMPARE(target.size(), QSize(210, 110));
    QCOMPARE(target.contentsMargins(), QMargins(narrowMargin, narrowMargin, narrowMargin, narrowMargin));

    // Setting the same width again must change nothing. Applying the shrinkage a second time would
    // give 200 x 90.
    shadow.setShadowWidth(5);
    QCOMPARE(target.size(), QSize(210, 110));

    // Without a shadow the target is back at its original size, and just the pixel for corner
    // clearance remains in the margins.
    shadow.setShadowWidth(0);
    QCOMPARE(target.size(), QSize(200, 100));
    const int cornerOnly = cornerClearance ? 1 : 0;
    QCOMPARE(target.contentsMargins(), QMargins(cornerOnly, cornerOnly, cornerOnly, cornerOnly));
}

QTEST_MAIN(TestShadowEventFilter)
#include "tst_shadoweventfilter.moc"
