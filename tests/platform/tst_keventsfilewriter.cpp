// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <keventsfilewriter.h>

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file system that holds every write until the test lets it go, as a hung network
// share does.
struct KHeldFile
{
    QSemaphore taken;
    QSemaphore released;
    QSemaphore returned;
    QMutex mutex;
    QList<QByteArray> lines;

    KEventsFileWriter::LineAppender appender()
    {
        return [this](const QString &, const QByteArray &line, QString *) {
            taken.release();
            // Bounded, so that a writer that never lets the caller go fails the test
            // instead of hanging it.
            const bool let = released.tryAcquire(1, 20000);
            {
                const QMutexLocker lock(&mutex);
                lines.append(line);
            }
            returned.release();
            return let;
        };
    }
};

QStringList s_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

} // namespace

class TestKEventsFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void callerGoesOnWhileTheFileHangs();
    void everyLineReachesTheFileBeforeTheWriterGoes();
    void givesUpOnAHungFileAtExit();
};

void TestKEventsFileWriter::callerGoesOnWhileTheFileHangs()
{
    KHeldFile file;
    KEventsFileWriter writer(file.appender());
    writer.append(QStringLiteral("/share/events.jsonl"), "first\n");
    QVERIFY(file.taken.tryAcquire(1, 5000));
    writer.append(QStringLiteral("/share/events.jsonl"), "second\n");
    writer.append(QStringLiteral("/share/events.jsonl"), "third\n");
    QVERIFY(!writer.flush(50));

    file.released.release(3);
    QVERIFY(writer.flush(5000));
    QCOMPARE(file.lines, (QList<QByteArray>{"first\n", "second\n", "third\n"}));
}

// As a host quitting right after its last click: nothing waiting is lost, nor cut.
void TestKEventsFileWriter::everyLineReachesTheFileBeforeTheWriterGoes()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("events.jsonl"));
    QList<QByteArray> given;
    {
        KEventsFileWriter writer;
        for (int i = 0; i < 2000; ++i) {
            given.append(QByteArray("{\"event\":") + QByteArray::number(i) + QByteArray(200, ' ') + '}');
            writer.append(path, given.last() + '\n');
        }
    }
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines, given);
}

void TestKEventsFileWriter::givesUpOnAHungFileAtExit()
{
    KHeldFile file;
    s_warnings.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(recordWarning);
    {
        KEventsFileWriter writer(file.appender(), 100);
        writer.append(QStringLiteral("/share/events.jsonl"), "first\n");
        writer.append(QStringLiteral("/share/events.jsonl"), "second\n");
        QVERIFY(file.taken.tryAcquire(1, 5000));
    }
    qInstallMessageHandler(previousHandler);
    QCOMPARE(s_warnings.size(), 1);
    QVERIFY2(s_warnings.first().contains(QLatin1String("2 usage events")) &&
                 s_warnings.first().contains(QLatin1String("/share/events.jsonl")),
             qPrintable(s_warnings.first()));

    // When the share answers at last, the line in hand ends and the one after it is dropped.
    file.released.release();
    QVERIFY(file.returned.tryAcquire(1, 5000));
    QTest::qWait(100);
    QCOMPARE(file.taken.available(), 0);
    QCOMPARE(file.lines, (QList<QByteArray>{"first\n"}));
}

QTEST_GUILESS_MAIN(TestKEventsFileWriter)
#include "tst_keventsfilewriter.moc"
