// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host application on a real X server (Xvfb) instead of the offscreen platform: the
// window with the plug-in's dialog over it, as the screen shows it.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestHostXvfb : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDialogOverTheWindow();
};

void TestHostXvfb::showsTheDialogOverTheWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("steps.txt"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("open " VANTILE_SAMPLE_DECK "\nwait slides\nstart file-menu\nwait home\nscreenshot xvfb-home\n");
    file.close();

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                            QStringLiteral("-screen 0 1280x800x24"),
                                            QStringLiteral(VANTILE_HOST_PROGRAM), QStringLiteral("--script"), script,
                                            QStringLiteral("--screenshots"), dir.path()});
    QVERIFY(host.waitForFinished(120000));
    QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());

    // The X server's own picture: the window and, over its middle, the dialog's light page
    // around the slide preview.
    const QImage shot = QImage(dir.filePath(QStringLiteral("xvfb-home.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(shot.width() >= 900 && shot.height() >= 600);
    const QRect middle(shot.width() / 2 - 300, shot.height() / 2 - 220, 600, 440);
    int page = 0;
    for (int y = middle.top(); y <= middle.bottom(); y += 2) {
        for (int x = middle.left(); x <= middle.right(); x += 2)
            page += shot.pixel(x, y) == qRgb(0xF9, 0xF8, 0xF8) ? 1 : 0;
    }
    QVERIFY2(page > 300 * 220 / 10, qPrintable(QString::number(page)));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    }
    QVERIFY2(colours.size() > 100, "the screenshot is nearly blank");
}

QTEST_GUILESS_MAIN(TestHostXvfb)
#include "tst_hostxvfb.moc"
