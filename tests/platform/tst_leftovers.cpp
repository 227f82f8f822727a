// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kleftovers.h>
#include <kprivatefolder.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString Prefix = QStringLiteral("vantile-test-");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The id of a process that has ended, which no process has until the system comes round to it again.
qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ended.waitForFinished();
    return ended.readAllStandardOutput().trimmed().toLongLong();
}

// A process of the test's own, ended by the test unless something else ended it first:
// its exit tells which.
class KStandIn
{
public:
    bool start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        return m_process.waitForStarted();
    }
    // The signal that ended it: `signal` when it was still running for the test to end;
    // 0 when it ended of itself.
    int end(int signal = SIGTERM)
    {
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), signal);
        m_process.waitForFinished(10000);
        return m_process.exitStatus() == QProcess::CrashExit ? m_process.exitCode() : 0;
    }
    ~KStandIn() { end(); }

private:
    QProcess m_process;
};

} // namespace

class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sweepsOnlyWhatIsProvablyLeft_data();
    void sweepsOnlyWhatIsProvablyLeft();
    void privateFolderGoesWithItsOwner();

private:
    QTemporaryDir m_tools;
    QString m_strConverterProgram; // the launcher a dead run recorded; its office program beside it
};

void TestLeftovers::initTestCase()
{
    QVERIFY(m_tools.isValid());
    // As LibreOffice's launcher hands over to the office program beside it: a stand-in
    // of that program, which waits as the office does.
    QVERIFY(QDir().mkpath(m_tools.filePath(QStringLiteral("program"))));
    m_strConverterProgram = m_tools.filePath(QStringLiteral("program/soffice"));
    QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")),
                        m_tools.filePath(QStringLiteral("program/soffice.bin"))));
}

void TestLeftovers::sweepsOnlyWhatIsProvablyLeft_data()
{
    QTest::addColumn<QString>("owner");   // of the folder: dead, reused id, live, other namespace, no lock, link
    QTest::addColumn<QString>("process"); // beside it: none, converter, tail, converter elsewhere
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("killed");     // the process, by the sweep

    QTest::newRow("a dead run's folder") << "dead" << "none" << true << false;
    QTest::newRow("a dead run whose process id this run has now") << "reused id" << "none" << true << false;
    QTest::newRow("a live run's folder") << "live" << "none" << false << false;
    QTest::newRow("a live run in a process namespace of its own") << "other namespace" << "none" << false << false;
    QTest::newRow("a folder without its lock yet") << "no lock" << "none" << false << false;
    QTest::newRow("a link named as a leftover") << "link" << "none" << false << false;
    QTest::newRow("the dead run's converter") << "dead" << "converter" << true << true;
    // It may end of itself once its file's folder is gone, but is never killed.
    QTest::newRow("tail -f on a file in the dead run's folder") << "dead" << "tail" << true << false;
    QTest::newRow("the converter's program, on another folder") << "dead" << "converter elsewhere" << true << false;
}

// What a folder's name says proves nothing; the lock its owner holds does. Processes are
// ended only when they are the converter that the dead owner recorded, running on the folder.
void TestLeftovers::sweepsOnlyWhatIsProvablyLeft()
{
    QFETCH(QString, owner);
    QFETCH(QString, process);
    QFETCH(bool, removed);
    QFETCH(bool, killed);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const qint64 ownerId = owner == QLatin1String("reused id") ? QCoreApplication::applicationPid() : endedProcessId();
    QString folder = temporary.filePath(QStringLiteral("%1%2-k2Lq9z").arg(Prefix).arg(ownerId));

    std::unique_ptr<KPrivateFolder> live;
    KStandIn lockHolder;
    if (owner == QLatin1String("live")) {
        live = std::make_unique<KPrivateFolder>(temporary.path(), Prefix);
        QVERIFY2(live->isValid(), qPrintable(live->errorString()));
        folder = live->path();
    } else if (owner == QLatin1String("link")) {
        const QString target = temporary.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(target) && writeFile(target + QStringLiteral("/.owner"), QByteArray()));
        QVERIFY(QFile::link(target, folder));
    } else {
        QVERIFY(QDir().mkdir(folder) && QDir().mkdir(folder + QStringLiteral("/tmp")));
        QVERIFY(writeFile(folder + QStringLiteral("/tmp/lu1234.tmp"), "partial"));
        if (owner != QLatin1String("no lock"))
            QVERIFY(writeFile(folder + QStringLiteral("/.owner"), "converter=" + QFile::encodeName(m_strConverterProgram) + '\n'));
    }
    if (owner == QLatin1String("other namespace")) {
        // As an export in a container or a sandbox sharing the temporary folder holds it.
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--pid"), QStringLiteral("--fork"),
                                                          QStringLiteral("--mount-proc"), QStringLiteral("true")}) != 0)
            QSKIP("this machine gives the test no process namespace of its own");
        QVERIFY(lockHolder.start(QStringLiteral("unshare"),
                                 {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
                                  QStringLiteral("--kill-child"), QStringLiteral("flock"), folder + QStringLiteral("/.owner"), QStringLiteral("sh"),
                                  QStringLiteral("-c"), QStringLiteral("touch \"$0/held\"; exec sleep 600"), folder},
                                 QProcessEnvironment::systemEnvironment()));
        QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/held")));
    }

    KStandIn neighbour;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (process == QLatin1String("converter") || process == QLatin1String("converter elsewhere")) {
        environment.insert(QStringLiteral("TMPDIR"), process == QLatin1String("converter")
                                                          ? folder + QStringLiteral("/tmp")
                                                          : temporary.filePath(QStringLiteral("another")));
        QVERIFY(neighbour.start(m_tools.filePath(QStringLiteral("program/soffice.bin")), {QStringLiteral("600")}, environment));
    } else if (process == QLatin1String("tail")) {
        // Naming the folder on its command line, and in its environment too.
        environment.insert(QStringLiteral("TMPDIR"), folder + QStringLiteral("/tmp"));
        QVERIFY(neighbour.start(QStringLiteral("tail"), {QStringLiteral("-f"), folder + QStringLiteral("/tmp/lu1234.tmp")},
                                environment));
    }

    const QStringList swept = KLeftovers::removeOrphans(temporary.path(), Prefix);
    QCOMPARE(swept, removed ? QStringList{QFileInfo(folder).fileName()} : QStringList());
    QCOMPARE(QFileInfo::exists(folder), !removed);
    if (owner == QLatin1String("link"))
        QVERIFY(QFile::exists(temporary.filePath(QStringLiteral("elsewhere/.owner"))));
    if (process != QLatin1String("none"))
        QCOMPARE(neighbour.end() == SIGKILL, killed);
    // unshare hands SIGTERM on to what it runs; its death takes the namespace with it.
    QCOMPARE(lockHolder.end(SIGKILL), owner == QLatin1String("other namespace") ? int(SIGKILL) : 0);
}

// The lock lasts as long as the folder: once its owner lets go, the next sweep may take it.
void TestLeftovers::privateFolderGoesWithItsOwner()
{
    QTemporaryDir temporary;
    QString path;
    {
        const KPrivateFolder folder(temporary.path(), Prefix);
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        path = folder.path();
        QVERIFY(QFileInfo(path).fileName().startsWith(KLeftovers::ownName(Prefix)));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QVERIFY(writeFile(folder.filePath(QStringLiteral("picture.png")), "picture"));
        QCOMPARE(KLeftovers::removeOrphans(temporary.path(), Prefix), QStringList());
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
