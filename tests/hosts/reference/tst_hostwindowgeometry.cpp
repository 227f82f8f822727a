// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <khostwindowgeometry.h>

#include <QtTest>

namespace {

// The plug-in's dialog at `scale`, as wide as its longest translation and as tall as its
// tallest page, centred in `window`.
QRect dialogOver(const QRect &window, double scale)
{
    QRect dialog(0, 0, qCeil(720 * scale), qCeil(500 * scale));
    dialog.moveCenter(window.center());
    return dialog;
}

} // namespace

class TestHostWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void leavesTheMenusToTheDialog_data();
    void leavesTheMenusToTheDialog();
};

void TestHostWindowGeometry::leavesTheMenusToTheDialog_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("fits"); // the dialog clears the menus

    const QRect fullHd(0, 0, 1920, 1040);
    const QRect laptop(0, 0, 1280, 770);
    const QRect fourK(0, 0, 3840, 2120);
    const QRect besidePanel(64, 28, 1856, 1052);
    QTest::newRow("full HD 100 %") << fullHd << 1.0 << true;
    QTest::newRow("full HD 125 %") << fullHd << 1.25 << true;
    QTest::newRow("full HD 150 %") << fullHd << 1.5 << true;
    QTest::newRow("full HD 200 %") << fullHd << 2.0 << false;
    QTest::newRow("laptop 100 %") << laptop << 1.0 << true;
    QTest::newRow("laptop 125 %") << laptop << 1.25 << false;
    QTest::newRow("4K 200 %") << fourK << 2.0 << true;
    QTest::newRow("4K 300 %") << fourK << 3.0 << true;
    QTest::newRow("beside a side panel 150 %") << besidePanel << 1.5 << true;
}

void TestHostWindowGeometry::leavesTheMenusToTheDialog()
{
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QFETCH(bool, fits);
    const int menus = 60;
    const QRect window = hostWindowGeometry(available, scale, menus);

    // Never below the least size where the screen has room, inside the free area with
    // room for the frame, and centred in it.
    QVERIFY(window.width() >= qMin(960, available.width() - 16));
    QVERIFY(window.height() >= qMin(640, available.height() - 48));
    QVERIFY(available.contains(window));
    QVERIFY(window.width() <= available.width() - 16 && window.height() <= available.height() - 48);
    QVERIFY(qAbs(window.center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(window.center().y() - available.center().y()) <= 1);

    const QRect dialog = dialogOver(window, scale);
    QVERIFY2(!fits || window.contains(dialog), qPrintable(QStringLiteral("dialog %1x%2 in %3x%4")
                                                              .arg(dialog.width())
                                                              .arg(dialog.height())
                                                              .arg(window.width())
                                                              .arg(window.height())));
    QCOMPARE(dialog.top() >= window.top() + menus, fits);
    // Where the screen is too small, as large as it allows.
    if (!fits)
        QCOMPARE(window.height(), available.height() - 48);
}

QTEST_APPLESS_MAIN(TestHostWindowGeometry)
#include "tst_hostwindowgeometry.moc"
