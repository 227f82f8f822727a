// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kliteshadowborder.h>
#include <kscalefactorguard.h>

#include <QPushButton>
#include <QtTest>

// Checks a frame widget laid over a window: it covers the whole window through resizes, stays on
// top of its siblings, lets clicks through and darkens just the edge. Each test builds its own
// window on the stack with the frame as a child, so the window deletes the frame when the test
// ends.
class TestKLiteShadowBorder : public QObject
{
    Q_OBJECT

private slots:
    void framesTheWholeWindowAsItResizes();
    void staysAboveChildrenCreatedLater();
    void leavesClicksToTheWidgetsBelow();
    void darkensOnlyTheEdges();

private:
    // Held as long as the test object lives, so the pixel sizes and positions below are meant at
    // scale 1.
    const KScaleFactorGuard m_scaleFactor{1.0};
};

void TestKLiteShadowBorder::framesTheWholeWindowAsItResizes()
{
    QWidget window;
    window.resize(640, 480);
    auto *border = new KLiteShadowBorder(&window, &window, false, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(border->geometry(), window.rect());

    window.resize(580, 436);
    // No events are processed between the resize and this check, so the frame has to follow within
    // the resize call itself.
    QCOMPARE(border->geometry(), QRect(0, 0, 580, 436));
}

void TestKLiteShadowBorder::staysAboveChildrenCreatedLater()
{
    QWidget window;
    auto *border = new KLiteShadowBorder(&window, &window, false, 10);
    new QWidget(&window);
    new QPushButton(&window);

    // Qt keeps children in stacking order with the topmost last. A new child is appended, so the
    // frame must move itself up again each time.
    QCOMPARE(window.children().last(), border);
}

void TestKLiteShadowBorder::leavesClicksToTheWidgetsBelow()
{
    QWidget window;
    window.resize(200, 100);
    new KLiteShadowBorder(&window, &window, false, 10);
    auto *button = new QPushButton(QStringLiteral("corner"), &window);
    // The button covers the top left corner, so the click at (3, 3) falls on both it and the frame
    // above it.
    button->setGeometry(0, 0, 60, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(button, &QPushButton::clicked);
    // Through the window, so that Qt picks the widget under the cursor.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(clicked.count(), 1);
}

void TestKLiteShadowBorder::darkensOnlyTheEdges()
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background-color: #FFFFFF"));
    window.setAutoFillBackground(true);
    window.resize(120, 80);
    new KLiteShadowBorder(&window, &window, false, 10);
    const QImage picture = window.grab().toImage();

    // Both points are at half the height of 80: one in the leftmost column, the other at the
    // centre of the 120 wide window.
    const QColor edge = picture.pixelColor(0, 40);
    const QColor inside = picture.pixelColor(60, 40);
    QCOMPARE(inside, QColor(Qt::white));
    QVERIFY(edge.lightness() < inside.lightness());
    QVERIFY2(edge.lightness() > 180, "the frame is a light one");
}

QTEST_MAIN(TestKLiteShadowBorder)
#include "tst_kliteshadowborder.moc"
