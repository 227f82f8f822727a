// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kpluginwindows.h>

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The host inside Impress learns of the plug-in's dialogs only by what appears while an
// entry point runs; it must see them open until they close, and not keep one alive.
class TestPluginWindows : public QObject
{
    Q_OBJECT
private slots:
    void followsTheWindowsAnEntryPointOpens_data();
    void followsTheWindowsAnEntryPointOpens();
    void locatesTheirControls();
};

void TestPluginWindows::followsTheWindowsAnEntryPointOpens_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::newRow("closed") << true;
    QTest::newRow("only hidden") << false;
}

void TestPluginWindows::followsTheWindowsAnEntryPointOpens()
{
    QFETCH(bool, byClose);
    QWidget before;
    before.show();
    KPluginWindows windows;
    QPointer<QDialog> dialog;
    QPointer<QWidget> overlay;
    windows.watch([&] {
        dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // A window of the dialog's own that comes and goes with each export.
        overlay = new QWidget(dialog, Qt::Tool);
        dialog->show();
    });
    QVERIFY(windows.isAnyOpen());
    before.hide();
    overlay->show();
    overlay->hide();
    QCoreApplication::processEvents();
    QVERIFY(overlay);
    QVERIFY(windows.isAnyOpen());

    if (byClose)
        dialog->close();
    else
        dialog->hide();
    QVERIFY(!windows.isAnyOpen());
    QTRY_VERIFY(!dialog);
}

void TestPluginWindows::locatesTheirControls()
{
    KPluginWindows windows;
    QPointer<QDialog> dialog;
    windows.watch([&] {
        dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto *button = new QPushButton(QStringLiteral("Start"), dialog);
        button->setObjectName(QStringLiteral("startButton"));
        button->setGeometry(40, 30, 100, 20);
        dialog->resize(300, 200);
        dialog->show();
    });
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QRect where = windows.locate(QStringLiteral("startButton"));
    QCOMPARE(where.size(), QSize(100, 20));
    QCOMPARE(where.topLeft(), dialog->mapToGlobal(QPoint(40, 30)));
    QVERIFY(windows.locate(QStringLiteral("noSuchButton")).isNull());
    dialog->close();
    QVERIFY(windows.locate(QStringLiteral("startButton")).isNull());
}

QTEST_MAIN(TestPluginWindows)
#include "tst_pluginwindows.moc"
